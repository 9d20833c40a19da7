#pragma once

#include <functional>

#include "engine/core/signal.h"
#include "engine/core/variant.h"
#include "engine/render/canvas_layer.h"
#include "engine/ui/panel.h"

namespace sandtable {

class CharacterMenu;
class CreateCharacterInterface02;
class TrophyExchangeInterface;

// A developer's look at the character page: a wild soldier's figure, name and slots.
class TestShowCharacter : public engine::CanvasLayer {
 public:
  TestShowCharacter();
  std::string get_class() const override { return "TestShowCharacter"; }

  void _ready() override;

 private:
  CharacterMenu* character_menu_node = nullptr;
};

// Stands in for the battle's end page here: one button to the next step.
class DevBattleEndMenu : public engine::Panel {
 public:
  DevBattleEndMenu();
  std::string get_class() const override { return "DevBattleEndMenu"; }

  engine::Signal<> next_step_sign;
};

// A developer's look at the trophy page after a won battle, with fixed goods and one hero.
class TestBattleEnd : public engine::CanvasLayer {
 public:
  TestBattleEnd();
  std::string get_class() const override { return "TestBattleEnd"; }

  void _on_BattleEndMenu_next_step_sign();

  TrophyExchangeInterface* get_trophy() const { return trophy_exchange_interface_node; }

 private:
  DevBattleEndMenu* battle_end_menu_node = nullptr;
  TrophyExchangeInterface* trophy_exchange_interface_node = nullptr;
};

// A developer's look at the look editor in a sandbox start; its next step hands the record
// on to `print_record`, its back step starts it again.
class TestLookEditor : public engine::CanvasLayer {
 public:
  explicit TestLookEditor(std::function<void(const engine::Dictionary&)> print_record);
  std::string get_class() const override { return "TestLookEditor"; }

  void _ready() override;

  CreateCharacterInterface02* get_editor() const { return editor_node; }

 private:
  CreateCharacterInterface02* editor_node = nullptr;
  std::function<void(const engine::Dictionary&)> print_record_;
};

// A developer's look at the team menu: the new sandbox world with a varied team (the player's
// hero with points to spend, a second hero, three soldier kinds of which one may upgrade,
// injured units) and two idle soldiers; the team menu opens once the world stands.
class TestTeamMenu : public engine::Node {
 public:
  TestTeamMenu();
  std::string get_class() const override { return "TestTeamMenu"; }

  void _ready() override;
  void _process(double delta) override;

  // The team and idle units of the scene, written into the player's state.
  static void fill_player_team();
};

}  // namespace sandtable
