#pragma once

#include <vector>

#include "engine/core/signal.h"
#include "engine/ui/control.h"
#include "engine/ui/panel.h"
#include "game/menu/world_menu_panel.h"
#include "game/state/ws_constant.h"

namespace engine {
class TextureRect;
}

namespace sandtable {

class Button;
class LocationOptionDetailBuildAnnexInterface;
class LocationOptionDetailInterface;

// One option of a location page, with its selection mark.
class LocationOptionSpecialInterface : public engine::Control {
 public:
  static constexpr engine::Vector2 SIZE{52.0, 44.0};
  static constexpr const char* MARK_IMAGE = "resource/ws/interface/castle_menu/option_selected.png";

  explicit LocationOptionSpecialInterface(WSConstant::DETAIL_MENU_TYPE_ENUM::Value option);
  std::string get_class() const override { return "LocationOptionSpecialInterface"; }

  void select();
  void cancel_selected();
  bool is_selected() const;
  void _on_LocationOptionSpecialButton_pressed();

  WSConstant::DETAIL_MENU_TYPE_ENUM::Value get_option() const { return option_; }

  engine::Signal<> pressed;

 private:
  WSConstant::DETAIL_MENU_TYPE_ENUM::Value option_;
  engine::TextureRect* selected_texture_node = nullptr;
};

// The options of the page's menu type, one above the other; choosing one clears the others.
class LocationOptionListInterface : public engine::Control {
 public:
  LocationOptionListInterface();
  std::string get_class() const override { return "LocationOptionListInterface"; }

  void show_menu(WSConstant::LOCATION_MENU_TYPE_ENUM::Value type);
  void cancel_selected();

  // The detail page an option asks for.
  engine::Signal<WSConstant::DETAIL_MENU_TYPE_ENUM::Value> option_chosen;

 private:
  std::vector<LocationOptionSpecialInterface*> options_;
};

// A location's town or management page: its options and the one detail page open.
class LocationDetailInterface : public engine::Panel, public LocationDetailScreen {
 public:
  static constexpr engine::Vector2 SIZE{516.0, 348.0};

  LocationDetailInterface();
  std::string get_class() const override { return "LocationDetailInterface"; }

  void show_menu(WSConstant::LOCATION_MENU_TYPE_ENUM::Value type) override;
  void hide_menu() override;
  void show_location_option_detail_interface();
  void show_location_option_detail_build_annex_interface();

  WSConstant::LOCATION_MENU_TYPE_ENUM::Value get_menu_type() const { return menu_type_; }
  LocationOptionListInterface* get_option_list() const { return option_list_node; }
  LocationOptionDetailInterface* get_recruitment_page() const { return recruitment_node; }
  LocationOptionDetailBuildAnnexInterface* get_annex_page() const { return build_annex_node; }

 private:
  void hide_details();

  WSConstant::LOCATION_MENU_TYPE_ENUM::Value menu_type_ = WSConstant::LOCATION_MENU_TYPE_ENUM::GO_TO_TOWN;
  LocationOptionListInterface* option_list_node = nullptr;
  engine::Control* detail_interface_node = nullptr;
  LocationOptionDetailInterface* recruitment_node = nullptr;
  LocationOptionDetailBuildAnnexInterface* build_annex_node = nullptr;
};

}  // namespace sandtable
