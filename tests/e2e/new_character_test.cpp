#include "character_maker.h"

namespace e2e {
namespace {

class NewCharacterTest : public CharacterMaker {};

// The look editor, the story background and a Chinese name pasted in: a new save holds the hero,
// and the world shows.
TEST_F(NewCharacterTest, LookStoryAndPastedNameMakeTheSave) {
  ASSERT_NO_FATAL_FAILURE(make_character("李四"));
  const Json hero = player_hero(save_files().front());
  ASSERT_FALSE(hero.is_null()) << "no player_ hero in the save";
  EXPECT_EQ(hero["hero_name"], "李四");
  EXPECT_EQ(hero["gender"], kFemale);
  EXPECT_EQ(hero["horse"]["uid"], "") << "the cavalry look brings no horse";
  const Json missing = probe_file("missing.json");
  EXPECT_TRUE(missing["pictures"].empty() && missing["sounds"].empty()) << missing.dump(1);
}

}  // namespace
}  // namespace e2e
