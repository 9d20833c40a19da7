#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/core/variant.h"
#include "engine/ui/control.h"
#include "engine/ui/texture_progress.h"
#include "game/ui/select_buttons.h"
#include "game/unit/unit_attribute_values_utils.h"

namespace engine {
class GridContainer;
class Label;
class TextureRect;
}  // namespace engine

namespace sandtable {

class CharacterWholeModule;
class HeroSelectListInterface;

// One skill with a hero's talent grade and level in it.
class SkillLearnItemBox : public ButtonSelect {
 public:
  static constexpr const char* SCENE_PATH = "tscn/ws/interface/SkillLearnItemBox";
  static constexpr engine::Vector2 SIZE{136.0, 40.0};

  SkillLearnItemBox();
  std::string get_class() const override { return "SkillLearnItemBox"; }

  // A skill table row: `key`, `zh_name`, `icon_path`.
  void init_data(const engine::Dictionary& skill_info_json);
  void init_data_by_key(const engine::String& key);
  void update_talent_and_skill_level(const engine::Dictionary& hero_json);
  void update_talent_by_enum(int64_t skill_talent_enum);

  engine::String key;
  int64_t skill_talent_enum = 0;

 private:
  engine::TextureRect* icon_node = nullptr;
  engine::Label* skill_name_node = nullptr;
  engine::Label* talent_name_node = nullptr;
  engine::TextureRect* talent_icon_node = nullptr;
  engine::Label* skill_level_node = nullptr;
};

// How far a hero is in one skill, towards its next level.
class SkillLearnProgress : public engine::TextureProgress {
 public:
  SkillLearnProgress();
  std::string get_class() const override { return "SkillLearnProgress"; }

  // Nothing for a hero without a record.
  void init_data(const engine::String& hero_uid, const engine::String& skill_field);

 private:
  engine::Label* pre_level_node = nullptr;
  engine::Label* next_level_node = nullptr;
};

// The learning-speed bonuses of a hero's current skill and what the skill does.
class RemarkBox : public engine::Control {
 public:
  RemarkBox();
  std::string get_class() const override { return "RemarkBox"; }

  void init_data(const engine::Dictionary& hero_json);

  const std::string& get_bonus_text() const;
  const std::string& get_skill_text() const;

 private:
  engine::Label* bonus_node = nullptr;
  engine::Label* skill_node = nullptr;
};

// Every skill with a hero's grade and level; choosing one sets what the hero learns, at once.
class SkillLearnInterface : public engine::Control {
 public:
  SkillLearnInterface();
  std::string get_class() const override { return "SkillLearnInterface"; }

  void _ready() override;

  void init_data(const engine::Array& hero_json_list, const engine::String& selected_hero_uid);
  void close_interface();
  void _on_CloseButton_pressed();
  void _on_HeroSelectListInterface_change_hero_sign(const UnitAttributeValuesUtils::ValuesPtr& values, int64_t index);

  const std::vector<SkillLearnItemBox*>& get_boxes() const { return boxes_; }
  SkillLearnItemBox* get_current_box() const { return current_learn_skill_box_node; }
  SkillLearnProgress* get_progress() const { return skill_learn_progress_node; }
  RemarkBox* get_remark_box() const { return remark_box_node; }
  HeroSelectListInterface* get_hero_select() const { return hero_select_list_interface_node; }

  engine::Array hero_json_list;
  engine::String selected_hero_uid;
  engine::Ref<SkillLearnItemBox> selected_skill_node;

  engine::Signal<> skill_learn_interface_close_sign;

 private:
  void on_skill_chosen(SkillLearnItemBox* box);
  void unselect_skill();

  HeroSelectListInterface* hero_select_list_interface_node = nullptr;
  CharacterWholeModule* character_whole_module_node = nullptr;
  SkillLearnItemBox* current_learn_skill_box_node = nullptr;
  SkillLearnProgress* skill_learn_progress_node = nullptr;
  RemarkBox* remark_box_node = nullptr;
  engine::GridContainer* grid_node = nullptr;
  std::vector<SkillLearnItemBox*> boxes_;
};

}  // namespace sandtable
