/*
 * Holds the buttons for orders to the selected units and turns their presses into the list's own
 * signals, so listeners connect to the list and not to single buttons. Four buttons stand in a
 * column and are shown or hidden together by show_or_hide_button; two more stand beside it. Orders
 * leave through the signals, while switch_remote_melee works the other way and sets the attack
 * switch from outside.
 */
#include "game/battle/scene/interface/soldier_button_list.h"

#include "engine/audio/audio_stream_player.h"
#include "engine/render/texture.h"
#include "engine/ui/box_container.h"
#include "engine/ui/texture_rect.h"
#include "game/battle/scene/interface/battle_interface_art.h"
#include "game/battle/scene/interface/two_option_switch.h"
#include "game/ui/widget_support.h"

namespace sandtable {

namespace {

namespace Art = BattleInterfaceArt;

constexpr engine::Vector2 kListAt{594.0, 44.0};
constexpr double kButtonGap = 6.0;
constexpr engine::Vector2 kIconAt{8.0, 8.0};
constexpr engine::Vector2 kIconSize{24.0, 24.0};

// A hexagon button with its icon, which the battle shows and hides.
engine::TextureButton* add_icon_button(engine::Node& parent, const char* name, const char* icon) {
  auto* button = parent.create_child<engine::TextureButton>();
  button->set_name(name);
  button->set_normal_texture(engine::load_texture(Art::button_image("switch_button_background")));
  engine::AudioStreamPlayer* click = WidgetSupport::add_click_player(*button);
  // The sound has a connection of its own, apart from the one that the list adds later to forward
  // the press.
  button->pressed.connect(*click, [click] { click->play(); });
  // Presses count within the hexagon, not in the corners of the surrounding rectangle.
  button->set_hit_shape(engine::HitShape::HEXAGON);
  Art::add_picture(*button, "Icon", Art::button_image(icon), {kIconAt, kIconSize});
  return button;
}

}  // namespace

SoldierButtonList::SoldierButtonList() : Control("SoldierButtonList") {
  set_position(kListAt);
  set_mouse_filter(engine::MouseFilter::IGNORE);
  // The container spaces the four column buttons, so they get no positions here; the two side
  // buttons are children of the list itself and are placed by hand.
  box_node = create_child<engine::VBoxContainer>();
  box_node->set_name("BoxContainer");
  box_node->set_separation(kButtonGap);
  box_node->set_mouse_filter(engine::MouseFilter::IGNORE);
  attack_door_button_node = add_icon_button(*box_node, "AttackDoorButton", "attack_door_icon");
  // The same switch class serves for workers and for kiting, with different pictures; what an
  // option means is settled where its signal is handled.
  switch_need_worker_button_node = box_node->create_child<SwitchKiteButton>(
      "SwitchNeedWorkerButton", Art::button_image("no_need_worker_icon"), Art::button_image("need_worker_icon"));
  switch_kite_button_node = box_node->create_child<SwitchKiteButton>(
      "SwitchKiteButton", Art::button_image("forbid_kite_icon_small"), Art::button_image("allow_kite_icon_small"));
  switch_remote_melee_button_node = box_node->create_child<SwitchRotateButton>();
  // Left of the list, so they never push its column about.
  open_or_close_door_button_node = add_icon_button(*this, "OpenOrCloseDoorButton", "open_close_door_icon");
  // The negative x puts the button one button width and one gap to the left of the column, level
  // with its top.
  open_or_close_door_button_node->set_position({-TwoOptionSwitch::SIZE.x - kButtonGap, 0.0});
  machine_need_worker_button_node = add_icon_button(*this, "MachineNeedWorkerButton", "call_worker_icon");
  // Same column as the door button, one button height and one gap further down.
  machine_need_worker_button_node->set_position(
      {-TwoOptionSwitch::SIZE.x - kButtonGap, TwoOptionSwitch::SIZE.y + kButtonGap});
  // All six start hidden, so nothing can be pressed before the battle decides which buttons apply.
  for (engine::CanvasItem* button : std::initializer_list<engine::CanvasItem*>{
           attack_door_button_node, switch_need_worker_button_node, switch_kite_button_node,
           switch_remote_melee_button_node, open_or_close_door_button_node, machine_need_worker_button_node}) {
    button->set_visible(false);
  }

  // The attack type is passed on unchanged.
  switch_remote_melee_button_node->pressed_custom_sign.connect(
      *this, [this](UnitConstant::ATTACK_BIG_TYPE_ENUM::Value type) { pressed_switch_rotate_button_sign.emit(type); });
  switch_kite_button_node->pressed_switch_button_sign.connect(this, &SoldierButtonList::on_kite_switch);
  // The option number goes out as it is, whereas on_kite_switch translates its option into a
  // status first.
  switch_need_worker_button_node->pressed_switch_button_sign.connect(
      *this, [this](int64_t option) { pressed_switch_need_worker_button_sign.emit(option); });
  attack_door_button_node->pressed.connect(*this, [this] { attack_wall_door.emit(); });
  open_or_close_door_button_node->pressed.connect(*this, [this] { open_or_close_wall_door.emit(); });
  machine_need_worker_button_node->pressed.connect(*this, [this] { machine_need_worker.emit(); });
}

// Takes four flags of the same type in an order that differs from the column's, so check each
// argument at the call. The door and machine buttons at the side are not touched here.
void SoldierButtonList::show_or_hide_button(bool show_switch_remote_melee_button, bool show_switch_kite_button,
                                            bool show_switch_need_worker_button, bool show_attack_door_button) {
  attack_door_button_node->set_visible(show_attack_door_button);
  switch_need_worker_button_node->set_visible(show_switch_need_worker_button);
  switch_remote_melee_button_node->set_visible(show_switch_remote_melee_button);
  switch_kite_button_node->set_visible(show_switch_kite_button);
}

void SoldierButtonList::switch_remote_melee(UnitConstant::ATTACK_BIG_TYPE_ENUM::Value attack_type) {
  switch_remote_melee_button_node->switch_by_attack_type(attack_type);
}

// Option 1 means that kiting is forbidden; any other value allows it. This has to agree with the
// order of the two pictures given to the switch in the constructor.
void SoldierButtonList::on_kite_switch(int64_t option) {
  pressed_switch_kite_button_sign.emit(option == 1 ? UnitConstant::UNIT_KITE_STATUS_ENUM::FORBID
                                                   : UnitConstant::UNIT_KITE_STATUS_ENUM::ALLOW);
}

}  // namespace sandtable
