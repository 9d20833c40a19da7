#include "game_session.h"
#include "wait.h"

namespace e2e {
namespace {

const std::string kLook = "FirstMenu/MenuLayer/CreateCharacterInterface02/";
const std::string kStory = "FirstMenu/MenuLayer/CharacterStoryBackgroundChooseInterface/";
constexpr int kFemale = 1;

class NewCharacterTest : public GameTest {
 protected:
  // The n-th shown control (from 0, in tree order) whose path starts so; the lists are rebuilt
  // under new names when the gender changes.
  std::string nth_control_under(const std::string& prefix, size_t n) const {
    std::string found;
    wait_until(5s, [&] {
      const Json ui = probe_file("ui.json");
      std::vector<std::string> paths;
      for (const Json& entry : ui.value("controls", Json::array())) {
        if (entry["path"].get<std::string>().starts_with(prefix)) paths.push_back(entry["path"]);
      }
      if (paths.size() > n) found = paths[n];
      return !found.empty();
    });
    return found;
  }
};

// The look editor, the story background and a Chinese name pasted in: a new save holds the hero,
// and the world shows.
TEST_F(NewCharacterTest, LookStoryAndPastedNameMakeTheSave) {
  launch({"--new-character"});
  ASSERT_TRUE(wait_state("the look editor past the opening", [](const Json& s) {
    return shows_screen(s, "/CreateCharacterInterface02") && !shows_screen(s, "/StartInterface");
  }));
  ASSERT_TRUE(press(kLook + "CharacterOptions/Female"));
  for (const std::string& list : {kLook + "DetailOptions/ScrollContainer/GridContainer/",
                                  kLook + "DetailOptions2/ScrollContainer/GridContainer/"}) {
    const std::string choice = nth_control_under(list, 2);
    ASSERT_FALSE(choice.empty()) << "no third choice under " << list;
    ASSERT_TRUE(press(choice));
  }
  ASSERT_TRUE(press(kLook + "CharacterShow/ChooseCavalry"));
  ASSERT_TRUE(press(kLook + "NextButton"));
  const std::string backgrounds = kStory + "StoryBackgroundChooseInterface/ScrollContainer/BoxList/";
  ASSERT_TRUE(press(backgrounds + "knight"));
  ASSERT_TRUE(press(backgrounds + "hunter"));
  ASSERT_TRUE(press(kStory + "CharacterOtherInfo/NameEdit"));
  ASSERT_TRUE(wait_until(5s, [&] { return control(kStory + "CharacterOtherInfo/NameEdit").value("focused", false); }))
      << "the name field takes the focus";
  ASSERT_TRUE(save_files().empty());
  ASSERT_TRUE(paste_text("李四"));
  ASSERT_TRUE(wait_until(5s, [&] { return control(kStory + "CharacterOtherInfo/NameEdit").value("text", "") == "李四"; }))
      << "the field shows " << control(kStory + "CharacterOtherInfo/NameEdit").dump();
  screenshot("story_background");
  ASSERT_TRUE(press(kStory + "FinishButton"));
  ASSERT_TRUE(wait_state("the world", [](const Json& s) { return s["scene"] == "MainWorld" && s.contains("team_position"); }, 20s));
  ASSERT_TRUE(wait_until(5s, [&] { return save_files().size() == 1; })) << "one new save";

  const Json save = inspect_save(save_files().front());
  Json hero;
  for (const auto& [uid, record] : save["hero_data_dic"].items()) {
    if (uid.starts_with("player_") && record.value("is_player", false)) hero = record;
  }
  ASSERT_FALSE(hero.is_null()) << "no player_ hero in the save";
  EXPECT_EQ(hero["hero_name"], "李四");
  EXPECT_EQ(hero["gender"], kFemale);
  EXPECT_EQ(hero["horse"]["uid"], "") << "the cavalry look brings no horse";
  const Json missing = probe_file("missing.json");
  EXPECT_TRUE(missing["pictures"].empty() && missing["sounds"].empty()) << missing.dump(1);
}

}  // namespace
}  // namespace e2e
