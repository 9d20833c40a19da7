/*
 * Checks the hero page and its attribute panel by feeding them unit records and reading back label
 * texts, visibility, bar values and, in the last test, drawn pixels. Edited hero records are deep
 * copies of the player's hero; values_of turns a record into the values that init_data_by_values
 * gives to the page and init_data to the panel, and both take null for nobody. The page passes the
 * equipment on to its slots, which share one detail popup. One test covers pressing a slot by
 * touch and another pointing at it, and a run skips whichever does not fit its input scheme.
 */
#include <gtest/gtest.h>

#include "engine/ui/label.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/texture_progress.h"
#include "game/menu/character_attribute_interface.h"
#include "game/menu/character_menu.h"
#include "game/menu/equipment_detail_interface.h"
#include "game/menu/equipment_item_module.h"
#include "menu_fixture.h"

namespace sandtable {
namespace {

using test_support::MenuTest;

class CharacterPageTest : public MenuTest {
 protected:
  // A row keeps its value in a child named Content, so callers pass the row's path alone. The node
  // is used at once, so the path must exist.
  static engine::String line(CharacterAttributeInterface& panel, const std::string& path) {
    return panel.get_node_as<engine::Label>(path + "/Content")->get_text();
  }
  static bool shown(engine::Node& node, const std::string& path) {
    return node.get_node_as<engine::CanvasItem>(path)->is_visible();
  }
  static double bar_value(CharacterMenu& menu) {
    return menu.get_node_as<engine::TextureProgress>("ExpBarInterface/ExpBar")->get_value();
  }
  // The player's hero in known gear, the treasure slot empty.
  static engine::Dictionary equipped_hero() {
    engine::Dictionary record = player_hero().duplicate(true);
    record["weapon1"] = engine::Dictionary{{"uid", "oh_axe_0002"}};
    record["armour"] = engine::Dictionary{{"uid", "armour_0004"}};
    record["shoes"] = engine::Dictionary{{"uid", "shoes_0004"}};
    // An empty uid stands for an empty slot; the popup tests rely on the treasure slot having
    // nothing to show.
    record["treasure"] = engine::Dictionary{{"uid", ""}};
    return record;
  }
  // Both fields are set because the bar depends on the pair: half a bar is 500 experience at level
  // 1 but 1000 at level 3.
  static engine::Dictionary hero_with_experience(int64_t level, int64_t experience) {
    engine::Dictionary record = player_hero().duplicate(true);
    record["other_level"] = level;
    record["other_base_exps"] = experience;
    return record;
  }
};

TEST_F(CharacterPageTest, AttributePanelPercentagesAndGroups) {
  auto* panel = add<CharacterAttributeInterface>();
  const auto values = values_of(player_hero());
  struct Case {
    double hp;
    int64_t hp_max;
    int64_t percent;
    int64_t count;
    const char* shown_percent;
    bool hp_line;
  };
  // The percentage is cut, not rounded: 449 of 900 is 49.9 and reads 49%. With -1 the panel works
  // it out itself, while 37 is shown as given although hp and hp_max still say 49. A maximum of 0
  // gives 0% instead of a division by zero. The third case changes percent and count together, so
  // it does not tell which of the two hides the HP line.
  for (const Case& c : {Case{450, 900, -1, 1, "50%", true}, Case{449, 900, -1, 1, "49%", true},
                        Case{449, 900, 37, 12, "37%", false}, Case{10, 0, -1, 1, "0%", true}}) {
    values->hp = c.hp;
    values->hp_max = c.hp_max;
    panel->init_data(values.get(), c.percent, c.count);
    EXPECT_EQ(line(*panel, "BattleAttribute/List/HPPercent"), c.shown_percent);
    EXPECT_EQ(shown(*panel, "BattleAttribute/List/HP"), c.hp_line);
  }
  // The last case left hp_max at 0, so this text depends on the order of the cases.
  EXPECT_EQ(line(*panel, "BattleAttribute/List/HPMax"), "0");
  EXPECT_EQ(line(*panel, "BasicAttribute/List/BaseStrength"), std::to_string(values->base_strength));
  EXPECT_EQ(line(*panel, "WeaponProficiency/List/PractiseOhAxe"), std::to_string(values->practise_oh_axe));
}

TEST_F(CharacterPageTest, AttributePanelFullHealthAndEmpty) {
  auto* panel = add<CharacterAttributeInterface>();
  engine::Dictionary record = player_hero().duplicate(true);
  // A recorded hp of -1 comes out as full health: the panel shows 100% and the maximum as the
  // current value.
  record["hp"] = -1;
  const auto values = values_of(record);
  panel->init_data(values.get());
  EXPECT_EQ(line(*panel, "BattleAttribute/List/HPPercent"), "100%");
  EXPECT_EQ(line(*panel, "BattleAttribute/List/HP"), std::to_string(values->hp_max));

  // Null comes between two filled calls, so the lists must hide and also come back.
  panel->init_data(nullptr);
  for (const char* box : CharacterAttributeInterface::BOXES) EXPECT_FALSE(shown(*panel, std::string(box) + "/List"));
  panel->init_data(values.get());
  for (const char* box : CharacterAttributeInterface::BOXES) EXPECT_TRUE(shown(*panel, std::string(box) + "/List"));
}

TEST_F(CharacterPageTest, ExperienceBarIsAPercentOfTheNextLevel) {
  auto* menu = add<CharacterMenu>();
  struct Case {
    int64_t level;
    int64_t experience;
    double value;
  };
  // The cases fit a need of 1000, 1500 and 2000 experience at levels 1, 2 and 3. Thus 500 of 1000
  // and 1000 of 2000 both give 50, and 1499 of 1500 is 99.9, cut to 99, so the bar is not full
  // before the level is reached.
  for (const Case& c : {Case{1, 500, 50}, Case{3, 1000, 50}, Case{2, 1499, 99}}) {
    menu->init_data_by_values(values_of(hero_with_experience(c.level, c.experience)).get());
    EXPECT_EQ(bar_value(*menu), c.value);
    EXPECT_EQ(menu->get_node_as<engine::Label>("ExpBarInterface/LevelValue")->get_text(),
              "Lv" + std::to_string(c.level));
    EXPECT_TRUE(shown(*menu, "ExpBarInterface"));
  }
  // The soldier comes after heroes on the same page, so the bar they turned on has to be turned
  // off again.
  menu->init_data_by_values(values_of(soldier("soldier_0001")).get());
  EXPECT_FALSE(shown(*menu, "ExpBarInterface")) << "a soldier has no experience bar";
  EXPECT_TRUE(shown(*menu, "Name"));
  EXPECT_FALSE(shown(*menu, "NoHeroText"));

  menu->init_data_by_values(nullptr);
  EXPECT_TRUE(shown(*menu, "NoHeroText"));
  EXPECT_FALSE(shown(*menu, "Name"));
  EXPECT_EQ(menu->get_slot("weapon1")->get_equipment_json().get("uid"), engine::Variant(""));
}

TEST_F(CharacterPageTest, AHiddenBarStaysHiddenForHeroes) {
  auto menu = std::make_unique<CharacterMenu>();
  // The bar is hidden before the menu joins the layer and before data arrives. That setting must
  // win over hero data, which shows the bar in the test above.
  menu->get_node_as<engine::CanvasItem>("ExpBarInterface")->set_visible(false);
  CharacterMenu* placed = layer_->add_child(std::move(menu));
  placed->init_data_by_values(values_of(player_hero()).get());
  EXPECT_FALSE(placed->is_show_exp_bar);
  EXPECT_FALSE(shown(*placed, "ExpBarInterface"));
}

TEST_F(CharacterPageTest, SlotsShowCopiesAndCanKeepTheirItems) {
  auto* menu = add<CharacterMenu>();
  const engine::Dictionary hero = equipped_hero();
  menu->init_data_by_values(values_of(hero).get());
  EquipmentItemModule* weapon = menu->get_slot("weapon1");
  EXPECT_EQ(weapon->get_equipment_json().get("uid"), engine::Variant("oh_axe_0002"));
  // The uid is equal but the dictionary is another one. With a shared record, a change made in the
  // slot would write through to the hero.
  EXPECT_FALSE(weapon->get_equipment_json().same_as(hero.get("weapon1").as_dictionary()));

  // The false argument leaves the slots alone while the name still follows the new unit.
  menu->init_data_by_values(values_of(soldier("soldier_0001")).get(), false);
  EXPECT_EQ(weapon->get_equipment_json().get("uid"), engine::Variant("oh_axe_0002")) << "kept";
  EXPECT_NE(menu->get_node_as<engine::Label>("Name")->get_text(), hero.get("hero_name").as_string());
}

TEST_F(CharacterPageTest, PressingASlotOpensItsDetailOnlyWhenAsked) {
  if (test_support::kPointerScheme) GTEST_SKIP() << "with a pointer a press opens nothing; pointing does";
  auto* menu = add<CharacterMenu>({20, 20});
  menu->init_data_by_values(values_of(equipped_hero()).get());
  EquipmentDetailInterface* detail = menu->get_detail();
  tap("CharacterMenu/EquipmentArmour/FrameBox");
  EXPECT_TRUE(shown(*menu, "EquipmentArmour/SelectEffect"));
  EXPECT_FALSE(detail->is_visible()) << "the page did not ask for details";

  menu->is_show_equipment_detail = true;
  tap("CharacterMenu/EquipmentShoes/FrameBox");
  EXPECT_TRUE(detail->is_visible());
  // On touch the popup's place is mixed from two slots: x from weapon1, y from the slot that was
  // pressed.
  const engine::Vector2 column = menu->get_slot("weapon1")->get_detail_show_position();
  EXPECT_EQ(detail->get_global_position(),
            engine::Vector2(column.x, menu->get_slot("shoes")->get_detail_show_position().y));
  tap("CharacterMenu/EquipmentItemWeapon1/FrameBox");
  EXPECT_FALSE(shown(*menu, "EquipmentShoes/SelectEffect")) << "one slot at most is selected";
  EXPECT_EQ(menu->select_node, menu->get_slot("weapon1"));

  tap("CharacterMenu/EquipmentTreasure/FrameBox");
  EXPECT_FALSE(detail->is_visible()) << "an empty slot hides the popup";
  // The empty slot hid the popup, so it is opened again to give CloseButton something to close.
  tap("CharacterMenu/EquipmentArmour/FrameBox");
  EXPECT_TRUE(detail->is_visible());
  tap("CharacterMenu/DetailLayer/EquipmentDetailInterface/EquipmentDetailSpace/CloseButton");
  EXPECT_FALSE(detail->is_visible());
  EXPECT_FALSE(shown(*menu, "EquipmentArmour/SelectEffect")) << "closing drops the frame";
}

TEST_F(CharacterPageTest, PointingAtASlotShowsItsDetailWhilePressingOpensNothing) {
  if (!test_support::kPointerScheme) GTEST_SKIP() << "touch has no pointer to rest on a slot";
  auto* menu = add<CharacterMenu>({20, 20});
  menu->is_show_equipment_detail = true;
  menu->init_data_by_values(values_of(equipped_hero()).get());
  EquipmentDetailInterface* detail = menu->get_detail();
  tap("CharacterMenu/EquipmentArmour/FrameBox");
  // Resting on a slot opens the popup by itself, so the pointer has to leave before the checks can
  // tell what the press did.
  point_to({630, 350});
  EXPECT_FALSE(detail->is_visible()) << "a press opens nothing";
  EXPECT_FALSE(shown(*menu, "EquipmentArmour/SelectEffect"));
  EXPECT_EQ(menu->select_node, nullptr);

  point_at(*menu->get_node_as<engine::Control>("EquipmentShoes/FrameBox"));
  ASSERT_TRUE(detail->is_visible());
  EXPECT_EQ(detail->get_global_position(), menu->get_slot("shoes")->get_detail_show_position());
  point_at(*menu->get_node_as<engine::Control>("EquipmentTreasure/FrameBox"));
  EXPECT_FALSE(detail->is_visible()) << "an empty slot hides the popup";
  point_at(*menu->get_node_as<engine::Control>("EquipmentArmour/FrameBox"));
  EXPECT_TRUE(detail->is_visible());
  point_to({630, 350});
  EXPECT_FALSE(detail->is_visible()) << "leaving the slot hides it";
}

TEST_F(CharacterPageTest, TheCharacterScreensDraw) {
  auto* menu = add<CharacterMenu>({16, 40});
  menu->is_show_equipment_detail = true;
  engine::Dictionary hero = equipped_hero();
  hero["hero_name"] = "林远";
  hero["horse"] = engine::Dictionary{{"uid", "horse_0001"}};
  hero["helmet"] = engine::Dictionary{{"uid", "helmet_0014"}};
  hero["treasure"] = engine::Dictionary{{"uid", "treasure_0001"}};
  const auto values = values_of(hero);
  menu->init_data_by_values(values.get());
  auto* scroll = add<engine::ScrollContainer>({300, 16});
  scroll->set_size({320, 328});
  auto* panel = scroll->create_child<CharacterAttributeInterface>();
  panel->init_data(values.get());
  tap("CharacterMenu/EquipmentItemWeapon1/FrameBox");
  for (int i = 0; i < 20; ++i) frame();
  save_shot("character");
  // Pixel 2, 2 lies outside the page, which starts at 16, 40, so it shows the backdrop. The area
  // counted is 90 by 150, or 13500 pixels, of which more than 2000 must differ from it.
  const render_test::Surface picture = shot();
  // The figure stands in the middle of the page: many of its pixels differ from the corner's.
  EXPECT_GT(count_drawn(*picture, {90, 80, 90, 150}, render_test::pixel(*picture, 2, 2)), 2000);
  expect_no_placeholder();
}

}  // namespace
}  // namespace sandtable
