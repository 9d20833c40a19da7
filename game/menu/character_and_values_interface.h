#pragma once

#include "engine/ui/control.h"
#include "game/unit/unit_attribute_values_utils.h"

namespace engine {
class Sprite;
}

namespace sandtable {

class CharacterAttributeInterface;
class CharacterMenu;
class TeamInfoBox;
struct GroupSkillBean;

// A hero's small portrait: body, hair and armour of the hero record.
class Avatar02 : public engine::Control {
 public:
  static constexpr engine::Vector2 SIZE{24.0, 24.0};

  Avatar02();
  std::string get_class() const override { return "Avatar02"; }

  void init_data(const engine::Dictionary& hero_json);

 private:
  engine::Sprite* body_node = nullptr;
  engine::Sprite* hair_node = nullptr;
  engine::Sprite* armour_node = nullptr;
};

// The unit preview of the team screens: figure and slots, attributes and the team's skills
// behind one refresh.
class CharacterAndValuesInterface : public engine::Control {
 public:
  static constexpr engine::Vector2 SIZE{324.0, 336.0};

  CharacterAndValuesInterface();
  std::string get_class() const override { return "CharacterAndValuesInterface"; }

  void _ready() override;

  // No values empties the figure and the attributes.
  void refresh_character_detail(const UnitAttributeValuesUtils::ValuesPtr& values, int64_t hp_percent, int64_t count);
  void hide_equipment_detail();
  void init_team_skill_info(const GroupSkillBean& group_skills);
  void close_team_skill_box();
  void _on_Button_pressed();

  CharacterMenu* get_character_menu() const { return character_menu_node; }
  TeamInfoBox* get_team_info_box() const { return team_info_box_node; }

  bool is_show_equipment_detail = false;

 private:
  CharacterMenu* character_menu_node = nullptr;
  CharacterAttributeInterface* character_attribute_interface_node = nullptr;
  TeamInfoBox* team_info_box_node = nullptr;
};

}  // namespace sandtable
