#pragma once

#include "engine/core/signal.h"
#include "game/menu/create_character_interface.h"

namespace sandtable {

class CharacterOtherInfo;

// The look editor as a page of the campaign's heroes: the look, a gender and a name make a
// new campaign hero in the player's team while the hero cap allows.
class CMCreateHeroInterface : public CreateCharacterInterface02 {
 public:
  CMCreateHeroInterface();
  std::string get_class() const override { return "CMCreateHeroInterface"; }

  void _on_CreateHeroButton_pressed();
  void _on_CloseButton_pressed() { set_visible(false); }

  CharacterOtherInfo& get_character_other_info() const { return *character_other_info_node; }

  engine::Signal<> create_hero_success_sign;

 private:
  CharacterOtherInfo* character_other_info_node = nullptr;
};

}  // namespace sandtable
