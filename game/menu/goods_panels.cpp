/*
 * Builds the two goods panels and keeps each panel's list of stacks in step with the rows that
 * show them. A stack is a dictionary holding an item's record under "weapon_dic" and its number
 * under "count"; stacks are changed in place and the row is updated after. Items come in through
 * buy or add_record and leave through sell or reduce. Row signals, drops and transfer-all presses
 * are only sent on as the panel's own signals, so the receiver does the move to the other side.
 * Rows of an old list are hidden and used again for the next.
 */
#include "game/menu/goods_panels.h"

#include <algorithm>

#include "engine/render/texture.h"
#include "engine/ui/grid_container.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/texture_button.h"
#include "engine/ui/texture_rect.h"
#include "game/equipment/good_constant.h"
#include "game/equipment/weapon_utils.h"
#include "game/menu/equipment_item_module.h"
#include "game/menu/good_interface.h"
#include "game/state/global_user_setting.h"
#include "game/state/menu_constants.h"
#include "game/ui/hexagon_buttons.h"
#include "game/ui/menu_widgets.h"
#include "game/ui/widget_support.h"

namespace sandtable {

namespace {

namespace MenuType = MenuConstants::GOODS_EXCHANGE_MENU_TYPE_ENUM;

constexpr double kListTop = 32.0;
// With a panel height of 300 the list ends at 300 - 64 = 236, and the transfer button, 48 high
// with 8 below it, starts at 300 - 48 - 8 = 244. A change to either size has to keep the two
// apart.
constexpr double kListBottomRoom = 64.0;
constexpr double kTransferAllSize = 48.0;

int grid_index(const GoodRowBase* row) { return row->get_index(); }

}  // namespace

GoodsPanelBase::GoodsPanelBase(const char* name) : Control(name) {
  set_size(SIZE);
  set_custom_minimum_size(SIZE);
  auto* background = create_child<InMenuBackground>();
  background->set_anchors_preset(engine::LayoutPreset::FULL_RECT);
  auto* scroll = create_child<engine::ScrollContainer>();
  scroll->set_name("ScrollContainer");
  scroll->set_rect({8, kListTop, SIZE.x - 12, SIZE.y - kListTop - kListBottomRoom});
  grid_node = scroll->create_child<engine::GridContainer>();
  grid_node->set_name("GoodList");
  grid_node->set_columns(1);

  transfer_all_button_node = create_child<HexagonButton02>();
  transfer_all_button_node->set_name("TransferAllButton");
  transfer_all_button_node->text = "全部";
  transfer_all_button_node->set_rect({(SIZE.x - kTransferAllSize) / 2.0, SIZE.y - kTransferAllSize - 8,
                                      kTransferAllSize, kTransferAllSize});
  // The virtual call is made at the press, when the derived panel is complete, so it reaches that
  // panel's own transfer_all. The same holds for on_drop below.
  transfer_all_button_node->pressed.connect(*this, [this] { transfer_all(); });

  sell_area_node = create_child<engine::Control>();
  sell_area_node->set_name("SellArea");
  sell_area_node->set_anchors_preset(engine::LayoutPreset::FULL_RECT);
  sell_area_node->set_visible(false);
  auto* drop = sell_area_node->create_child<engine::TextureButton>();
  drop->set_name("TextureButton");
  drop->set_normal_texture(engine::load_texture(WidgetSupport::widget_image("select_effect")));
  drop->set_expand(true);
  drop->set_anchors_preset(engine::LayoutPreset::FULL_RECT);
  drop->pressed.connect(*this, [this] { on_drop(); });

  // Over everything, and it takes the presses meant for what lies under it.
  forbid_area_node = WidgetSupport::add_picture(*this, "ForbidArea", "forbid_effect", false);
  forbid_area_node->set_mouse_filter(engine::MouseFilter::STOP);
}

// The overlay is pinned to the top-left corner first, so that the size set next is its own and
// doesn't follow the parent's rectangle. A derived _ready has to call this one, or the overlay
// keeps its earlier size.
void GoodsPanelBase::_ready() {
  forbid_area_node->set_anchors_preset(engine::LayoutPreset::TOP_LEFT);
  forbid_area_node->set_size(get_node_as<engine::Control>("InMenuBackground")->get_size());
}

// The old rows must become spares before the new stacks are added, because add_row looks for its
// rows among them.
void GoodsPanelBase::init_data(const engine::Array& list) {
  clear_data();
  data_list = list;
  for (const engine::Variant& stack : data_list) add_row(stack.as_dictionary());
}

GoodRowBase* GoodsPanelBase::add_row(const engine::Dictionary& stack) {
  // Filling a row costs far less than building one. Only a spare below the last row shown
  // keeps the grid in the list's order; a built row goes below every spare.
  const int last_shown = rows_.empty() ? -1 : rows_.back()->get_index();
  // Finds the first spare that stands below the last row shown, which needs spare_rows_ sorted by
  // grid index. With the last row at 2 and spares at 0, 4 and 5 it takes the one at 4. Once a row
  // has been built at the bottom no spare lies below it, so the stacks after it get built rows
  // too.
  const auto spare = std::ranges::upper_bound(spare_rows_, last_shown, {}, grid_index);
  GoodRowBase* row = nullptr;
  if (spare != spare_rows_.end() && (*spare)->fills(stack)) {
    row = *spare;
    spare_rows_.erase(spare);
    row->set_visible(true);
  } else {
    row = make_row();
  }
  rows_.push_back(row);
  row->init_data(stack);
  return row;
}

void GoodsPanelBase::buy(engine::Control& item, int64_t count, int64_t select_node_type) {
  // The type decides which class the item is cast to. Both casts are to references, so an item of
  // another class throws std::bad_cast.
  const bool from_slot = select_node_type == GoodConstant::SELECT_NODE_TYPE_ENUM::EQUIPMENT_ITEM_MODULE;
  const engine::Dictionary record = from_slot ? dynamic_cast<EquipmentItemModule&>(item).get_equipment_json()
                                              : dynamic_cast<GoodRowBase&>(item).get_equipment_json();
  add_record(record, count);
}

engine::Dictionary GoodsPanelBase::add_record(const engine::Dictionary& record, int64_t count) {
  // The stack found shares its data with the entry in data_list, so writing the count here changes
  // the list itself. Adding 2 to a stack of 3 leaves one stack of 5 and no new row. The row is
  // looked up by the stack's own record, and a stack without a row still gets its new count.
  if (std::optional<engine::Dictionary> same = WeaponUtils::find_same_weapon_dic_element(data_list, record)) {
    const engine::Dictionary stack_record = same->get("weapon_dic").as_dictionary();
    (*same)["count"] = same->get("count").as_int() + count;
    if (GoodRowBase* row = find_row(stack_record)) row->init_data(*same);
    return *same;
  }
  // The stack owns its record: later marks on it must not reach the side it came from.
  engine::Dictionary stack{{"weapon_dic", record.duplicate(true)}, {"count", count}};
  data_list.append(stack);
  add_row(stack);
  return stack;
}

GoodRowBase* GoodsPanelBase::find_row(const engine::Dictionary& record) const {
  // Rows are matched by equal records, not by position, and the first match wins. A row that isn't
  // filled yet is passed over before its record is read.
  for (GoodRowBase* row : rows_) {
    if (row->is_init_finish && WeaponUtils::equipment_equals(row->get_equipment_json(), record)) return row;
  }
  return nullptr;
}

void GoodsPanelBase::sell(GoodRowBase& row, int64_t count) { reduce(row, count); }

void GoodsPanelBase::reduce(GoodRowBase& row, int64_t count) {
  std::optional<engine::Dictionary> stack =
      WeaponUtils::find_same_weapon_dic_element(data_list, row.get_equipment_json());
  if (!stack) return;
  // From a stack of 5, taking 2 leaves 3, while taking 5 or more removes the stack, so no stack
  // stays behind with a count of zero or less. A row whose stack is no longer in the list changes
  // nothing.
  if (stack->get("count").as_int() <= count) {
    remove_stack(*stack);
    return;
  }
  (*stack)["count"] = stack->get("count").as_int() - count;
  if (GoodRowBase* shown = find_row(stack->get("weapon_dic").as_dictionary())) shown->init_data(*stack);
}

void GoodsPanelBase::remove_stack(const engine::Dictionary& stack) {
  // The row is looked up first, but the list entry goes even when no row shows it.
  GoodRowBase* row = find_row(stack.get("weapon_dic").as_dictionary());
  for (int64_t i = 0; i < data_list.size(); ++i) {
    // Looks for this very stack instead of an equal record, and stops at once, since the removal
    // shifts the entries after it.
    if (data_list[i].as_dictionary().same_as(stack)) {
      data_list.remove(i);
      break;
    }
  }
  if (!row) return;
  // The row leaves rows_ now but is freed later, so find_row and clear_data can't meet it again,
  // while a caller still looping over a copy of the rows can finish with it.
  std::erase(rows_, row);
  row->queue_free();
}

void GoodsPanelBase::show_sell_area() { sell_area_node->set_visible(true); }

void GoodsPanelBase::hide_sell_area() { sell_area_node->set_visible(false); }

void GoodsPanelBase::open_forbid_effect() { forbid_area_node->set_visible(true); }

void GoodsPanelBase::close_forbid_effect() { forbid_area_node->set_visible(false); }

void GoodsPanelBase::show_button_tag() { transfer_all_button_node->show_tag(); }

void GoodsPanelBase::set_transfer_all_tip(const char* tip) { transfer_all_button_node->tag = tip; }

// Hides the rows instead of freeing them, and drops any selection first so that a reused row
// doesn't start out selected. It doesn't touch data_list.
void GoodsPanelBase::clear_data() {
  for (GoodRowBase* row : rows_) {
    row->cancel_select();
    row->set_visible(false);
  }
  // Both lists stand in grid order.
  const auto shown_from = static_cast<std::ptrdiff_t>(spare_rows_.size());
  spare_rows_.insert(spare_rows_.end(), rows_.begin(), rows_.end());
  // Merging keeps the grid order that the search in add_row depends on. Spares at 3 and 4 joined
  // by shown rows at 0, 1 and 2 become 0 to 4. rows_ is in order already, because add_row only
  // takes rows from below the last one.
  std::ranges::inplace_merge(spare_rows_, spare_rows_.begin() + shown_from, {}, grid_index);
  rows_.clear();
}

MyGoodsInterface::MyGoodsInterface() : GoodsPanelBase("MyGoodsInterface") {
  get_node_as<engine::Label>("InMenuBackground/TitleBackground/Title")->set_text("我的物品");
}

// The new row goes to the end of the grid, and its signals are passed on under the panel's own, so
// listeners connect once to the panel and not to each row.
GoodRowBase* MyGoodsInterface::make_row() {
  auto* row = get_node_as<engine::Control>("ScrollContainer/GoodList")->create_child<GoodInterface>();
  row->to_shop_sign.connect(*this, [this](GoodInterface* r, int64_t count) { to_shop_sign.emit(r, count); });
  row->choose_my_good_sign.connect(*this, [this](GoodInterface* r) { choose_my_good_sign.emit(r); });
  row->enter_equipment_area_sign.connect(
      *this, [this](engine::Dictionary record, engine::Vector2 at) { enter_equipment_area_sign.emit(record, at); });
  row->exited_equipment_area_sign.connect(*this, [this] { exited_equipment_area_sign.emit(); });
  return row;
}

void MyGoodsInterface::add_by_uid(const engine::Dictionary& record, int64_t count) {
  if (record.get("uid", "").as_string().empty()) return;
  const int64_t stacks_before = data_list.size();
  const engine::Dictionary stack = add_record(record, count);
  // A longer list means that add_record appended a stack, and only that one is marked unlocked. An
  // item that joined an existing stack leaves its lock mark as it was. The mark goes on the
  // stack's own copy, so the caller's record doesn't change.
  if (data_list.size() > stacks_before) stack.get("weapon_dic").as_dictionary()["is_lock"] = false;
}

void MyGoodsInterface::exchange_node(GoodRowBase& first, GoodRowBase& second) {
  const auto first_stack = WeaponUtils::find_same_weapon_dic_element(data_list, first.get_equipment_json());
  const auto second_stack = WeaponUtils::find_same_weapon_dic_element(data_list, second.get_equipment_json());
  if (!first_stack || !second_stack) return;
  // Both positions are taken before either write, because after the first write the list holds the
  // second stack twice and a search for it would be ambiguous.
  const int64_t first_index = data_list.find(*first_stack);
  const int64_t second_index = data_list.find(*second_stack);
  data_list[first_index] = *second_stack;
  data_list[second_index] = *first_stack;
  first.init_data(*second_stack);
  second.init_data(*first_stack);
}

void MyGoodsInterface::lock_equipment(GoodInterface& row) { set_lock(row, true); }

void MyGoodsInterface::unlock_equipment(GoodInterface& row) { set_lock(row, false); }

// The lock is stored in the stack's record in data_list, and the row's effect only shows it.
// Without a matching stack neither changes.
void MyGoodsInterface::set_lock(GoodInterface& row, bool locked) {
  const auto stack = WeaponUtils::find_same_weapon_dic_element(data_list, row.get_equipment_json());
  if (!stack) return;
  stack->get("weapon_dic").as_dictionary()["is_lock"] = locked;
  if (locked) {
    row.lock_effect();
  } else {
    row.unlock_effect();
  }
}

void MyGoodsInterface::transfer_all() {
  // Freed rows leave at the end of the frame; the copy keeps every row of the start.
  const std::vector<GoodRowBase*> rows = get_rows();
  for (GoodRowBase* row : rows) {
    // The cast relies on make_row of this panel building nothing but GoodInterface rows. Locked
    // rows and rows not yet filled stay behind; the others are offered with their whole count.
    auto* mine = static_cast<GoodInterface*>(row);
    if (!mine->is_lock && mine->is_init_finish) to_shop_sign.emit(mine, mine->get_count());
  }
}

OtherGoodsInterface::OtherGoodsInterface() : GoodsPanelBase("OtherGoodsInterface") {
  title_node = create_child<engine::Label>();
  title_node->set_name("Title");
  title_node->set_rect({8, 6, SIZE.x - 16, 20});
  title_node->set_align(engine::HAlign::CENTER);
  title_node->set_mouse_filter(engine::MouseFilter::IGNORE);
  sell_area_label_node = sell_area_node->create_child<engine::Label>();
  sell_area_label_node->set_name("Label");
  sell_area_label_node->set_anchors_preset(engine::LayoutPreset::FULL_RECT);
  sell_area_label_node->set_align(engine::HAlign::CENTER);
  sell_area_label_node->set_valign(engine::VAlign::CENTER);
  sell_area_label_node->set_mouse_filter(engine::MouseFilter::IGNORE);
}

void OtherGoodsInterface::_ready() {
  GoodsPanelBase::_ready();
  // A title assigned to the field beforehand is put on the label here; an empty one leaves the
  // label as it is.
  if (!title.empty()) set_title(title);
}

GoodRowBase* OtherGoodsInterface::make_row() {
  auto* row = get_node_as<engine::Control>("ScrollContainer/GoodList")->create_child<GoodRightInterface>();
  row->to_me_sign.connect(*this, [this](GoodRightInterface* r, int64_t count) { to_me_sign.emit(r, count); });
  row->choose_right_good_sign.connect(*this, [this](GoodRightInterface* r) { choose_right_good_sign.emit(r); });
  row->enter_equipment_area_sign.connect(
      *this, [this](engine::Dictionary record, engine::Vector2 at) { enter_equipment_area_sign.emit(record, at); });
  row->exited_equipment_area_sign.connect(*this, [this] { exited_equipment_area_sign.emit(); });
  return row;
}

void OtherGoodsInterface::set_title(const engine::String& text) { title_node->set_text(text); }

// Only the hint in the drop area depends on the type: one text for selling, one for discarding.
// Other types leave the present text.
void OtherGoodsInterface::set_menu_type(int64_t type) {
  if (type == MenuType::EXCHANGE_GOODS) sell_area_label_node->set_text("移动到此处售出");
  if (type == MenuType::MY_GOODS) sell_area_label_node->set_text("移动到此处丢弃");
}

void OtherGoodsInterface::transfer_all() {
  // A copy again, since a receiver that sells the row erases it from rows_ and would upset a loop
  // over the member itself.
  const std::vector<GoodRowBase*> rows = get_rows();
  for (GoodRowBase* row : rows) {
    auto* theirs = static_cast<GoodRightInterface*>(row);
    to_me_sign.emit(theirs, theirs->get_count());
  }
}

}  // namespace sandtable
