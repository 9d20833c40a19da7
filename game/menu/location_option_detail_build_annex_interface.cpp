#include "game/menu/location_option_detail_build_annex_interface.h"

#include "engine/scene/scene_library.h"
#include "engine/ui/box_container.h"
#include "engine/ui/grid_container.h"
#include "engine/ui/label.h"
#include "engine/ui/theme.h"
#include "game/menu/build_annex_item_interface.h"
#include "game/menu/build_hero_item_interface.h"
#include "game/menu/menu_parts.h"
#include "game/menu/menu_payment.h"
#include "game/state/common_utils.h"
#include "game/state/global_data_utils.h"
#include "game/state/global_player_data.h"
#include "game/ui/click_sound_buttons.h"
#include "game/ui/small_widgets.h"
#include "game/unit/unit_config.h"
#include "game/world/build_num_icon.h"
#include "game/world/location.h"
#include "game/world/location_utils.h"

namespace sandtable {

namespace {

namespace Status = BuildConstants::ANNEX_STATUS_ENUM;
namespace DialogType = DialogConstants::BUILD_DIALOG_TYPE_ENUM;
using Tip = LocationOptionDetailBuildAnnexInterface::Tip;

constexpr const char* kBuildLabel = "建造";
constexpr const char* kUpgradeLabel = "升级";
constexpr engine::Vector2 kDialogSize{260.0, 124.0};
constexpr double kSlotIconStep = 20.0;

const char* tip_text(Tip tip) {
  switch (tip) {
    case Tip::CHOOSE_BUILD:
      return "请选择需要建造的附属建筑";
    case Tip::CHOOSE_HERO:
      return "请选择执行英雄";
    case Tip::CHOOSE_HERO_UPGRADE:
      return "请选择执行英雄, 至少需要 工程:";
    case Tip::BUILD_MAX_NUM_LIMIT:
      return "已达到附属建筑数量上线";
    case Tip::HAS_OTHER_TASK:
      return "有建造任务在进行, 人力不足";
    case Tip::BUILD_STAR_MAX_LIMIT:
      return "建筑已达到最高等级, 无法升级";
    case Tip::NO_ANNEX_SLOTS:
      return "这里无法建造附属建筑";
    case Tip::READY:
      break;
  }
  return "";
}

template <typename T>
T* add_named(engine::Node& parent, const char* name) {
  T* node = parent.create_child<T>();
  node->set_name(name);
  return node;
}

// A star text and a price, each after its caption.
engine::Control* add_forecast(engine::Control& parent, const char* name, const engine::Rect2& rect,
                              engine::Label*& star_tip, engine::Label*& money_tip) {
  auto* forecast = parent.create_child<engine::Control>(name);
  forecast->set_rect(rect);
  forecast->set_mouse_filter(engine::MouseFilter::IGNORE);
  LocationDetailPage::add_label(*forecast, "StarCaption", {0, 0, 34, rect.size.y}, "星级:");
  star_tip = LocationDetailPage::add_label(*forecast, "StarTip", {36, 0, 50, rect.size.y});
  LocationDetailPage::add_label(*forecast, "MoneyCaption", {90, 0, 34, rect.size.y}, "价格:");
  money_tip = LocationDetailPage::add_label(*forecast, "MoneyTip", {126, 0, 70, rect.size.y});
  return forecast;
}

}  // namespace

LocationOptionDetailBuildAnnexInterface::LocationOptionDetailBuildAnnexInterface()
    : LocationDetailPage("LocationOptionDetailBuildAnnexInterface", "附属建筑") {
  build_num_interface_node = add_named<engine::Control>(*this, "BuildNumInterface");
  build_num_interface_node->set_rect({SIZE.x - 80, 4, 76, kSlotIconStep});
  build_num_interface_node->set_mouse_filter(engine::MouseFilter::IGNORE);
  build_annex_list_node = add_named<engine::GridContainer>(*this, "BuildAnnexList");
  build_annex_list_node->set_columns(3);
  build_annex_list_node->set_h_separation(4);
  build_annex_list_node->set_v_separation(4);
  build_annex_list_node->set_rect({4, 22, SIZE.x - 8, 184});
  hero_list_node = add_named<engine::HBoxContainer>(*this, "HeroList");
  hero_list_node->set_separation(4);
  hero_list_node->set_rect({4, 212, SIZE.x - 8, BuildHeroItemInterface::SIZE.y});
  warn_tip_node = add_label(*this, "WarnTip", {8, 280, SIZE.x - 16, 20});
  warn_tip_node->set_font_color(engine::Color(0.95, 0.55, 0.4));
  success_tip_node = add_forecast(*this, "SuccessTip", {8, 280, 220, 20}, success_star_tip_node, success_money_tip_node);
  success_upgrade_tip_node =
      add_forecast(*this, "SuccessUpgradeTip", {8, 280, 220, 20}, upgrade_star_tip_node, upgrade_money_tip_node);
  confirm_button_node = create_child<SmallButton>();
  confirm_button_node->set_name("ConfirmButton");
  confirm_button_node->set_rect({SIZE.x - 72, 308, 64, 24});
  confirm_button_node->pressed.connect(*this, [this] {
    open_dialog(selected_build_node && selected_build_node->build_status == Status::FINISH ? DialogType::UPGRADE
                                                                                            : DialogType::BUILD);
  });

  // The box covers the whole screen, so nothing under it takes a press while it asks.
  dialog_box_node = add_named<engine::Control>(*this, "DialogBox");
  dialog_box_node->set_rect({{0, 0}, SIZE});
  const engine::Vector2 origin = (SIZE - kDialogSize) / 2.0;
  auto* frame = add_named<engine::Panel>(*dialog_box_node, "Frame");
  frame->set_style(page_style(1.0f));
  frame->set_rect({origin, kDialogSize});
  frame->set_mouse_filter(engine::MouseFilter::IGNORE);
  const std::array<std::pair<const char*, const char*>, 3> panels{{
      {"BuildDialog", "确定要建造 #{build_name} 吗?"},
      {"UpgradeDialog", "确定要把 #{build_name} 升一星吗?"},
      {"DeleteDialog", "确定要拆除 #{build_name} 吗? 已付的斐隆不会退还"},
  }};
  for (size_t i = 0; i < panels.size(); ++i) {
    Dialog& dialog = dialogs_[i];
    dialog.text = panels[i].second;
    dialog.panel = dialog_box_node->create_child<engine::Control>(panels[i].first);
    dialog.panel->set_rect({origin.x + 8, origin.y + 8, kDialogSize.x - 16, 72});
    dialog.panel->set_mouse_filter(engine::MouseFilter::IGNORE);
    dialog.dialog_tip = add_label(*dialog.panel, "DialogTip", {0, 0, kDialogSize.x - 16, 40}, dialog.text);
    dialog.dialog_tip->set_autowrap(true);
    if (i != DialogType::DELETE) add_forecast(*dialog.panel, "Forecast", {0, 46, 220, 20}, dialog.star_tip, dialog.money_tip);
  }
  auto* dialog_confirm = dialog_box_node->create_child<Button>("确定");
  dialog_confirm->set_name("ConfirmButton");
  dialog_confirm->set_rect({origin.x + kDialogSize.x / 2 - 90, origin.y + kDialogSize.y - 32, 80, 24});
  dialog_confirm->pressed.connect(*this, [this] {
    submit_dialog();
    close_dialog();
  });
  auto* dialog_cancel = dialog_box_node->create_child<Button>("取消");
  dialog_cancel->set_name("CancelButton");
  dialog_cancel->set_rect({origin.x + kDialogSize.x / 2 + 10, origin.y + kDialogSize.y - 32, 80, 24});
  dialog_cancel->pressed.connect(this, &LocationOptionDetailBuildAnnexInterface::close_dialog);
  close_dialog();
}

void LocationOptionDetailBuildAnnexInterface::show_menu() {
  init_data();
  set_visible(true);
}

void LocationOptionDetailBuildAnnexInterface::hide_menu() {
  clear_data();
  set_visible(false);
}

void LocationOptionDetailBuildAnnexInterface::init_data() {
  confirm_button_node->set_disabled(true);
  current_location_node = dynamic_cast<Location*>(GlobalPlayerData::instance().current_into_location_node.get());
  const engine::String name = current_location_node ? current_location_node->location_name : engine::String();
  // Only locations with annex slots have a record to build on.
  if (current_location_node && !LocationUtils::get_build_annex_info(name).is_empty()) {
    add_engineers();
    build_count_max = LocationUtils::get_max_build_annex_count(name);
    build_count_current = LocationUtils::get_builded_annex_count(name);
    add_annex_cards();
    for (int64_t i = 0; i < build_count_max; ++i) {
      auto* icon = build_num_interface_node->add_child(engine::instance_scene_as<BuildNumIcon>(BuildNumIcon::SCENE_PATH));
      // The icons are pictures, not controls: they are lined up here.
      icon->set_position({kSlotIconStep * (static_cast<double>(i) + 0.5), kSlotIconStep / 2});
      icon->init_data(i < build_count_current ? BuildConstants::BUILD_NUM_ICON_TYPE_ENUM::USED
                                              : BuildConstants::BUILD_NUM_ICON_TYPE_ENUM::ACTIVE);
    }
  } else {
    current_location_node = nullptr;
  }
  confirm_button_node->update_text(kBuildLabel);
  update_tip();
}

void LocationOptionDetailBuildAnnexInterface::add_engineers() {
  for (const engine::Variant& entry : GlobalDataUtils::list_hero_json(true)) {
    const engine::Dictionary hero_item = entry.as_dictionary();
    if (hero_item.get("hero_action_status", UnitConstant::HERO_ACTION_STATUS_ENUM::FREE).as_int() ==
        UnitConstant::HERO_ACTION_STATUS_ENUM::BUSY) {
      continue;
    }
    auto* card = hero_list_node->add_child(
        engine::instance_scene_as<BuildHeroItemInterface>(BuildHeroItemInterface::SCENE_PATH));
    card->init_data(hero_item);
    card->selected_hero_item_sign.connect(this, &LocationOptionDetailBuildAnnexInterface::select_hero_item);
  }
  for (const engine::Dictionary* engineer :
       {&UnitConfig::BUILD_EXTRA_HERO_JSON(), &UnitConfig::BUILD_EXTRA_SKILLED_HERO_JSON(),
        &UnitConfig::BUILD_EXTRA_ELITE_HERO_JSON()}) {
    auto* card = hero_list_node->add_child(
        engine::instance_scene_as<BuildHeroItemInterface>(BuildHeroItemInterface::SCENE_PATH));
    card->init_data_extra_hero(*engineer);
    card->selected_hero_item_sign.connect(this, &LocationOptionDetailBuildAnnexInterface::select_hero_item);
  }
}

void LocationOptionDetailBuildAnnexInterface::add_annex_cards() {
  const engine::String name = current_location_node->location_name;
  const engine::Dictionary slots = LocationUtils::get_build_annex_info_json(name);
  for (const Status::Value status : {Status::BUILDING, Status::FINISH}) {
    for (const engine::DictionaryEntry& slot : slots) {
      if (LocationUtils::get_build_status(slot.value.as_dictionary()) != status) continue;
      add_annex_card(slot.value.as_dictionary());
      if (status == Status::BUILDING) has_building_build = true;
    }
  }
  for (const engine::DictionaryEntry& entry : LocationUtils::get_active_build_json(name)) {
    const engine::Dictionary active = entry.value.as_dictionary();
    if (active.get("active_count", 0).as_int() <= 0) continue;
    add_annex_card({{"build_type", active.get("build_type")},
                    {"active_count", active.get("active_count")},
                    {"build_status", static_cast<int64_t>(Status::ACTIVE)}});
  }
}

void LocationOptionDetailBuildAnnexInterface::add_annex_card(const engine::Dictionary& record) {
  auto* card = build_annex_list_node->add_child(
      engine::instance_scene_as<BuildAnnexItemInterface>(BuildAnnexItemInterface::SCENE_PATH));
  card->init_data(record);
  card->selected_build_item_sign.connect(this, &LocationOptionDetailBuildAnnexInterface::select_build_item);
  card->delete_build_sign.connect(this, &LocationOptionDetailBuildAnnexInterface::delete_build);
}

void LocationOptionDetailBuildAnnexInterface::clear_data() {
  for (engine::Node* list : std::initializer_list<engine::Node*>{build_annex_list_node, hero_list_node, build_num_interface_node}) {
    CommonUtils::clear_child(*list);
  }
  close_dialog();
  selected_build_node = nullptr;
  selected_hero_node = nullptr;
  is_choose_build = false;
  is_choose_hero = false;
  current_location_node = nullptr;
  has_building_build = false;
}

void LocationOptionDetailBuildAnnexInterface::select_hero_item(BuildHeroItemInterface* node) {
  if (node == selected_hero_node) return;
  if (selected_hero_node) selected_hero_node->select_cancel();
  selected_hero_node = node;
  node->select();
  is_choose_hero = true;
  update_tip();
}

void LocationOptionDetailBuildAnnexInterface::select_build_item(BuildAnnexItemInterface* node) {
  if (node == selected_build_node) return;
  if (selected_build_node) selected_build_node->select_cancel();
  selected_build_node = node;
  node->select();
  current_choose_position_index = node->position_index;
  is_choose_build = true;
  update_tip();
}

void LocationOptionDetailBuildAnnexInterface::delete_build(int64_t position_index) {
  current_choose_position_index = position_index;
  open_dialog(DialogType::DELETE);
}

bool LocationOptionDetailBuildAnnexInterface::is_upgrade() const {
  return selected_build_node && selected_build_node->build_status == Status::FINISH;
}

Tip LocationOptionDetailBuildAnnexInterface::work_out_tip() const {
  if (!current_location_node) return Tip::NO_ANNEX_SLOTS;
  if (build_count_current >= build_count_max && !is_upgrade()) return Tip::BUILD_MAX_NUM_LIMIT;
  if (has_building_build) return Tip::HAS_OTHER_TASK;
  if (!selected_build_node) return Tip::CHOOSE_BUILD;
  if (is_upgrade() && selected_build_node->star >= BuildConstants::STAR_MAX) return Tip::BUILD_STAR_MAX_LIMIT;
  if (!selected_hero_node) return is_upgrade() ? Tip::CHOOSE_HERO_UPGRADE : Tip::CHOOSE_HERO;
  if (is_upgrade() && selected_hero_node->skill_engineer < AnnexForecast::skill_needed_for(selected_build_node->star + 1)) {
    return Tip::CHOOSE_HERO_UPGRADE;
  }
  return Tip::READY;
}

void LocationOptionDetailBuildAnnexInterface::update_tip() {
  show_tip(work_out_tip());
  if (tip_ == Tip::CHOOSE_HERO_UPGRADE || tip_ == Tip::CHOOSE_HERO || tip_ == Tip::READY) {
    confirm_button_node->update_text(is_upgrade() ? kUpgradeLabel : kBuildLabel);
  }
  if (tip_ != Tip::READY) return;
  if (is_upgrade()) {
    forecast_upgrade();
  } else {
    forecast_build();
  }
}

void LocationOptionDetailBuildAnnexInterface::show_tip(Tip tip) {
  tip_ = tip;
  const bool ready = tip == Tip::READY;
  std::string text = tip_text(tip);
  if (tip == Tip::CHOOSE_HERO_UPGRADE) text += std::to_string(AnnexForecast::skill_needed_for(selected_build_node->star + 1));
  warn_tip_node->set_text(text);
  warn_tip_node->set_visible(!ready);
  success_tip_node->set_visible(ready && !is_upgrade());
  success_upgrade_tip_node->set_visible(ready && is_upgrade());
  confirm_button_node->set_disabled(!ready);
  if (ready) {
    confirm_button_node->forbid_close();
  } else {
    confirm_button_node->forbid_open();
  }
}

void LocationOptionDetailBuildAnnexInterface::forecast_build() {
  build_forecast = AnnexForecast::forecast_build(selected_build_node->build_type, selected_hero_node->engineer());
  build_price = build_forecast.price;
  success_star_tip_node->set_text(AnnexForecast::star_text(build_forecast.star_min, build_forecast.star_max));
  success_money_tip_node->set_text(std::to_string(build_price));
}

void LocationOptionDetailBuildAnnexInterface::forecast_upgrade() {
  build_price = AnnexForecast::upgrade_price(selected_build_node->build_type, selected_hero_node->engineer());
  const std::string next_star = std::to_string(selected_build_node->star + 1);
  for (engine::Label* star_tip : {upgrade_star_tip_node, dialogs_[DialogType::UPGRADE].star_tip}) star_tip->set_text(next_star);
  for (engine::Label* money_tip : {upgrade_money_tip_node, dialogs_[DialogType::UPGRADE].money_tip}) {
    money_tip->set_text(std::to_string(build_price));
  }
}

void LocationOptionDetailBuildAnnexInterface::open_dialog(DialogType::Value type) {
  current_dialog_type = type;
  Dialog& dialog = dialogs_[type];
  if (type == DialogType::BUILD) {
    dialog.star_tip->set_text(success_star_tip_node->get_text());
    dialog.money_tip->set_text(success_money_tip_node->get_text());
  }
  const engine::String name = selected_build_node ? engine::String(selected_build_node->build_name) : engine::String();
  dialog.dialog_tip->set_text(CommonUtils::tranfer_special_content(dialog.text, {{"build_name", name}}));
  dialog.panel->set_visible(true);
  dialog_box_node->set_visible(true);
}

void LocationOptionDetailBuildAnnexInterface::close_dialog() {
  for (Dialog& dialog : dialogs_) {
    dialog.dialog_tip->set_text(dialog.text);
    dialog.panel->set_visible(false);
  }
  dialog_box_node->set_visible(false);
}

void LocationOptionDetailBuildAnnexInterface::submit_dialog() {
  if (!current_location_node) return;
  switch (current_dialog_type) {
    case DialogType::BUILD:
      if (!MenuPayment::pay(build_price)) return;
      submit_build();
      break;
    case DialogType::UPGRADE:
      if (!MenuPayment::pay(build_price)) return;
      submit_upgrade();
      break;
    case DialogType::DELETE:
      LocationUtils::delete_build(current_location_node->location_name, current_choose_position_index);
      current_location_node->delete_annex(current_choose_position_index);
      break;
  }
  clear_data();
  init_data();
}

void LocationOptionDetailBuildAnnexInterface::submit_build() {
  const std::vector<AnnexForecast::StarWeight>& weights = build_forecast.weights;
  const int64_t roll = CommonUtils::random_num(0, AnnexForecast::total_weight(weights) - 1);
  current_location_node->build_annex(selected_build_node->build_type, AnnexForecast::draw_star(weights, roll),
                                     selected_hero_node->hero_uid);
  mark_engineer_busy();
}

void LocationOptionDetailBuildAnnexInterface::submit_upgrade() {
  current_location_node->upgrade_annex(current_choose_position_index, selected_build_node->star + 1,
                                       selected_hero_node->hero_uid);
  mark_engineer_busy();
}

void LocationOptionDetailBuildAnnexInterface::mark_engineer_busy() const {
  if (selected_hero_node->is_extra_hero) return;
  GlobalDataUtils::update_hero_action_status(selected_hero_node->hero_uid, UnitConstant::HERO_ACTION_STATUS_ENUM::BUSY);
}

}  // namespace sandtable
