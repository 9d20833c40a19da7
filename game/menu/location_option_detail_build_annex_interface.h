#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/menu/annex_forecast.h"
#include "game/menu/location_detail_page.h"
#include "game/state/dialog_constants.h"

namespace engine {
class Control;
class GridContainer;
class HBoxContainer;
class Label;
}  // namespace engine

namespace sandtable {

class Button;
class BuildAnnexItemInterface;
class BuildHeroItemInterface;
class Location;
class SmallButton;

// The manage page's annex screen: the annexes of the entered location and the types it may
// still build, the engineers, the forecast of a build or upgrade, and the confirmation.
class LocationOptionDetailBuildAnnexInterface : public LocationDetailPage {
 public:
  enum class Tip { CHOOSE_BUILD, CHOOSE_HERO, CHOOSE_HERO_UPGRADE, BUILD_MAX_NUM_LIMIT, HAS_OTHER_TASK, BUILD_STAR_MAX_LIMIT, NO_ANNEX_SLOTS, READY };

  LocationOptionDetailBuildAnnexInterface();
  std::string get_class() const override { return "LocationOptionDetailBuildAnnexInterface"; }

  void show_menu();
  void hide_menu() override;

  void select_hero_item(BuildHeroItemInterface* node);
  void select_build_item(BuildAnnexItemInterface* node);
  void delete_build(int64_t position_index);

  Tip get_tip() const { return tip_; }

  BuildAnnexItemInterface* selected_build_node = nullptr;
  BuildHeroItemInterface* selected_hero_node = nullptr;
  bool is_choose_build = false;
  bool is_choose_hero = false;
  Location* current_location_node = nullptr;
  int64_t build_count_max = 0;
  int64_t build_count_current = 0;
  bool has_building_build = false;
  AnnexForecast::Build build_forecast;
  int64_t build_price = 0;
  int64_t current_choose_position_index = -1;
  DialogConstants::BUILD_DIALOG_TYPE_ENUM::Value current_dialog_type = DialogConstants::BUILD_DIALOG_TYPE_ENUM::BUILD;

 private:
  // The three panels of the confirmation box, with the texts the box was made with.
  struct Dialog {
    engine::Control* panel = nullptr;
    engine::Label* dialog_tip = nullptr;
    engine::Label* star_tip = nullptr;
    engine::Label* money_tip = nullptr;
    std::string text;
  };

  void init_data();
  void clear_data();
  void add_engineers();
  void add_annex_cards();
  void add_annex_card(const engine::Dictionary& record);
  void update_tip();
  Tip work_out_tip() const;
  bool is_upgrade() const;
  void show_tip(Tip tip);
  void forecast_build();
  void forecast_upgrade();
  void open_dialog(DialogConstants::BUILD_DIALOG_TYPE_ENUM::Value type);
  void close_dialog();
  void submit_dialog();
  void submit_build();
  void submit_upgrade();
  void mark_engineer_busy() const;

  engine::GridContainer* build_annex_list_node = nullptr;
  engine::HBoxContainer* hero_list_node = nullptr;
  engine::Control* build_num_interface_node = nullptr;
  engine::Label* warn_tip_node = nullptr;
  engine::Control* success_tip_node = nullptr;
  engine::Label* success_star_tip_node = nullptr;
  engine::Label* success_money_tip_node = nullptr;
  engine::Control* success_upgrade_tip_node = nullptr;
  engine::Label* upgrade_star_tip_node = nullptr;
  engine::Label* upgrade_money_tip_node = nullptr;
  SmallButton* confirm_button_node = nullptr;
  engine::Control* dialog_box_node = nullptr;
  std::array<Dialog, 3> dialogs_{};
  Tip tip_ = Tip::CHOOSE_BUILD;
};

}  // namespace sandtable
