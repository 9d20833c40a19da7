#pragma once

#include "engine/core/signal.h"
#include "game/menu/soldier_upgrade_interface.h"

namespace engine {
class Control;
class Label;
class TextureRect;
}  // namespace engine

namespace sandtable {

// A campaign soldier kind on the configuration panel: it can be selected, and it is locked
// while the campaign has not reached the kind's level. A locked box stays clickable, so the
// player can read what unlocks it.
class CMSoldierBox : public SoldierBox {
 public:
  static constexpr const char* SCENE_PATH = "tscn/cm/interface/CMSoldierBox";

  CMSoldierBox();
  std::string get_class() const override { return "CMSoldierBox"; }

  // Does nothing while already selected.
  void select();
  void unselect();
  void forbid(int64_t level);
  // Opens a box locked before, once the campaign has reached its level.
  void unforbid();
  int64_t get_min_level() const { return min_level; }
  bool is_selected() const { return is_selected_; }

  // The box of this panel never opens an upgrade choice.
  void _on_SoldierBox_pressed() override { select(); }

  bool is_forbid = false;
  int64_t min_level = 0;

  engine::Signal<CMSoldierBox*> select_soldier_box_sign;

 private:
  bool is_selected_ = false;
  engine::TextureRect* select_effect_node = nullptr;
  engine::TextureRect* forbid_texture_node = nullptr;
  engine::Control* min_level_node = nullptr;
  engine::Label* min_level_value_node = nullptr;
};

}  // namespace sandtable
