/*
 * Sets up a small forest battle and keeps it going without a battle scene around it. When the node
 * is ready it builds the sort layers, the map, both sides and the camera, in that order, because
 * spawning needs the unit layer. From then on each physics step advances a counter that decides
 * which archers shoot, and each one picks the nearest living enemy at that moment. The frame step
 * only watches the slow motion key. Units are held as references that are checked before use,
 * since they can die while the scene runs.
 */
#include "game/dev/forest_dev_scene.h"

#include "engine/input/input.h"
#include "engine/input/input_map.h"
#include "engine/render/camera2d.h"
#include "engine/render/y_sort.h"
#include "engine/scene/scene_library.h"
#include "game/battle/object/bs_map_forest200001.h"
#include "game/battle/object/h_shield_place.h"
#include "game/battle/scene/time_speed_control.h"
#include "game/battle/unit/bs_team_unit_variants.h"
#include "game/state/common_utils.h"
#include "game/state/global_common_data.h"

namespace sandtable {

namespace {

constexpr const char* kArcher = "soldier_0002";
constexpr const char* kShieldedCrossbow = "soldier_000202";
constexpr const char* kEnemyInfantry = "wild_soldier_0001";
constexpr const char* kEnemyCavalry = "wild_soldier_0004";
constexpr double kArcherLineX = 1150.0;
constexpr double kEnemyGoalX = 1260.0;
constexpr engine::Vector2 kLaunchOffset{0.0, -15.0};
constexpr engine::Vector2 kCameraCentre{1620.0, 1040.0};
constexpr double kCameraZoom = 1.8;
// Ticks between the shots of neighbouring archers. With 12 archers the offsets run from 0 to 77,
// below the 90 of VOLLEY_TICKS, so no two archers share a phase.
constexpr int kVolleyStagger = 7;

engine::Dictionary soldier_record(const char* soldier_uid) {
  return engine::Dictionary{{"hp", -1},
                            {"shortcut_num", 1},
                            {"team_num", 1},
                            {"unit_type", static_cast<int64_t>(UnitConstant::UNIT_TYPE_ENUM::SOLDIER)},
                            {"soldier_uid", soldier_uid}};
}

}  // namespace

ForestDevScene::ForestDevScene(bool rain) : Node2D("ForestDevScene"), rain_(rain) {
  register_battle_unit_scenes();
  engine::InputMap& actions = engine::InputMap::instance();
  // The input map is shared by the whole program and outlives this scene, so a second forest scene
  // must not add the action and its key again.
  if (!actions.has_action(SLOW_MOTION_ACTION)) {
    actions.add_action(SLOW_MOTION_ACTION);
    actions.action_add_trigger(SLOW_MOTION_ACTION, engine::Key::SPACE);
  }
}

void ForestDevScene::_ready() {
  // Set before the map is instanced, so that anything reading the flag while it is built already
  // finds this run's weather.
  GlobalCommonData::instance().bs_is_rain = rain_;
  auto* map_holder = create_child<engine::Node2D>("Map");
  auto* sort_layer = add_child(std::make_unique<engine::YSort>());
  sort_layer->set_name("SortLayer");
  unit_y_sort_node = sort_layer->add_child(std::make_unique<engine::YSort>());
  unit_y_sort_node->set_name("UnitYSort");
  map_node = map_holder->add_child(engine::instance_scene_as<BSBaseMap>(BSMapForest200001::SCENE_PATH));
  if (auto* objects = map_node->get_node_as<engine::Node2D>("ObjectYsort")) {
    CommonUtils::move_node(*objects, engine::Ref<engine::Node>(sort_layer));
  }

  for (int i = 0; i < 12; ++i) {
    // Every third archer from the second on is shielded: 1, 4, 7 and 10, four of the twelve.
    const bool shielded = i % 3 == 1;
    BSTeamUnit* archer = spawn(BSTeamUnitPlayer::SCENE_PATH, shielded ? kShieldedCrossbow : kArcher,
                               {kArcherLineX + (i % 2) * 14.0, 840.0 + i * 36.0});
    if (!archer) continue;
    archers_.emplace_back(archer);
    if (shielded) plant_shield(*archer);
  }
  for (int i = 0; i < 12; ++i) {
    // A grid of four columns and three rows, with odd columns 40 px lower. For i = 5 the column is
    // 1 and the row 1, which gives x = 1820 and y = 820 + 150 + 40 = 1010.
    const engine::Vector2 at{1700.0 + (i % 4) * 120.0, 820.0 + (i / 4) * 150.0 + (i % 2) * 40.0};
    if (BSTeamUnit* enemy = spawn(BSTeamUnitEnemy::SCENE_PATH, kEnemyInfantry, at)) {
      // The goal keeps the unit's own y, so the enemies walk in parallel lines to the left instead
      // of crowding towards one point.
      enemy->set_walk_target({kEnemyGoalX + 40.0, at.y});
      enemies_.emplace_back(enemy);
    }
  }
  for (int i = 0; i < 5; ++i) {
    const engine::Vector2 at{2550.0 + (i % 2) * 60.0, 900.0 + i * 70.0};
    if (BSTeamUnit* rider = spawn(BSTeamUnitEnemy::SCENE_PATH, kEnemyCavalry, at)) {
      rider->set_walk_target({kEnemyGoalX + 60.0, at.y});
      enemies_.emplace_back(rider);
    }
  }

  camera_node = create_child<engine::Camera2D>();
  camera_node->set_position(kCameraCentre);
  camera_node->set_zoom({kCameraZoom, kCameraZoom});
  camera_node->make_current();
}

BSTeamUnit* ForestDevScene::spawn(const char* scene_path, const char* soldier_uid, engine::Vector2 position) {
  auto unit = engine::instance_scene_as<BSTeamUnit>(scene_path);
  if (!unit) return nullptr;
  BSTeamUnit* node = unit_y_sort_node->add_child(std::move(unit));
  engine::Dictionary record = soldier_record(soldier_uid);
  record["team_id"] = "dev_forest";
  // The index counts on across both sides, so it stays unique within the shared team id. A unit
  // whose record is refused below still uses up its number.
  record["unit_index"] = static_cast<int64_t>(unit_count_++);
  // The unit is already in the tree when its record is applied, so a refusal has to free it again;
  // callers get null and leave it out of their lists.
  if (!node->init_data_overwrite(record)) {
    node->queue_free();
    return nullptr;
  }
  node->set_global_position(position);
  return node;
}

// As a planting archer leaves it: 18 px toward the enemy and 4 px up, facing them.
void ForestDevScene::plant_shield(BSTeamUnit& archer) {
  const engine::Dictionary record = archer.values->b_shield_json;
  // Without a shield in the archer's own record nothing is planted and its shield fields stay as
  // they were.
  if (record.get("uid", "").as_string().empty()) return;
  auto* shield = unit_y_sort_node->add_child(engine::instance_scene_as<HShieldPlace>(HShieldPlace::SCENE_PATH));
  const engine::Vector2 facing{1.0, 0.0};
  // An archer at (1164, 876) gets its shield at (1182, 872). The 18 px follow the facing, while
  // the 4 px are upward whatever the facing.
  shield->set_global_position(archer.get_global_position() + facing * 18.0 + engine::Vector2(0.0, -4.0));
  shield->init_data(record, facing);
  shield->place_finish();
  // The archer has to know its shield as well: the flag and the node are set together, so that
  // neither is seen without the other.
  archer._has_place_h_shield = true;
  archer.place_h_shield_node = shield;
}

BSTeamUnit* ForestDevScene::nearest_enemy(const BSTeamUnit& archer) const {
  BSTeamUnit* best = nullptr;
  // Starting from the squared range makes one comparison serve both limits: 900 px gives 810000,
  // and an enemy exactly that far away is not chosen. On a tie the earlier one in the list stays.
  double best_square = SHOT_RANGE * SHOT_RANGE;
  for (const engine::Ref<BSTeamUnit>& enemy : enemies_) {
    // The reference is tested first, because a freed enemy has no status to read.
    if (!engine::is_alive(enemy) || enemy->living_status != UnitConstant::LIVING_STATUS_ENUM::LIVING) continue;
    const double square = enemy->get_global_position().distance_squared_to(archer.get_global_position());
    if (square < best_square) {
      best_square = square;
      best = enemy.get();
    }
  }
  return best;
}

void ForestDevScene::loose_volley() {
  for (size_t i = 0; i < archers_.size(); ++i) {
    BSTeamUnit* archer = archers_[i].get();
    // Entries are not removed when an archer is gone, so the index, and with it the phase of the
    // others, stays the same.
    if (!archer || !CommonUtils::counter_is_true(counter_ + static_cast<int64_t>(i) * kVolleyStagger, VOLLEY_TICKS)) {
      continue;
    }
    BSTeamUnit* target = nearest_enemy(*archer);
    if (!target) continue;
    // The target is set before the shot, which itself receives only a launch point and a damage
    // value.
    archer->set_attack_target(target);
    archer->_shot_parabola_flyer02(archer->get_global_position() + kLaunchOffset,
                                   archer->values->atk * archer->remote_atk_ratio);
  }
}

void ForestDevScene::_physics_process(double /*delta*/) {
  ++counter_;
  loose_volley();
}

void ForestDevScene::_process(double /*delta*/) {
  if (!engine::Input::is_action_just_pressed(SLOW_MOTION_ACTION)) return;
  TimeSpeedControl& control = TimeSpeedControl::instance();
  // The toggle reads the shared control instead of a flag of its own, so it stays right if other
  // code changes the speed; from any speed but the slow one, a press slows time.
  if (control.current_time_scale == TimeSpeedControl::SLOW_TIME_SCALE) {
    control.time_normal();
  } else {
    control.time_slow();
  }
}

}  // namespace sandtable
