#include "game/menu/location_detail_interface.h"

#include "engine/render/display.h"
#include "engine/render/texture.h"
#include "engine/ui/texture_rect.h"
#include "engine/ui/theme.h"
#include "game/menu/location_option_detail_build_annex_interface.h"
#include "game/menu/location_option_detail_interface.h"
#include "game/menu/menu_parts.h"
#include "game/state/common_utils.h"
#include "game/ui/click_sound_buttons.h"

namespace sandtable {

namespace {

namespace Detail = WSConstant::DETAIL_MENU_TYPE_ENUM;

constexpr double kListWidth = LocationOptionSpecialInterface::SIZE.x;
constexpr double kGap = 4;

const char* option_text(Detail::Value option) { return option == Detail::RECRUIT_SOLDIER ? "招募" : "建造"; }

}  // namespace

LocationOptionSpecialInterface::LocationOptionSpecialInterface(Detail::Value option)
    : Control("LocationOptionSpecialInterface"), option_(option) {
  set_size(SIZE);
  set_custom_minimum_size(SIZE);
  auto* button = create_child<Button>(option_text(option));
  button->set_name("LocationOptionSpecialButton");
  button->set_rect({{0, 0}, SIZE});
  button->pressed.connect(this, &LocationOptionSpecialInterface::_on_LocationOptionSpecialButton_pressed);
  selected_texture_node = MenuParts::add_fitted_picture(*this, "SelectedTexture", {{0, 0}, SIZE});
  selected_texture_node->set_stretch_mode(engine::TextureRect::StretchMode::SCALE);
  selected_texture_node->set_texture(engine::load_texture(MARK_IMAGE));
  selected_texture_node->set_visible(false);
}

void LocationOptionSpecialInterface::select() { selected_texture_node->set_visible(true); }

void LocationOptionSpecialInterface::cancel_selected() { selected_texture_node->set_visible(false); }

bool LocationOptionSpecialInterface::is_selected() const { return selected_texture_node->is_visible(); }

void LocationOptionSpecialInterface::_on_LocationOptionSpecialButton_pressed() {
  select();
  pressed.emit();
}

LocationOptionListInterface::LocationOptionListInterface() : Control("LocationOptionListInterface") {}

void LocationOptionListInterface::show_menu(WSConstant::LOCATION_MENU_TYPE_ENUM::Value type) {
  CommonUtils::clear_child(*this);
  options_.clear();
  for (const WSConstant::MenuOption& entry : WSConstant::MENU_CONFIG_DIC) {
    if (entry.menu_type != type) continue;
    auto* option = create_child<LocationOptionSpecialInterface>(entry.option);
    option->set_position({0, static_cast<double>(options_.size()) * (LocationOptionSpecialInterface::SIZE.y + kGap)});
    option->pressed.connect(*this, [this, option] {
      for (LocationOptionSpecialInterface* other : options_) {
        if (other != option) other->cancel_selected();
      }
      option_chosen.emit(option->get_option());
    });
    options_.push_back(option);
  }
}

void LocationOptionListInterface::cancel_selected() {
  for (LocationOptionSpecialInterface* option : options_) option->cancel_selected();
}

LocationDetailInterface::LocationDetailInterface() {
  set_name("LocationDetailInterface");
  set_pause_mode(engine::PauseMode::PROCESS);
  const engine::Vector2 screen = engine::Display::get_design_size();
  set_rect({{screen.x - SIZE.x - kGap, (screen.y - SIZE.y) / 2}, SIZE});
  set_style(engine::StyleBox::flat(engine::Color(0.16, 0.13, 0.1, 0.94), engine::Color(0.72, 0.6, 0.36), 2.0));
  option_list_node = create_child<LocationOptionListInterface>();
  option_list_node->set_rect({kGap, kGap, kListWidth, SIZE.y - 2 * kGap});
  option_list_node->option_chosen.connect(*this, [this](Detail::Value option) {
    if (option == Detail::RECRUIT_SOLDIER) {
      show_location_option_detail_interface();
    } else {
      show_location_option_detail_build_annex_interface();
    }
  });
  detail_interface_node = create_child<engine::Control>("DetailInterface");
  detail_interface_node->set_rect({2 * kGap + kListWidth, kGap, SIZE.x - 3 * kGap - kListWidth, SIZE.y - 2 * kGap});
  recruitment_node = detail_interface_node->create_child<LocationOptionDetailInterface>();
  build_annex_node = detail_interface_node->create_child<LocationOptionDetailBuildAnnexInterface>();
  set_visible(false);
}

void LocationDetailInterface::show_menu(WSConstant::LOCATION_MENU_TYPE_ENUM::Value type) {
  menu_type_ = type;
  option_list_node->show_menu(type);
  set_visible(true);
}

void LocationDetailInterface::hide_menu() {
  option_list_node->cancel_selected();
  hide_details();
  set_visible(false);
}

void LocationDetailInterface::hide_details() {
  for (engine::Node* child : detail_interface_node->get_children()) {
    if (auto* page = dynamic_cast<CastleScreen*>(child)) page->hide_menu();
  }
}

void LocationDetailInterface::show_location_option_detail_interface() {
  hide_details();
  recruitment_node->show_menu();
}

void LocationDetailInterface::show_location_option_detail_build_annex_interface() {
  hide_details();
  build_annex_node->show_menu();
}

}  // namespace sandtable
