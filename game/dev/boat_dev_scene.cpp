#include "game/dev/boat_dev_scene.h"

#include "engine/input/input.h"
#include "engine/input/input_event.h"
#include "engine/input/input_map.h"
#include "engine/render/camera2d.h"
#include "engine/render/sprite.h"
#include "engine/render/y_sort.h"
#include "engine/scene/scene_library.h"
#include "game/battle/object/battle_object_scenes.h"
#include "game/battle/object/bs_boat0001.h"
#include "game/battle/object/bs_map_forest200001.h"
#include "game/battle/scene/sea_battle_boarding.h"

namespace sandtable {

namespace {

const engine::Color kWater{0.3f, 0.5f, 1.0f, 1.0f};
constexpr engine::Vector2 kPlayerStart{640.0, 500.0};
constexpr engine::Vector2 kEnemyStart{1000.0, 560.0};
constexpr engine::Vector2 kCameraCentre{820.0, 520.0};

}  // namespace

BoatDevScene::BoatDevScene() : Node2D("BoatDevScene") {
  register_battle_object_scenes();
  engine::InputMap& actions = engine::InputMap::instance();
  for (const auto& [action, key] : {std::pair{STOP_ACTION, 's'}, std::pair{BOARD_ACTION, 'b'}, std::pair{FREE_ACTION, 'f'}}) {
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
  boarding_ = std::make_unique<SeaBattleBoarding>(*boats_node);
  set_process_unhandled_input(true);
  player_boat_node = place_boat(UnitConstant::GROUP_TYPE_ENUM::PLAYER, kPlayerStart);
  player_boat_node->selected();
  player_boat_node->update_unit_count(engine::Dictionary{{"melee", 6}, {"remote", 4}});
  enemy_boat_node = place_boat(UnitConstant::GROUP_TYPE_ENUM::ENEMY, kEnemyStart);
  enemy_boat_node->update_unit_count(engine::Dictionary{{"melee", 8}, {"remote", 2}});
  boarding_->set_selected_boats({player_boat_node});
  auto* camera = create_child<engine::Camera2D>();
  camera->set_position(kCameraCentre);
  camera->make_current();
}

BSBoat0001* BoatDevScene::place_boat(UnitConstant::GROUP_TYPE_ENUM::Value group, engine::Vector2 at) {
  BSBoat0001* boat = boats_node->add_child(engine::instance_scene_as<BSBoat0001>(BSBoat0001::SCENE_PATH));
  boat->set_global_position(at);
  boat->init_data(group, 0);
  boat->allow_move();
  boarding_->add_boat(*boat);
  return boat;
}

void BoatDevScene::_process(double /*delta*/) {
  if (engine::Input::is_action_just_pressed(STOP_ACTION)) player_boat_node->stop();
  if (engine::Input::is_action_just_pressed(BOARD_ACTION)) boarding_->choose_enemy_boarding(enemy_boat_node);
  if (engine::Input::is_action_just_pressed(FREE_ACTION) && !boarding_->records().empty()) {
    boarding_->end_boarding(boarding_->records().size() - 1);
  }
}

void BoatDevScene::_unhandled_input(const engine::InputEvent& event) {
  const auto* click = event.as<engine::InputEventMouseButton>();
  if (!click || !click->is_pressed() || click->button_index != engine::MouseButton::LEFT) return;
  player_boat_node->set_walk_target(get_global_mouse_position());
}

}  // namespace sandtable
