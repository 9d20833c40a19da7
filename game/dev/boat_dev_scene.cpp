/*
 * Builds a small sea with two crewed boats and passes input on to them. _ready creates the boat
 * layer and the boarding logic first, then place_boat sets up each boat and seat_riders fills it.
 * After that, keys are polled each frame, clicks set the walk target, and boardings are checked on
 * the physics step. The boarding object works on the same boats and riders that this scene placed.
 */
#include "game/dev/boat_dev_scene.h"

#include "engine/input/input.h"
#include "engine/input/input_event.h"
#include "engine/input/input_map.h"
#include "engine/render/camera2d.h"
#include "engine/render/remote_transform2d.h"
#include "engine/render/sprite.h"
#include "engine/render/y_sort.h"
#include "engine/scene/scene_library.h"
#include "game/battle/object/battle_object_scenes.h"
#include "game/battle/object/boat_part.h"
#include "game/battle/object/bs_boat0001.h"
#include "game/battle/object/bs_map_forest200001.h"
#include "game/battle/scene/sea_battle_boarding.h"
#include "game/battle/unit/bs_team_unit_variants.h"

namespace sandtable {

namespace {

const engine::Color kWater{0.3f, 0.5f, 1.0f, 1.0f};
constexpr engine::Vector2 kPlayerStart{640.0, 500.0};
constexpr engine::Vector2 kEnemyStart{1000.0, 560.0};
constexpr engine::Vector2 kCameraCentre{820.0, 520.0};
constexpr int kRidersPerBoat = 4;
constexpr double kSeatSpacing = 16.0;

}  // namespace

BoatDevScene::BoatDevScene() : Node2D("BoatDevScene") {
  // The scenes are registered here because _ready makes boats and soldiers from their paths.
  register_battle_unit_scenes();
  register_battle_object_scenes();
  engine::InputMap& actions = engine::InputMap::instance();
  for (const auto& [action, key] : {std::pair{STOP_ACTION, 's'}, std::pair{BOARD_ACTION, 'b'}, std::pair{FREE_ACTION, 'f'}}) {
    // The input map outlives this scene, so a second instance keeps the actions that are already
    // there.
    if (actions.has_action(action)) continue;
    actions.add_action(action);
    actions.action_add_trigger(action, engine::key_for_char(key));
  }
}

BoatDevScene::~BoatDevScene() = default;

void BoatDevScene::_ready() {
  auto* water = create_child<engine::Sprite>();
  water->set_name("Water");
  water->set_texture_path(std::string(BSMapForest200001::PICTURE_FOLDER) + "ground.png");
  water->set_centered(false);
  water->set_scale({2.0, 2.0});
  water->set_modulate(kWater);
  water->set_z_index(-10);
  boats_node = add_child(std::make_unique<engine::YSort>());
  boats_node->set_name("Boats");
  // Has to exist before the first place_boat, which hands every boat to it.
  boarding_ = std::make_unique<SeaBattleBoarding>(*boats_node);
  set_process_unhandled_input(true);
  player_boat_node = place_boat(UnitConstant::GROUP_TYPE_ENUM::PLAYER, kPlayerStart);
  player_boat_node->selected();
  enemy_boat_node = place_boat(UnitConstant::GROUP_TYPE_ENUM::ENEMY, kEnemyStart);
  boarding_->set_selected_boats({player_boat_node});
  auto* camera = create_child<engine::Camera2D>();
  camera->set_position(kCameraCentre);
  camera->make_current();
}

BSBoat0001* BoatDevScene::place_boat(UnitConstant::GROUP_TYPE_ENUM::Value group, engine::Vector2 at) {
  BSBoat0001* boat = boats_node->add_child(engine::instance_scene_as<BSBoat0001>(BSBoat0001::SCENE_PATH));
  boat->set_global_position(at);
  // The parts and the boat's data are set up before the riders, since seat_riders reads group_type
  // to choose their side.
  place_boat_parts(*boat, *boats_node);
  boat->init_data(group, 0);
  boat->allow_move();
  boarding_->add_boat(*boat, seat_riders(*boat));
  return boat;
}

// A few soldiers of the boat's side, each held on a seat that follows the boat.
std::vector<SeaBattleBoarding::Rider> BoatDevScene::seat_riders(BSBoat0001& boat) {
  // Decides the unit scene, the soldier kind and the team id together, so a boat's crew is all of
  // one side.
  const bool player = boat.group_type == UnitConstant::GROUP_TYPE_ENUM::PLAYER;
  std::vector<SeaBattleBoarding::Rider> riders;
  int64_t melee = 0, remote = 0;
  for (int i = 0; i < kRidersPerBoat; ++i) {
    auto unit = engine::instance_scene_as<BSTeamUnit>(player ? BSTeamUnitPlayer::SCENE_PATH : BSTeamUnitEnemy::SCENE_PATH);
    // Soldiers are children of the sorted layer, not of the boat, so they are drawn in depth order
    // with the boats. The seat below carries them along instead.
    BSTeamUnit* soldier = boats_node->add_child(std::move(unit));
    const engine::Dictionary record{{"hp", -1},
                                    {"unit_type", static_cast<int64_t>(UnitConstant::UNIT_TYPE_ENUM::SOLDIER)},
                                    {"soldier_uid", player ? "soldier_0001" : "wild_soldier_0001"},
                                    {"team_id", player ? "dev_boat_player" : "dev_boat_enemy"},
                                    {"unit_index", static_cast<int64_t>(i)}};
    // A refused soldier gets no seat, is not counted and is not passed to the boarding logic, so a
    // boat may have fewer than four riders.
    if (!soldier->init_data_overwrite(record)) {
      soldier->queue_free();
      continue;
    }
    auto* seat = boat.create_child<engine::RemoteTransform2D>();
    seat->set_name("Seat" + std::to_string(i));
    // Centres the row on the boat and staggers it: the four seats lie at x -24, -8, 8 and 24, with
    // y -3, 3, -3 and 3.
    seat->set_position({(i - (kRidersPerBoat - 1) / 2.0) * kSeatSpacing, (i % 2) * 6.0 - 3.0});
    // The riders stay upright when the boat turns.
    seat->set_update_rotation(false);
    // The path exists only because the soldier was added to the tree above.
    seat->set_remote_path(soldier->get_path());
    // Puts the soldier on the seat at once, without waiting for the boat to move.
    seat->force_update();
    (soldier->get_is_has_remote_weapon() ? remote : melee) += 1;
    riders.push_back({soldier, seat});
  }
  boat.update_unit_count(engine::Dictionary{{"melee", melee}, {"remote", remote}});
  return riders;
}

void BoatDevScene::_process(double /*delta*/) {
  if (engine::Input::is_action_just_pressed(STOP_ACTION)) player_boat_node->stop();
  if (engine::Input::is_action_just_pressed(BOARD_ACTION)) boarding_->choose_enemy_boarding(enemy_boat_node);
  // The empty check matters: size() is unsigned, so size() - 1 would wrap round to a huge index.
  // With records present, the newest boarding is the one that ends.
  if (engine::Input::is_action_just_pressed(FREE_ACTION) && !boarding_->records().empty()) {
    boarding_->end_boarding(boarding_->records().size() - 1);
  }
}

void BoatDevScene::_physics_process(double /*delta*/) { boarding_->check_boardings(); }

void BoatDevScene::_unhandled_input(const engine::InputEvent& event) {
  const auto* click = event.as<engine::InputEventMouseButton>();
  if (!click || !click->is_pressed() || click->button_index != engine::MouseButton::LEFT) return;
  // Takes the pointer's place in the world, which allows for the camera, not its place in the
  // window.
  player_boat_node->set_walk_target(get_global_mouse_position());
}

}  // namespace sandtable
