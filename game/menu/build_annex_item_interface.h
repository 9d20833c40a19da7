#pragma once

#include <string>

#include "engine/core/signal.h"
#include "engine/ui/texture_rect.h"
#include "game/ui/click_sound_buttons.h"
#include "game/world/build_constants.h"

namespace engine {
class Label;
class HBoxContainer;
class Sprite;
}  // namespace engine

namespace sandtable {

// One star of a finished annex's card.
class BuildStarIcon : public engine::TextureRect {
 public:
  static constexpr const char* SCENE_PATH = "tscn/ws/menu/BuildStarIcon";
  static constexpr const char* IMAGE = "resource/ws/menu/build_star_icon.png";
  static constexpr double SIDE = 12.0;

  BuildStarIcon();
  std::string get_class() const override { return "BuildStarIcon"; }
};

// A building type that may still be built, or an annex being built or finished, on the annex
// screen: its values, and its price, progress or stars.
class BuildAnnexItemInterface : public Button {
 public:
  static constexpr const char* SCENE_PATH = "tscn/ws/interface/BuildAnnexItemInterface";
  static constexpr engine::Vector2 SIZE{144.0, 90.0};

  BuildAnnexItemInterface();
  std::string get_class() const override { return "BuildAnnexItemInterface"; }

  // A slot record of the location serves directly; a type not yet built needs only
  // build_type, build_status and active_count.
  void init_data(const engine::Dictionary& record);
  void select();
  void select_cancel();

  void _on_BuildAnnexItemInterface_pressed() { selected_build_item_sign.emit(this); }

  // One line per shown attribute: its range over the five stars, or one star's value.
  static std::string attribute_text(BuildConstants::BUILDING_TYPE_ENUM::Value build_type, int64_t star);

  BuildConstants::BUILDING_TYPE_ENUM::Value build_type = BuildConstants::BUILDING_TYPE_ENUM::CATTLE_FARM_0001;
  int64_t price = 0;
  std::string build_name;
  BuildConstants::ANNEX_STATUS_ENUM::Value build_status = BuildConstants::ANNEX_STATUS_ENUM::ACTIVE;
  int64_t position_index = -1;
  int64_t star = -1;

  engine::Signal<BuildAnnexItemInterface*> selected_build_item_sign;
  engine::Signal<int64_t> delete_build_sign;

 private:
  bool is_built() const { return build_status != BuildConstants::ANNEX_STATUS_ENUM::ACTIVE; }

  engine::TextureRect* background_active_node = nullptr;
  engine::TextureRect* background_building_node = nullptr;
  engine::TextureRect* background_finish_node = nullptr;
  engine::Label* price_node = nullptr;
  engine::Label* active_num_node = nullptr;
  engine::Label* building_node = nullptr;
  engine::HBoxContainer* star_row_node = nullptr;
  engine::Label* name_node = nullptr;
  engine::Label* attribute_node = nullptr;
  engine::Sprite* build_sprite_node = nullptr;
  engine::TextureRect* selected_effect_node = nullptr;
  ClickTextureButton* delete_button_node = nullptr;
};

}  // namespace sandtable
