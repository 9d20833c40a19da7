/*
 * Prepares the game's global data, then puts units into a scene tree and advances that tree in
 * fixed steps. The constructor does the global set-up, so a Session has to exist before units are
 * added. Map size, weather, day or night, the hero roster and the random seed live in process-wide
 * objects and not in the Session. Each unit that loads is entered in units_ with its number, and
 * the printed labels are built from that number.
 */
#include <cstdio>

#include "engine/animation/builtin_properties.h"
#include "engine/core/random.h"
#include "engine/platform/resource_files.h"
#include "engine/scene/scene_library.h"
#include "game/start_up_preparation.h"
#include "game/state/global_army_data.h"
#include "game/state/global_common_data.h"
#include "game/state/unit_constant.h"
#include "game/unit/catalogue_preparation.h"
#include "game/unit/hero_utils.h"
#include "game/unit/init_hero_constants.h"
#include "tools/battlesim/battlesim.h"

namespace battlesim {

// The position in the table is the status value, so the order has to follow the action status
// values. A value outside 0 to 12 gives "?".
const char* status_name(int64_t status) {
  static const char* const kNames[] = {"WALK",         "IDLE",           "WALK_TO_ATTACK",    "ATTACK",
                                       "WALK_AND_SEARCH", "UP_LANCH",    "FORCE_MOVE",        "DIE",
                                       "DIE_FORCE_MOVE", "MACHINE_WORKING", "LANCE_SPRINT_STOP", "PLACE_H_SHIELD",
                                       "TAKE_BACK_H_SHIELD"};
  return status >= 0 && status < 13 ? kNames[status] : "?";
}

Session::Session(uint64_t seed) {
  // The pictures lie in the build folder's resource/, one above this tool.
  engine::Resources::use_parent_resources_if_missing();
  engine::register_builtin_properties();
  sandtable::StartUpPreparation::register_scenes();
  engine::global_random().set_seed(seed);
  sandtable::CataloguePreparation::run();
  sandtable::GlobalArmyData::instance().set_hero_roster(sandtable::InitHeroConstants::HERO_LIST(),
                                                        sandtable::HeroUtils::add_hero_data);
}

void Session::set_field(engine::Vector2 size, bool rain, bool night) {
  sandtable::GlobalCommonData& common = sandtable::GlobalCommonData::instance();
  common.map_size = size;
  common.bs_is_rain = rain;
  common.bs_day_or_night_enum = night ? sandtable::WSConstant::DAY_AND_NIGHT_TYPE_ENUM::NIGHT
                                      : sandtable::WSConstant::DAY_AND_NIGHT_TYPE_ENUM::DAY;
}

void Session::step() {
  // Counted before the tree advances, so whatever is printed during the first step reads step
  // 0001.
  ++steps_;
  tree_.advance_frame(kStepSeconds);
}

sandtable::BSTeamUnit* Session::add_unit(const std::string& uid, engine::Vector2 position, Side side) {
  // The roster decides the kind: a uid it doesn't hold is tried as a soldier, which includes a uid
  // that nothing knows.
  const bool hero = sandtable::GlobalArmyData::instance().hero_data_dic.has(uid);
  engine::Dictionary record{{"hp", -1}, {"team_num", 1}, {"shortcut_num", 0}};
  record["unit_type"] = static_cast<int64_t>(hero ? sandtable::UnitConstant::UNIT_TYPE_ENUM::HERO
                                                  : sandtable::UnitConstant::UNIT_TYPE_ENUM::SOLDIER);
  record[hero ? "hero_uid" : "soldier_uid"] = uid;
  record["team_id"] = side == Side::PLAYER ? "team_battlesim" : "team_battlesim_enemy";
  record["unit_index"] = static_cast<int64_t>(units_.size());
  std::unique_ptr<sandtable::BSTeamUnit> made;
  if (side == Side::PLAYER) {
    made = engine::instance_scene_as<sandtable::BSTeamUnitPlayer>(sandtable::BSTeamUnitPlayer::SCENE_PATH);
  } else {
    made = engine::instance_scene_as<sandtable::BSTeamUnitEnemy>(sandtable::BSTeamUnitEnemy::SCENE_PATH);
  }
  // The tree owns the unit from here on; the Session and its callers hold plain pointers to it.
  auto* unit = tree_.get_root()->add_child(std::move(made));
  // A refused record returns before units_ grows, so its number goes to the next unit that loads.
  if (!unit->init_data_overwrite(record)) {
    unit->queue_free();
    return nullptr;
  }
  unit->set_global_position(position);
  units_.emplace(unit, units_.size());
  return unit;
}

std::string Session::label_of(const sandtable::BSTeamUnit& unit) const {
  const auto found = units_.find(&unit);
  // Stored numbers start at 0 and labels at 1, so the first unit reads "#1" followed by its uid.
  return found == units_.end() ? "?" : "#" + std::to_string(found->second + 1) + " " + unit.get_uid();
}

void Session::watch_states(sandtable::BSTeamUnit& unit) {
  // The handler keeps a pointer to this Session, which therefore has to stay in place for as long
  // as the unit can report.
  unit.action_status_changed.connect(unit, [this](sandtable::BSTeamUnit* who, int64_t from, int64_t to) {
    std::printf("step %04lld %s %s -> %s\n", static_cast<long long>(steps_), label_of(*who).c_str(), status_name(from),
                status_name(to));
  });
}

}  // namespace battlesim
