/*
 * Prints the values the game works out for one hero as JSON. The registries are prepared before
 * the hero is looked up, and an unknown uid is turned away before a team item is built from it. A
 * wrong number of arguments returns 2, a hero that can't be found or valued returns 1.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/variant.h"
#include "game/state/unit_constant.h"
#include "game/unit/hero_utils.h"
#include "game/unit/unit_attribute_values_utils.h"
#include "tools/inspect/subcommands.h"
#include "tools/inspect/unit_report.h"
#include "tools/json/variant_json.h"

namespace inspect {

int run_hero(const std::vector<std::string>& arguments) {
  if (arguments.size() != 1) {
    std::fputs("usage: inspect hero <hero_uid>\n", stderr);
    return 2;
  }
  prepare_unit_registries();
  const std::string& hero_uid = arguments.front();
  if (!sandtable::HeroUtils::get_hero_json(hero_uid)) {
    std::fprintf(stderr, "inspect: no hero %s\n", hero_uid.c_str());
    return 1;
  }
  // As a team holds the hero: an item that the values expand over the registered record.
  const engine::Dictionary hero_item{
      {"hero_uid", hero_uid}, {"unit_type", sandtable::UnitConstant::UNIT_TYPE_ENUM::HERO}, {"is_leader", false}};
  const auto values = sandtable::UnitAttributeValuesUtils::instance_by_json(hero_item);
  // The lookup above has succeeded by now, so this covers values that can't be built from the
  // item; it returns 1 without a message.
  if (!values) return 1;
  std::printf("%s\n", variant_json::dump(unit_report(*values)).c_str());
  return 0;
}

}  // namespace inspect
