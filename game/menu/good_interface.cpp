/*
 * Builds the rows of the two goods panels and the icon that follows the pointer while something is
 * carried. GoodRowBase lays out its child nodes once in the constructor; init_data then fills them
 * from a stack dictionary, and hover reports stay silent until that has happened. A press goes
 * from a child button to emit_choose or emit_transfer, which the subclass for that side turns into
 * its own typed signal. The rows move no goods themselves but leave that to the listener.
 * EquipmentMoveTag reads the icon path that init_data stored in the row's json, so a row must be
 * filled before it is carried.
 */
#include "game/menu/good_interface.h"

#include <string>
#include <unordered_map>

#include "engine/render/texture.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/equipment/good_constant.h"
#include "game/equipment/weapon_utils.h"
#include "game/menu/equipment_display.h"
#include "game/menu/menu_parts.h"
#include "game/menu/equipment_item_module.h"
#include "game/state/global_sound.h"
#include "game/ui/click_sound_buttons.h"
#include "game/ui/select_buttons.h"
#include "game/ui/widget_support.h"

namespace sandtable {

namespace {

namespace Origin = GoodConstant::GOOD_ORIGIN_ENUM;

constexpr int kFontSize = 11;
constexpr double kIconSize = 32.0;
constexpr engine::Rect2 kTransferRect{168, 8, 32, 24};
// The texts stand between the icon and the transfer button, a little clear of it.
constexpr double kTextLeft = 42.0;
// Ends 6 units before the transfer button, 168 - 6 - 42 = 120 wide, and follows along if the
// button's rectangle is changed.
constexpr double kTextWidth = kTransferRect.position.x - 6.0 - kTextLeft;
constexpr engine::Color kNewTagColor(1.0f, 0.35f, 0.3f);
constexpr engine::Color kLockColor(0.95f, 0.8f, 0.4f);

engine::Label* add_row_label(engine::Control& row, const char* name, engine::Rect2 rect) {
  auto* label = row.create_child<engine::Label>();
  label->set_name(name);
  label->set_rect(rect);
  label->set_font_size(kFontSize);
  label->set_valign(engine::VAlign::CENTER);
  label->set_mouse_filter(engine::MouseFilter::IGNORE);
  return label;
}

// What a row shows of an item. It depends only on the uid and the quality mark, and the
// catalogue never changes, so each item is resolved once however often rows show it.
struct GoodLook {
  engine::String name;
  engine::String icon_path;
  int64_t price = 0;
  engine::Variant quality;
};

// Returns a reference into a static map. It stays valid while the map grows, because an
// unordered_map does not move its elements on a rehash. The key joins uid and quality, so one item
// in two qualities gets two entries, for instance "a|1" and "a|2".
const GoodLook& look_of(const engine::Dictionary& record) {
  static std::unordered_map<std::string, GoodLook> looks;
  const engine::String uid = record.get("uid", "").as_string();
  std::string key = uid;
  key.append("|").append(record.get("quality").to_string());
  // Inserts an empty GoodLook for a new key and otherwise finds the existing one; `added` tells
  // the two apart, so the lookups below run once per key.
  auto [it, added] = looks.try_emplace(std::move(key));
  if (added) {
    const engine::Dictionary values = WeaponUtils::get_weapon_json(record);
    it->second.name = EquipmentDisplay::display_name(values, uid);
    it->second.icon_path = WeaponUtils::get_surface_pic_path(record);
    it->second.price = WeaponUtils::get_price(record);
    it->second.quality = values.get("quality");
  }
  return it->second;
}

}  // namespace

// The handlers connected here end in pure virtual methods such as emit_choose. That works because
// they run at a press, when the subclass has been constructed, and not during this constructor.
GoodRowBase::GoodRowBase(const char* name, const char* transfer_text) : Control(name) {
  set_size(SIZE);
  set_custom_minimum_size(SIZE);
  button_select_node = create_child<ButtonSelect>();
  button_select_node->set_name("ButtonSelect");
  button_select_node->set_anchors_preset(engine::LayoutPreset::FULL_RECT);
  button_select_node->pressed_button.connect(*this, [this](ButtonSelect*) { emit_choose(); });
  button_select_node->mouse_entered.connect(this, &GoodRowBase::_on_CheckShowDetailArea_mouse_entered);
  button_select_node->mouse_exited.connect(this, &GoodRowBase::_on_CheckShowDetailArea_mouse_exited);

  good_icon_node = MenuParts::add_fitted_picture(*this, "GoodIcon", {4, 4, kIconSize, kIconSize});
  auto* detail_area = create_child<engine::Control>();
  detail_area->set_name("CheckShowDetailArea");
  detail_area->set_rect({4, 4, kIconSize, kIconSize});
  detail_area->set_mouse_filter(engine::MouseFilter::PASS);
  // The icon area reports to the same two handlers as the select button, so a listener cannot tell
  // which of them the pointer entered.
  detail_area->mouse_entered.connect(this, &GoodRowBase::_on_CheckShowDetailArea_mouse_entered);
  detail_area->mouse_exited.connect(this, &GoodRowBase::_on_CheckShowDetailArea_mouse_exited);
  quality_icon_node = MenuParts::add_fitted_picture(*this, "QualityIcon", {kIconSize - 6, 2, 10, 10});
  quality_icon_node->set_texture(engine::load_texture(WidgetSupport::widget_image("star_full")));
  quality_icon_node->set_visible(false);
  new_tag_node = add_row_label(*this, "NewTag", {2, 0, 14, 14});
  new_tag_node->set_text("新");
  // Overrides the kFontSize that add_row_label has set, to fit the small tag rectangle.
  new_tag_node->set_font_size(10);
  new_tag_node->set_font_color(kNewTagColor);
  new_tag_node->set_visible(false);
  // Long names end in an ellipsis before the transfer button; the count stands left and the
  // price right on the line below, so a large count never runs over the price.
  name_node = add_row_label(*this, "Name", {kTextLeft, 2, kTextWidth, 18});
  name_node->set_clip_text(true);
  count_node = add_row_label(*this, "Count", {kTextLeft, 20, kTextWidth, 16});
  price_node = add_row_label(*this, "Price", {kTextLeft, 20, kTextWidth, 16});
  price_node->set_align(engine::HAlign::RIGHT);
  transfer_button_node = create_child<Button>(transfer_text);
  transfer_button_node->set_name("TransferButton");
  transfer_button_node->set_rect(kTransferRect);
  transfer_button_node->pressed.connect(this, &GoodRowBase::on_transfer_pressed);
  // Marks where a detail popup can open: 4 units right of the row, at x = 208 for a width of 204,
  // and level with its top.
  show_detail_point_node = create_child<engine::Control>();
  show_detail_point_node->set_name("ShowDetailPoint");
  show_detail_point_node->set_position({SIZE.x + 4, 0});
  show_detail_point_node->set_mouse_filter(engine::MouseFilter::IGNORE);
}

// Can be called again to show another stack in the same row: the texts, the icon, the quality mark
// and the new tag are set anew, and json is replaced.
void GoodRowBase::init_data(engine::Dictionary stack) {
  const engine::Dictionary record = stack.get("weapon_dic").as_dictionary();
  const GoodLook& look = look_of(record);
  name_node->set_text(look.name);
  good_icon_node->set_texture(look.icon_path.empty() ? nullptr : engine::load_texture(look.icon_path));
  count_node->set_text("x" + std::to_string(stack.get("count", 0).as_int()));
  price_node->set_text(std::to_string(look.price));
  EquipmentDisplay::mark_quality(*quality_icon_node, look.quality);
  new_tag_node->set_visible(is_new(record));
  // Also lands in the caller's dictionary, since the stack is shared. The move tag takes its
  // picture from here instead of resolving the item again.
  stack["icon_path"] = look.icon_path;
  json = stack;
  // From now on the hover handlers emit; before this they would hand out an empty record.
  is_init_finish = true;
}

void GoodRowBase::cancel_select() { button_select_node->unselect(); }

engine::Dictionary GoodRowBase::get_equipment_json() const { return json.get("weapon_dic").as_dictionary(); }

engine::Vector2 GoodRowBase::get_detail_show_position() const { return show_detail_point_node->get_global_position(); }

int64_t GoodRowBase::get_count() const { return json.get("count", 0).as_int(); }

void GoodRowBase::_on_CheckShowDetailArea_mouse_entered() {
  if (is_init_finish) enter_equipment_area_sign.emit(get_equipment_json(), get_detail_show_position());
}

void GoodRowBase::_on_CheckShowDetailArea_mouse_exited() {
  if (is_init_finish) exited_equipment_area_sign.emit();
}

// A press moves a single item of the stack, however large its count is.
void GoodRowBase::on_transfer_pressed() {
  GlobalSound::instance().play_sfx_button_click();
  emit_transfer(1);
}

// The lock sign takes the same rectangle as the transfer button, so lock_effect and unlock_effect
// must keep just one of the two visible.
GoodInterface::GoodInterface() : GoodRowBase("GoodInterface", "→") {
  lock_icon_node = add_row_label(*this, "LockIcon", kTransferRect);
  lock_icon_node->set_text("锁");
  lock_icon_node->set_align(engine::HAlign::CENTER);
  lock_icon_node->set_font_color(kLockColor);
  lock_icon_node->set_visible(false);
}

// An unfilled row returns before anything is touched, so it keeps its former json and lock state.
// The base must run before the lock is read, because get_equipment_json looks into the json stored
// there.
void GoodInterface::init_data(engine::Dictionary stack) {
  if (!fills(stack)) return;
  GoodRowBase::init_data(stack);
  if (WeaponUtils::is_lock(get_equipment_json())) {
    lock_effect();
  } else {
    unlock_effect();
  }
}

// A stack without an item leaves the row unfilled.
bool GoodInterface::fills(const engine::Dictionary& stack) const {
  return !stack.get("weapon_dic").as_dictionary().get("uid", "").as_string().empty();
}

int64_t GoodInterface::get_goods_space_enum() const { return GoodConstant::GOODS_SPACE_ENUM::MY_GOODS; }

// Changes the flag and the look of this row, not the record; init_data derives both again from the
// record at the next fill.
void GoodInterface::lock_effect() {
  is_lock = true;
  lock_icon_node->set_visible(true);
  transfer_button_node->set_visible(false);
}

void GoodInterface::unlock_effect() {
  is_lock = false;
  lock_icon_node->set_visible(false);
  transfer_button_node->set_visible(true);
}

// On the player's side, goods are new when they came from the other side and have not been saved
// yet; saving marks them as his own.
bool GoodInterface::is_new(const engine::Dictionary& record) const {
  return record.get("good_origin") == engine::Variant(Origin::OTHER);
}

GoodRightInterface::GoodRightInterface() : GoodRowBase("GoodRightInterface", "←") {}

int64_t GoodRightInterface::get_goods_space_enum() const { return GoodConstant::GOODS_SPACE_ENUM::OTHER_GOODS; }

// The mirror case: the player's own goods are new once they lie on the other side.
bool GoodRightInterface::is_new(const engine::Dictionary& record) const {
  return record.get("good_origin") == engine::Variant(Origin::MINE);
}

EquipmentMoveTag::EquipmentMoveTag() : Control("EquipmentMoveTag") {
  set_size({kIconSize, kIconSize});
  set_mouse_filter(engine::MouseFilter::IGNORE);
  icon_node = MenuParts::add_fitted_picture(*this, "Icon", {0, 0, kIconSize, kIconSize});
}

// Keeps a plain pointer to the row, so the row has to outlive the carrying. The side is asked of
// the row itself, which spares a cast to the two row classes.
void EquipmentMoveTag::init_data(GoodRowBase& row) {
  node = &row;
  node_type = row.get_goods_space_enum() == GoodConstant::GOODS_SPACE_ENUM::MY_GOODS
                  ? GoodConstant::EQUIPMENT_MOVE_TAG_NODE_TYPE_ENUM::GOOD_INTERFACE
                  : GoodConstant::EQUIPMENT_MOVE_TAG_NODE_TYPE_ENUM::GOOD_RIGHT_INTERFACE;
  set_icon(row.json.get("icon_path", "").as_string());
}

// Leaves node_type as it was, 0 on a fresh tag; a carried slot is recognised by the class of
// `node` instead.
void EquipmentMoveTag::init_data_by_equipment_item_module(EquipmentItemModule& slot) {
  node = &slot;
  set_icon(slot.pic_path);
}

// An empty path clears the picture instead of trying to load a texture.
void EquipmentMoveTag::set_icon(const engine::String& path) {
  icon_node->set_texture(path.empty() ? nullptr : engine::load_texture(path));
}

}  // namespace sandtable
