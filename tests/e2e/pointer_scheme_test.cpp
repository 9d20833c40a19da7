/*
 * Plays the pointer controls against a running game and judges them by what the game reports.
 * Battle tests start from a recorded melee, make gestures through PointerGestures and poll
 * state.json until selection, orders or facing match. The goods test links two views of one
 * weapon: its shown name, read from watched labels, and its uid, read from quick saves before and
 * after it is carried. Each fixture's SetUp must bring the game to a steady screen first, because
 * the gestures aim at points or controls read from the latest probe files.
 */
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>

#include "game_session.h"
#include "pointer_gestures.h"
#include "wait.h"

namespace e2e {
namespace {

double distance(WindowPoint a, WindowPoint b) { return std::hypot(a.x - b.x, a.y - b.y); }
// Needs an array of at least two numbers, x first, as the probe files write points.
WindowPoint point_of(const Json& point) { return {point[0].get<double>(), point[1].get<double>()}; }

// The player's living units in a state.json battle.
Json player_units(const Json& state) {
  // Outside a battle this gives an empty array. std::all_of is true over an empty array, so waits
  // that test every unit also check that there is one.
  return state.contains("battle") ? state["battle"].value("player_units", Json::array()) : Json::array();
}

// Averages one point field over the units: "point" for where they stand, "order_point" for where
// they are sent. Units at (100, 200) and (300, 400) give (200, 300).
WindowPoint centroid(const Json& units, const std::string& field) {
  WindowPoint sum;
  for (const Json& unit : units) {
    sum.x += unit[field][0].get<double>();
    sum.y += unit[field][1].get<double>();
  }
  // The floor of 1 avoids a division by zero when there are no units. The result is then no real
  // position, so callers that depend on it check for units themselves.
  const double count = std::max<double>(1.0, static_cast<double>(units.size()));
  return {sum.x / count, sum.y / count};
}

// Every picture and sound the run asked for has its file.
::testing::AssertionResult nothing_missing(const Json& missing) {
  // A null report counts as a failure too, so a run that left no readable missing.json cannot pass
  // as one with nothing missing.
  if (!missing.is_null() && missing["pictures"].empty() && missing["sounds"].empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "missing.json: " << missing.dump(1);
}

// Leaves the player's units halted near the middle of the window, so that the tests' boxes and
// drags have room around them.
class PointerBattleTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    launch({"--dev-battle", std::string(E2E_SOURCE_ROOT) + "/tests/golden/battle/melee.json", "--seed", "1"});
    // The record's own first order selects every unit and sends it off.
    ASSERT_TRUE(wait_state("the battle under way", [](const Json& s) {
      // The emptiness check comes first because it also proves that the battle object exists
      // before the next line indexes into it.
      const Json units = player_units(s);
      return !units.empty() && s["battle"]["selected"] == units.size();
    }, 20s));
    // A left click halts them in the middle of the picture, where the gestures can find them.
    const Json window = probe_file("ui.json")["window"];
    // The window is given as width and height, so a 1280 by 720 window has its middle at (640,
    // 360).
    const WindowPoint middle{window[0].get<double>() / 2, window[1].get<double>() / 2};
    click_at(middle.x, middle.y);
    ASSERT_TRUE(wait_state("the units standing in the middle", [&](const Json& s) {
      const Json units = player_units(s);
      // Both conditions are needed: units passing the middle are near it but still walking, and
      // units not yet on their way are not walking but may be far off.
      return !units.empty() && distance(centroid(units, "point"), middle) < 60 &&
             std::none_of(units.begin(), units.end(), [](const Json& unit) { return unit["order"] == "walk"; });
    }, 20s)) << state()["battle"].dump(1);
  }

  // Boxes every living unit of the player, with room for their walking on.
  void select_all() {
    const Json units = player_units(state());
    // The limits start inside out, so the first unit sets all four and later ones only widen them.
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
    for (const Json& unit : units) {
      const WindowPoint at = point_of(unit["point"]);
      left = std::min(left, at.x), right = std::max(right, at.x);
      top = std::min(top, at.y), bottom = std::max(bottom, at.y);
    }
    // Positions are read once and the units may move before the drag ends, hence the margin, wider
    // sideways than up and down. Units spanning x 400 to 520 and y 300 to 380 get a box from (250,
    // 260) to (670, 420).
    pointer.box_select({left - 150, top - 40}, {right + 150, bottom + 40});
    ASSERT_TRUE(wait_state("every unit selected", [](const Json& s) {
      const Json now = player_units(s);
      return !now.empty() && std::all_of(now.begin(), now.end(), [](const Json& unit) { return unit["selected"] == true; });
    }));
  }

  // Keeps a reference to this fixture. As a member of the derived class it is destroyed before the
  // GameTest base, so the release of a held button in its destructor still has a live base to go
  // through.
  PointerGestures pointer{*this};
};

// A box over bare ground selects nothing; one over the upper units takes them alone; one over
// all of them takes all.
TEST_F(PointerBattleTest, LeftDragBoxesTheUnitsInside) {
  const Json units = player_units(state());
  // The split below reads the second and third heights, so fewer than three units would index past
  // the end.
  ASSERT_GE(units.size(), 3u);
  std::vector<double> heights;
  for (const Json& unit : units) heights.push_back(unit["point"][1].get<double>());
  std::sort(heights.begin(), heights.end());
  // The boxes differ only in height. This span must take in every unit sideways, because the check
  // below looks at y alone.
  const double left = centroid(units, "point").x - 300, right = centroid(units, "point").x + 300;
  // Halfway between the second and third unit from the top. Heights 300, 320, 350 and 380 give
  // 335, so a box from 260 to 335 holds the first two. The two middle heights must differ for this
  // to separate them.
  const double split = (heights[1] + heights[2]) / 2;
  struct Box {
    std::string name;
    WindowPoint from, to;
    size_t selected;
  };
  // The empty box goes first, while the selection made in SetUp still stands, so it shows that a
  // box over nothing clears a selection. The later boxes then have to replace what the one before
  // left.
  const std::vector<Box> boxes{
      {"bare ground below", {left, heights.back() + 60}, {right, heights.back() + 140}, 0},
      {"the upper two", {left, heights.front() - 40}, {right, split}, 2},
      {"all", {left, heights.front() - 40}, {right, heights.back() + 40}, units.size()},
  };
  for (const Box& box : boxes) {
    SCOPED_TRACE(box.name);
    pointer.box_select(box.from, box.to);
    EXPECT_TRUE(wait_state("the boxed selection", [&](const Json& s) {
      const Json now = player_units(s);
      // Each unit is judged by its height in the state being polled, not by the one the box was
      // built from. The battle's own count must agree as well, which catches a unit that drifted
      // over an edge.
      return std::all_of(now.begin(), now.end(), [&](const Json& unit) {
        const double y = unit["point"][1].get<double>();
        return unit["selected"] == (y > box.from.y && y < box.to.y);
      }) && s["battle"]["selected"] == box.selected;
    }));
  }
  screenshot("battle_boxed");
  EXPECT_TRUE(nothing_missing(probe_file("missing.json")));
}

// A right click sends the selection there, attacking on the way: each unit's order point is
// its place around the click, and the units come nearer.
TEST_F(PointerBattleTest, RightClickOrdersTheSelectionThere) {
  select_all();
  const WindowPoint target{260, 360};
  // Taken before the order, as the starting distance that the second wait measures progress
  // against.
  const double before = distance(centroid(player_units(state()), "point"), target);
  pointer.order(target);
  // Each unit gets its own place, so the mean of the order points is compared with the click, not
  // each point. The order must be "walk_and_search", unlike the plain "walk" that a formation drag
  // gives.
  EXPECT_TRUE(wait_state("the selection ordered to the click", [&](const Json& s) {
    const Json units = player_units(s);
    return !units.empty() &&
           std::all_of(units.begin(), units.end(), [](const Json& unit) { return unit["order"] == "walk_and_search"; }) &&
           distance(centroid(units, "order_point"), target) < 30;
  })) << state()["battle"].dump(1);
  // An accepted order does not prove movement. From a distance of 300 the units' centre must come
  // within 260 of the target.
  EXPECT_TRUE(wait_state("the units on their way", [&](const Json& s) {
    return distance(centroid(player_units(s), "point"), target) < before - 40;
  }));
  screenshot("battle_ordered");
  EXPECT_TRUE(nothing_missing(probe_file("missing.json")));
}

// A right press held until the arrow shows, then dragged: the arrow points from the press
// along the drag, and on release the selection walks there and turns that way.
TEST_F(PointerBattleTest, HeldRightDragGivesTheFormationItsFacing) {
  select_all();
  struct Drag {
    std::string facing;
    WindowPoint from, to;
    double angle;
  };
  // The angle is the drag's direction in degrees: from x 420 to 260 at one height is 180, from 700
  // to 860 is 0. The selection is made once, so the second drag also relies on it outlasting the
  // first order.
  const std::vector<Drag> drags{
      {"LEFT", {420, 360}, {260, 360}, 180},
      {"RIGHT", {700, 330}, {860, 330}, 0},
  };
  for (const Drag& drag : drags) {
    SCOPED_TRACE(drag.facing);
    // Returns with the right button still down, so that the arrow can be checked before any order
    // is given. If an assertion leaves the loop early, the destructor of pointer lets the button
    // go.
    ASSERT_TRUE(pointer.begin_formation(drag.from, drag.to));
    EXPECT_TRUE(wait_state("the arrow along the drag", [&](const Json& s) {
      const Json arrow = s["battle"]["formation_arrow"];
      // Takes the difference the short way round the circle, into -180 to 180. A reported -180
      // against a wanted 180 gives 0, and 359 against 0 gives -1, where a plain subtraction would
      // fail both.
      const double turn = std::remainder(arrow["angle"].get<double>() - drag.angle, 360.0);
      return arrow["shown"] == true && distance(point_of(arrow["point"]), drag.from) < 4 && std::abs(turn) < 5;
    })) << state()["battle"].dump(1);
    screenshot("formation_arrow_" + drag.facing);
    pointer.end_formation();
    // Units on their way carry the facing; those arrived already show it.
    EXPECT_TRUE(wait_state("the selection turning " + drag.facing, [&](const Json& s) {
      const Json units = player_units(s);
      return !units.empty() && std::all_of(units.begin(), units.end(), [&](const Json& unit) {
        return unit.contains("future_facing") ? unit["order"] == "walk" && unit["future_facing"] == drag.facing
                                              : unit["facing"] == drag.facing;
      });
    })) << state()["battle"].dump(1);
    // The wait above can pass while units still walk. This one needs them arrived, with no facing
    // left to take on, so the next drag starts from a standing formation.
    EXPECT_TRUE(wait_state("the formation standing at the press", [&](const Json& s) {
      const Json units = player_units(s);
      return !units.empty() && distance(centroid(units, "point"), drag.from) < 40 &&
             std::all_of(units.begin(), units.end(), [&](const Json& unit) {
               return !unit.contains("future_facing") && unit["facing"] == drag.facing;
             });
    }, 15s)) << state()["battle"].dump(1);
    EXPECT_FALSE(state()["battle"]["formation_arrow"]["shown"]) << "the arrow goes with the order";
  }
  EXPECT_TRUE(nothing_missing(probe_file("missing.json")));
}

// Each path is built from those above it. Strings at namespace scope in one file are initialized
// in order of definition, so a path has to stay below the ones it uses.
const std::string kWorld = "MainWorld/WorldScene/InterfaceLayer/";
const std::string kGoods = kWorld + "GoodsExchangeInterface/";
const std::string kMyGoods = kGoods + "MyGoodsInterface/";
const std::string kRows = kMyGoods + "ScrollContainer/GoodList/";
const std::string kHero = kGoods + "GoodsMenuCharactarInterface/CharacterMenu/";
const std::string kFirstWeaponSlot = kHero + "EquipmentItemWeapon1/FrameBox";
const std::string kRowDetail = kGoods + "DetailLayer/EquipmentDetailInterface";
// Rows and hero slots have separate detail panels with the same last node name, so the suffix
// "/EquipmentDetailInterface" alone matches either.
const std::string kSlotDetail = kHero + "DetailLayer/EquipmentDetailInterface";
const std::string kDetailName = "/EquipmentDetailSpace/Title/Name";
const std::string kEscMenu = kWorld + "EscMenu/Background/";
// The rows a sandbox start and one carried item can fill.
const std::vector<std::string> kRowNames{"GoodInterface", "GoodInterface2", "GoodInterface3"};

class PointerGoodsTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // The labels whose text the test reads through watched_text; a further label to be read
    // belongs in this list.
    std::vector<std::string> watched{kRowDetail + kDetailName, kSlotDetail + kDetailName};
    for (const std::string& row : kRowNames) watched.push_back(kRows + row + "/Name");
    launch({"--new-sandbox"}, watched);
    ASSERT_TRUE(wait_control(kWorld + "ButtonList/BottomRightButtonList/MyGoodsButton"));
  }

  void open_goods() {
    ASSERT_TRUE(press(kWorld + "ButtonList/BottomRightButtonList/MyGoodsButton"));
    ASSERT_TRUE(wait_state("the goods page", [](const Json& s) { return shows_screen(s, "/GoodsExchangeInterface"); }));
  }
  void confirm_goods() {
    ASSERT_TRUE(press(kGoods + "ConfirmButton"));
    ASSERT_TRUE(wait_state("the goods page closed", [](const Json& s) { return !shows_screen(s, "/GoodsExchangeInterface"); }));
  }

  // Quick-saves from the Esc menu and reads the file it wrote.
  Json quick_save() {
    // The save's file name is not known beforehand, so the write times are noted first, and a file
    // that is new or has a changed time afterwards is the one just written.
    std::map<std::string, std::filesystem::file_time_type> written;
    for (const std::string& file : save_files()) written[file] = std::filesystem::last_write_time(save_folder() / file);
    key("Escape");
    if (!press(kEscMenu + "QuickSaveButton")) return nullptr;
    std::string saved;
    wait_until(5s, [&] {
      for (const std::string& file : save_files()) {
        const auto before = written.find(file);
        if (before == written.end() || before->second != std::filesystem::last_write_time(save_folder() / file)) saved = file;
      }
      return !saved.empty();
    });
    // Closes the menu before looking at the result, so the world is back for the next step even
    // when no save appeared. The caller then gets a null Json.
    if (!press(kEscMenu + "BackGameButton")) return nullptr;
    return saved.empty() ? Json() : inspect_save(saved);
  }

  std::string watched_text(const std::string& path) const {
    // Each level has a default, so a state without the watched object or without this path does
    // not throw.
    const Json entry = state().value("watched", Json::object()).value(path, Json::object());
    return entry.value("text", "");
  }
  // The shown rows of my goods by the name they show.
  std::map<std::string, std::string> rows_by_name() const {
    std::map<std::string, std::string> rows;
    for (const std::string& row : kRowNames) {
      // A row counts only while its button is among the shown controls. Rows are keyed by name, so
      // of two with the same name the later one stays.
      if (!control(kRows + row + "/ButtonSelect").is_null()) rows[watched_text(kRows + row + "/Name")] = row;
    }
    return rows;
  }

  PointerGestures pointer{*this};
};

// Compares the uid, not the name, so another weapon of the same kind does not count.
bool holds_good(const Json& save, const std::string& uid) {
  const Json& goods = save["my_goods_list"];
  return std::any_of(goods.begin(), goods.end(), [&](const Json& good) { return good["weapon_dic"]["uid"] == uid; });
}

std::string first_weapon(const Json& save) {
  // Heroes are keyed by uid in the save, so the player's is found by its is_player flag.
  for (const auto& [uid, hero] : save["hero_data_dic"].items()) {
    if (hero.value("is_player", false)) return hero["weapon1"]["uid"];
  }
  return "";
}

// Resting the pointer on a row or a slot shows that item's details, leaving hides them;
// carrying the first weapon to my goods takes it off, carrying it back puts it on again.
TEST_F(PointerGoodsTest, PointingShowsAnItemAndCarryingItEquipsIt) {
  const Json start = quick_save();
  ASSERT_FALSE(start.is_null()) << "no quick save";
  const std::string weapon = first_weapon(start);
  ASSERT_FALSE(weapon.empty()) << "the sandbox hero starts with a first weapon";
  // The weapon must not be among the goods yet, or finding it there later would prove nothing.
  ASSERT_FALSE(holds_good(start, weapon));

  open_goods();
  const std::map<std::string, std::string> rows = rows_by_name();
  // With two rows the pointer moves from one item to another, so details that stay on the first
  // are noticed.
  ASSERT_GE(rows.size(), 2u) << "the sandbox start's goods";
  for (const auto& [name, row] : rows) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(pointer.hover(kRows + row + "/ButtonSelect"));
    EXPECT_TRUE(wait_state("the row's details", [&](const Json& s) {
      // The panel may still be up from the row before, so its name has to match as well.
      return shows_screen(s, kRowDetail) && watched_text(kRowDetail + kDetailName) == name;
    })) << watched_text(kRowDetail + kDetailName);
  }
  ASSERT_TRUE(pointer.hover(kFirstWeaponSlot));
  EXPECT_TRUE(wait_state("the slot's details", [&](const Json& s) {
    return shows_screen(s, kSlotDetail) && !shows_screen(s, kRowDetail);
  }));
  // Read while the slot's details are up; from here on this name finds the weapon's row, as the
  // rows carry no uid.
  const std::string weapon_name = watched_text(kSlotDetail + kDetailName);
  EXPECT_FALSE(weapon_name.empty());
  screenshot("goods_slot_details");
  // The button serves here only as a spot without an item; it is not pressed.
  ASSERT_TRUE(pointer.hover(kGoods + "ConfirmButton"));
  EXPECT_TRUE(wait_state("no details off the items", [](const Json& s) {
    return !shows_screen(s, "/EquipmentDetailInterface");
  }));

  ASSERT_TRUE(pointer.pick_up_and_drop(kFirstWeaponSlot, kMyGoods + "SellArea/TextureButton"));
  EXPECT_TRUE(wait_until(5s, [&] { return rows_by_name().contains(weapon_name); })) << "a row for the weapon taken off";
  screenshot("goods_taken_off");
  // The page is closed before saving because quick_save begins with Escape and expects the world's
  // Esc menu.
  confirm_goods();
  const Json taken_off = quick_save();
  EXPECT_EQ(first_weapon(taken_off), "");
  EXPECT_TRUE(holds_good(taken_off, weapon));

  open_goods();
  // The row is looked up afresh on the reopened page. Indexing the returned map adds an empty
  // entry for an unknown name, which the next line catches.
  const std::string row = rows_by_name()[weapon_name];
  ASSERT_FALSE(row.empty()) << "the weapon's row";
  ASSERT_TRUE(pointer.pick_up_and_drop(kRows + row + "/ButtonSelect", kFirstWeaponSlot));
  EXPECT_TRUE(wait_until(5s, [&] { return !rows_by_name().contains(weapon_name); })) << "the row goes with the weapon";
  screenshot("goods_put_on");
  confirm_goods();
  const Json put_on = quick_save();
  // The same uid has to return to the slot and leave the goods, so the weapon was moved, not
  // copied or replaced.
  EXPECT_EQ(first_weapon(put_on), weapon);
  EXPECT_FALSE(holds_good(put_on, weapon));
  EXPECT_TRUE(nothing_missing(probe_file("missing.json")));
}

}  // namespace
}  // namespace e2e
