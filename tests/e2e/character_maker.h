#pragma once

#include <string>

#include "game_session.h"

namespace e2e {

// The new sandbox character's steps, shared by the flows that need a character of their own:
// the look editor, the story background and a Chinese name pasted in.
class CharacterMaker : public GameTest {
 protected:
  // From `sandtable --new-character` to the world: a female look with the third hair and
  // colour and the cavalry look, knight then hunter, and the name. Leaves the game on the world.
  void make_character(const std::string& name);
  // The n-th shown control (from 0, in tree order) whose path starts so.
  std::string nth_control_under(const std::string& prefix, size_t n) const;
  // The player's hero in the save, null when none is under a "player_" uid.
  Json player_hero(const std::string& save) const;

  static constexpr int kFemale = 1;
};

}  // namespace e2e
