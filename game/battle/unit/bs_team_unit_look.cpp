// The unit's picture layers, their sheet animations and facing.
#include <array>

#include "engine/animation/animation.h"
#include "engine/animation/animation_player.h"
#include "engine/core/class_db.h"
#include "engine/render/sprite.h"
#include "game/battle/unit/bs_team_unit.h"
#include "game/battle/unit/hurt_box.h"
#include "game/equipment/weapon_utils.h"
#include "game/state/common_utils.h"
#include "game/unit/unit_config.h"

namespace sandtable {

namespace {

namespace Layout = UnitSheetLayout;

// Rider names whose mounted form is not simply the name with "_horse".
struct MountedName {
  std::string_view foot;
  std::string_view mounted;
  double speed;
};
constexpr std::array<MountedName, 8> kMountedNames{{
    {"idle", "idle_horse", 1.0},
    {"walk", "walk_move_horse", 1.4},
    {"lance_sprint", "lance_sprint_move_horse", 1.4},
    {"lance_sprint_finish_0002", "lance_sprint_finish_0002_move_horse", 0.9},
    {"lance_sprint_break", "lance_sprint_break_move_horse", 0.9},
    {"lance_sprint_stop", "lance_sprint_stop", 1.0},
    {"die_0_move", "die_0_move_horse", 1.0},
    {"die_1_move", "die_1_move_horse", 1.0},
}};
constexpr double kHorseMoveSpeed = 1.4;
// Layers mirrored by a change of facing; the horse only in ALL mode.
constexpr std::array<const char*, 9> kMirroredLayers{
    {"OffhandWeapon", "BShield", "Body", "Hair", "Helmet", "Armour", "Shoes", "MainWeapon", "BloodEffect"}};
struct LookSlot {
  engine::Dictionary UnitAttributeValues::*record;
  const char* sprite;
};
// The worn items and the weapons in hand, each on its layer.
constexpr std::array<LookSlot, 8> kLookSlots{{{&UnitAttributeValues::body, "Body"},
                                             {&UnitAttributeValues::hair, "Hair"},
                                             {&UnitAttributeValues::armour, "Armour"},
                                             {&UnitAttributeValues::helmet, "Helmet"},
                                             {&UnitAttributeValues::shoes, "Shoes"},
                                             {&UnitAttributeValues::horse, "Horse"},
                                             {&UnitAttributeValues::main_weapon, "MainWeapon"},
                                             {&UnitAttributeValues::offhand_weapon, "OffhandWeapon"}}};

struct PlayedName {
  std::string name;
  double speed = 1.0;
};

// Foot names pass unchanged; a die name gains its moving part before this mapping.
PlayedName mounted_name(std::string_view foot) {
  for (const MountedName& entry : kMountedNames) {
    if (entry.foot == foot) return {std::string(entry.mounted), entry.speed};
  }
  return {std::string(foot) + "_horse", 1.0};
}

bool is_moving_animation(std::string_view name) {
  return name == "walk" || name == "lance_sprint" || name.ends_with("_move");
}

// The frame of every layer stepping through the cells of one sheet animation.
std::shared_ptr<engine::Animation> sheet_animation(engine::Object& unit, const Layout::SheetAnimation& entry,
                                                   std::span<const char* const> layers) {
  engine::AnimationBuilder builder(entry.length, entry.loop);
  std::vector<engine::Animation::PropertyKey> keys(static_cast<size_t>(entry.frames));
  for (int frame = 0; frame < entry.frames; ++frame) {
    keys[static_cast<size_t>(frame)].time = entry.length * frame / entry.frames;
    keys[static_cast<size_t>(frame)].value = int64_t{Layout::cell_index(entry, frame)};
  }
  for (const char* layer : layers) builder.property(layer, "frame", keys, engine::Animation::Interpolation::STEP);
  // Only the methods the unit has so far: the combat rules register theirs.
  const engine::ClassDB& db = engine::ClassDB::instance();
  for (const Layout::AnimationCall& call : Layout::ANIMATION_CALLS) {
    if (call.animation != entry.name || !db.has_method(unit, call.method)) continue;
    engine::Array arguments;
    if (!call.argument.empty()) arguments.append(engine::String(call.argument));
    builder.call(".", call.time, std::string(call.method), arguments);
  }
  return builder.build();
}

}  // namespace

std::string BSTeamUnit::selected_effect_path() const {
  const bool hero = values->unit_type == UnitConstant::UNIT_TYPE_ENUM::HERO;
  std::string name = hero ? "hero" : "unit";
  if (is_mounted()) name += "_horse";
  return "resource/bs/unit/" + name + "_selected_effect.png";
}

void BSTeamUnit::_init_look() {
  const Layout::Sheet sheet = get_sheet();
  for (engine::Sprite* layer : layer_nodes_) {
    layer->set_hframes(Layout::COLUMNS);
    layer->set_vframes(Layout::rows_of(sheet));
    // A foot soldier's feet at the unit's origin; a rider's layers are raised below.
    layer->set_offset({static_cast<double>(Layout::CELL_SIZE / 2 - Layout::FIGURE_CENTER_X),
                       static_cast<double>(Layout::CELL_SIZE / 2 - Layout::FOOT_GROUND_Y)});
  }
  horse_node->set_visible(is_mounted());
  get_node_as<engine::Sprite>("BShield")->set_visible(!values->b_shield_json.get("uid", "").as_string().empty());
  CommonUtils::update_texture(*selected_effect_node, selected_effect_path());
  for (const LookSlot& slot : kLookSlots) {
    const engine::Dictionary resolved = WeaponUtils::get_weapon_json((*values).*slot.record);
    const engine::String path = resolved.is_empty() ? engine::String() : WeaponUtils::get_texture_path(resolved, values->arms_type);
    CommonUtils::update_texture(*get_node_as<engine::Sprite>(slot.sprite), path,
                                WeaponUtils::get_defalut_color(resolved.get("color")));
  }
  const engine::String b_shield = values->b_shield_json.get("uid", "").as_string();
  CommonUtils::update_texture(*get_node_as<engine::Sprite>("BShield"),
                              b_shield.empty() ? engine::String() : WeaponUtils::get_b_shield_texture_path(b_shield, values->arms_type));
  if (is_mounted()) {
    const double raise = static_cast<double>(UnitConfig::CAVALRY_NODE_POSITION_ADD);
    for (engine::Sprite* layer : layer_nodes_) CommonUtils::update_position_add_y(*layer, raise);
    CommonUtils::update_position_add_y(*change_weapon_effect_node, raise);
    CommonUtils::update_position_add_y(*tag_node, raise);
    CommonUtils::update_position_add_y(*hurt_box_node, -20.0);
    CommonUtils::update_position_add_y(*get_node_as<engine::Node2D>("FlyerAdhereList"), -16.0);
    hurt_effect_list_node->set_position({0.0, -16.0});
    // Shadow and ring go where the raised hooves stand.
    const double hooves = raise + (Layout::MOUNTED_GROUND_Y - Layout::FOOT_GROUND_Y);
    CommonUtils::update_position_add_y(*shadow_node, hooves);
    CommonUtils::update_position_add_y(*selected_effect_node, hooves);
  }
  damage_effect_list_node->set_position({0.0, static_cast<double>(_handle_y(-38))});
  _init_animations();
}

void BSTeamUnit::_init_animations() {
  std::vector<const char*> rider_layers;
  for (engine::Sprite* layer : layer_nodes_) {
    if (layer != horse_node) rider_layers.push_back(layer->get_name().c_str());
  }
  for (const Layout::SheetAnimation& entry : Layout::animations_of(get_sheet())) {
    animation_player_node->add_animation(std::string(entry.name), sheet_animation(*this, entry, rider_layers));
  }
  if (!is_mounted()) return;
  const std::array<const char*, 1> horse_layer{{"Horse"}};
  for (const Layout::SheetAnimation& entry : Layout::HORSE_ANIMATIONS) {
    horse_animation_player_node->add_animation(std::string(entry.name), sheet_animation(*this, entry, horse_layer));
  }
}

void BSTeamUnit::_init_effect_animations() {
  engine::AnimationBuilder marker(0.6);
  marker.property("SelectedEffect", "modulate",
                  {{0.0, engine::Color(1, 0.3, 0.3, 1)}, {0.6, engine::Color(1, 1, 1, 1)}});
  effect_animation_player_node->add_animation("attack_selected", marker.build());
  engine::AnimationBuilder icon(1.0);
  icon.property("WeaponIcon", "visible", {{0.0, true}, {1.0, false}}, engine::Animation::Interpolation::STEP);
  icon.property("WeaponIcon", "position", {{0.0, engine::Vector2(0, 0)}, {1.0, engine::Vector2(0, -16)}});
  icon.property("WeaponIcon", "modulate", {{0.0, engine::Color(1, 1, 1, 1)}, {1.0, engine::Color(1, 1, 1, 0)}});
  change_weapon_animation_node->add_animation("change_weapon", icon.build());
}

void BSTeamUnit::_handle_animation(std::string_view animation, bool force) {
  // Walking asks every frame: the same request while it plays costs nothing.
  if (!force && animation == last_animation_request_ && animation_player_node->is_playing()) return;
  last_animation_request_ = animation;
  PlayedName played{std::string(animation), 1.0};
  if (is_mounted()) played = mounted_name(animation);
  if (!animation_player_node->has_animation(played.name)) return;
  if (force || !animation_player_node->is_playing() || animation_player_node->get_assigned_animation() != played.name) {
    animation_player_node->play(played.name, played.speed);
  }
  if (!is_mounted()) return;
  const bool moving = is_moving_animation(animation);
  const std::string horse = moving ? "horse_move" : "horse_idle";
  if (force || !horse_animation_player_node->is_playing() ||
      horse_animation_player_node->get_assigned_animation() != horse) {
    horse_animation_player_node->play(horse, moving ? kHorseMoveSpeed : 1.0);
  }
}

std::string BSTeamUnit::get_body_animation() const { return animation_player_node->get_current_animation(); }

bool BSTeamUnit::is_lance_sprint() const {
  return animation_player_node->is_playing() &&
         animation_player_node->get_assigned_animation() == UnitConstant::ANIMATION_RIGHT_LANCE_SPRINT_HORSE_NAME;
}

void BSTeamUnit::_change_node_direction(Direction facing, UnitConstant::CHANGE_DIRECTIO_TYPE_ENUM::Value mode) {
  const bool left = facing == UnitConstant::DIRECTION_ENUM::LEFT;
  for (const char* name : kMirroredLayers) get_node_as<engine::Sprite>(name)->set_flip_h(left);
  if (mode == UnitConstant::CHANGE_DIRECTIO_TYPE_ENUM::ALL) horse_node->set_flip_h(left);
  const engine::Vector2 mirror(left ? -1.0 : 1.0, 1.0);
  hurt_effect_list_node->set_scale(mirror);
  flyer_adhere_body_node->set_scale(mirror);
}

void BSTeamUnit::play_animation_force(std::string_view animation, std::optional<Direction> facing) {
  if (facing && *facing != direction) {
    direction = attack_direction = *facing;
    _change_node_direction(direction);
  }
  _handle_animation(animation, true);
}

}  // namespace sandtable
