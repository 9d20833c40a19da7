/*
 * Holds the money side of a location: its starting values, the launch of its economic system and
 * its dealings with trade teams. start_economy stores name and values and then calls operation,
 * which binds the system node and starts it. Trades and homecomings change the same bp_ fields
 * directly, and the debug label is redrawn from them.
 */
#include <sstream>
#include <string>

#include "engine/render/node2d.h"
#include "engine/ui/label.h"
#include "game/state/debug_config.h"
#include "game/state/global_common_data.h"
#include "game/world/economic_system.h"
#include "game/world/location.h"
#include "game/world/ws_team_unit.h"

namespace sandtable {

void Location::start_economy(const engine::String& name, const EconomyValues& values) {
  // Leaves before the name is stored, so without big-world operation location_name keeps its
  // earlier value too.
  if (!GlobalCommonData::instance().is_big_world_operation) return;
  location_name = name;
  set_economy_values(values);
  operation(*this);
}

void Location::operation(Location& location) {
  if (!DebugConfig::LOCATION_OPERATION_SWITCH) return;
  // The system is bound to its location before it starts, so its first pass already has one to
  // work on.
  economic_system_node->init_data(&location);
  economic_system_node->start();
  // Comes after start, so a location set up while the world is halted is halted as well.
  if (GlobalCommonData::instance().is_biology_stop()) biology_stop(true);
  if (DebugConfig::LOCATION_DEBUG) {
    static_cast<engine::Node2D*>(debug_label_node->get_parent())->set_visible(true);
    update_debug_base_data();
  }
}

EconomyValues Location::get_economy_values() const {
  // Filled by position: the order must match the fields of EconomyValues.
  return EconomyValues{bp_population,     bp_development_level, bp_available_resources,
                       bp_extra_resources, bp_happiness_index,   bp_tax_ratio};
}

void Location::set_economy_values(const EconomyValues& values) {
  bp_population = values.population;
  bp_development_level = values.development_level;
  bp_available_resources = values.available_resources;
  bp_extra_resources = values.extra_resources;
  bp_happiness_index = values.happiness_index;
  bp_tax_ratio = values.tax_ratio;
}

// Turns the team's extra resources into available ones at 1.2 times their amount, while the city
// moves a third from available to extra. With 100 extra and 50 available the team leaves with 0
// and 170; the city gains 33 extra and loses 33 available, as the division drops the remainder.
void Location::merchant_trade(WSTeamUnit& team) {
  const int64_t extra = team.get_extra_resources().as_int();
  const int64_t available = team.get_available_resources().as_int();
  team.set_extra_resources(0);
  team.set_available_resources(static_cast<int64_t>(static_cast<double>(extra) * 1.2) + available);
  bp_extra_resources += extra / 3;
  bp_available_resources -= extra / 3;
  if (DebugConfig::LOCATION_DEBUG) update_debug_base_data();
}

// The team's own amounts are not cleared here, so this must run once per return or they would be
// counted again.
void Location::merchant_go_home(WSTeamUnit& team) {
  bp_extra_resources += team.get_extra_resources().as_int();
  bp_available_resources += team.get_available_resources().as_int();
  // Every member of the record comes back into the count, the fallen too.
  bp_population += team.get_unit_count();
  if (DebugConfig::LOCATION_DEBUG) update_debug_base_data();
}

void Location::update_debug_base_data() {
  std::string text;
  const auto line = [&text](const char* label, const std::string& value) { text += label + (": " + value) + "\n"; };
  line("人口", std::to_string(bp_population));
  line("开发程度", std::to_string(bp_development_level));
  line("可消耗资源", std::to_string(bp_available_resources));
  line("多余资源", std::to_string(bp_extra_resources));
  line("幸福度", std::to_string(bp_happiness_index));
  // A stream prints 0.2 as it stands, where std::to_string would give 0.200000.
  std::ostringstream tax;
  tax << bp_tax_ratio;
  line("税收比例", tax.str());
  debug_label_node->set_text(text);
}

}  // namespace sandtable
