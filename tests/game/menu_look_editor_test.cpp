/*
 * Works the character editor the way a player would, by pressing style, colour, gender and horse
 * controls, and then reads the outcome from the editor's character record. SetUp opens the editor
 * once, and each press first lets a frame pass and lays the controls out, so that the tap lands on
 * the current boxes. Boxes are looked up anew for every press because a choice may refill the
 * lists.
 */
#include <gtest/gtest.h>

#include "game/menu/character_part_options.h"
#include "game/menu/create_character_interface.h"
#include "game/state/unit_constant.h"
#include "game/unit/init_hero_constants.h"
#include "menu_fixture.h"

namespace sandtable {
namespace {

using test_support::MenuTest;
namespace Part = UnitConstant::PART_ENUM;

class LookEditorTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    editor_ = add<CreateCharacterInterface02>();
    frame();
    editor_->init_data();
    layout();
  }

  // Lists are refilled after presses: the freed boxes go and the grid is laid out again.
  void press(const engine::Node& node) {
    frame();
    layout();
    // The tap helper takes a path below the layer, so the layer's own path and the slash after it
    // are cut off. The node must therefore lie under layer_.
    tap(node.get_path().substr(layer_->get_path().size() + 1));
  }
  // Throws when the uid is missing, because a gtest ASSERT can't be used in a function that
  // returns a value. The reference is meant for immediate use, as the next refill may free the
  // box.
  SoldierPartChooseBox& style(const char* uid) const {
    for (SoldierPartChooseBox* box : editor_->get_detail_options()->get_boxes()) {
      if (box->uid == uid) return *box;
    }
    throw std::runtime_error(std::string("no box of ") + uid);
  }
  SoldierPartChooseBox& colour(size_t index) const { return *editor_->get_detail_options2()->get_boxes().at(index); }
  engine::Dictionary part(const char* field) const { return editor_->init_character_json.get(field).as_dictionary(); }

  CreateCharacterInterface02* editor_ = nullptr;
};

TEST_F(LookEditorTest, ColoursCarryOverOnlyToStylesThatOfferThem) {
  press(style("hair_0002"));
  // The colour is copied before the press, since the box it comes from may be gone once the lists
  // are refilled.
  const engine::Color third = colour(2).color;
  press(colour(2));
  EXPECT_EQ(part("hair").get("color").as_color(), third);
  press(style("hair_0003"));
  EXPECT_EQ(part("hair").get("color").as_color(), third) << "offered by the new style too";

  press(style("hair_0006"));
  ASSERT_EQ(editor_->get_detail_options2()->get_boxes().size(), 1u) << "no listed colours: one white box";
  EXPECT_EQ(part("hair").get("color").as_color(), engine::Color(1, 1, 1, 1));
}

TEST_F(LookEditorTest, ThePreviewHorseIsWrittenAndTakenAway) {
  CharacterShow& show = *editor_->get_character_show();
  press(*show.get_node("ChooseCavalry"));
  EXPECT_EQ(part("horse").get("uid").as_string(), "horse_0001");
  press(*show.get_node("ChooseInfantry"));
  EXPECT_EQ(part("horse").get("uid").as_string(), "");
}

TEST_F(LookEditorTest, TheSkinListHoldsOneBoxPerBodyRowWithoutHair) {
  press(*editor_->get_options()->get_part_button(Part::BODY));
  const auto& boxes = editor_->get_detail_options()->get_boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_FALSE(boxes[0]->get_node_as<engine::CanvasItem>("HairPic")->is_visible());
}

TEST_F(LookEditorTest, EveryOpeningStartsFromTheStartingRecord) {
  // Changes hair, colour, gender and horse first, so that anything left over from the earlier
  // session would show after the second init_data.
  press(style("hair_0002"));
  press(colour(3));
  press(*editor_->get_options()->get_node("Female"));
  press(*editor_->get_character_show()->get_node("ChooseCavalry"));
  const engine::Dictionary fresh = InitHeroConstants::INIT_CHARACTER_JSON();
  editor_->init_data();
  frame();
  EXPECT_EQ(part("hair").get("uid"), fresh.get("hair").as_dictionary().get("uid"));
  EXPECT_TRUE(part("hair").get("color").is_color()) << "the first colour of the style, chosen again";
  EXPECT_EQ(part("hair").get("color").as_color(), colour(0).color);
  EXPECT_EQ(part("horse").get("uid").as_string(), "");
  EXPECT_EQ(editor_->get_options()->gender_type, UnitConstant::GENDER_ENUM::MALE);
  press(*editor_->get_node("NextButton"));
  EXPECT_EQ(player().new_player_data.get("gender").as_int(), UnitConstant::GENDER_ENUM::MALE);
  // The player data must be the editor's own record and not an equal copy, which is what same_as
  // tells apart.
  EXPECT_TRUE(player().new_player_data.same_as(editor_->init_character_json));
}

}  // namespace
}  // namespace sandtable
