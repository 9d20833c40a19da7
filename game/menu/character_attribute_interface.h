#pragma once

#include <array>
#include <cstdint>

#include "engine/ui/box_container.h"
#include "game/unit/unit_attribute_values.h"

namespace engine {
class Label;
}

namespace sandtable {

// One attribute line: a name of the scene and the value the panel writes.
class AttributeBox : public engine::HBoxContainer {
 public:
  AttributeBox(const std::string& name, const std::string& text);
  std::string get_class() const override { return "AttributeBox"; }

  void init_data(const engine::String& value);

 private:
  engine::Label* name_node = nullptr;
  engine::Label* content_node = nullptr;
};

// The numbers of one unit, or of one group of like soldiers, in four boxes: basic
// attributes, skills, weapon proficiencies and battle attributes.
class CharacterAttributeInterface : public engine::VBoxContainer {
 public:
  static constexpr std::array<const char*, 4> BOXES{"BasicAttribute", "Skill", "WeaponProficiency",
                                                    "BattleAttribute"};

  CharacterAttributeInterface();
  std::string get_class() const override { return "CharacterAttributeInterface"; }

  // A percentage of -1 is the unit's own; a count above 1 stands for a group.
  void init_data(const UnitAttributeValues* values, int64_t hp_percent = -1, int64_t count = 1);
  void empty();
  void cancel_empty();
  // Two columns by default; a narrow screen lists the lines in one.
  void set_columns(int columns);

 private:
  void set_lists_visible(bool visible);
};

}  // namespace sandtable
