// The meeting dialog, its data and option rows, and the scouted team's box.
#include <set>
#include <string>
#include <vector>

#include "engine/navigation/navigation_2d.h"
#include "engine/ui/label.h"
#include "game/menu/army_detail_box.h"
#include "game/menu/army_detail_text.h"
#include "game/menu/meet_dialog_data.h"
#include "game/start_up_preparation.h"
#include "game/state/battle_constants.h"
#include "game/state/global_army_data_utils.h"
#include "game/ui/click_sound_buttons.h"
#include "game/world/ws_team_ai_base.h"
#include "game/world/ws_team_ai_execute.h"
#include "game/world/ws_team_unit_army.h"
#include "game/world/ws_team_unit_player.h"
#include "meet_dialog_driver.h"
#include "menu_fixture.h"

namespace sandtable {
namespace {

using engine::Array;
using engine::Dictionary;
namespace OPTION = DialogConstants::OPTION_TYPE_ENUM;
namespace STEP = DialogConstants::STEP_TYPE_ENUM;
namespace LEVEL = SkillConstants::INVESTIGATION_LEVEL_ENUM;

// The expected texts further down depend on the kinds of these two soldiers: the first is counted
// as 步兵, or 近战步兵 at the exact level, and the second as 骑兵. Another uid here would need other
// expected strings.
constexpr const char* kInfantry = "wild_soldier_0001";
constexpr const char* kCavalry = "wild_soldier_0004";
constexpr const char* kPlayerName = "阿尔文";

// Works on any level of a dialog, since openings, options and answers all keep their lines in
// content_list. An entry may be a plain string or another dictionary with its own lines, so
// callers check which one they have.
Array texts_of(const Dictionary& record) { return record.get("content_list").as_array(); }
Array options_of(const Dictionary& step) { return step.get("next_step").as_dictionary().get("option_list").as_array(); }

// Every text of a dialog tree, however deep.
void collect_texts(const engine::Variant& node, std::vector<std::string>& texts) {
  // Descends through arrays and dictionary values and appends each string it meets. Keys are not
  // collected, so a key could never be mistaken for a spoken text.
  if (node.is_string()) texts.push_back(node.as_string());
  if (node.is_array()) {
    for (const engine::Variant& entry : node.as_array()) collect_texts(entry, texts);
  }
  if (node.is_dictionary()) {
    for (const engine::DictionaryEntry& entry : node.as_dictionary()) collect_texts(entry.value, texts);
  }
}

TEST(MeetDialogDataTest, TheDialogsHaveTheirCountsAndRoles) {
  const Dictionary fighting = CommonDialogData::BATTLE_DIALOG_MODEL();
  EXPECT_EQ(texts_of(fighting), Array{"(战斗中)"});
  const Array fighting_options = options_of(fighting);
  // The size is asserted, not just expected, because the lines below index into the options and
  // would otherwise run past the end.
  ASSERT_EQ(fighting_options.size(), 2);
  EXPECT_EQ(fighting.get("next_step").as_dictionary().get("step_type").as_int(), STEP::OPTION);
  EXPECT_EQ(fighting_options[0].as_dictionary().get("sl_type").as_int(), OPTION::JOIN_BATTLE);
  EXPECT_EQ(texts_of(fighting_options[0].as_dictionary()), Array{"(帮助#{assert_team_name})"});
  EXPECT_EQ(fighting_options[1].as_dictionary().get("sl_type").as_int(), OPTION::LEAVE);
  EXPECT_EQ(texts_of(fighting_options[1].as_dictionary()), Array{"(离开)"});

  const Dictionary afraid = RobberDialogData::AFRAID_DIALOG_MODEL();
  EXPECT_EQ(texts_of(afraid).size(), 1);
  const Array options = options_of(afraid);
  ASSERT_EQ(options.size(), 3);
  const Dictionary threat = options[0].as_dictionary();
  EXPECT_EQ(threat.get("sl_type").as_int(), OPTION::BATTLE);
  EXPECT_EQ(texts_of(threat).size(), 3);
  const Dictionary insult = options[1].as_dictionary();
  EXPECT_EQ(insult.get("sl_type").as_int(), OPTION::LEAVE);
  ASSERT_EQ(texts_of(insult).size(), 1);
  // The insult's single line is itself a dictionary with a next step, which holds three possible
  // answers. Two are plain strings and the third is a group of two battle cries with its own
  // sl_type. That nesting is what lets one answer turn a leaving option into a battle.
  const Dictionary insult_line = texts_of(insult)[0].as_dictionary();
  EXPECT_FALSE(insult_line.has("sl_type")) << "the insult leaves the outcome alone";
  EXPECT_EQ(texts_of(insult_line).size(), 1);
  const Array answers = texts_of(insult_line.get("next_step").as_dictionary());
  ASSERT_EQ(answers.size(), 3);
  EXPECT_TRUE(answers[0].is_string());
  EXPECT_TRUE(answers[1].is_string());
  const Dictionary cries = answers[2].as_dictionary();
  EXPECT_EQ(cries.get("sl_type").as_int(), OPTION::BATTLE);
  EXPECT_EQ(texts_of(cries).size(), 2);
  EXPECT_FALSE(cries.has("next_step"));
  const Dictionary passing = options[2].as_dictionary();
  EXPECT_EQ(passing.get("sl_type").as_int(), OPTION::LEAVE);
  EXPECT_EQ(texts_of(passing).size(), 1);
  EXPECT_TRUE(texts_of(passing)[0].is_string());
}

TEST(MeetDialogDataTest, OnlyTheJoinOptionHoldsAPlaceholder) {
  std::vector<std::string> texts;
  collect_texts(CommonDialogData::BATTLE_DIALOG_MODEL(), texts);
  collect_texts(RobberDialogData::AFRAID_DIALOG_MODEL(), texts);
  std::vector<std::string> with_placeholder;
  for (const std::string& text : texts) {
    if (text.find("#{") != std::string::npos) with_placeholder.push_back(text);
  }
  // Comparing the whole list checks two things at once: the join option still has its placeholder,
  // and no other text of the two dialogs would reach the player with an unfilled one.
  EXPECT_EQ(with_placeholder, std::vector<std::string>{"(帮助#{assert_team_name})"});
}

// ---- The dialog over team nodes of the real registry ----

class MeetingTest : public test_support::MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    // The scenes are registered before the team nodes are instanced by path. The hero also gets
    // his name before the player's team is filled, and a later test expects the team to go by that
    // name.
    StartUpPreparation::register_scenes();
    player_hero()["hero_name"] = kPlayerName;
    navigation_ = layer_->create_child<engine::Navigation2D>();
    player_team_ = layer_->add_child(engine::instance_scene_as<WSTeamUnitPlayer>(WSTeamUnitPlayer::SCENE_PATH));
    player_team_->init_data(navigation_);
    GlobalArmyDataUtils::save_team(*player_team_);
    dialog_ = add<TeamMeetDialogMenu>();
    // All outcomes go into one list, so a test can check their order as well as their presence.
    // Expected sequences such as close_menu followed by battle depend on this.
    dialog_->close_menu.connect([this] { events_.push_back("close_menu"); });
    dialog_->battle.connect([this](WSTeamUnitPlayer* mine, WSTeamUnit* met) {
      events_.push_back(std::string("battle ") + (mine == player_team_ ? "mine" : "?") + " " + met->get_team_id());
    });
    dialog_->join_battle.connect([this](WSTeamUnitPlayer* mine, engine::String team_id) {
      events_.push_back(std::string("join_battle ") + (mine == player_team_ ? "mine" : "?") + " " + team_id);
    });
  }

  // Adds an armed team of two infantry, saves it in the global army data and, if it has an AI,
  // records when that AI enters a status. The dialog must already exist, because the recorder asks
  // it whether it is still open.
  WSTeamUnitArmy* add_team(const char* team_id, int64_t identity) {
    auto* team = layer_->add_child(engine::instance_scene_as<WSTeamUnitArmy>(WSTeamUnitArmy::SCENE_PATH));
    team->init_data(Dictionary{{"team_id", team_id},
                               {"army_power", WSTeamUnitConstant::ARMY_POWER_ENUM::WILD},
                               {"army_identity", identity},
                               {"team_data", Array{soldier(kInfantry), soldier(kInfantry)}}},
                    navigation_);
    GlobalArmyDataUtils::save_team(*team);
    if (WSTeamAIBase* ai = team->get_ai_execute()->get_ai_instance()) {
      ai->ai_status_entered.connect([this](WSTeamUnit* resumed, int64_t) {
        // Only the met team's resumption is an outcome of the dialog.
        if (dialog_->is_show || !resumed) return;
        events_.push_back("resume " + resumed->get_team_id());
      });
    }
    return team;
  }
  WSTeamUnitArmy* add_robbers(const char* team_id) { return add_team(team_id, WSTeamUnitConstant::ARMY_IDENTITY_ENUM::ROBBER); }
  WSTeamUnitArmy* add_villagers(const char* team_id) {
    return add_team(team_id, WSTeamUnitConstant::ARMY_IDENTITY_ENUM::VILLAGER);
  }
  // Sets up a battle in both places where it is kept: the global battle info that pairs the two
  // ids, and the action status of each team.
  static void fight(WSTeamUnit& first, WSTeamUnit& second) {
    GlobalArmyDataUtils::add_battle_info(first.get_team_id(), second.get_team_id(),
                                         BattleConstants::JOIN_BATTLE_TYPE_ENUM::ATTACK);
    first.action_status = second.action_status = WSTeamUnitConstant::ACTION_STATUS_ENUM::BATTLE;
  }

  // Clears the log first, so that status changes from adding teams or from an earlier meeting
  // don't count as outcomes of this one. The same dialog can be opened again this way within a
  // loop.
  void meet(WSTeamUnit& met) {
    events_.clear();
    dialog_->init_data_by_ws_team_node(player_team_, &met);
    dialog_->show_menu();
  }

  // Joins each row's text and button caption as "text | caption", so that a single comparison
  // covers the wording, the buttons, the number of options and their order.
  std::vector<std::string> option_texts() {
    std::vector<std::string> texts;
    for (TeamMeetOption* row : test_support::meet_options(*dialog_)) {
      texts.push_back(row->get_node_as<engine::Label>("Content")->get_text() + " | " +
                      row->get_node_as<Button>("Button")->get_text());
    }
    return texts;
  }
  void confirm(int times) {
    for (int click = 0; click < times; ++click) test_support::confirm_meeting(*dialog_);
  }
  void confirm_until_options() {
    // The opening normally needs two confirmations, one to show the whole line and one to reach
    // the options. The limit of four keeps a dialog that never offers options from hanging the
    // test, and the caller's check on the options then fails.
    for (int click = 0; click < 4 && test_support::meet_options(*dialog_).empty(); ++click) {
      test_support::confirm_meeting(*dialog_);
    }
  }
  const engine::Label& content() const { return *dialog_->get_node_as<engine::Label>("DialogBox/Content"); }
  const engine::Label& warn() const { return *dialog_->get_node_as<engine::Label>("DialogBox/Warn"); }

  engine::Navigation2D* navigation_ = nullptr;
  WSTeamUnitPlayer* player_team_ = nullptr;
  TeamMeetDialogMenu* dialog_ = nullptr;
  std::vector<std::string> events_;
};

TEST_F(MeetingTest, AFightingTeamOffersToHelpTheSideThatIsNotHostile) {
  WSTeamUnitArmy* robbers = add_robbers("R");
  // The player meets the robbers, but the help offered is for the villagers on the other side. So
  // the option carries the villagers' name, and join_battle reports V and not the id of the team
  // that was met.
  WSTeamUnitArmy* villagers = add_villagers("V");
  fight(*robbers, *villagers);
  meet(*robbers);
  EXPECT_EQ(content().get_text(), "(战斗中)");
  confirm_until_options();
  EXPECT_EQ(option_texts(), (std::vector<std::string>{"(帮助" + villagers->get_team_name() + ") | 战斗", "(离开) | 离开"}));
  test_support::answer_meeting(*dialog_, 0);
  EXPECT_EQ(events_, (std::vector<std::string>{"close_menu", "join_battle mine V"}));
  EXPECT_FALSE(dialog_->is_visible());
}

TEST_F(MeetingTest, AFightWithNoSideToHelpOffersOnlyLeaving) {
  WSTeamUnitArmy* robbers = add_robbers("R");
  // With robbers on both sides the join option must disappear, and the ordinary leaving option is
  // all that remains.
  WSTeamUnitArmy* others = add_robbers("R2");
  fight(*robbers, *others);
  meet(*robbers);
  confirm_until_options();
  EXPECT_EQ(option_texts(), std::vector<std::string>{"(离开) | 离开"});
  test_support::answer_meeting(*dialog_, 0);
  EXPECT_EQ(events_, std::vector<std::string>{"close_menu"});
}

TEST_F(MeetingTest, ATeamNotFightingIsThreatenedOrPassedBy) {
  struct Case {
    const char* team_id;
    bool villagers;
    int option;
    std::vector<std::string> events;
  };
  // Option 0 is the threat and option 2 is passing by. Option 1, the insult, is left out because
  // its outcome varies with the random answer, and it has its own test below.
  const std::vector<Case> cases{
      {"R", false, 0, {"close_menu", "resume R", "battle mine R"}},
      // Villagers on no trade route have no task to resume.
      {"V", true, 0, {"close_menu", "battle mine V"}},
      {"R", false, 2, {"close_menu", "resume R"}},
  };
  for (const Case& c : cases) {
    WSTeamUnitArmy* met = c.villagers ? add_villagers(c.team_id) : add_robbers(c.team_id);
    meet(*met);
    confirm_until_options();
    const std::vector<std::string> texts = option_texts();
    ASSERT_EQ(texts.size(), 3u) << c.team_id;
    // Takes the button caption from the end of the row text. The two characters of 战斗 are three
    // bytes each in UTF-8, hence 6. A text shorter than that would make substr throw, but the
    // separator and caption keep it long enough.
    EXPECT_EQ(texts[0].substr(texts[0].size() - 6), "战斗") << texts[0];
    test_support::answer_meeting(*dialog_, c.option);
    EXPECT_EQ(events_, c.events) << c.team_id << " " << c.option;
  }
}

TEST_F(MeetingTest, TheInsultEndsInBattleOnlyWhenTheAnswerIsABattleCry) {
  // Follows the data from the second option to its one line and on to that line's next step, whose
  // lines are the three possible answers.
  const Array answers =
      texts_of(texts_of(options_of(RobberDialogData::AFRAID_DIALOG_MODEL())[1].as_dictionary())[0]
                   .as_dictionary()
                   .get("next_step")
                   .as_dictionary());
  const Array cries = texts_of(answers[2].as_dictionary());
  WSTeamUnitArmy* robbers = add_robbers("R");
  std::set<std::string> answered;
  // Tries fixed seeds until all three kinds of answer have come up, so the run is repeatable
  // although the dialog chooses at random. If one never appears, the loop stops after seed 40 and
  // the final size check fails.
  for (uint64_t seed = 1; seed <= 40 && answered.size() < 3; ++seed) {
    engine::global_random().set_seed(seed);
    meet(*robbers);
    confirm_until_options();
    // Presses the option itself and confirms by hand, because the test has to pause at the answer
    // and read it before the dialog goes on to its end.
    test_support::meet_options(*dialog_).at(1)->_on_Button_pressed();
    confirm(2);  // the insult shown whole, then the answer
    const std::string answer = content().get_text();
    const bool cry = cries.has(answer);
    ASSERT_TRUE(cry || answers.has(answer)) << answer;
    // The two battle cries are stored under one name, since they lead to the same outcome. With
    // the two plain answers that makes three kinds, the number the loop waits for.
    answered.insert(cry ? "cry" : answer);
    while (dialog_->is_show) test_support::confirm_meeting(*dialog_);
    // The met team resumes its task in both cases, and a cry adds the battle after it. This order,
    // with closing first, is part of what is checked.
    const std::vector<std::string> expected =
        cry ? std::vector<std::string>{"close_menu", "resume R", "battle mine R"}
            : std::vector<std::string>{"close_menu", "resume R"};
    EXPECT_EQ(events_, expected) << answer;
  }
  EXPECT_EQ(answered.size(), 3u) << "each answer comes up";
}

TEST_F(MeetingTest, TapsShowTheWholeLineThenAdvanceButNotPastTheOptions) {
  WSTeamUnitArmy* robbers = add_robbers("R");
  meet(*robbers);
  const std::string opening = texts_of(RobberDialogData::AFRAID_DIALOG_MODEL())[0].as_string();
  EXPECT_EQ(content().get_text(), opening);
  EXPECT_EQ(warn().get_text(), "对话中...");
  EXPECT_LT(content().get_percent_visible(), 1.0);
  EXPECT_TRUE(dialog_->get_node_as<engine::Control>("LeftCharacterBox")->is_visible()) << "the met team speaks first";
  EXPECT_FALSE(dialog_->get_node_as<engine::Control>("RightCharacterBox")->is_visible());

  // The first tap just completes the line that is still being revealed. The second one moves on to
  // the options, which is why the caption passes from 对话中 to 点击确认 and then to 请做选项.
  tap("TeamMeetDialogMenu/Shadow");
  EXPECT_EQ(content().get_text(), opening);
  EXPECT_EQ(content().get_percent_visible(), 1.0);
  EXPECT_EQ(warn().get_text(), "点击确认...");
  EXPECT_TRUE(test_support::meet_options(*dialog_).empty());

  tap("TeamMeetDialogMenu/Shadow");
  ASSERT_EQ(test_support::meet_options(*dialog_).size(), 3u);
  EXPECT_EQ(warn().get_text(), "请做选项...");
  // The option panel covers the middle: the shadow still shows above it.
  int reached = 0;
  // Counts what reaches the shadow. Without this, options that stay in place might merely mean
  // that the presses missed, and not that the dialog ignored them.
  dialog_->get_node_as<engine::Control>("Shadow")->gui_input.connect([&reached](const engine::InputEvent&) { ++reached; });
  for (int click = 0; click < 2; ++click) press_mouse(engine::MouseButton::LEFT, {320, 12});
  EXPECT_GT(reached, 0);
  EXPECT_EQ(test_support::meet_options(*dialog_).size(), 3u) << "only an option goes on";
  EXPECT_TRUE(dialog_->is_show);

  TeamMeetOption& passing = *test_support::meet_options(*dialog_).back();
  // Copied before the press, because choosing an option removes the rows and the label with them.
  // The copy is then compared with the line the player's side speaks.
  const std::string said = passing.get_node_as<engine::Label>("Content")->get_text();
  ASSERT_TRUE(try_tap_on(*passing.get_node_as<Button>("Button")));
  EXPECT_TRUE(test_support::meet_options(*dialog_).empty());
  EXPECT_FALSE(dialog_->get_node_as<engine::Control>("DialogOptionListBox")->is_visible());
  EXPECT_EQ(content().get_text(), said) << "the chosen option is said";
  EXPECT_TRUE(dialog_->get_node_as<engine::Control>("RightCharacterBox")->is_visible());
  EXPECT_EQ(warn().get_text(), "对话中...");
  // No tap is made here: the frames alone let the reveal run to its end. The state must be the
  // same as after a tap, so that a single further tap closes the dialog.
  for (int i = 0; i < 60; ++i) frame();
  EXPECT_EQ(warn().get_text(), "点击确认...") << "a reveal that runs out ends the same way";
  EXPECT_FALSE(dialog_->is_play_show_content_animation);
  tap("TeamMeetDialogMenu/Shadow");
  EXPECT_FALSE(dialog_->is_visible());
  EXPECT_EQ(events_, (std::vector<std::string>{"close_menu", "resume R"}));
}

TEST_F(MeetingTest, AMetTeamGoneBeforeTheEndIsNeitherFoughtNorResumed) {
  WSTeamUnitArmy* robbers = add_robbers("R");
  meet(*robbers);
  confirm_until_options();
  test_support::meet_options(*dialog_).front()->_on_Button_pressed();
  // The chosen option would end in a battle, but the met team is freed while its line is still
  // being said. One frame lets the queued deletion happen, and the two confirmations then finish
  // the dialog. The expected log has neither a battle nor a resume, and the robbers pointer must
  // not be used after this.
  robbers->queue_free();
  frame();
  confirm(2);
  EXPECT_FALSE(dialog_->is_show);
  EXPECT_EQ(events_, std::vector<std::string>{"close_menu"});
}

TEST_F(MeetingTest, TheSpeakersBoxesShowBothTeams) {
  WSTeamUnitArmy* robbers = add_robbers("R");
  meet(*robbers);
  EXPECT_EQ(dialog_->get_node_as<engine::Label>("LeftCharacterBox/Name")->get_text(), robbers->get_team_name());
  EXPECT_EQ(dialog_->get_node_as<engine::Label>("RightCharacterBox/Name")->get_text(), player_team_->get_team_name());
  // Guards the two checks above: if both teams had the same name, swapped boxes would go
  // unnoticed.
  EXPECT_NE(robbers->get_team_name(), player_team_->get_team_name());
  EXPECT_EQ(player_team_->get_team_name(), kPlayerName) << "the player's team goes by its leader";
}

TEST_F(MeetingTest, OptionRowsFillPlaceholdersAndNameTheirButtons) {
  struct Case {
    int64_t type;
    const char* button;
  };
  // The last case uses 7, a type the row has no caption for, to pin the fallback text. The other
  // fields are the same in each case, so just the caption should vary.
  for (const Case c : {Case{OPTION::BATTLE, "战斗"}, Case{OPTION::LEAVE, "离开"}, Case{OPTION::JOIN_BATTLE, "战斗"},
                       Case{7, "未知"}}) {
    auto* row = add<TeamMeetOption>();
    const Dictionary record{{"sl_type", c.type},
                            {"assert_team_id", "V"},
                            {"assert_team_name", "村民"},
                            {"content_list", Array{"(帮助#{assert_team_name})"}}};
    row->init_data(record);
    EXPECT_EQ(row->get_node_as<Button>("Button")->get_text(), c.button);
    EXPECT_EQ(row->get_node_as<engine::Label>("Content")->get_text(), "(帮助村民)");
    Dictionary reported;
    // Takes the record the row hands over when pressed. It must contain the filled text, since
    // that is what gets spoken, while the dialog data keeps its placeholder and can be used for
    // another team.
    row->option_select.connect([&reported](Dictionary json) { reported = json; });
    row->_on_Button_pressed();
    EXPECT_EQ(reported.get("content_list"), engine::Variant(Array{"(帮助村民)"}));
    EXPECT_EQ(reported.get("sl_type").as_int(), c.type);
    EXPECT_EQ(reported.get("assert_team_id"), engine::Variant("V"));
    EXPECT_EQ(texts_of(record), Array{"(帮助#{assert_team_name})"}) << "the data stays as it was";
  }
}

TEST_F(MeetingTest, TheDialogWithItsOptionsDraws) {
  meet(*add_robbers("R"));
  confirm_until_options();
  layout();
  const render_test::Surface picture = shot();
  save_shot("meeting");
  // One pixel of the picture serves as the reference colour for the three boxes. A box counts as
  // drawn when more than 80% of its area differs from it, which leaves room for borders and gaps.
  const render_test::Rgb shadow = render_test::pixel(*picture.get(), 320, 200);
  for (const char* part : {"DialogBox", "LeftCharacterBox", "DialogOptionListBox"}) {
    const engine::Rect2 rect = dialog_->get_node_as<engine::Control>(part)->get_global_rect();
    EXPECT_GT(count_drawn(*picture.get(), rect, shadow), rect.size.x * rect.size.y * 0.8) << part;
  }
  // The texts are drawn: glyph pixels over their frame's own colour.
  std::vector<const engine::Label*> labels{&content(), &warn()};
  for (TeamMeetOption* row : test_support::meet_options(*dialog_)) labels.push_back(row->get_node_as<engine::Label>("Content"));
  for (const engine::Label* label : labels) {
    const engine::Rect2 rect = label->get_global_rect();
    // The reference is the label's bottom right pixel. The end of a rectangle lies just outside
    // it, so 1 is subtracted: an end at x 100 means pixel 99. This works as long as no glyph
    // reaches that corner.
    const render_test::Rgb frame_colour = render_test::pixel(*picture.get(), static_cast<int>(rect.end().x) - 1,
                                                             static_cast<int>(rect.end().y) - 1);
    EXPECT_GT(count_drawn(*picture.get(), rect, frame_colour), 30) << label->get_text();
  }
  expect_no_placeholder();
}

// ---- The scouted team's box ----

TEST(ArmyDetailTextTest, CountsReadAsTheRangeOfTheirBlock) {
  struct Case {
    int64_t count;
    int64_t block;
    const char* shown;
  };
  // The lower bound is the count rounded down to a multiple of the block, and the upper one is a
  // block higher. So 37 with block 10 gives 30~40, and 40 already belongs to 40~50. A lower bound
  // of zero is shown as 1, which makes 12 with block 50 read 1~50.
  for (const Case c : {Case{12, 50, "1~50"}, Case{50, 50, "50~100"}, Case{37, 10, "30~40"}, Case{40, 10, "40~50"},
                       Case{5, 10, "1~10"}, Case{0, 50, "1~50"}}) {
    EXPECT_EQ(ArmyDetailText::count_range(c.count, c.block), c.shown) << c.count << " / " << c.block;
  }
}

class ArmyDetailTest : public test_support::MenuTest {
 protected:
  static TeamInfoBean team(const Array& units) {
    return TeamInfoBeanUtils::get_team_info_bean(units, Dictionary{{"army_identity", 1}});
  }
  // Appends the soldiers to the list passed in, so calls can be nested to mix kinds. The default
  // argument is built anew at each call, and separate calls therefore don't add to each other's
  // list.
  static Array of(const char* soldier_uid, int count, Array units = Array()) {
    for (int i = 0; i < count; ++i) units.append(soldier(soldier_uid));
    return units;
  }
  static std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    size_t start = 0;
    // Moves start past each line break as it goes. What follows the last break is added after the
    // loop, so a text that ends in a break yields an empty last entry: "a\n" gives "a" and "".
    for (size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start = end + 1) ) {
      result.push_back(text.substr(start, end - start));
    }
    result.push_back(text.substr(start));
    return result;
  }
  static std::string section(const std::string& content, const char* title) {
    const std::vector<std::string> all = lines(content);
    std::string body;
    bool inside = false;
    for (const std::string& line : all) {
      // A line with the long rule is a heading. It switches collecting on if it begins with the
      // title and off otherwise, so the body ends at the next heading or at the end of the text.
      // Each body line gets a break again, even the last one, which has none in the content.
      if (line.find("————") != std::string::npos) {
        inside = line.rfind(title, 0) == 0;
        continue;
      }
      if (inside) body += line + "\n";
    }
    return body;
  }
};

TEST_F(ArmyDetailTest, TheLevelDecidesWhatIsKnown) {
  struct Case {
    LEVEL::Value level;
    Array units;
    bool named;
    const char* count;
    const char* overview;
  };
  const Array infantry = of(kInfantry, 23);
  // 31 infantry and 12 cavalry make 43 units, so the total reads 40~50 and the kinds 30~40 and
  // 10~20. The ranges are made for each number separately and need not add up to the range of the
  // total.
  const Array mixed = of(kCavalry, 12, of(kInfantry, 31));
  const std::vector<Case> cases{
      {LEVEL::SKETCHY_COUNT, of(kInfantry, 12), false, "1~50", "侦查中\n"},
      {LEVEL::SKETCHY_COUNT, of(kInfantry, 50), false, "50~100", "侦查中\n"},
      {LEVEL::SKETCHY_COUNT, Array(), false, "1~50", "侦查中\n"},
      {LEVEL::DETAIL_COUNT, infantry, false, "", "侦查中\n"},
      {LEVEL::AFFILIATION, infantry, true, "20~30", "步兵 20~30\n"},
      {LEVEL::AFFILIATION, mixed, true, "40~50", "骑兵 10~20\n步兵 30~40\n"},
      {LEVEL::AFFILIATION, Array(), true, "1~10", ""},
      {LEVEL::ACCURACY, infantry, true, "23", "近战步兵 23\n"},
  };
  for (const Case& c : cases) {
    const TeamInfoBean bean = team(c.units);
    const ArmyDetailText::Shown shown = ArmyDetailText::fill(bean, 42, c.level);
    const std::string where = std::to_string(c.level) + " " + std::to_string(c.units.size());
    // The name has three outcomes: the placeholder 未知势力 at the lowest level, nothing at
    // DETAIL_COUNT, and the real name from AFFILIATION on. The speed is expected to be exact at
    // every level tested.
    EXPECT_EQ(shown.team_name, c.named ? bean.team_name : (c.level == LEVEL::SKETCHY_COUNT ? "未知势力" : "")) << where;
    EXPECT_EQ(shown.unit_count, c.count) << where;
    EXPECT_EQ(shown.speed, "42") << where;
    EXPECT_EQ(section(shown.content, "军队概况"), c.overview) << where;
    EXPECT_EQ(section(shown.content, "俘虏信息"), "侦查中\n") << where;
    EXPECT_NE(shown.content.back(), '\n') << where;
  }
}

TEST_F(ArmyDetailTest, TheContentHasItsThreeHeadedSections) {
  const ArmyDetailText::Shown shown = ArmyDetailText::fill(team(of(kInfantry, 3)), 0, LEVEL::SKETCHY_COUNT);
  EXPECT_EQ(shown.content, "军队概况 —————————————————\n侦查中\n详细信息 —————————————————\n侦查中\n"
                           "俘虏信息 —————————————————\n侦查中");
}

TEST_F(ArmyDetailTest, TheExactDetailListsThePlayersHeroThenHeroesThenSoldiers) {
  player_hero()["hero_name"] = kPlayerName;
  // The units are put in on purpose in another order than the detail should list them: infantry,
  // companion, the player's hero, then cavalry. A detail that simply followed the list would fail
  // the checks on the first two lines.
  Array units = of(kInfantry, 4);
  units.append(hero_item(test_support::kCompanionUid));
  units.append(hero_item(InitHeroConstants::PLAYER_HERO_ID.data(), true));
  units = of(kCavalry, 2, units);
  const TeamInfoBean bean = team(units);
  const std::vector<std::string> detail = lines(section(ArmyDetailText::fill(bean, 0, LEVEL::ACCURACY).content, "详细信息"));
  const std::string companion_name = hero_record(test_support::kCompanionUid).get("hero_name").as_string();
  ASSERT_EQ(detail.size(), 5u) << "four kinds and the empty end";
  EXPECT_EQ(detail[0], std::string(kPlayerName) + " 1");
  EXPECT_EQ(detail[1], companion_name + " 1");
  // The order of the two soldier kinds is left open, so they are compared as a set. Its size of 2
  // makes sure that they are different lines, and the endings then match the 4 infantry and 2
  // cavalry.
  const std::set<std::string> soldiers{detail[2], detail[3]};
  EXPECT_EQ(soldiers.size(), 2u);
  for (const std::string& line : soldiers) {
    EXPECT_TRUE(line.ends_with(" 4") || line.ends_with(" 2")) << line;
  }
}

TEST_F(ArmyDetailTest, TheBoxStandsOnItsAnchorAndKeepsItsScreenSize) {
  StartUpPreparation::register_scenes();
  auto* box = add<ArmyDetailBox>();
  auto* team_node = layer_->add_child(engine::instance_scene_as<WSTeamUnitArmy>(WSTeamUnitArmy::SCENE_PATH));
  // Gives the node its team data and speed directly, as these are the values the box is expected
  // to show. With 23 soldiers at AFFILIATION the count reads 20~30.
  team_node->team_info_bean = team(of(kInfantry, 23));
  team_node->speed = 37;
  box->show_box(team_node, LEVEL::AFFILIATION, {300, 200});
  EXPECT_TRUE(box->is_visible());
  EXPECT_EQ(box->get_node_as<engine::Label>("Panel/TeamName")->get_text(), team_node->team_info_bean.team_name);
  EXPECT_EQ(box->get_node_as<engine::Label>("Panel/UnitCount")->get_text(), "20~30");
  EXPECT_EQ(box->get_node_as<engine::Label>("Panel/Speed")->get_text(), "37");
  const engine::Label& content = *box->get_node_as<engine::Label>("Panel/ContentArea/Content");
  EXPECT_EQ(content.get_text(), ArmyDetailText::fill(team_node->team_info_bean, 37, LEVEL::AFFILIATION).content);
  const engine::Rect2 panel = box->get_node_as<engine::Control>("Panel")->get_global_rect();
  // The anchor (300, 200) is the middle of the panel's lower edge: the bottom lies at y 200 and
  // the centre at x 300. The panel therefore grows upwards when its text gets longer.
  EXPECT_DOUBLE_EQ(panel.end().y, 200.0);
  EXPECT_DOUBLE_EQ(panel.position.x + panel.size.x / 2, 300.0);
  EXPECT_GE(panel.end().y - content.get_global_rect().end().y, 0.0) << "the lines stay inside";

  const render_test::Surface picture = shot();
  save_shot("army_detail");
  // Taken near the lower left corner, away from the panel, which ends at y 200. More than 90% of
  // the panel has to differ from this colour.
  const render_test::Rgb backdrop = render_test::pixel(*picture.get(), 5, 355);
  EXPECT_GT(count_drawn(*picture.get(), panel, backdrop), panel.size.x * panel.size.y * 0.9);
  for (const char* path : {"Panel/TeamName", "Panel/UnitCount", "Panel/ContentArea"}) {
    const engine::Rect2 rect = box->get_node_as<engine::Control>(path)->get_global_rect();
    const render_test::Rgb face = render_test::pixel(*picture.get(), static_cast<int>(rect.end().x) - 1,
                                                     static_cast<int>(rect.end().y) - 1);
    EXPECT_GT(count_drawn(*picture.get(), rect, face), 20) << path;
  }
  expect_no_placeholder();

  // Scaling comes after the picture and the position checks, because it would change the
  // rectangles they were measured with.
  box->update_scale(2.0);
  EXPECT_EQ(box->get_scale(), engine::Vector2(2.0, 2.0));
  box->hide_box();
  EXPECT_FALSE(box->is_visible());
}

}  // namespace
}  // namespace sandtable
