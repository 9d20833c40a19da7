/*
 * Draws one equipment slot and turns presses and hovers on its frame into signals. init_data
 * stores the record in weapon_dic and refreshes the picture, quality marker and new tag from it;
 * change_equipment wraps that with copies, an animation and a change signal. The selection frame
 * is shared by two uses, a press on mobile and the looping hint for a possible choice, and
 * is_maybe_choose tells them apart.
 */
#include "game/menu/equipment_item_module.h"

#include <vector>

#include "engine/animation/animation.h"
#include "engine/animation/animation_player.h"
#include "engine/audio/audio_stream_player.h"
#include "engine/core/class_db.h"
#include "engine/render/texture.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_button.h"
#include "engine/ui/texture_rect.h"
#include "game/equipment/good_constant.h"
#include "game/equipment/weapon_utils.h"
#include "game/menu/equipment_display.h"
#include "game/menu/menu_parts.h"
#include "game/state/game_config.h"
#include "game/ui/widget_support.h"

namespace sandtable {

namespace {

constexpr bool kMobile = GameConfig::PLATFORM == CommonConstants::PLATFORM_ENUM::MOBILE;
constexpr double kIconInset = 4.0;
constexpr double kMarkerSize = 12.0;
constexpr double kReplaceSeconds = 0.3;
constexpr double kMaybeChooseSeconds = 0.8;
constexpr engine::Color kNewTagColor(1.0f, 0.35f, 0.3f);
const std::string kReplace = "replace_equipment";
const std::string kMaybeChoose = "maybe_choose_effect";

// The alpha of one node going from `from` to `to`, or there and back when looping.
std::shared_ptr<engine::Animation> fade(const std::string& node, double seconds, bool loop, float low_alpha) {
  // A plain fade of 0.3 seconds from 0.2 has two keys: alpha 0.2 at 0 and 1 at 0.3. A loop of 0.8
  // seconds down to 0.35 has three: 1 at 0, 0.35 at 0.4 and 1 at 0.8. Its ends match, so the
  // repeat shows no jump.
  std::vector<engine::Animation::PropertyKey> keys{{0.0, engine::Color(1, 1, 1, loop ? 1.0f : low_alpha)}};
  if (loop) keys.push_back({seconds / 2.0, engine::Color(1, 1, 1, low_alpha)});
  keys.push_back({seconds, engine::Color(1, 1, 1, 1)});
  return engine::AnimationBuilder(seconds, loop).property(node, "modulate", std::move(keys)).build();
}

}  // namespace

EquipmentItemModule::EquipmentItemModule() : Control("EquipmentItemModule") {
  set_size({SIZE, SIZE});
  set_custom_minimum_size({SIZE, SIZE});
  frame_box_node = create_child<engine::TextureButton>();
  frame_box_node->set_name("FrameBox");
  frame_box_node->set_normal_texture(engine::load_texture(WidgetSupport::widget_image("equipment_slot")));
  frame_box_node->set_expand(true);
  frame_box_node->set_anchors_preset(engine::LayoutPreset::FULL_RECT);
  frame_box_node->pressed.connect(this, &EquipmentItemModule::_on_FrameBox_pressed);
  frame_box_node->mouse_entered.connect(this, &EquipmentItemModule::_on_FrameBox_mouse_entered);
  frame_box_node->mouse_exited.connect(this, &EquipmentItemModule::_on_FrameBox_mouse_exited);

  // An inset of 4 on every side leaves a picture of 32 by 32 inside the slot of 40.
  e_pic_node = MenuParts::add_fitted_picture(*this, "EPic", {kIconInset, kIconInset, SIZE - 2 * kIconInset, SIZE - 2 * kIconInset});
  quality_icon_node = MenuParts::add_fitted_picture(*this, "QualityIcon", {SIZE - kMarkerSize - 1, 1, kMarkerSize, kMarkerSize});
  quality_icon_node->set_texture(engine::load_texture(WidgetSupport::widget_image("star_full")));
  quality_icon_node->set_visible(false);
  new_tag_node = create_child<engine::Label>("新");
  new_tag_node->set_name("NewTag");
  new_tag_node->set_position({2, 0});
  new_tag_node->set_font_size(10);
  new_tag_node->set_font_color(kNewTagColor);
  new_tag_node->set_mouse_filter(engine::MouseFilter::IGNORE);
  new_tag_node->set_visible(false);
  // A forbidden slot takes no press: the overlay catches it.
  forbid_effect_node = WidgetSupport::add_picture(*this, "ForbidEffect", "forbid_effect", false);
  forbid_effect_node->set_mouse_filter(engine::MouseFilter::STOP);
  select_effect_node = WidgetSupport::add_picture(*this, "SelectEffect", "select_effect", false);
  show_detail_point_node = create_child<engine::Control>();
  show_detail_point_node->set_name("ShowDetailPoint");
  // The point lies 4 past the slot's right edge, so a popup placed there starts beside the item
  // instead of over it.
  show_detail_point_node->set_position({SIZE + 4, 0});
  show_detail_point_node->set_mouse_filter(engine::MouseFilter::IGNORE);

  animation_player_node = create_child<engine::AnimationPlayer>();
  animation_player_node->set_name("AnimationPlayer");
  // The animations find their targets by node name, so "EPic" and "SelectEffect" must stay equal
  // to the names given to those children above.
  animation_player_node->add_animation(kReplace, fade("EPic", kReplaceSeconds, false, 0.2f));
  animation_player_node->add_animation(kMaybeChoose, fade("SelectEffect", kMaybeChooseSeconds, true, 0.35f));
  click_player_node = WidgetSupport::add_click_player(*this);
}

// json_param_name is used for the picture path, so it has to be set before this call to have an
// effect.
void EquipmentItemModule::init_data(const engine::Dictionary& record) {
  pic_path = WeaponUtils::get_surface_pic_path(record, json_param_name);
  weapon_dic = record;
  e_pic_node->set_texture(pic_path.empty() ? nullptr : engine::load_texture(pic_path));
  show_quality_marker();
  // A record with an origin decides the tag outright: shown unless the origin is MINE. Without an
  // origin, a record that has a uid leaves the tag as it was, and an empty one hides it.
  const engine::Variant origin = weapon_dic.get("good_origin");
  if (!origin.is_nil()) {
    new_tag_node->set_visible(origin.as_int() != GoodConstant::GOOD_ORIGIN_ENUM::MINE);
  } else if (weapon_dic.get("uid", "").as_string().empty()) {
    // A slot emptied of a new item is no longer new.
    new_tag_node->set_visible(false);
  }
}

// Looks the quality up once and stores it in weapon_dic, so records handed out later carry it. A
// record with neither uid nor quality passes nil on, which hides the marker.
void EquipmentItemModule::show_quality_marker() {
  const bool has_item = !weapon_dic.get("uid", "").as_string().empty();
  if (has_item && !weapon_dic.has("quality")) {
    const engine::Variant quality = WeaponUtils::get_weapon_json(weapon_dic).get("quality");
    // A uid without a catalogue row resolves to no quality: the record stays as it is.
    if (!quality.is_nil()) weapon_dic["quality"] = quality;
  }
  EquipmentDisplay::mark_quality(*quality_icon_node, weapon_dic.get("quality"));
}

// The old record is copied before init_data replaces it. The new one is copied too, so the quality
// written into weapon_dic stays out of the caller's record. Listeners are told once the new record
// is in place; the old one is reachable only through the return value.
engine::Dictionary EquipmentItemModule::change_equipment(const engine::Dictionary& record) {
  engine::Dictionary old_record = weapon_dic.duplicate(true);
  init_data(record.duplicate(true));
  animation_player_node->play(kReplace);
  change_equipment_sign.emit(this);
  return old_record;
}

// Connects by method name: the name is handed to ClassDB when the signal fires, not here, and the
// method receives this slot as its single argument.
void EquipmentItemModule::init_sign_data(engine::Object& node, const std::string& method) {
  engine::Object* target = &node;
  change_equipment_sign.connect(node, [target, method](EquipmentItemModule* slot) {
    engine::ClassDB::instance().call_method(*target, method, engine::Array{engine::Variant(slot)});
  });
}

void EquipmentItemModule::allow_equip() { forbid_effect_node->set_visible(false); }

void EquipmentItemModule::forbid_equip() { forbid_effect_node->set_visible(true); }

void EquipmentItemModule::open_maybe_choose_effect() {
  animation_player_node->play(kMaybeChoose);
  select_effect_node->set_visible(true);
  is_maybe_choose = true;
}

// Does nothing unless the hint is open, so a selection frame shown by a press is left alone. The
// player is stopped only while it runs the hint; a replace animation that took over plays to its
// end.
void EquipmentItemModule::close_maybe_choose_effect() {
  if (!is_maybe_choose) return;
  is_maybe_choose = false;
  select_effect_node->set_visible(false);
  if (animation_player_node->get_current_animation() == kMaybeChoose) animation_player_node->stop();
}

void EquipmentItemModule::cancel_select() {
  // Only mobile marks a pressed slot, so only there is a mark to remove.
  if (kMobile) select_effect_node->set_visible(false);
}

engine::Vector2 EquipmentItemModule::get_detail_show_position() const {
  return show_detail_point_node->get_global_position();
}

// Fixed for every instance: in the detail popup this space brings up the take down and give
// buttons.
int64_t EquipmentItemModule::get_goods_space_enum() const { return GoodConstant::GOODS_SPACE_ENUM::EQUIPMENT; }

void EquipmentItemModule::_on_FrameBox_pressed() {
  if (kMobile) select_effect_node->set_visible(true);
  click_player_node->play();
  click_equipment_item_sign.emit(this);
}

void EquipmentItemModule::_on_FrameBox_mouse_entered() {
  // Sends the record along with the point beside the slot, so the listener need not ask the slot
  // for either.
  enter_equipment_area_sign.emit(weapon_dic, get_detail_show_position());
}

void EquipmentItemModule::_on_FrameBox_mouse_exited() { exited_equipment_area_sign.emit(); }

}  // namespace sandtable
