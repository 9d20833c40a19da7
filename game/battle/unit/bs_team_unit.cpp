/*
 * Builds a battle unit in two stages, then steps it. The constructor makes the child nodes, which
 * the tree owns, and leaves physics processing off; init_data turns a record into values, derives
 * look, weapon, state and search from them, and switches processing on at its end. set_side has to
 * run before init_data, since it writes the side into the record. Each physics step then spends
 * knock-back, advances the counters and passes control to the handler of action_status.
 */
#include "game/battle/unit/bs_team_unit.h"

#include "engine/animation/animation.h"
#include "engine/animation/animation_player.h"
#include "engine/core/class_db.h"
#include "engine/audio/audio_stream_player.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/navigation/navigation_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/physics/shape_2d.h"
#include "engine/render/sprite.h"
#include "engine/ui/label.h"
#include "game/battle/unit/battle_collision_layers.h"
#include "game/battle/unit/debuff_tag.h"
#include "game/battle/unit/hit_feedback_art.h"
#include "game/battle/unit/hurt_box.h"
#include "game/battle/unit/ray_detect.h"
#include "game/equipment/weapon_utils.h"
#include "game/state/common_utils.h"
#include "game/state/debug_config.h"
#include "game/state/global_common_data.h"
#include "game/unit/unit_attribute_values_utils.h"
#include "game/unit/unit_config.h"
#include "game/world/navigation_agent_custom.h"

namespace sandtable {

namespace {

namespace Status = UnitConstant::ACTION_STATUS_ENUM;

constexpr double kBodyRadius = 6.0;
constexpr const char* kPlaceHShieldRingPath = "resource/bs/unit/h_shield_place_effect.png";
constexpr int kUnitZIndex = 10;
// The picture layers in drawing order; the horse is drawn first, under the rider. The side's
// mark goes over the armour and under the head, so the pennant's pole passes behind it.
constexpr const char* kLayerNames[] = {"Horse",  "Body",   "Shoes",      "Armour",        "SideMark", "Hair",
                                       "Helmet", "MainWeapon", "OffhandWeapon", "BShield", "BloodEffect"};

engine::Sprite* add_sprite(engine::Node& parent, const char* name) {
  auto* sprite = parent.create_child<engine::Sprite>();
  sprite->set_name(name);
  return sprite;
}

engine::Node2D* add_holder(engine::Node& parent, const char* name, engine::Vector2 position = {}) {
  auto* holder = parent.create_child<engine::Node2D>(name);
  holder->set_position(position);
  return holder;
}

}  // namespace

BSTeamUnit::BSTeamUnit(std::string name) : KinematicBody2D(std::move(name)) {
  set_z_index(kUnitZIndex);
  set_collision_layer(BattleCollisionLayers::UNIT_BODY);
  set_collision_mask(BattleCollisionLayers::UNIT_BODY_MASK);
  collision_shape_node =
      create_child<engine::CollisionShape2D>("CollisionShape2D", std::make_shared<engine::CircleShape2D>(kBodyRadius));

  // Siblings are added in drawing order: shadow and selection ring lie under the figure's layers,
  // the focus-fire arrows over them.
  shadow_node = add_sprite(*this, "Shadow");
  CommonUtils::update_texture(*shadow_node, "resource/bs/unit/unit_shadow_player.png");
  selected_effect_node = add_sprite(*this, "SelectedEffect");
  selected_effect_node->set_visible(false);
  for (const char* layer_name : kLayerNames) layer_nodes_.push_back(add_sprite(*this, layer_name));
  horse_node = layer_nodes_.front();
  attack_selected_effect_node = add_sprite(*this, "AttackSelectedEffect");
  CommonUtils::update_texture(*attack_selected_effect_node, HitFeedbackArt::ATTACK_SELECTED_STRIP.path);
  attack_selected_effect_node->set_hframes(HitFeedbackArt::ATTACK_SELECTED_STRIP.frames);
  attack_selected_effect_node->set_position({0.0, -HurtBox::HALF_HEIGHT});
  attack_selected_effect_node->set_visible(false);

  hurt_box_node = add_child(std::make_unique<HurtBox>());
  hurt_box_node->area_entered.connect(this, &BSTeamUnit::_on_HurtBox_area_entered);
  ray_detect_node = add_child(std::make_unique<RayDetect>());
  navigation_agent_custom_node = add_child(std::make_unique<NavigationAgentCustom>());
  auto* script = add_holder(*this, "Script");
  hate_degree_system_node = script->add_child(std::make_unique<HateDegreeSystem>());

  debuff_tag_node = add_child(std::make_unique<DebuffTag>());
  debuff_tag_node->set_position({0.0, -44.0});
  enemy_tag_node = add_holder(*this, "EnemyTag");
  enemy_tag_node->set_visible(false);
  tag_node = add_holder(*this, "Tag", {0.0, -48.0});
  debug_id_node = create_child<engine::Label>();
  debug_id_node->set_name("DebugId");
  debug_id_node->set_visible(false);
  hurt_effect_list_node = add_holder(*this, "HurtEffectList");
  damage_effect_list_node = add_holder(*this, "DamageEffectList", {0.0, -38.0});
  die_blood_node = add_sprite(*this, "DieBlood");
  die_blood_node->set_visible(false);
  flyer_adhere_body_node = add_holder(*add_holder(*this, "FlyerAdhereList"), "Body");
  place_h_shield_effect_node = add_holder(*this, "PlaceHShieldEffect", {0.0, -40.0});
  place_h_shield_effect_node->set_visible(false);
  // The scale track in _init_place_h_shield_animations finds this sprite by the path Ring, so the
  // two names must match.
  CommonUtils::update_texture(*add_sprite(*place_h_shield_effect_node, "Ring"), kPlaceHShieldRingPath);
  place_h_shield_animation_node = place_h_shield_effect_node->create_child<engine::AnimationPlayer>();
  place_h_shield_animation_node->set_name("AnimationPlayer");
  change_weapon_effect_node = add_holder(*this, "ChangeWeaponEffect", {0.0, -40.0});
  weapon_icon_node = add_sprite(*change_weapon_effect_node, "WeaponIcon");
  change_weapon_animation_node = change_weapon_effect_node->create_child<engine::AnimationPlayer>();
  change_weapon_animation_node->set_name("AnimationPlayer");
  auto* sfx_list = add_holder(*this, "SFXList");
  attack_sfx_node = sfx_list->create_child<engine::AudioStreamPlayer>();
  attack_sfx_node->set_name("AttackSFX");

  animation_player_node = create_child<engine::AnimationPlayer>();
  animation_player_node->set_name("AnimationPlayer");
  horse_animation_player_node = create_child<engine::AnimationPlayer>();
  horse_animation_player_node->set_name("HorseAnimationPlayer");
  effect_animation_player_node = create_child<engine::AnimationPlayer>();
  effect_animation_player_node->set_name("EffectAnimationPlayer");
  _init_effect_animations();
  _init_place_h_shield_animations();

  navigation_agent_custom_node->reached_stage_sign.connect(this, &BSTeamUnit::_on_reached_stage);
  navigation_agent_custom_node->reached_final_sign.connect(this, &BSTeamUnit::_on_reached_final);
  // No work before set-up ends.
  set_physics_process(false);
}

BSTeamUnit::~BSTeamUnit() = default;

// The record shares its contents with the caller's, so the group_type written here reaches
// init_data. An enemy searches SELECT_MT_LAYER and wears ENEMY_SIDE_HURT, which is
// SELECT_ET_LAYER; every other group type gets the reverse. The pair must stay crossed, or a unit
// would find its own side.
void BSTeamUnit::set_side(GroupType group_type, engine::Dictionary data_json) {
  data_json["group_type"] = static_cast<int64_t>(group_type);
  const bool enemy = group_type == UnitConstant::GROUP_TYPE_ENUM::ENEMY;
  search_enemy_collision_layer = enemy ? UnitConstant::SELECT_MT_LAYER : UnitConstant::SELECT_ET_LAYER;
  hurt_box_node->set_side_layer(enemy ? BattleCollisionLayers::ENEMY_SIDE_HURT : BattleCollisionLayers::PLAYER_SIDE_HURT);
}

// A node can enter the tree more than once; the ray count keeps a second entry from building the
// rays again.
void BSTeamUnit::_enter_tree() {
  if (UnitConfig::OPEN_RAY_DETACT && ray_detect_node->get_real_ray_count() == 0) {
    ray_detect_node->create_ray_list();
    ray_detect_node->launch();
  }
}

bool BSTeamUnit::init_data(engine::Dictionary data_json, bool is_horse_down) {
  init_finish_ = false;
  is_horse_down_ = is_horse_down;
  engine::Dictionary record = data_json;
  if (is_horse_down) {
    // A deep copy, because writing the empty horse into data_json itself would unhorse the
    // caller's record too.
    record = data_json.duplicate(true);
    record["horse"] = engine::Dictionary{{"uid", ""}};
  }
  // Later steps and accessors dereference values, so a record that yields none ends set-up here,
  // with init_finish_ still false.
  values = UnitAttributeValuesUtils::instance_by_json(record);
  if (!values) {
    engine::print_error("战斗单位无法从记录建立属性值，单位不参战");
    set_physics_process(false);
    return false;
  }
  speed = static_cast<double>(values->speed_real);
  // The blood stains below follow the share of hp left, so hp has to be set first.
  hp = static_cast<int64_t>(values->hp);
  _init_weather();
  _init_look();
  _change_weapon_handle_data();
  // A unit may enter battle wounded.
  _handle_body_blood_effect();
  _add_hero_tag();
  _change_action_status(Status::IDLE);
  if (values->group_type == UnitConstant::GROUP_TYPE_ENUM::ENEMY) {
    direction = attack_direction = UnitConstant::DIRECTION_ENUM::LEFT;
  }
  _change_node_direction(direction);
  _random_die_blood();
  // A random start from 0 to 999, raised by one per physics step, keeps units built in the same
  // frame from all sharing one count. It uses the global random stream, so another draw added here
  // would shift the later ones.
  counter = engine::global_random().randi() % 1000;
  is_has_remote_weapon = values->attack_big_type == UnitConstant::ATTACK_BIG_TYPE_ENUM::REMOTE;
  is_allow_mobile_shoot = _judge_is_allow_mobile_shoot();
  ray_detect_node->update_collision_mask_bit(get_collision_mask());
  navigation_agent_custom_node->init_data(dynamic_cast<engine::Navigation2D*>(GlobalCommonData::instance().get_nav_node()),
                                          prevent_shaking_square);
  if (DebugConfig::BS_TEAM_NODE_SHOW_ID) {
    debug_id_node->set_text(get_name());
    debug_id_node->set_visible(true);
  }
  hate_degree_system_node->init_data(this);
  _init_search();
  init_finish_ = true;
  set_physics_process(true);
  return true;
}

// Rain and night are tested separately and their factors multiply, so a rainy night applies both.
// Only rain touches remote_atk_ratio.
void BSTeamUnit::_init_weather() {
  const GlobalCommonData& common = GlobalCommonData::instance();
  if (common.bs_is_rain) {
    infantry_speed_multiple_init *= UnitConfig::RAIN_SPEED_MULTIPLE;
    cavalry_speed_multiple_init *= UnitConfig::RAIN_SPEED_MULTIPLE;
    remote_atk_ratio *= UnitConfig::RAIN_REMOTE_WEAPON_ATK_RATIO;
    remote_attack_range_ratio *= UnitConfig::RAIN_REMOTE_ATTACK_RANGE_RATIO;
    remote_shoot_accuracy_ratio *= UnitConfig::RAIN_REMOTE_SHOOT_ACCURACY_RATIO;
  }
  if (common.bs_day_or_night_enum == WSConstant::DAY_AND_NIGHT_TYPE_ENUM::NIGHT) {
    infantry_speed_multiple_init *= UnitConfig::NIGHT_SPEED_MULTIPLE;
    cavalry_speed_multiple_init *= UnitConfig::NIGHT_SPEED_MULTIPLE;
    remote_attack_range_ratio *= UnitConfig::NIGHT_REMOTE_ATTACK_RANGE_RATIO;
    remote_shoot_accuracy_ratio *= UnitConfig::NIGHT_REMOTE_SHOOT_ACCURACY_RATIO;
  }
  infantry_speed_multiple = infantry_speed_multiple_init;
  cavalry_speed_multiple = cavalry_speed_multiple_init;
}

// Reads values, so it may be called only after init_data has succeeded.
engine::String BSTeamUnit::get_uid() const {
  if (values->unit_type == UnitConstant::UNIT_TYPE_ENUM::HERO) return values->hero_uid.as_string();
  return values->soldier_uid;
}

engine::Dictionary BSTeamUnit::get_need_update_data() const {
  return engine::Dictionary{{"hp", hp}, {"living_status", static_cast<int64_t>(living_status)}, {"injury_value", injury_value}};
}

// Both shifts can apply to one unit. Negative y is up: a hero on foot with y = -30 gets -50, and a
// mounted hero gets -50 plus CAVALRY_NODE_POSITION_ADD.
int64_t BSTeamUnit::_handle_y(int64_t y) const {
  if (is_mounted()) y += UnitConfig::CAVALRY_NODE_POSITION_ADD;
  if (values->unit_type == UnitConstant::UNIT_TYPE_ENUM::HERO) y -= 20;
  return y;
}

// Only a living unit takes the ring, but cancel_selected hides it in any living status.
void BSTeamUnit::selected() {
  if (living_status == UnitConstant::LIVING_STATUS_ENUM::LIVING) selected_effect_node->set_visible(true);
}

void BSTeamUnit::cancel_selected() { selected_effect_node->set_visible(false); }

// Shortens the velocity first, then moves, and returns what the slide leaves of it. With a decay
// of 3 and nothing in the way, (10, 0) becomes 7, 4, 1 and then exactly zero, because move_toward
// does not overshoot; the knock-back test in _physics_process relies on that exact zero to stop.
engine::Vector2 BSTeamUnit::_slide(engine::Vector2 velocity, double decay) {
  return move_and_slide(velocity.move_toward({}, decay));
}

void BSTeamUnit::_physics_process(double /*delta*/) {
  if (!init_finish_) return;
  // Comes before the state's own step and in every state, so a unit can be pushed while it attacks
  // or dies.
  if (knock_back_vector != engine::Vector2()) knock_back_vector = _slide(knock_back_vector, KNOCK_BACK_DECAY);
  ++counter;
  // Zero and the initial -1 both mean no cooling, and the short-circuit keeps them from counting.
  // Once set to 1, the frame count rises each step and is back at 0 after exactly
  // LANCE_COOLING_FRAME_TOTAL steps.
  if (lance_cooling_frame > 0 && ++lance_cooling_frame > UnitConfig::LANCE_COOLING_FRAME_TOTAL) lance_cooling_frame = 0;
  // A state set inside a handler gets its own case only on the next step. States without a case do
  // no work of their own here.
  switch (action_status) {
    case Status::IDLE:
      _handle_idle();
      break;
    case Status::WALK:
      _walk_step(walk_target);
      break;
    case Status::WALK_AND_SEARCH:
      _handle_walk_and_search();
      break;
    case Status::WALK_TO_ATTACK:
      _handle_walk_to_attack();
      break;
    case Status::UP_LANCH:
      _handle_up_lance();
      break;
    case Status::DIE:
      _handle_die();
      break;
    default:
      break;
  }
}

void BSTeamUnit::_init_place_h_shield_animations() {
  // Track paths start at the player's parent, PlaceHShieldEffect: "." is that holder, "Ring" its
  // sprite and ".." the unit itself. Moving the player to another parent would break all three.
  engine::AnimationBuilder place(1.0);
  place.property(".", "visible", {{0.0, true}, {1.0, false}}, engine::Animation::Interpolation::STEP);
  // The ring grows to its full size as the placing time runs out.
  place.property("Ring", "scale", {{0.0, engine::Vector2(0.2, 0.2)}, {1.0, engine::Vector2(1.0, 1.0)}});
  // The completions come with the shield rules; the ring calls them once they exist.
  if (engine::ClassDB::instance().has_method(*this, "_place_or_take_back_h_shield")) {
    // Looked up once, while the unit is being built, so a method registered later never reaches
    // this unit's ring. The call sits at 1.0, the very end, so an interrupted ring completes
    // nothing.
    place.call("..", 1.0, "_place_or_take_back_h_shield");
  }
  place_h_shield_animation_node->add_animation("place", place.build());
  // Played on the same player, this replaces a running "place" before its final call and hides the
  // ring with its single key at 0.0; it needs hardly any length for that.
  engine::AnimationBuilder cancel(0.01);
  cancel.property(".", "visible", {{0.0, false}}, engine::Animation::Interpolation::STEP);
  place_h_shield_animation_node->add_animation("cancel", cancel.build());
}

}  // namespace sandtable
