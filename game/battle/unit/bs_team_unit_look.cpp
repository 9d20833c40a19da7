// The unit's picture layers, their sheet animations and facing.
#include <array>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/animation/animation.h"
#include "engine/animation/animation_player.h"
#include "engine/audio/audio_stream_player.h"
#include "engine/core/class_db.h"
#include "engine/render/sprite.h"
#include "engine/core/log.h"
#include "game/battle/unit/battle_cosmetics.h"
#include "game/battle/unit/bs_team_unit.h"
#include "game/battle/unit/hit_feedback_art.h"
#include "game/battle/unit/hurt_box.h"
#include "game/battle/unit/side_mark.h"
#include "game/battle/unit/sound_utils.h"
#include "game/equipment/weapon_utils.h"
#include "game/state/common_utils.h"
#include "game/state/global_sound.h"
#include "game/unit/unit_config.h"
#include "game/unit/unit_utils.h"

namespace sandtable {

namespace {

namespace Layout = UnitSheetLayout;

// Playback speeds of the rider's own names; every other name plays at the requested speed.
struct MountedSpeed {
  std::string_view name;
  double speed;
};
// Looked up with the name after its change to the mounted form, so the names here must be the
// mounted ones.
constexpr std::array<MountedSpeed, 4> kMountedSpeeds{{
    {UnitConstant::ANIMATION_RIGHT_WALK_HORSE_NAME, UnitConstant::HORSE_RUN_ANIMATION_PLAYBACK_SPEED},
    {UnitConstant::ANIMATION_RIGHT_LANCE_SPRINT_HORSE_NAME, UnitConstant::HORSE_RUN_ANIMATION_PLAYBACK_SPEED},
    {UnitConstant::ANIMATION_RIGHT_LANCE_SPRINT_BREAK_HORSE_NAME, 0.9},
    {UnitConstant::ANIMATION_RIGHT_LANCE_SPRINT_FINISH_HORSE_NAME, 0.9},
}};
constexpr const char* kTeammateShadowPath = "resource/bs/unit/unit_shadow_teammate.png";
constexpr const char* kEnemyShadowPath = "resource/bs/unit/unit_shadow_enemy.png";
// Both are played on the horse's own player, which gets its animations from HORSE_ANIMATIONS, so
// they must match names there.
constexpr std::string_view kHorseMove = "horse_move";
constexpr std::string_view kHorseIdle = "horse_idle";
// The corpse's animation on foot and mounted ("disappear", "disappear_horse").
constexpr std::string_view kCorpseHideAnimation = "disappear";
// The focus-fire arrows close in once.
constexpr double kFocusMarkerLength = 0.6;
// Ties a field of the unit's values to the sprite that shows it. A further worn item needs only a
// row in the table and a sprite of that name.
struct LookSlot {
  // A pointer to member, not to data: it is applied to each unit's own values in _init_look.
  engine::Dictionary UnitAttributeValues::*record;
  const char* sprite;
};
// The worn items, each on its layer; skin and weapons have their own steps.
constexpr std::array<LookSlot, 4> kLookSlots{{{&UnitAttributeValues::armour, "Armour"},
                                             {&UnitAttributeValues::helmet, "Helmet"},
                                             {&UnitAttributeValues::shoes, "Shoes"},
                                             {&UnitAttributeValues::horse, "Horse"}}};

// The table replaces the requested speed, it does not multiply it: asking for 2.0 on the lance
// break still gives 0.9.
double mounted_speed(std::string_view name, double requested) {
  for (const MountedSpeed& entry : kMountedSpeeds) {
    if (entry.name == name) return entry.speed;
  }
  return requested;
}

// Which of the sheet animation's calls the unit has methods for.
std::vector<bool> calls_of(engine::Object& unit, const Layout::SheetAnimation& entry) {
  // The result holds one flag per call of this animation, in the order of ANIMATION_CALLS.
  // build_sheet_animation reads the flags back by counting in that same order.
  const engine::ClassDB& db = engine::ClassDB::instance();
  std::vector<bool> has;
  for (const Layout::AnimationCall& call : Layout::ANIMATION_CALLS) {
    if (call.animation == entry.name) has.push_back(db.has_method(unit, call.method));
  }
  return has;
}

// The frame of every layer stepping through the cells of one sheet animation.
std::shared_ptr<engine::Animation> build_sheet_animation(const Layout::SheetAnimation& entry,
                                                         std::span<const char* const> layers,
                                                         const std::vector<bool>& calls) {
  engine::AnimationBuilder builder(entry.length, entry.loop);
  std::vector<engine::Animation::PropertyKey> keys(static_cast<size_t>(entry.frames));
  for (int frame = 0; frame < entry.frames; ++frame) {
    // Frames are spread evenly from 0. A length of 0.8 with four frames gives 0, 0.2, 0.4 and 0.6,
    // so the last cell also stands for 0.2 until the end.
    keys[static_cast<size_t>(frame)].time = entry.length * frame / entry.frames;
    keys[static_cast<size_t>(frame)].value = int64_t{Layout::cell_index(entry, frame)};
  }
  // The frames are only drawn; the fight rides on the method keys alone.
  if (BattleCosmetics::enabled()) {
    // STEP, because a value between two cell numbers would show an unrelated cell.
    for (const char* layer : layers) builder.property(layer, "frame", keys, engine::Animation::Interpolation::STEP);
  }
  // Only the methods registered for the unit.
  size_t call_index = 0;
  // These calls are added with or without cosmetics, since hits, shields and the lance depend on
  // them.
  for (const Layout::AnimationCall& call : Layout::ANIMATION_CALLS) {
    if (call.animation != entry.name) continue;
    // The index moves on for a skipped call too. Counting only the registered ones would pair
    // later calls with the wrong flags.
    if (!calls[call_index++]) continue;
    engine::Array arguments;
    // An empty argument means the method is called with no arguments at all, not with an empty
    // string.
    if (!call.argument.empty()) arguments.append(engine::String(call.argument));
    builder.call(".", call.time, std::string(call.method), arguments);
  }
  // A hidden corpse fades out and is gone; the unit itself stays for the battle's read-back.
  if (BattleCosmetics::enabled() && entry.name.starts_with(kCorpseHideAnimation)) {
    builder.property(".", "modulate", {{0.0, engine::Color(1, 1, 1, 1)}, {entry.length, engine::Color(1, 1, 1, 0)}});
    // The unit stays visible through the whole fade and is switched off at its end, when the alpha
    // has reached 0.
    builder.property(".", "visible", {{0.0, true}, {entry.length, false}}, engine::Animation::Interpolation::STEP);
  }
  if (BattleCosmetics::enabled()) {
    // Poses carry stuck missiles along with the moving body. This is picture only, so it is left
    // out when cosmetics are off.
    for (const Layout::AdherePose& pose : Layout::ADHERE_POSES) {
      if (pose.animation != entry.name) continue;
      builder.call(".", pose.time, "_change_flyer_adhere_body_node_position",
                   engine::Array{pose.x, pose.y, pose.degrees});
    }
  }
  return builder.build();
}

// Units of a kind play the same timelines: built once and shared while units play them, so that
// a crowd's players read one copy of each, which stays in the cache, and a unit is made sooner.
std::shared_ptr<engine::Animation> sheet_animation(engine::Object& unit, const Layout::SheetAnimation& entry,
                                                   std::span<const char* const> layers) {
  using Key = std::tuple<const Layout::SheetAnimation*, std::vector<std::string>, bool, std::vector<bool>>;
  // Weak pointers, so the cache does not keep an animation alive after its last user is gone. The
  // address of the layout entry is part of the key, so the layout tables must stay where they are.
  static std::map<Key, std::weak_ptr<engine::Animation>> built;
  // Everything that changes the built result belongs in the key. Layer names are copied into
  // strings so that they compare by text, not by pointer.
  Key key{&entry, {layers.begin(), layers.end()}, BattleCosmetics::enabled(), calls_of(unit, entry)};
  // A new key gets an empty pointer, which locks to null just like an expired one, so both cases
  // lead to a build below. The reference lets that build refill the same entry.
  std::weak_ptr<engine::Animation>& shared = built[key];
  std::shared_ptr<engine::Animation> animation = shared.lock();
  if (!animation) {
    animation = build_sheet_animation(entry, layers, std::get<3>(key));
    shared = animation;
  }
  // The same object is handed to many units, so altering it for one would alter it for the others.
  return animation;
}

}  // namespace

// The names must match those in ANIMATION_CALLS exactly, as a name without a method is dropped
// silently by calls_of. Registration has to happen before a unit's animations are built.
void BSTeamUnit::register_lance_shield_and_sound_methods() {
  engine::ClassDB& db = engine::ClassDB::instance();
  db.add_method("_check_prevent_lance_sprint", &BSTeamUnit::_check_prevent_lance_sprint);
  db.add_method("_attack_lance", &BSTeamUnit::_attack_lance);
  db.add_method("_lance_sprint_finish_horse", &BSTeamUnit::_lance_sprint_finish_horse);
  db.add_method("_place_or_take_back_h_shield", &BSTeamUnit::_place_or_take_back_h_shield);
  db.add_method("play_sfx", &BSTeamUnit::play_sfx);
}

// A mounted hero, for example, gets "resource/bs/unit/hero_horse_selected_effect.png".
std::string BSTeamUnit::selected_effect_path() const {
  const bool hero = values->unit_type == UnitConstant::UNIT_TYPE_ENUM::HERO;
  std::string name = hero ? "hero" : "unit";
  if (is_mounted()) name += "_horse";
  return "resource/bs/unit/" + name + "_selected_effect.png";
}

// The sheet grid is set on the layers before their textures and animations, whose frame numbers
// count cells in that grid.
void BSTeamUnit::_init_look() {
  _handle_cavalry_node();
  _handle_skin();
  for (const LookSlot& slot : kLookSlots) _update_layer_texture(slot.sprite, (*values).*slot.record);
  damage_effect_list_node->set_position({0.0, static_cast<double>(_handle_y(-38))});
  _init_animations();
}

// An empty record is not skipped: the layer is still updated, with an empty path. The arms type
// takes part in choosing the picture, so one item can look different on foot and mounted.
void BSTeamUnit::_update_layer_texture(const char* layer, const engine::Dictionary& equipment) {
  const engine::Dictionary resolved = WeaponUtils::get_weapon_json(equipment);
  const engine::String path = resolved.is_empty() ? engine::String() : WeaponUtils::get_texture_path(resolved, values->arms_type);
  CommonUtils::update_texture(*get_node_as<engine::Sprite>(layer), path,
                              WeaponUtils::get_defalut_color(resolved.get("color")));
}

void BSTeamUnit::_handle_cavalry_node() {
  const Layout::Sheet sheet = get_sheet();
  // The offset moves the drawn foot point onto the origin of a centred cell. With a cell of 64 and
  // the ground line at 50, y becomes 32 - 50 = -18, lifting the picture by 18.
  for (engine::Sprite* layer : layer_nodes_) {
    layer->set_hframes(Layout::COLUMNS);
    layer->set_vframes(Layout::rows_of(sheet));
    // A foot soldier's feet at the unit's origin; a rider's layers are raised below.
    layer->set_offset({static_cast<double>(Layout::CELL_SIZE / 2 - Layout::FIGURE_CENTER_X),
                       static_cast<double>(Layout::CELL_SIZE / 2 - Layout::FOOT_GROUND_Y)});
  }
  horse_node->set_visible(is_mounted());
  // Everything below is for riders only; a foot soldier keeps the positions of the scene.
  if (!is_mounted()) return;
  const double raise = static_cast<double>(UnitConfig::CAVALRY_NODE_POSITION_ADD);
  // Figure and hurt box have separate raises. What belongs to being hit, such as stuck missiles
  // and hurt effects, follows the hurt box.
  const double hurt_box_raise = static_cast<double>(UnitConfig::CAVALRY_HURT_BOX_NODE_POSITION_ADD);
  for (engine::Sprite* layer : layer_nodes_) CommonUtils::update_position_add_y(*layer, raise);
  CommonUtils::update_position_add_y(*change_weapon_effect_node, raise);
  CommonUtils::update_position_add_y(*tag_node, raise);
  CommonUtils::update_position_add_y(*attack_selected_effect_node, raise);
  // Four further up than the other hurt parts: a raise of -10 would make it -14.
  hurt_box_node->raise(hurt_box_raise - 4.0);
  CommonUtils::update_position_add_y(*get_node_as<engine::Node2D>("FlyerAdhereList"), hurt_box_raise);
  hurt_effect_list_node->set_position({0.0, hurt_box_raise});
  // Shadow and ring go where the raised hooves stand.
  CommonUtils::update_position_add_y(*shadow_node, mounted_footing().y);
  CommonUtils::update_position_add_y(*selected_effect_node, mounted_footing().y);
}

engine::Vector2 BSTeamUnit::mounted_footing() {
  const auto raise = static_cast<double>(UnitConfig::CAVALRY_NODE_POSITION_ADD);
  // Layers are placed so that the foot ground line meets the origin, so hooves drawn lower in the
  // cell stand lower by the difference. With a raise of -10 and ground lines at 60 and 50 the
  // result is -10 + 10 = 0.
  return {0.0, raise + static_cast<double>(Layout::MOUNTED_GROUND_Y - Layout::FOOT_GROUND_Y)};
}

void BSTeamUnit::_handle_skin() {
  // Body and hair are layers like the worn items but are not in kLookSlots, so they are updated
  // here.
  _update_layer_texture("Body", values->body);
  _update_layer_texture("Hair", values->hair);
  // The player's side keeps the scene's own shadow.
  switch (values->group_type) {
    case UnitConstant::GROUP_TYPE_ENUM::FRIEND:
      CommonUtils::update_texture(*shadow_node, kTeammateShadowPath);
      break;
    case UnitConstant::GROUP_TYPE_ENUM::ENEMY:
      CommonUtils::update_texture(*shadow_node, kEnemyShadowPath);
      break;
    default:
      break;
  }
  CommonUtils::update_texture(*selected_effect_node, selected_effect_path());
  _handle_side_mark();
}

// A side without a colour gets no mark. Visibility is set before leaving, so the mark is hidden in
// that case too.
void BSTeamUnit::_handle_side_mark() {
  auto* mark = get_node_as<engine::Sprite>("SideMark");
  const std::optional<engine::Color> colour = SideMark::colour_of(values->group_type);
  mark->set_visible(colour.has_value());
  if (!colour) return;
  CommonUtils::update_texture(*mark, is_mounted() ? SideMark::MOUNTED_PATH : SideMark::FOOT_PATH, colour);
}

void BSTeamUnit::_init_animations() {
  std::vector<const char*> rider_layers;
  for (engine::Sprite* layer : layer_nodes_) {
    // The horse is left out because a player of its own drives its frames; two players writing the
    // same frame would fight over it.
    if (layer != horse_node) rider_layers.push_back(layer->get_name().c_str());
  }
  for (const Layout::SheetAnimation& entry : Layout::animations_of(get_sheet())) {
    animation_player_node->add_animation(std::string(entry.name), sheet_animation(*this, entry, rider_layers));
  }
  // The horse player gets animations only for riders, which is why _handle_animation leaves it
  // alone on foot.
  if (!is_mounted()) return;
  const std::array<const char*, 1> horse_layer{{"Horse"}};
  for (const Layout::SheetAnimation& entry : Layout::HORSE_ANIMATIONS) {
    horse_animation_player_node->add_animation(std::string(entry.name), sheet_animation(*this, entry, horse_layer));
  }
}

// Builds the two small effects in code: the focus arrows and the icon shown on a weapon change.
// They have their own players, so they run beside the body's animation without cutting it off.
void BSTeamUnit::_init_effect_animations() {
  const HitFeedbackArt::Strip& focus = HitFeedbackArt::ATTACK_SELECTED_STRIP;
  engine::AnimationBuilder marker(kFocusMarkerLength);
  std::vector<engine::Animation::PropertyKey> frames(static_cast<size_t>(focus.frames));
  for (int frame = 0; frame < focus.frames; ++frame) {
    // Six frames, for example, would start 0.1 apart within the 0.6; the marker is hidden again
    // when the time is up.
    frames[static_cast<size_t>(frame)].time = kFocusMarkerLength * frame / focus.frames;
    frames[static_cast<size_t>(frame)].value = int64_t{frame};
  }
  marker.property("AttackSelectedEffect", "frame", frames, engine::Animation::Interpolation::STEP);
  marker.property("AttackSelectedEffect", "visible", {{0.0, true}, {kFocusMarkerLength, false}},
                  engine::Animation::Interpolation::STEP);
  effect_animation_player_node->add_animation(focus.animation, marker.build());
  engine::AnimationBuilder icon(1.0);
  icon.property("WeaponIcon", "visible", {{0.0, true}, {1.0, false}}, engine::Animation::Interpolation::STEP);
  // Over one second the icon rises by 16 and fades, then is switched off, so each new play starts
  // again from the first keys.
  icon.property("WeaponIcon", "position", {{0.0, engine::Vector2(0, 0)}, {1.0, engine::Vector2(0, -16)}});
  icon.property("WeaponIcon", "modulate", {{0.0, engine::Color(1, 1, 1, 1)}, {1.0, engine::Color(1, 1, 1, 0)}});
  change_weapon_animation_node->add_animation("change_weapon", icon.build());
}

// Central entry for body animations. It filters repeats, turns the name into its mounted form,
// records what is playing for is_lance_sprint and then brings the horse into line. While the same
// animation plays, a changed speed alone does not restart it; only force does.
void BSTeamUnit::_handle_animation(std::string_view animation, bool force, double playback_speed, bool move_attack) {
  // Walking asks every frame: the same request while it plays costs nothing.
  if (!force && move_attack == is_move_attack && animation == last_animation_request_ &&
      animation_player_node->is_playing()) {
    return;
  }
  last_animation_request_ = animation;
  std::string played(animation);
  double speed = playback_speed;
  if (is_mounted()) {
    played = UnitUtils::get_horse_animation_name(played);
    speed = mounted_speed(played, playback_speed);
  }
  // Asked again after the name has changed, since a different request can still lead to the
  // animation already playing.
  if (!force && move_attack == is_move_attack && animation_player_node->is_playing() &&
      played == animation_player_node->get_assigned_animation()) {
    return;
  }
  // On an unknown name the running animation goes on, and neither the move-attack flag nor the
  // sprint record is touched.
  if (!animation_player_node->has_animation(played)) {
    engine::print_error("战斗单位没有这个动画: ", played);
    return;
  }
  is_move_attack = move_attack;
  // Set only once the animation is known to exist. The mounted sprint name alone counts, so a unit
  // on foot does not pass as charging.
  body_animation_ = played == UnitConstant::ANIMATION_RIGHT_LANCE_SPRINT_HORSE_NAME ? BodyAnimation::LANCE_SPRINT
                                                                                     : BodyAnimation::OTHER;
  // The player resumes an animation it is playing; a restart starts over.
  animation_player_node->stop();
  animation_player_node->play(played, speed);
  if (!is_mounted()) return;
  const std::string_view horse = _get_horse_animation_name(played, move_attack);
  // No fitting horse animation stops the horse's player instead of letting the previous one run
  // on.
  if (horse.empty()) {
    horse_animation_player_node->stop();
  } else {
    _handle_horse_animation(horse);
  }
}

std::string_view BSTeamUnit::_get_horse_animation_name(std::string_view animation, bool move_attack) {
  // Tested first because "_move_horse" also ends in "_horse" and would otherwise be taken for
  // idle. Attacking on the move makes the horse run whatever the rider's animation is called.
  if (animation.ends_with("_move_horse") || move_attack) return kHorseMove;
  if (animation.ends_with("_horse")) return kHorseIdle;
  return {};
}

void BSTeamUnit::_handle_horse_animation(std::string_view horse_animation) {
  // The horse's stride is not restarted when only the rider's animation changes.
  if (horse_animation_player_node->is_playing() &&
      horse_animation_player_node->get_assigned_animation() == horse_animation) {
    return;
  }
  // Only the frames of the horse layer: nothing of the fight rides on it.
  if (!BattleCosmetics::enabled()) return;
  horse_animation_player_node->play(std::string(horse_animation),
                                    horse_animation == kHorseMove ? UnitConstant::HORSE_RUN_ANIMATION_PLAYBACK_SPEED : 1.0);
}

std::string BSTeamUnit::_get_current_animation_name() const { return animation_player_node->get_current_animation(); }

bool BSTeamUnit::is_lance_sprint() const {
  // The record is not cleared when the animation ends, so the player must also be running.
  return body_animation_ == BodyAnimation::LANCE_SPRINT && animation_player_node->is_playing();
}

void BSTeamUnit::_head_icon_animation(const engine::String& path) {
  if (!BattleCosmetics::enabled()) return;
  CommonUtils::update_texture(*weapon_icon_node, path);
  change_weapon_animation_node->play("change_weapon");
}

// Called by name from the animations, which pass the kind of sound; the main weapon then narrows
// down which one is played.
void BSTeamUnit::play_sfx(const engine::String& sfx_type) {
  if (!BattleCosmetics::enabled()) return;
  const engine::String weapon_uid = values->main_weapon.get("uid", "").as_string();
  // A new sound cuts off the one still playing.
  attack_sfx_node->set_stream(
      GlobalSound::instance().get_sfx_stream(SoundUtils::get_sfx_detail_type_enum(sfx_type, weapon_uid)));
  attack_sfx_node->play();
}

void BSTeamUnit::_change_node_direction(Direction facing, UnitConstant::CHANGE_DIRECTIO_TYPE_ENUM::Value mode) {
  const bool left = facing == UnitConstant::DIRECTION_ENUM::LEFT;
  // Every layer but the horse's; the horse only in ALL mode.
  for (engine::Sprite* layer : layer_nodes_) {
    if (layer != horse_node) layer->set_flip_h(left);
  }
  if (mode == UnitConstant::CHANGE_DIRECTIO_TYPE_ENUM::ALL) horse_node->set_flip_h(left);
  // Scaling by -1 mirrors the children's places as well as their pictures: something at x = 5
  // appears at x = -5. The flip used on the layers turns only the picture.
  const engine::Vector2 mirror(left ? -1.0 : 1.0, 1.0);
  hurt_effect_list_node->set_scale(mirror);
  flyer_adhere_body_node->set_scale(mirror);
}

// Without a facing the unit keeps its own. Forcing passes both repeat checks, so the animation
// starts over even if it is the one playing.
void BSTeamUnit::play_animation_force(std::string_view animation, std::optional<Direction> facing) {
  if (facing && *facing != direction) {
    direction = attack_direction = *facing;
    _change_node_direction(direction);
  }
  _handle_animation(animation, true);
}

}  // namespace sandtable
