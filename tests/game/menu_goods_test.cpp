/*
 * Drives the goods rows and the two goods panels through gtest cases that build stacks by hand,
 * feed them in with init_data and then press buttons or call the panel methods. A stack is a
 * dictionary that wraps an item record and a count, and a panel works on the very list it is
 * given. So the tests hold on to that list and read the panel's edits back from it, next to what
 * the rows show. Rows are fetched again after an edit, because a change to the list can change
 * which row stands for which stack.
 */
#include <gtest/gtest.h>

#include "engine/ui/label.h"
#include "game/equipment/good_constant.h"
#include "game/equipment/weapon_constant.h"
#include "game/equipment/weapon_utils.h"
#include "game/menu/equipment_item_module.h"
#include "game/menu/good_interface.h"
#include "game/menu/goods_panels.h"
#include "game/state/menu_constants.h"
#include "menu_fixture.h"

namespace sandtable {
namespace {

using test_support::MenuTest;
namespace Quality = WeaponConstant::EQUIPMENT_QUALITY_ENUM;
namespace Origin = GoodConstant::GOOD_ORIGIN_ENUM;

// Builds the smallest item record these tests need. Left at the defaults it is a common item
// marked as the player's own, so a test spells out quality or origin just where the result depends
// on it.
engine::Dictionary item(const char* uid, int64_t quality = Quality::COMMON, int64_t origin = Origin::MINE) {
  return engine::Dictionary{{"uid", uid}, {"quality", quality}, {"good_origin", origin}};
}

// Wraps a record in a new dictionary. Two calls with the same record therefore give two stacks,
// which lets a test tell the stack's own fields apart from those of another row.
engine::Dictionary stack(engine::Dictionary record, int64_t count) {
  return engine::Dictionary{{"weapon_dic", record}, {"count", count}};
}

class GoodsTest : public MenuTest {
 protected:
  static bool shown(engine::Node& node, const char* path) {
    return node.get_node_as<engine::CanvasItem>(path)->is_visible();
  }
  static std::string text(engine::Node& node, const char* path) {
    return node.get_node_as<engine::Label>(path)->get_text();
  }
  // Reads the count from the list itself and not from a row, so it shows whether the panel changed
  // the data. The index must exist, which is why callers first check or know the size.
  static int64_t count_at(const engine::Array& list, int64_t index) {
    return list[index].as_dictionary().get("count").as_int();
  }
};

TEST_F(GoodsTest, RowsNameMarkAndTagTheirStacks) {
  auto* mine = add<GoodInterface>();
  auto* theirs = add<GoodRightInterface>({0, 50});
  struct Case {
    engine::Dictionary record;
    engine::String name;
    bool marker;
    // Expected state of NewTag on the left row. The right row is expected to show the opposite, so
    // one flag covers both sides: a record of OTHER origin gives true here and a hidden tag over
    // there.
    bool new_on_mine;
  };
  const engine::String treasure_name = WeaponUtils::get_weapon_json_by_uid("treasure_0001").get("zh_name").as_string();
  const Case cases[] = {
      {item("oh_sword_0001"), "默认武器", false, false},
      {item("oh_sword_0001", Quality::FINE, Origin::OTHER), "(良好)默认武器", true, true},
      // A treasure keeps its plain name at any quality.
      {item("treasure_0001", Quality::LEGEND), treasure_name, true, false},
  };
  for (const Case& c : cases) {
    // The stack is kept in a variable because the row is expected to hold this same dictionary and
    // to write icon_path into it. The right row gets a separate stack, so it can't be the one that
    // supplied the icon_path checked below.
    const engine::Dictionary shown_stack = stack(c.record, 3);
    mine->init_data(shown_stack);
    theirs->init_data(stack(c.record, 3));
    EXPECT_EQ(text(*mine, "Name"), c.name);
    EXPECT_EQ(shown(*mine, "QualityIcon"), c.marker);
    EXPECT_EQ(shown(*mine, "NewTag"), c.new_on_mine);
    EXPECT_EQ(shown(*theirs, "NewTag"), !c.new_on_mine) << "the other side marks what was mine";
    EXPECT_EQ(text(*mine, "Count"), "x3");
    EXPECT_TRUE(mine->json.same_as(shown_stack)) << "the row keeps the panel's stack";
    EXPECT_FALSE(shown_stack.get("icon_path").as_string().empty());
  }
  mine->init_data(stack(item("oh_sword_0001", Quality::FINE), 1));
  EXPECT_EQ(mine->get_node_as<engine::CanvasItem>("QualityIcon")->get_self_modulate(),
            engine::Color(0.28f, 0.58f, 0.90f));
  EXPECT_EQ(mine->get_goods_space_enum(), GoodConstant::GOODS_SPACE_ENUM::MY_GOODS);
  EXPECT_EQ(theirs->get_goods_space_enum(), GoodConstant::GOODS_SPACE_ENUM::OTHER_GOODS);
}

TEST_F(GoodsTest, ARowReportsOnlyOnceFilledAndLockedRowsCannotMove) {
  auto* row = add<GoodInterface>({10, 10});
  int entries = 0;
  row->enter_equipment_area_sign.connect([&entries](engine::Dictionary, engine::Vector2) { ++entries; });
  // Hovering is tried three times: before init_data, after a stack without an item, and after a
  // real one. Just the third may raise the counter, so entries goes 0, 0, 1.
  row->_on_CheckShowDetailArea_mouse_entered();
  row->init_data(stack(engine::Dictionary{{"uid", ""}}, 1));
  row->_on_CheckShowDetailArea_mouse_entered();
  EXPECT_EQ(entries, 0) << "an empty stack leaves the row unfilled";
  row->init_data(stack(item("oh_sword_0001"), 2));
  row->_on_CheckShowDetailArea_mouse_entered();
  EXPECT_EQ(entries, 1);

  std::vector<int64_t> moved;
  row->to_shop_sign.connect([&moved](GoodInterface*, int64_t count) { moved.push_back(count); });
  // The stack holds 2, yet one press of the button reports a count of 1. After lock_effect the
  // same button can no longer be pressed, and moved is not consulted again.
  tap("GoodInterface/TransferButton");
  EXPECT_EQ(moved, std::vector<int64_t>{1});
  row->lock_effect();
  EXPECT_FALSE(try_tap("GoodInterface/TransferButton"));
  EXPECT_TRUE(shown(*row, "LockIcon"));
}

TEST_F(GoodsTest, PanelsMergeByItemAndMark) {
  auto* panel = add<MyGoodsInterface>();
  // The handle is const, but the panel still changes the list behind it. All the size and count
  // checks below depend on that sharing, which the same_as check confirms first.
  const engine::Array list{stack(item("oh_sword_0001"), 2)};
  panel->init_data(list);
  EXPECT_TRUE(panel->data_list.same_as(list));

  // Bought: the same sword with another mark is a second stack until confirm.
  auto* shop_row = add<GoodRightInterface>({300, 0});
  shop_row->init_data(stack(item("oh_sword_0001", Quality::COMMON, Origin::OTHER), 5));
  // Starting from one stack of 2 marked MINE, buying 1 marked OTHER opens a second stack. Buying 2
  // more from the same row joins that one, so its count becomes 1 + 2 = 3 while the first stack
  // stays at 2.
  panel->buy(*shop_row, 1, GoodConstant::SELECT_NODE_TYPE_ENUM::GOOD_INTERFACE);
  ASSERT_EQ(list.size(), 2);
  EXPECT_FALSE(list[1].as_dictionary().get("weapon_dic").as_dictionary().same_as(shop_row->get_equipment_json()))
      << "the new stack owns its record";
  panel->buy(*shop_row, 2, GoodConstant::SELECT_NODE_TYPE_ENUM::GOOD_INTERFACE);
  EXPECT_EQ(count_at(list, 1), 3);

  // Taken off a hero: a record with extra fields merges, the first stack's fields stay.
  auto* slot = add<EquipmentItemModule>({300, 100});
  engine::Dictionary worn = item("oh_sword_0001");
  worn["color"] = engine::Color(1, 0, 0);
  slot->init_data(worn);
  // The worn sword has the uid, quality and origin of the first stack, so the extra colour must
  // not keep them apart. The list stays at two entries, the first count goes from 2 to 3, and the
  // colour is dropped with the incoming record.
  panel->buy(*slot, 1, GoodConstant::SELECT_NODE_TYPE_ENUM::EQUIPMENT_ITEM_MODULE);
  EXPECT_EQ(list.size(), 2);
  EXPECT_EQ(count_at(list, 0), 3);
  EXPECT_FALSE(list[0].as_dictionary().get("weapon_dic").as_dictionary().has("color"));

  panel->add_by_uid(engine::Dictionary{{"uid", ""}});
  EXPECT_EQ(list.size(), 2) << "nothing to add";
  // No stack matches the treasure, so it is appended as the third entry. Its record was built
  // without is_lock, and the panel is expected to have filled that in as false.
  panel->add_by_uid(item("treasure_0001", Quality::FINE));
  EXPECT_EQ(list[2].as_dictionary().get("weapon_dic").as_dictionary().get("is_lock"), engine::Variant(false));
  EXPECT_EQ(panel->get_rows().size(), 3u);
}

TEST_F(GoodsTest, BothPanelsRemoveAStackHoldingNoMoreThanTheCount) {
  auto* mine = add<MyGoodsInterface>();
  auto* theirs = add<OtherGoodsInterface>({240, 0});
  // Both panels run the same steps through their base class. The element type is written out
  // because the two pointers have different types and could not be deduced as one list.
  for (GoodsPanelBase* panel : std::initializer_list<GoodsPanelBase*>{mine, theirs}) {
    const engine::Array list{stack(item("oh_sword_0001"), 3), stack(item("treasure_0001", Quality::FINE), 1)};
    panel->init_data(list);
    panel->reduce(*panel->get_rows()[0]);
    EXPECT_EQ(count_at(list, 0), 2);
    // The first stack goes from 3 to 2 with reduce, and asking for 5 then removes it instead of
    // leaving a negative count. The treasure moves up to row 0, where reducing its single item
    // empties the list and the rows.
    panel->sell(*panel->get_rows()[0], 5);
    EXPECT_EQ(list.size(), 1) << "more than it holds takes the whole stack";
    ASSERT_EQ(panel->get_rows().size(), 1u);
    panel->reduce(*panel->get_rows()[0]);
    EXPECT_TRUE(list.is_empty());
    EXPECT_TRUE(panel->get_rows().empty());
  }
}

TEST_F(GoodsTest, ARefilledPanelShowsTheNewListInGridOrder) {
  auto* panel = add<MyGoodsInterface>();
  // Going from three stacks to one and then adding another leaves rows that were used, hidden and
  // used again. The refill with five stacks shows whether such reused rows end up in list order
  // and lose their earlier content.
  panel->init_data(engine::Array{stack(item("oh_sword_0001"), 1), stack(item("oh_sword_0002"), 2),
                                 stack(item("oh_sword_0003"), 3)});
  panel->init_data(engine::Array{stack(item("oh_sword_0001"), 1)});
  // Fills one of the two rows the short list left hidden.
  panel->add_by_uid(item("oh_sword_0004"), 4);
  frame();
  const engine::Array refill{stack(item("oh_axe_0001"), 5), stack(item("oh_axe_0002"), 6),
                             stack(item("oh_axe_0003"), 7), stack(engine::Dictionary{{"uid", ""}}, 8),
                             stack(item("oh_axe_0004"), 9)};
  panel->init_data(refill);
  frame();
  std::vector<GoodRowBase*> visible;
  const std::vector<engine::Node*> grid = panel->get_node("ScrollContainer/GoodList")->get_children();
  for (engine::Node* child : grid) {
    // Walks the grid's children in their own order, passing over hidden rows and nodes of other
    // types. Comparing the result with get_rows catches a row that is in the panel's list but at
    // the wrong place in the grid.
    auto* row = dynamic_cast<GoodRowBase*>(child);
    if (row && row->is_visible()) visible.push_back(row);
  }
  ASSERT_EQ(visible, panel->get_rows()) << "the grid shows the rows in the list's order";
  EXPECT_EQ(grid.size(), 5u) << "no more rows than ever shown at once";
  const std::vector<std::string> counts{"x5", "x6", "x7", "", "x9"};
  for (size_t i = 0; i < counts.size(); ++i) EXPECT_EQ(text(*visible[i], "Count"), counts[i]) << i;
  EXPECT_FALSE(visible[3]->is_init_finish) << "a stack without an item shows nothing of the last list";
}

TEST_F(GoodsTest, TransferAllSkipsLockedStacks) {
  auto* panel = add<MyGoodsInterface>();
  std::vector<int64_t> moved;
  panel->to_shop_sign.connect([&moved](GoodInterface*, int64_t count) { moved.push_back(count); });
  panel->init_data(engine::Array{});
  tap("MyGoodsInterface/TransferAllButton");
  EXPECT_TRUE(moved.empty()) << "an empty panel moves nothing";

  const engine::Array list{stack(item("oh_sword_0001"), 3), stack(item("treasure_0001", Quality::FINE), 1),
                           stack(item("oh_axe_0002"), 2)};
  // The middle stack is locked, so transferring everything reports the whole counts of its
  // neighbours, 3 and then 2, in list order. The lock is also written into the item record, where
  // it can be read without the row.
  panel->init_data(list);
  panel->lock_equipment(*static_cast<GoodInterface*>(panel->get_rows()[1]));
  EXPECT_EQ(list[1].as_dictionary().get("weapon_dic").as_dictionary().get("is_lock"), engine::Variant(true));
  tap("MyGoodsInterface/TransferAllButton");
  EXPECT_EQ(moved, (std::vector<int64_t>{3, 2}));
  panel->unlock_equipment(*static_cast<GoodInterface*>(panel->get_rows()[1]));
  EXPECT_FALSE(static_cast<GoodInterface*>(panel->get_rows()[1])->is_lock);
}

TEST_F(GoodsTest, SwappingFollowsTheListAndTheOtherPanelTitles) {
  auto* panel = add<MyGoodsInterface>();
  const engine::Array list{stack(item("oh_sword_0001"), 3), stack(item("oh_axe_0002"), 2)};
  panel->init_data(list);
  // The counts start as 3 and 2. After the exchange both the list and the first row must say 2,
  // since swapping just one of them would leave the row acting on another stack.
  panel->exchange_node(*panel->get_rows()[0], *panel->get_rows()[1]);
  EXPECT_EQ(list[0].as_dictionary().get("count"), engine::Variant(2));
  EXPECT_EQ(panel->get_rows()[0]->get_count(), 2);

  auto* other = add<OtherGoodsInterface>({240, 0});
  other->set_title("武器店");
  // MY_GOODS replaces the text of the sell area, and TROPHY must then leave that text alone. The
  // order matters: the second check proves nothing unless the first call has already changed the
  // label.
  other->set_menu_type(MenuConstants::GOODS_EXCHANGE_MENU_TYPE_ENUM::MY_GOODS);
  EXPECT_EQ(text(*other, "SellArea/Label"), "移动到此处丢弃");
  other->set_menu_type(MenuConstants::GOODS_EXCHANGE_MENU_TYPE_ENUM::TROPHY);
  EXPECT_EQ(text(*other, "SellArea/Label"), "移动到此处丢弃") << "other types leave it";
  other->forbid_area_show();
  EXPECT_FALSE(try_tap("OtherGoodsInterface/TransferAllButton")) << "the overlay stops presses";
}

TEST_F(GoodsTest, TheGoodsPanelsDraw) {
  auto* mine = add<MyGoodsInterface>({24, 30});
  auto* other = add<OtherGoodsInterface>({392, 30});
  other->set_title("武器店");
  mine->init_data(engine::Array{stack(item("oh_sword_0001", Quality::FINE, Origin::OTHER), 1),
                                stack(item("armour_0004"), 2), stack(item("treasure_0001"), 1)});
  other->init_data(engine::Array{stack(item("oh_axe_0002", Quality::COMMON, Origin::OTHER), 4),
                                 stack(item("helmet_0014", Quality::EXCELLENT, Origin::OTHER), 1)});
  mine->lock_equipment(*static_cast<GoodInterface*>(mine->get_rows()[1]));
  save_shot("goods");
  const render_test::Surface picture = shot();
  // Counts the pixels of the left panel that differ from the one at (300, 350). The threshold of
  // 5000 asks for a substantial drawn area without tying the test to an exact picture.
  EXPECT_GT(count_drawn(*picture, {40, 60, 190, 140}, render_test::pixel(*picture, 300, 350)), 5000);
  expect_no_placeholder();
}

}  // namespace
}  // namespace sandtable
