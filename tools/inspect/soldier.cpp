/*
 * Looks up one soldier kind by its uid and prints its record and attribute values as JSON. The
 * registries are filled before the lookup, which reads them, and the messages written here go to
 * standard error, apart from the JSON on standard output.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "game/unit/soldier_units.h"
#include "game/unit/unit_attribute_values_utils.h"
#include "tools/json/variant_json.h"
#include "tools/inspect/subcommands.h"
#include "tools/inspect/unit_report.h"

namespace inspect {

int run_soldier(const std::vector<std::string>& arguments) {
  if (arguments.size() != 1) {
    std::fputs("usage: inspect soldier <soldier_uid>\n", stderr);
    return 2;
  }
  prepare_unit_registries();
  const std::string& soldier_uid = arguments.front();
  if (!sandtable::SoldierUnits::get_data(soldier_uid)) {
    std::fprintf(stderr, "inspect: no soldier kind %s\n", soldier_uid.c_str());
    return 1;
  }
  const auto values = sandtable::UnitAttributeValuesUtils::instance_by_soldier_uid(soldier_uid);
  if (!values) return 1;
  std::printf("%s\n", variant_json::dump(unit_report(*values)).c_str());
  return 0;
}

}  // namespace inspect
