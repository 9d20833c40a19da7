/*
 * Drives the running game through character creation by pressing controls at fixed tree paths and
 * polling the state it reports. make_character goes from launch to the look, background, name and
 * finish, each step failing the test if its control or state does not come. nth_control_under
 * finds list entries whose names are not fixed, and player_hero reads the result back from a save.
 */
#include "character_maker.h"

#include "wait.h"

namespace e2e {

namespace {

const std::string kLook = "FirstMenu/MenuLayer/CreateCharacterInterface02/";
const std::string kStory = "FirstMenu/MenuLayer/CharacterStoryBackgroundChooseInterface/";

}  // namespace

std::string CharacterMaker::nth_control_under(const std::string& prefix, size_t n) const {
  std::string found;
  // A timeout is not reported here: the result stays empty, and the caller has to test for that.
  // The listing is read again on each poll, and n = 2 needs at least three matching paths in one
  // listing.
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

void CharacterMaker::make_character(const std::string& name) {
  launch({"--new-character"});
  ASSERT_TRUE(wait_state("the look editor past the opening", [](const Json& s) {
    return shows_screen(s, "/CreateCharacterInterface02") && !shows_screen(s, "/StartInterface");
  }));
  ASSERT_TRUE(press(kLook + "CharacterOptions/Female"));
  // The lists are rebuilt under new names when the gender changes.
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
  const std::string field = kStory + "CharacterOtherInfo/NameEdit";
  ASSERT_TRUE(press(field));
  ASSERT_TRUE(wait_until(5s, [&] { return control(field).value("focused", false); })) << "the name field takes the focus";
  // With no save before the finish, the single one counted at the end must come from this
  // character.
  ASSERT_TRUE(save_files().empty());
  ASSERT_TRUE(paste_text(name));
  ASSERT_TRUE(wait_until(5s, [&] { return control(field).value("text", "") == name; }))
      << "the field shows " << control(field).dump();
  screenshot("story_background");
  ASSERT_TRUE(press(kStory + "FinishButton"));
  ASSERT_TRUE(wait_state("the world", [](const Json& s) { return s["scene"] == "MainWorld" && s.contains("team_position"); }, 20s));
  ASSERT_TRUE(wait_until(5s, [&] { return save_files().size() == 1; })) << "one new save";
}

Json CharacterMaker::player_hero(const std::string& save) const {
  const Json record = inspect_save(save);
  for (const auto& [uid, hero] : record["hero_data_dic"].items()) {
    // Both the uid prefix and the flag must hold; a hero without the flag counts as not the
    // player.
    if (uid.starts_with("player_") && hero.value("is_player", false)) return hero;
  }
  return nullptr;
}

}  // namespace e2e
