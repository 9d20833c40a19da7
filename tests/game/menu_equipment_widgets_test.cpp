/*
 * Tests the equipment slot and the detail popup on their own, outside the screens that use them. A
 * record goes into a slot by init_data, which keeps and completes that very dictionary, or by
 * change_equipment, which takes a copy and returns the old item; presses and changes are reported
 * through signals. The popup turns a record into name, colour and type, and init_data2 also takes
 * the goods space, which decides the option buttons on touch. Several tests reuse one widget for a
 * row of cases, so what an earlier case left behind must not show in a later one.
 */
#include <gtest/gtest.h>

#include "engine/render/display.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/equipment/good_constant.h"
#include "game/equipment/weapon_constant.h"
#include "game/menu/equipment_detail_interface.h"
#include "game/menu/equipment_item_module.h"
#include "menu_fixture.h"

namespace sandtable {
namespace {

using test_support::MenuTest;
using test_support::kPointerScheme;
namespace Quality = WeaponConstant::EQUIPMENT_QUALITY_ENUM;
namespace Origin = GoodConstant::GOOD_ORIGIN_ENUM;
namespace Space = GoodConstant::GOODS_SPACE_ENUM;

class EquipmentWidgetTest : public MenuTest {
 protected:
  static bool shown(engine::Node& widget, const char* path) {
    return dynamic_cast<engine::CanvasItem*>(widget.get_node(path))->is_visible();
  }
  static engine::Label* label(engine::Node& popup, const char* name) {
    return dynamic_cast<engine::Label*>(popup.get_node(std::string("EquipmentDetailSpace/Title/") + name));
  }
  // Names come out in the order of this list, so the expected lists in the cases must follow the
  // same order to compare equal.
  std::vector<std::string> visible_options(EquipmentDetailInterface& popup) {
    std::vector<std::string> names;
    for (const char* name : {"TakeButton", "EquipButton", "GiveButton", "TakeDownButtonFE", "GiveButtonFE",
                             "LockButton", "UnLockButton"}) {
      if (shown(popup, (std::string("EquipmentDetailSpace/EquipmentOptionsInterface/") + name).c_str())) {
        names.emplace_back(name);
      }
    }
    return names;
  }
};

TEST_F(EquipmentWidgetTest, SlotMarksQualityAndNewItems) {
  auto* slot = add<EquipmentItemModule>({20, 20});
  struct Case {
    engine::Dictionary record;
    // The quality init_data should have written into the record; nullopt means that the record
    // must still have no such field.
    std::optional<int64_t> written_quality;
    bool marker;
    bool new_tag;
  };
  // Quality and origin are judged apart. A plain sword is COMMON and gets no marker, the treasure
  // gets FINE without being asked and is marked, and the new tag appears for origin OTHER but not
  // for MINE.
  const Case cases[] = {
      {{{"uid", "oh_sword_0001"}}, Quality::COMMON, false, false},
      {{{"uid", "treasure_0001"}}, Quality::FINE, true, false},
      {{{"uid", "oh_sword_0001"}, {"quality", Quality::DEFECTIVE}, {"good_origin", Origin::OTHER}},
       Quality::DEFECTIVE, true, true},
      {{{"uid", "oh_sword_0001"}, {"good_origin", Origin::MINE}}, Quality::COMMON, false, false},
      // An emptied slot drops the new tag of the item it held.
      {{{"uid", "oh_sword_0001"}, {"good_origin", Origin::OTHER}}, Quality::COMMON, false, true},
      {{{"uid", ""}}, std::nullopt, false, false},
      // A uid without a catalogue row: no icon, no quality written.
      {{{"uid", "oh_sword_9999"}}, std::nullopt, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record.get("uid").as_string());
    // The slot shares the dictionary with the case, so the quality it fills in can be read back
    // from c.record below, even though the case itself is const.
    slot->init_data(c.record);
    EXPECT_TRUE(slot->get_equipment_json().same_as(c.record)) << "the slot keeps the record itself";
    if (c.written_quality) {
      EXPECT_EQ(c.record.get("quality"), engine::Variant(*c.written_quality));
    } else {
      EXPECT_FALSE(c.record.has("quality"));
    }
    EXPECT_EQ(shown(*slot, "QualityIcon"), c.marker);
    EXPECT_EQ(shown(*slot, "NewTag"), c.new_tag);
  }
  // This looks at what the last case left, so the uid without a catalogue row has to stay at the
  // end of the list.
  const auto* icon = dynamic_cast<engine::TextureRect*>(slot->get_node("EPic"));
  EXPECT_EQ(icon->get_texture(), nullptr);
}

TEST_F(EquipmentWidgetTest, EmptySlotShowsItsFieldsDefaultIcon) {
  auto* slot = add<EquipmentItemModule>();
  // The field name is set before the data because it picks the icon: with an empty uid, helmet
  // becomes part of the picture's path.
  slot->set_json_param_name("helmet");
  slot->init_data(engine::Dictionary{{"uid", ""}});
  EXPECT_EQ(slot->pic_path, "resource/ui/equipment/equipment_helmet_defalut.png");
  const auto texture = dynamic_cast<engine::TextureRect*>(slot->get_node("EPic"))->get_texture();
  ASSERT_NE(texture, nullptr);
  // A texture that is not null could still be the cache's placeholder, so that is ruled out too.
  EXPECT_FALSE(engine::TextureCache::instance().is_placeholder(*texture));
}

TEST_F(EquipmentWidgetTest, ChangeEquipmentShowsACopyAndReturnsTheOld) {
  auto* slot = add<EquipmentItemModule>();
  const engine::Dictionary old_record{{"uid", "oh_sword_0001"}};
  // init_data writes the quality into old_record itself, which is why the copy returned by
  // change_equipment still equals it further down.
  slot->init_data(old_record);
  const engine::Dictionary new_record{{"uid", "treasure_0001"}};
  engine::Dictionary seen;
  // The listener reads the slot during the signal, so the new record must be in place before the
  // signal goes out.
  slot->change_equipment_sign.connect([&seen](EquipmentItemModule* s) { seen = s->get_equipment_json(); });
  const engine::Dictionary returned = slot->change_equipment(new_record);
  EXPECT_EQ(returned, old_record);
  EXPECT_FALSE(returned.same_as(old_record));
  EXPECT_EQ(seen.get("uid"), engine::Variant("treasure_0001")) << "listeners see the new record";
  EXPECT_FALSE(slot->get_equipment_json().same_as(new_record));
}

TEST_F(EquipmentWidgetTest, PressSelectsAndTheHighlightEndsOnlyItself) {
  auto* slot = add<EquipmentItemModule>({40, 40});
  slot->init_data(engine::Dictionary{{"uid", "oh_sword_0001"}});
  int clicks = 0;
  slot->click_equipment_item_sign.connect([&clicks](EquipmentItemModule*) { ++clicks; });
  tap("EquipmentItemModule/FrameBox");
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(shown(*slot, "SelectEffect"), !kPointerScheme) << "only touch frames a pressed slot";
  // Closing a highlight that was not on must leave the frame of a selected slot alone. On touch
  // the frame therefore stays until cancel_select, although both states use the same SelectEffect
  // node.
  slot->close_maybe_choose_effect();
  EXPECT_EQ(shown(*slot, "SelectEffect"), !kPointerScheme) << "no highlight was on";
  slot->cancel_select();
  EXPECT_FALSE(shown(*slot, "SelectEffect"));

  slot->open_maybe_choose_effect();
  EXPECT_TRUE(shown(*slot, "SelectEffect"));
  slot->close_maybe_choose_effect();
  EXPECT_FALSE(shown(*slot, "SelectEffect"));
  EXPECT_FALSE(slot->is_maybe_choose);

  slot->forbid_equip();
  // try_tap reports whether the press got through, and the count staying at 1 confirms that no
  // signal went out.
  EXPECT_FALSE(try_tap("EquipmentItemModule/FrameBox"));
  EXPECT_EQ(clicks, 1) << "a forbidden slot takes no press";
}

TEST_F(EquipmentWidgetTest, PopupNamesItemsByQuality) {
  auto* popup = add<EquipmentDetailInterface>({10, 10});
  frame();
  struct Case {
    engine::Dictionary record;
    const char* name;
    engine::Color color;
  };
  // A record without a quality reads as common: plain name, light grey. Other qualities put a word
  // in brackets before the name, and the name and quality labels share one colour.
  const Case cases[] = {
      {{{"uid", "oh_sword_0001"}}, "默认武器", engine::Color(0.8f, 0.8f, 0.8f)},
      {{{"uid", "oh_sword_0001"}, {"quality", Quality::DEFECTIVE}}, "(损坏)默认武器", engine::Color(0.4f, 0.4f, 0.4f)},
      {{{"uid", "oh_sword_0001"}, {"quality", Quality::FINE}}, "(良好)默认武器", engine::Color(0.28f, 0.58f, 0.90f)},
  };
  for (const Case& c : cases) {
    popup->init_data(c.record);
    EXPECT_EQ(label(*popup, "Name")->get_text(), c.name);
    EXPECT_EQ(label(*popup, "Name")->get_font_color(), c.color);
    EXPECT_EQ(label(*popup, "Quality")->get_font_color(), c.color);
  }
  // The bracket is what marks a quality in a name, so its absence shows that even a LEGEND
  // treasure gets no such prefix.
  popup->init_data(engine::Dictionary{{"uid", "treasure_0001"}, {"quality", Quality::LEGEND}});
  EXPECT_EQ(label(*popup, "Name")->get_text().find('('), std::string::npos) << "a treasure keeps its plain name";
  EXPECT_EQ(label(*popup, "EquipmentType")->get_text(), "宝物");

  // The signal is connected after the earlier records were shown, so the list holds the one uid
  // sent by the last init_data.
  std::vector<engine::String> uids;
  popup->send_uid_sign.connect([&uids](engine::String uid) { uids.push_back(uid); });
  // debug has to be set before init_data, because the uid is appended while the name is being
  // built.
  popup->debug = true;
  popup->init_data(engine::Dictionary{{"uid", "oh_sword_0001"}});
  EXPECT_EQ(label(*popup, "Name")->get_text(), "默认武器(oh_sword_0001)");
  EXPECT_EQ(uids, std::vector<engine::String>{"oh_sword_0001"});
}

TEST_F(EquipmentWidgetTest, OptionsFollowTheGoodsSpace) {
  if (kPointerScheme) GTEST_SKIP() << "with a pointer items move by drag and drop, the popup has no options";
  auto* popup = add<EquipmentDetailInterface>({10, 10});
  frame();
  const double title_y = popup->title_init_y;
  struct Case {
    engine::Dictionary record;
    int64_t space;
    std::vector<std::string> buttons;
  };
  // Food can be neither worn nor moved from here and gets no buttons. Worn items can be taken off,
  // the other side's can be taken or equipped, and the player's own can be given, equipped and
  // locked; is_lock swaps LockButton for UnLockButton.
  const Case cases[] = {
      {{{"uid", "food_0001"}}, Space::MY_GOODS, {}},
      {{{"uid", "oh_sword_0001"}}, Space::EQUIPMENT, {"TakeDownButtonFE", "GiveButtonFE"}},
      {{{"uid", "oh_sword_0001"}}, Space::OTHER_GOODS, {"TakeButton", "EquipButton"}},
      {{{"uid", "oh_sword_0001"}}, Space::MY_GOODS, {"EquipButton", "GiveButton", "LockButton"}},
      {{{"uid", "oh_sword_0001"}, {"is_lock", true}}, Space::MY_GOODS, {"EquipButton", "GiveButton", "UnLockButton"}},
  };
  auto* title = dynamic_cast<engine::Control*>(popup->get_node("EquipmentDetailSpace/Title"));
  auto* price = dynamic_cast<engine::Control*>(popup->get_node("EquipmentDetailSpace/Title/Price"));
  auto* text = dynamic_cast<engine::Label*>(popup->get_node("EquipmentDetailSpace/Content/Text"));
  for (const Case& c : cases) {
    popup->init_data2(c.record, c.space);
    EXPECT_EQ(visible_options(*popup), c.buttons);
    const double shift = c.buttons.empty() ? 0.0 : EquipmentDetailInterface::OPTIONS_TITLE_SHIFT;
    // The shift is measured from the first position, so it must not add up when the same popup
    // shows one item with options after another.
    EXPECT_EQ(title->get_position().y, title_y + shift);
    // The first attribute line, after the empty lines before it, starts below the price.
    const double leading = c.buttons.empty() ? 0.0 : 4 * text->get_line_height();
    // With options the text begins with four empty lines, so the label's top may lie higher than
    // the price as long as the fifth line does not.
    EXPECT_GE(text->get_global_position().y + leading, price->get_global_rect().end().y) << c.space;
  }

  // The last case is the locked sword: unlocking swaps the button.
  popup->show_menu();
  int unlocks = 0;
  popup->equipment_unlock_sign.connect([&unlocks] { ++unlocks; });
  tap("EquipmentDetailInterface/EquipmentDetailSpace/EquipmentOptionsInterface/UnLockButton");
  EXPECT_EQ(unlocks, 1);
  // The buttons change at once on unlocking, without a new init_data2 call.
  EXPECT_EQ(visible_options(*popup), (std::vector<std::string>{"EquipButton", "GiveButton", "LockButton"}));

  int closes = 0;
  popup->close_page_sign.connect([&closes] { ++closes; });
  tap("EquipmentDetailInterface/EquipmentDetailSpace/CloseButton");
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(popup->is_visible());
}

TEST_F(EquipmentWidgetTest, WithAPointerThePopupShowsNoOptions) {
  if (!kPointerScheme) GTEST_SKIP() << "touch acts through the popup's options";
  auto* popup = add<EquipmentDetailInterface>({10, 10});
  frame();
  const double title_y = popup->title_init_y;
  auto* title = dynamic_cast<engine::Control*>(popup->get_node("EquipmentDetailSpace/Title"));
  // These are the spaces that give buttons on touch. Here the list stays empty and the title keeps
  // its first height, since there are no options to make room for.
  for (const int64_t space : {Space::MY_GOODS, Space::OTHER_GOODS, Space::EQUIPMENT}) {
    popup->init_data2(engine::Dictionary{{"uid", "oh_sword_0001"}}, space);
    EXPECT_TRUE(visible_options(*popup).empty()) << space;
    EXPECT_EQ(title->get_position().y, title_y) << space;
    EXPECT_EQ(label(*popup, "Name")->get_text(), "默认武器") << "the record is still shown";
  }
}

TEST_F(EquipmentWidgetTest, PopupStaysInsideTheScreen) {
  auto* popup = add<EquipmentDetailInterface>();
  frame();
  popup->init_data(engine::Dictionary{{"uid", "oh_sword_0001"}});
  const double text_height = dynamic_cast<engine::Control*>(popup->get_node("EquipmentDetailSpace/Content/Text"))
                                 ->get_size()
                                 .y;
  // With a height of 0 the size check below would say little, so the text must have been laid out
  // first.
  ASSERT_GT(text_height, 0.0);
  // The first argument is the lowest line the popup may reach. Placed at 290 with a bound of 300,
  // it has to move up until its bottom is at 300, that is, to 300 less its own height.
  popup->show_menu(300.0, engine::Vector2(50, 290));
  EXPECT_DOUBLE_EQ(popup->get_global_position().y + popup->get_size().y, 300.0);
  EXPECT_GE(popup->get_size().y, text_height + 8.0) << "the title above the lines counts too";
  popup->show_menu(0.0, engine::Vector2(50, 290));
  EXPECT_EQ(popup->get_global_position(), engine::Vector2(50, 290)) << "no bound: stays where placed";
  // Placed beside a slot at the right edge, it moves left until its right side meets the screen's.
  const double screen_width = engine::Display::get_design_size().x;
  // Starting 20 short of the right edge, the popup is pushed left to the screen's width less its
  // own. The height bound is 0, so y stays at 40.
  popup->show_menu(0.0, engine::Vector2(screen_width - 20.0, 40));
  EXPECT_DOUBLE_EQ(popup->get_global_position().x + popup->get_size().x, screen_width);
  EXPECT_EQ(popup->get_global_position().y, 40);
}

}  // namespace
}  // namespace sandtable
