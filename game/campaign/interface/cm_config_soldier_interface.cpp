/*
 * Builds the page where soldiers are bought and turns presses on its counter into changes of
 * my_team_temp_json. init_data has to run before a box can be selected, since it makes the boxes
 * and sets their locks. The selected box in select_node then decides whose count and price the
 * counter works with. A press changes the table, shows the new count and emits
 * soldier_count_change_sign. The budget held here stays as it was until the listener hands the new
 * remainder to update_surplus_money.
 */
#include "game/campaign/interface/cm_config_soldier_interface.h"

#include "engine/scene/scene_library.h"
#include "engine/ui/grid_container.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_container.h"
#include "game/campaign/cm_soldier_purchase.h"
#include "game/campaign/global_cm_data.h"
#include "game/campaign/interface/cm_soldier_box.h"
#include "game/campaign/interface/soldier_count_control_interface.h"
#include "game/menu/menu_parts.h"
#include "game/state/debug_config.h"
#include "game/ui/click_sound_buttons.h"
#include "game/unit/soldier_value_constants.h"

namespace sandtable {

namespace {

constexpr int kColumns = 3;
constexpr double kSeparation = 4.0;
constexpr double kInset = 6.0;
constexpr double kHeaderHeight = 24.0;
constexpr double kFooterHeight = 32.0;

}  // namespace

CMConfigSoldierInterface::CMConfigSoldierInterface() : Control("CMConfigSoldierInterface") {
  set_size(SIZE);
  MenuParts::add_page_background(*this);
  soldier_uid_dic = SoldierValueConstants::CM_SOLDIER_UID_DIC();
  MenuParts::add_text(*this, "SurplusMoneyTitle", {kInset, 0, 60, kHeaderHeight}, "剩余斐隆");
  surplus_money_value_node = MenuParts::add_text(*this, "SurplusMoneyValue", {kInset + 60, 0, 80, kHeaderHeight});
  MenuParts::add_text(*this, "UnlockedTitle", {kInset + 150, 0, 48, kHeaderHeight}, "已解锁");
  unlocked_value_node = MenuParts::add_text(*this, "UnlockedValue", {kInset + 198, 0, 60, kHeaderHeight});
  CloseButton* close_button = MenuParts::add_close_button(*this, 2);

  auto* scroll = create_child<engine::ScrollContainer>();
  scroll->set_name("ScrollContainer");
  // With a height of 336 the list starts at 26 and is 336 - 24 - 32 - 4 = 276 high, so it ends at
  // 302, just above the footer at 304.
  scroll->set_rect({kInset, kHeaderHeight + 2, SIZE.x - 2 * kInset, SIZE.y - kHeaderHeight - kFooterHeight - 4});
  scroll->set_enable_h_scroll(false);
  soldier_list_box_node = scroll->create_child<engine::GridContainer>();
  soldier_list_box_node->set_name("SoldierListBox");
  soldier_list_box_node->set_columns(kColumns);
  soldier_list_box_node->set_h_separation(kSeparation);
  soldier_list_box_node->set_v_separation(kSeparation);

  const double footer_top = SIZE.y - kFooterHeight;
  soldier_count_control_interface_node = create_child<SoldierCountControlInterface>();
  soldier_count_control_interface_node->set_position({(SIZE.x - SoldierCountControlInterface::SIZE.x) / 2, footer_top});
  // Shares the footer with the counter; on_box_selected shows one of the two, depending on the
  // lock of the selected box.
  min_level_forbid_node = MenuParts::add_text(*this, "MinLevelForbid", {kInset, footer_top, SIZE.x - 2 * kInset, kFooterHeight - 4});
  min_level_forbid_node->set_align(engine::HAlign::CENTER);
  min_level_forbid_node->set_visible(false);

  close_button->pressed.connect(this, &CMConfigSoldierInterface::_on_CloseButton_pressed);
  soldier_count_control_interface_node->plus_point_sign.connect(
      *this, [this](engine::String key, int64_t count) { _on_SoldierCountControlInterface_plus_point_sign(key, count); });
  soldier_count_control_interface_node->reduce_point_sign.connect(
      *this, [this](engine::String key, int64_t count) { _on_SoldierCountControlInterface_reduce_point_sign(key, count); });
  set_visible(false);
}

// Leaves nothing selected, so the counter's handlers do nothing and show_menu reports no box until
// a box is selected again.
void CMConfigSoldierInterface::init_data() {
  if (CMSoldierBox* before = select_node.get()) before->unselect();
  select_node = nullptr;
  // A box shows what its kind is, which never changes: only the locks are laid anew.
  if (boxes_.empty()) build_boxes();
  const int64_t level_max = GlobalCMData::instance().level_max;
  int64_t unlocked = 0;
  size_t index = 0;
  for (const engine::DictionaryEntry& kind : soldier_uid_dic) {
    // A kind without min_level counts as 0. The lock compares strictly: with level_max 5, a kind
    // of min_level 5 is open and one of 6 is locked.
    const int64_t min_level =
        DebugConfig::CM_SOLDIER_ALL_AVAILABLE ? 0 : kind.value.as_dictionary().get("min_level", 0).as_int();
    // Pairs boxes with kinds by position alone. This holds because build_boxes walked the same
    // dictionary, so soldier_uid_dic must keep its entries and their order once the boxes exist.
    CMSoldierBox& box = *boxes_[index++];
    if (level_max < min_level) {
      box.forbid(min_level);
    } else {
      box.unforbid();
      ++unlocked;
    }
  }
  unlocked_value_node->set_text(std::to_string(unlocked) + "/" + std::to_string(boxes_.size()));
}

void CMConfigSoldierInterface::build_boxes() {
  for (const engine::DictionaryEntry& kind : soldier_uid_dic) {
    std::unique_ptr<CMSoldierBox> made = engine::instance_scene_as<CMSoldierBox>(CMSoldierBox::SCENE_PATH);
    // The pointer is taken before add_child receives the unique_ptr; boxes_ only refers to the
    // boxes and does not own them.
    CMSoldierBox* box = made.get();
    box->set_name(kind.key.as_string());
    soldier_list_box_node->add_child(std::move(made));
    box->init_data(kind.key.as_string());
    box->select_soldier_box_sign.connect(this, &CMConfigSoldierInterface::on_box_selected);
    boxes_.push_back(box);
  }
}

void CMConfigSoldierInterface::select_first_node() {
  if (!boxes_.empty()) boxes_.front()->select();
}

// A uid without a box leaves the present selection as it is.
void CMConfigSoldierInterface::select_soldier_box_by_soldier_uid(const engine::String& soldier_uid) {
  for (CMSoldierBox* box : boxes_) {
    if (box->get_soldier_uid() == soldier_uid) {
      box->select();
      return;
    }
  }
}

// Has to follow each change of the table, because the plus handler and the plus button both
// measure prices against the amount stored here.
void CMConfigSoldierInterface::update_surplus_money(int64_t money) {
  surplus_money = money;
  surplus_money_value_node->set_text(std::to_string(money));
  refresh_plus_buttons();
}

// Closing only hides the page, so a selection survives it. It is reported again here, and its
// count is read afresh in case the table was replaced in between.
void CMConfigSoldierInterface::show_menu() {
  set_visible(true);
  if (CMSoldierBox* box = select_node.get()) {
    select_soldier_sign.emit(box);
    update_soldier_count();
  }
}

// set_my_team_temp_json does not touch the counter, so after a new table the shown count is stale
// until this runs.
void CMConfigSoldierInterface::update_soldier_count() {
  if (CMSoldierBox* box = select_node.get()) {
    soldier_count_control_interface_node->set_value(my_team_temp_json.get_count(box->get_soldier_uid()));
  }
}

SoldierKindTable CMConfigSoldierInterface::random_soldier(int64_t money) const {
  return CMSoldierPurchase::random_soldier(money);
}

void CMConfigSoldierInterface::on_box_selected(CMSoldierBox* box) {
  // The same box may report again; it must not be unselected then, or the selection would point at
  // a box that no longer looks selected.
  if (CMSoldierBox* before = select_node.get(); before && before != box) before->unselect();
  // Set before the calls below, since update_soldier_count and refresh_plus_buttons both read the
  // box from here.
  select_node = box;
  soldier_count_control_interface_node->set_visible(!box->is_forbid);
  min_level_forbid_node->set_visible(box->is_forbid);
  if (box->is_forbid) {
    min_level_forbid_node->set_text("第" + std::to_string(box->get_min_level()) + "关解锁");
  } else {
    update_soldier_count();
  }
  refresh_plus_buttons();
  select_soldier_sign.emit(box);
}

void CMConfigSoldierInterface::refresh_plus_buttons() {
  if (CMSoldierBox* box = select_node.get()) {
    // A price equal to the remainder can still be paid: at price 50 the button works with 50 left
    // and is disabled with 49.
    soldier_count_control_interface_node->disable_right_button(box->get_money_spend() > surplus_money);
  }
}

// Buys as many of the requested soldiers as the budget allows. At price 30 with 100 left, a
// request for 5 buys 3. The key is ignored, as the selected box names the kind, and surplus_money
// is not reduced here.
void CMConfigSoldierInterface::_on_SoldierCountControlInterface_plus_point_sign(const engine::String&, int64_t count) {
  CMSoldierBox* box = select_node.get();
  if (!box) return;
  const int64_t price = box->get_money_spend();
  int64_t money_left = surplus_money;
  int64_t bought = 0;
  while (bought < count && money_left >= price) {
    money_left -= price;
    ++bought;
  }
  my_team_temp_json.add_soldier(box->get_soldier_uid(), bought);
  update_soldier_count();
  soldier_count_change_sign.emit();
}

void CMConfigSoldierInterface::_on_SoldierCountControlInterface_reduce_point_sign(const engine::String&, int64_t count) {
  CMSoldierBox* box = select_node.get();
  if (!box) return;
  const engine::String& uid = box->get_soldier_uid();
  // Never takes more than are held: with 2 held, a request for 5 removes 2. With none held the
  // table is left alone, though the signal below is still sent.
  if (const int64_t held = my_team_temp_json.get_count(uid); held > 0) my_team_temp_json.add_soldier(uid, -std::min(count, held));
  update_soldier_count();
  soldier_count_change_sign.emit();
}

void CMConfigSoldierInterface::_on_CloseButton_pressed() {
  hide_menu();
  close_menu_sign.emit();
}

}  // namespace sandtable
