#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/core/variant.h"
#include "engine/ui/control.h"
#include "game/ui/select_buttons.h"

namespace engine {
class Label;
class TextureRect;
class VBoxContainer;
}  // namespace engine

namespace sandtable {

class CharacterAttributeInterface;
class CharacterMenu;
class CharacterOtherInfo;

// One story background: its logo, name and description.
class StoryBackgroundChooseBox : public ButtonSelect {
 public:
  static constexpr engine::Vector2 SIZE{196.0, 58.0};

  StoryBackgroundChooseBox();
  std::string get_class() const override { return "StoryBackgroundChooseBox"; }

  void init_data(const engine::Dictionary& row);

  engine::String uid;

 private:
  engine::TextureRect* logo_node = nullptr;
  engine::Label* name_node = nullptr;
  engine::Label* description_node = nullptr;
};

// The seven backgrounds as a scrolling list, one selected at a time.
class StoryBackgroundChooseInterface : public engine::Control {
 public:
  StoryBackgroundChooseInterface();
  std::string get_class() const override { return "StoryBackgroundChooseInterface"; }

  void init_data();
  void select_default();
  void clear_data();

  engine::VBoxContainer& get_box_list() const { return *box_list_node; }

  engine::Ref<StoryBackgroundChooseBox> select_node;

  engine::Signal<engine::String> change_story_background_sign;

 private:
  void on_box_selected(StoryBackgroundChooseBox& box);

  engine::VBoxContainer* box_list_node = nullptr;
};

// The second step of a new sandbox character: a story background laid over the look made in
// the editor, the hero previewed with its values, and its name.
class CharacterStoryBackgroundChooseInterface : public engine::Control {
 public:
  // Names are trimmed and cut to this many characters.
  static constexpr int64_t HERO_NAME_MAX_LENGTH = 12;

  CharacterStoryBackgroundChooseInterface();
  std::string get_class() const override { return "CharacterStoryBackgroundChooseInterface"; }

  // Opens on the record the look editor left in new_player_data, the first background chosen.
  void init_data();
  void hide_menu() { set_visible(false); }

  void _on_FinishButton_pressed();
  void _on_LastStepButton_pressed();

  static engine::String hero_name_rule(const engine::String& typed);

  StoryBackgroundChooseInterface& get_list() const { return *story_background_choose_interface_node; }

  engine::Dictionary origin_player_data;

  engine::Signal<> create_character_finish_sign;
  engine::Signal<> back_create_character_sign;

 private:
  void change_story_background(const engine::String& uid);

  StoryBackgroundChooseInterface* story_background_choose_interface_node = nullptr;
  CharacterMenu* character_menu_node = nullptr;
  CharacterAttributeInterface* character_attribute_interface_node = nullptr;
  CharacterOtherInfo* character_other_info_node = nullptr;
};

}  // namespace sandtable
