/*
 * Builds a row of three turning switches for touch play, and a label that shows one of three
 * tap-mode tags. A press travels from a switch, as a Variant key, through a lambda that converts
 * it to the type of this class's own signal and emits it again. The current choice lives in the
 * switches themselves, so reads and resets go to them and no second copy has to be kept in step.
 * The label is not wired to the switches here: its owner passes it move type and region changes,
 * and it remembers both to decide which tag is visible.
 */
#include "game/battle/scene/interface/soldier_type_select_button_list_box.h"

#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_button.h"
#include "engine/ui/texture_rect.h"
#include "game/battle/scene/interface/battle_interface_art.h"
#include "game/state/global_user_setting.h"
#include "game/ui/switch_buttons.h"

namespace sandtable {

namespace {

namespace Art = BattleInterfaceArt;

constexpr engine::Vector2 kBoxAt{484.0, 308.0};
constexpr double kButtonGap = 4.0;
constexpr engine::Rect2 kLabelRect{484.0, 290.0, 152.0, 16.0};

struct FightTypeButton {
  const char* name;
  UnitConstant::FIGHT_TYPE_ENUM::Value fight_type;
};

constexpr FightTypeButton kFightTypeButtons[] = {
    {"InfantryMeleeButton", UnitConstant::FIGHT_TYPE_ENUM::INFANTRY_MELEE},
    {"InfantryRemoteButton", UnitConstant::FIGHT_TYPE_ENUM::INFANTRY_REMOTE},
    {"CavalryMeleeButton", UnitConstant::FIGHT_TYPE_ENUM::CAVALVY_MELEE},
    {"CavalryRemoteButton", UnitConstant::FIGHT_TYPE_ENUM::CAVALVY_REMOTE},
};

// The keys are the values the switch hands back, one for each position. Their order matters,
// because reset() picks a position by index while the listeners receive the key found there.
BigHexagonRotateButton* add_switch(engine::Node& parent, const char* name, const char* icon, engine::Array keys) {
  auto* button = parent.create_child<BigHexagonRotateButton>();
  button->set_name(name);
  button->init_data(keys);
  // The switch's own turning icon is the rim; the picture says what it switches.
  Art::add_picture(*button, "Symbol", Art::button_image(icon), {12.0, 12.0, 24.0, 24.0});
  return button;
}

// Hidden now, shown or hidden once the frame's layout has run.
void set_visible_deferred(engine::CanvasItem& item, bool visible) {
  // The flag is captured by value, so a setting changed between this call and the deferred run is
  // not picked up. The item is captured by reference.
  item.call_deferred([&item, visible] { item.set_visible(visible); });
}

}  // namespace

SoldierTypeSelectButtonListBox::SoldierTypeSelectButtonListBox(CommonConstants::PLATFORM_ENUM::Value platform)
    : Control("SoldierTypeSelectButtonListBox") {
  set_position(kBoxAt);
  set_mouse_filter(engine::MouseFilter::IGNORE);
  auto* row = create_child<engine::HBoxContainer>();
  row->set_name("BoxContainer");
  row->set_mouse_filter(engine::MouseFilter::IGNORE);
  auto* mobile = row->create_child<engine::HBoxContainer>();
  mobile->set_name("MobileButtonContainer");
  mobile->set_separation(kButtonGap);
  mobile->set_mouse_filter(engine::MouseFilter::IGNORE);
  using UnitConstant::MOVE_TYPE_ENUM::MOVE;
  using UnitConstant::MOVE_TYPE_ENUM::MOVE_AND_ATTACK;
  // Position 0 is MOVE and position 1 is MOVE_AND_ATTACK. The default move type of the user
  // settings is used as such a position in reset(), so reordering these keys would change what a
  // stored setting means.
  move_type_switch_button_node = add_switch(*mobile, "MoveTypeSwitchButton", "move_type_icon",
                                            engine::Array{int64_t{MOVE}, int64_t{MOVE_AND_ATTACK}});
  // The keys are real booleans because change_region_button() passes a bool to match and the
  // listener below reads the key with as_bool().
  region_button_node = add_switch(*mobile, "RegionSwitchButton", "region_icon", engine::Array{false, true});
  time_slow_button_node =
      add_switch(*mobile, "TimeSlowButton", "time_slow_icon", engine::Array{int64_t{0}, int64_t{1}});
  // Only the container is hidden on other platforms. The switches still exist and stay connected,
  // so get_move_type() and reset() work there too.
  mobile->set_visible(platform == CommonConstants::PLATFORM_ENUM::MOBILE);

  auto* filters = row->create_child<engine::HBoxContainer>();
  filters->set_name("SoldierTypeSelectButtonContainer");
  filters->set_mouse_filter(engine::MouseFilter::IGNORE);
  for (const FightTypeButton& entry : kFightTypeButtons) {
    auto* button = filters->create_child<engine::TextureButton>();
    button->set_name(entry.name);
    button->set_visible(false);
  }

  // The switches share one signal name, change_move_type_sign, whatever they switch; what tells
  // them apart is the node connected and the conversion in its lambda.
  move_type_switch_button_node->change_move_type_sign.connect(*this, [this](const engine::Variant& key) {
    change_move_type_sign.emit(static_cast<UnitConstant::MOVE_TYPE_ENUM::Value>(key.as_int()));
  });
  // Of the two similar names, region_button_node is the switch and region_switch_button_node is
  // the outgoing signal.
  region_button_node->change_move_type_sign.connect(
      *this, [this](const engine::Variant& key) { region_switch_button_node.emit(key.as_bool()); });
  time_slow_button_node->change_move_type_sign.connect(
      *this, [this](const engine::Variant& key) { time_change_flow_speed_sign.emit(key.as_int()); });
}

UnitConstant::MOVE_TYPE_ENUM::Value SoldierTypeSelectButtonListBox::get_move_type() const {
  return static_cast<UnitConstant::MOVE_TYPE_ENUM::Value>(move_type_switch_button_node->get_key().as_int());
}

// Goes through change_by_index(), which announces, so listeners hear the move type first, then
// region off (key false), then time key 0. Use change() where silence is wanted, as
// change_region_button() does.
void SoldierTypeSelectButtonListBox::reset() {
  move_type_switch_button_node->change_by_index(GlobalUserSetting::instance().bs_default_move_type);
  region_button_node->change_by_index(0);
  time_slow_button_node->change_by_index(0);
}

void SoldierTypeSelectButtonListBox::change_region_button(bool is_allow_region) {
  region_button_node->change(is_allow_region);
}

void SoldierTypeSelectButtonListBox::user_setting_hide_move_type_change_button() {
  // The setting stores "hide", hence the negation: true there makes the switch invisible.
  set_visible_deferred(*move_type_switch_button_node, !GlobalUserSetting::instance().bs_move_type_change_button_hide);
}

void SoldierTypeSelectButtonListBox::user_setting_hide_region_button() {
  set_visible_deferred(*region_button_node, !GlobalUserSetting::instance().bs_region_trigger_button_hide);
}

engine::Array SoldierTypeSelectButtonListBox::get_select_result_and_clear() {
  engine::Array result = select_result;
  // A new array replaces the member instead of emptying it in place, so the result keeps its
  // contents even if array copies share storage.
  select_result = engine::Array();
  return result;
}

MoveTypeLabel::MoveTypeLabel() : Control("MoveTypeLabel") {
  set_rect(kLabelRect);
  set_mouse_filter(engine::MouseFilter::IGNORE);
  tag_list_node = create_child<engine::Control>("TagList");
  // The three tags are stacked in this same rectangle, so more than one visible at a time would
  // overprint.
  tag_list_node->set_rect({{}, kLabelRect.size});
  tag_list_node->set_mouse_filter(engine::MouseFilter::IGNORE);
  const engine::Rect2 rect{{}, kLabelRect.size};
  Art::add_label(*tag_list_node, "Move", rect, 11, "移动");
  Art::add_label(*tag_list_node, "MoveAttack", rect, 11, "移动并攻击");
  Art::add_label(*tag_list_node, "Region", rect, 11, "框选");
  // Matches the initial move_type of MOVE and is_region of false; change them together.
  show_tag("Move");
}

// The move type is stored even while region mode hides it. For example, update_region(true) then
// update_move_type(MOVE_AND_ATTACK) still shows "Region", and a following update_region(false)
// shows "MoveAttack".
void MoveTypeLabel::update_move_type(UnitConstant::MOVE_TYPE_ENUM::Value new_move_type) {
  move_type = new_move_type;
  if (!is_region) show_move_type_tag();
}

void MoveTypeLabel::update_region(bool region) {
  is_region = region;
  if (region) {
    show_tag("Region");
  } else {
    show_move_type_tag();
  }
}

// Returns the first visible tag's name, or an empty string if none is visible. The cast needs
// every child of the tag list to be a CanvasItem.
std::string MoveTypeLabel::get_shown_tag() const {
  for (engine::Node* tag : tag_list_node->get_children()) {
    if (static_cast<engine::CanvasItem*>(tag)->is_visible()) return tag->get_name();
  }
  return "";
}

void MoveTypeLabel::show_move_type_tag() {
  show_tag(move_type == UnitConstant::MOVE_TYPE_ENUM::MOVE_AND_ATTACK ? "MoveAttack" : "Move");
}

// Sets every tag on each call, so the old one is hidden in the same pass. A name that matches no
// tag hides them all.
void MoveTypeLabel::show_tag(const char* name) {
  for (engine::Node* tag : tag_list_node->get_children()) {
    static_cast<engine::CanvasItem*>(tag)->set_visible(tag->get_name() == name);
  }
}

}  // namespace sandtable
