#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "game_session.h"
#include "pointer_gestures.h"
#include "wait.h"

namespace e2e {
namespace {

const std::string kMenu = "FirstMenu/MenuLayer/";
const std::string kMain = kMenu + "CMMainInterface/";
const std::string kCards = kMain + "ScrollContainer/CardList/";
const std::string kHeroPage = kMain + "CMTeamMenu/";
const std::string kCreateHero = kHeroPage + "CMCreateHeroInterface/";
const std::string kGoods = kMain + "CMGoodsExchangeInterface/";
const std::string kHeroSlots = kGoods + "GoodsMenuCharactarInterface/CharacterMenu/";
const std::string kFirstWeaponSlot = kHeroSlots + "EquipmentItemWeapon1/FrameBox";
const std::string kSlotDetailName = kHeroSlots + "DetailLayer/EquipmentDetailInterface/EquipmentDetailSpace/Title/Name";
const std::string kSetup = kMenu + "CampaignModeInitInterface/";
const std::string kShop = kSetup + "CMConfigSoldierInterface/";
const std::string kCount = kShop + "SoldierCountControlInterface/";
const std::string kBattle = "FirstMenu/BattleTool/BattleScene/CanvasLayer/";
const std::string kBattleMenu = kBattle + "BSEscMenu/Panel/ButtonList/";
const std::string kPinchZoom =
    "SettingInterface/Panel/ScrollContainer/OptionList/DoubleFingerOperateButtonListRow/DoubleFingerOperateButtonList/HBoxContainer/"
    "ChooseButtonItem2";
constexpr int kLevels = 35;
// `battlesim campaign --level 1 --seed S --soldiers test_soldier_0009:12` wins for every seed
// from 1 to 10, whatever enemy group the seed draws, within 72 s of battle time; here the
// created hero fights with them.
const std::string kSeed = "1";
const std::string kWinningKind = "test_soldier_0009";
const std::string kHeroName = "赵六";

// The card of a level: the first one carries no number.
std::string card(int level) { return kCards + "CMLevelCard" + (level == 1 ? "" : std::to_string(level)); }

double x_of(const Json& point) { return point[0].get<double>(); }
double y_of(const Json& point) { return point[1].get<double>(); }
double distance(const Json& a, double x, double y) { return std::hypot(x_of(a) - x, y_of(a) - y); }

// The watched nodes: every card and one past the last, the two cards' selection frames, the
// selected level, the set-up's money left, the bought count, the end page, which fades in, the
// frame of the kind to buy and the name on a pointed slot's details.
std::vector<std::string> watched_nodes() {
  std::vector<std::string> paths;
  for (int level = 1; level <= kLevels + 1; ++level) paths.push_back(card(level));
  paths.push_back(card(1) + "/SelectEffect");
  paths.push_back(card(kLevels) + "/SelectEffect");
  paths.push_back(kMain + "LevelInfo/Level");
  paths.push_back(kSetup + "MySurplusMoneyValue");
  paths.push_back(kCount + "PropValue");
  paths.push_back(kBattle + "BattleEndMenu");
  paths.push_back(kShop + "ScrollContainer/SoldierListBox/" + kWinningKind + "/SelectEffect");
  paths.push_back(kSlotDetailName);
  return paths;
}

class CampaignFlowTest : public GameTest {
 protected:
  // Null while the file is being replaced, as the probe's files are.
  static Json member(const Json& object, const std::string& key) {
    return object.is_object() ? object.value(key, Json()) : Json();
  }
  Json watched(const Json& state, const std::string& path) const { return member(member(state, "watched"), path); }
  // The selection frame fades in and out.
  double frame_opacity(const Json& state, int level) const {
    const Json frame = watched(state, card(level) + "/SelectEffect");
    return frame.is_object() ? frame.value("opacity", -1.0) : -1.0;
  }
  bool card_selected(const Json& state, int level) const { return frame_opacity(state, level) > 0.99; }
  bool card_unselected(const Json& state, int level) const {
    const double opacity = frame_opacity(state, level);
    return opacity >= 0.0 && opacity < 0.01;
  }
  std::string watched_text(const std::string& path) const {
    const Json label = watched(state(), path);
    return label.is_object() ? label.value("text", "") : "";
  }
  Json campaign_file() const { return inspect_save("cm_data"); }
  Json level_record(const Json& campaign) const {
    const Json level = member(member(campaign, "cm_level_data"), "1");
    return level.is_null() ? Json::object() : level;
  }
  Json battle() const { return member(state(), "battle"); }
  Json inspect(const std::vector<std::string>& args) const {
    std::vector<std::string> argv{E2E_INSPECT_BINARY};
    argv.insert(argv.end(), args.begin(), args.end());
    return Json::parse(run_command(argv, game_environment()).output, nullptr, false);
  }

  // Drags the list from one point to another until the control shows, then waits for the list
  // to stop gliding, so that a press lands on it.
  // The points are shares of the window.
  ::testing::AssertionResult scroll_until_shown(const std::string& path, WindowPoint from, WindowPoint to) {
    int drags = 0;
    while (!wait_control(path, 500ms)) {
      if (++drags > 15) return wait_control(path, 0ms);
      const WindowPoint start = window_point(from.x, from.y);
      const WindowPoint end = window_point(to.x, to.y);
      drag(start.x, start.y, end.x, end.y);
    }
    Json rect = control(path).value("rect", Json());
    auto still_since = std::chrono::steady_clock::now();
    const bool still = wait_until(10s, [&] {
      const Json now = control(path);
      const Json now_rect = now.is_null() ? Json() : now["rect"];
      if (now_rect != rect) {
        rect = now_rect;
        still_since = std::chrono::steady_clock::now();
      }
      return !rect.is_null() && std::chrono::steady_clock::now() - still_since > 600ms;
    });
    if (still) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << path << " does not come to rest";
  }

  // ---- Steps that depend on the input scheme ----

  // The hero's first weapon goes to the other side: a finger opens its details and presses
  // their give button; the pointer rests on it to see its details, then carries it over.
  void give_away_first_weapon(const std::string& weapon_name) {
    if (kPointerScheme) {
      ASSERT_TRUE(pointer_.hover(kFirstWeaponSlot));
      EXPECT_TRUE(wait_state("the weapon's details", [&](const Json& s) {
        return member(watched(s, kSlotDetailName), "text") == weapon_name;
      })) << watched_text(kSlotDetailName);
      screenshot("goods_weapon_details");
      ASSERT_TRUE(pointer_.pick_up_and_drop(kFirstWeaponSlot, kGoods + "OtherGoodsInterface/SellArea/TextureButton"));
    } else {
      ASSERT_TRUE(press(kFirstWeaponSlot));
      const std::string detail = kGoods + "DetailLayer/EquipmentDetailInterface/EquipmentDetailSpace/";
      ASSERT_TRUE(press(detail + "EquipmentOptionsInterface/GiveButtonFE"));
    }
  }
  // Two fingers or the left button box from one corner to the other.
  void box_select(double from_x, double from_y, double to_x, double to_y) {
    if (kPointerScheme) {
      pointer_.box_select({from_x, from_y}, {to_x, to_y});
    } else {
      drag(from_x, from_y, to_x, to_y, 1, "shift");
    }
  }
  // A finger's tap moves as the switch says, so it is turned to move-and-attack first; a right
  // click is that order itself.
  void order_moving_and_attacking(double x, double y) {
    if (kPointerScheme) {
      pointer_.order({x, y});
      EXPECT_TRUE(wait_state("the selection ordered to attack on the way", [](const Json& s) {
        for (const Json& unit : s["battle"].value("player_units", Json::array())) {
          if (unit["selected"] == true && unit["order"] == "walk_and_search") return true;
        }
        return false;
      }));
      return;
    }
    ASSERT_EQ(battle()["move_type"], "MOVE");
    ASSERT_TRUE(
        press(kBattle + "SoldierTypeSelectButtonListBox/BoxContainer/MobileButtonContainer/MoveTypeSwitchButton"));
    EXPECT_TRUE(
        wait_state("move and attack", [](const Json& s) { return s["battle"]["move_type"] == "MOVE_AND_ATTACK"; }));
    click_at(x, y);
  }
  // A finger or the right button held until the ring fills, then dragged out; `check` runs while
  // it is still down.
  void formation_order(double at_x, double at_y, double toward_x, double toward_y, const std::function<void()>& check) {
    if (kPointerScheme) {
      ASSERT_TRUE(pointer_.begin_formation({at_x, at_y}, {toward_x, toward_y}));
      check();
      pointer_.end_formation();
      return;
    }
    move_pointer(at_x, at_y);
    button_down(1);
    std::this_thread::sleep_for(900ms);
    glide_pointer(at_x, at_y, toward_x, toward_y);
    check();
    button_up(1);
  }
  // Ctrl + wheel pinches once the settings turn two fingers to zooming; the pointer's wheel
  // zooms as it is.
  void allow_zooming() {
    if (kPointerScheme) return;
    ASSERT_TRUE(press(kBattle + "EscMenuButton"));
    ASSERT_TRUE(press(kBattleMenu + "Setting"));
    ASSERT_TRUE(press(kBattle + kPinchZoom));
    ASSERT_TRUE(wait_until(5s, [&] { return control(kBattle + kPinchZoom).value("selected", false); }));
    ASSERT_TRUE(press(kBattle + "SettingInterface/Panel/CloseButton"));
    ASSERT_TRUE(press(kBattleMenu + "BackGameButton"));
    ASSERT_TRUE(wait_state("the battle menu closes", [](const Json& s) { return !shows_screen(s, "/BSEscMenu"); }));
  }
  void zoom_notches(int notches) {
    const WindowPoint middle = window_point(0.5, 0.5);
    wheel_at(middle.x, middle.y, notches, kPointerScheme ? "" : "ctrl");
  }

  // ---- The flow's parts ----

  void open_campaign() {
    launch({"--seed", kSeed}, watched_nodes());
    ASSERT_TRUE(see_opening_then_notices(3));
    ASSERT_TRUE(press(kMenu + "StartGameMenu/Content/ButtonList/NewGameButton"));
    ASSERT_TRUE(press(kMenu + "GameModeChooseInterface/Panel/FrameBox"));
    ASSERT_TRUE(wait_state("the campaign's cards, the last one selected", [&](const Json& s) {
      return shows_screen(s, "/CMMainInterface") && card_selected(s, kLevels) && card_unselected(s, 1);
    }));
    const Json now = state();
    int cards = 0;
    for (int level = 1; level <= kLevels + 1; ++level) cards += watched(now, card(level)).is_null() ? 0 : 1;
    EXPECT_EQ(cards, kLevels);
    EXPECT_TRUE(watched(now, card(kLevels + 1)).is_null()) << "no card past the last level";
    EXPECT_EQ(member(watched(now, kMain + "LevelInfo/Level"), "text"), "当前关卡\n第 35 关");
    ASSERT_TRUE(scroll_until_shown(card(1) + "/Button", {0.08, 0.28}, {0.94, 0.28}))
        << "the row scrolls back to the first card";
    ASSERT_TRUE(press(card(1) + "/Button"));
    ASSERT_TRUE(wait_state("the first card selected", [&](const Json& s) {
      return card_selected(s, 1) && card_unselected(s, kLevels) &&
             member(watched(s, kMain + "LevelInfo/Level"), "text") == "当前关卡\n第 1 关";
    }));
  }

  // The new hero's record in the campaign file.
  Json create_hero() {
    EXPECT_TRUE(press(kMain + "MyHeroButton"));
    EXPECT_TRUE(press(kHeroPage + "AddHeroButton"));
    EXPECT_TRUE(press(kCreateHero + "CharacterOtherInfo/NameEdit"));
    EXPECT_TRUE(
        wait_until(5s, [&] { return control(kCreateHero + "CharacterOtherInfo/NameEdit").value("focused", false); }));
    EXPECT_TRUE(paste_text(kHeroName));
    EXPECT_TRUE(wait_until(5s, [&] {
      return control(kCreateHero + "CharacterOtherInfo/NameEdit").value("text", "") == kHeroName;
    })) << control(kCreateHero + "CharacterOtherInfo/NameEdit").dump();
    EXPECT_TRUE(press(kCreateHero + "CreateHeroButton"));
    EXPECT_TRUE(wait_notice("战役模式数据保存成功"));
    Json hero;
    EXPECT_TRUE(wait_until(5s,
                           [&] {
                             const Json campaign = campaign_file();
                             for (const Json& record : campaign.value("cm_hero_list", Json::array())) {
                               if (record["hero_name"] == kHeroName) hero = record;
                             }
                             return !hero.is_null();
                           }))
        << "no hero named " << kHeroName << " in cm_data";
    EXPECT_TRUE(hero.value("hero_uid", "").starts_with("cm_hero_")) << hero.dump();
    EXPECT_TRUE(press(kHeroPage + "CloseButton"));
    return hero;
  }

  void sell_weapon(const Json& hero) {
    const std::string weapon = hero["weapon1"].value("uid", "");
    ASSERT_FALSE(weapon.empty()) << "a new hero carries a weapon";
    const Json item = inspect({"equipment", weapon});
    const auto price = static_cast<int64_t>(item["resolved"]["price"].get<double>());
    ASSERT_GT(price, 10) << "the sale pays for a re-draw";
    ASSERT_EQ(state()["money"], 0) << "the campaign starts with no money";
    ASSERT_TRUE(press(kMain + "MyStuffButton"));
    give_away_first_weapon(item["resolved"].value("zh_name", ""));
    ASSERT_TRUE(wait_control(kGoods + "OtherGoodsInterface/ScrollContainer/GoodList/GoodRightInterface/ButtonSelect"))
        << "the weapon on the other side";
    ASSERT_TRUE(press(kGoods + "ConfirmButton"));
    ASSERT_TRUE(wait_state("the sale's money", [&](const Json& s) { return s["money"] == price; }));
    ASSERT_TRUE(wait_until(5s, [&] { return campaign_file()["player_data"].value("money", 0) == price; }));
    const Json campaign = campaign_file();
    for (const Json& record : campaign["cm_hero_list"]) {
      if (record["hero_uid"] == hero["hero_uid"]) {
        EXPECT_EQ(record["weapon1"]["uid"], "") << "the weapon is gone";
      }
    }
  }

  // Buys the winning kind with the ten-step plus until it stops, then re-draws the enemy once.
  void set_up_army() {
    ASSERT_TRUE(press(kMain + "PrepareButton"));
    ASSERT_TRUE(wait_state("the set-up", [](const Json& s) { return shows_screen(s, "/CampaignModeInitInterface"); }));
    const Json level = inspect({"campaign", "1"});
    const int64_t budget = level["my_money"];
    ASSERT_TRUE(press(kSetup + "ConnfigSoldierButton"));
    const std::string box = kShop + "ScrollContainer/SoldierListBox/" + kWinningKind;
    ASSERT_TRUE(scroll_until_shown(box, {0.73, 0.83}, {0.73, 0.11})) << "the list scrolls to the kind";
    ASSERT_TRUE(press(box));
    ASSERT_TRUE(wait_state("the kind selected", [&](const Json& s) {
      return member(watched(s, box + "/SelectEffect"), "visible") == true;
    }));
    int presses = 0;
    while (!control(kCount + "ButtonAright2").value("disabled", true) && presses < 10) {
      const std::string before = watched_text(kCount + "PropValue");
      ASSERT_TRUE(press(kCount + "ButtonAright2"));
      ++presses;
      ASSERT_TRUE(wait_until(5s, [&] { return watched_text(kCount + "PropValue") != before; })) << "the count grows";
    }
    ASSERT_TRUE(control(kCount + "ButtonAright2").value("disabled", false)) << "the ten-step plus disables";
    const int count = std::stoi(watched_text(kCount + "PropValue"));
    const int left = std::stoi(watched_text(kSetup + "MySurplusMoneyValue"));
    ASSERT_GT(count, 0);
    // What is left buys no more of them: the plus stops at the budget.
    const int64_t price = inspect({"soldier", kWinningKind})["values"]["money_spend"];
    EXPECT_EQ(budget - left, price * count);
    EXPECT_LT(left, price);
    EXPECT_TRUE(control(kCount + "ButtonAright").value("disabled", false)) << "nor does the one-step plus buy more";
    ASSERT_TRUE(press(kShop + "CloseButton"));

    const int64_t money = state()["money"];
    ASSERT_TRUE(press(kSetup + "RefreshEnemyButton"));
    EXPECT_TRUE(wait_notice("消耗 10 斐隆, 剩余 " + std::to_string(money - 10)));
    EXPECT_TRUE(wait_state("the re-draw's cost", [&](const Json& s) { return s["money"] == money - 10; }));
    EXPECT_TRUE(wait_until(5s, [&] { return campaign_file()["player_data"].value("money", 0) == money - 10; }));
  }

  void start_battle() {
    ASSERT_TRUE(press(kSetup + "StartGameButton"));
    ASSERT_TRUE(wait_state(
        "the battle",
        [](const Json& s) {
          return s.contains("battle") && s["battle"]["living"]["player"] > 0 && s["battle"]["living"]["enemy"] > 0 &&
                 !s["battle"]["selected_centre"].is_null();
        },
        20s));
    screenshot("campaign_battle_" + std::to_string(battles_ + 1));
  }

  // The battle's controls while it runs: a box, the move type, an order, a formation and the zoom.
  void command_the_army() {
    const Json start = battle();
    const int total = start["living"]["player"];
    const Json centre = start["selected_centre"];
    // A box over the upper half of the army, kept off the buttons at the top left.
    box_select(x_of(centre) + 160, y_of(centre), std::max(40.0, x_of(centre) - 160),
               std::max(140.0, y_of(centre) - 260));
    EXPECT_TRUE(wait_state("the box selects part of the army",
                           [&](const Json& s) {
                             const int selected = s["battle"]["selected"];
                             return selected > 0 && selected < total;
                           }))
        << "of " << total;

    const Json boxed = battle()["selected_centre"];
    const double order_x = x_of(boxed) + 260, order_y = y_of(boxed);
    order_moving_and_attacking(order_x, order_y);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(wait_state("the selection walks to the tap", [&](const Json& s) {
      return !s["battle"]["selected_centre"].is_null() &&
             distance(s["battle"]["selected_centre"], order_x, order_y) < distance(boxed, order_x, order_y) - 60;
    }));

    const Json walked = battle()["selected_centre"];
    const double anchor_x = x_of(walked), anchor_y = std::min(520.0, y_of(walked) + 140);
    formation_order(anchor_x, anchor_y, anchor_x, anchor_y + 120, [&] {
      EXPECT_TRUE(wait_state(
          "the facing arrow points down from the anchor",
          [&](const Json& s) {
            const Json arrow = s["battle"]["formation_arrow"];
            return arrow["shown"] && std::abs(arrow["angle"].get<double>() - 90.0) < 10.0 &&
                   distance(arrow["point"], anchor_x, anchor_y) < 10.0;
          },
          3s));
      screenshot("formation_arrow");
    });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(wait_state(
        "the arrow goes", [](const Json& s) { return !s["battle"]["formation_arrow"]["shown"]; }, 3s));
    EXPECT_TRUE(wait_state("the selection walks to the anchor", [&](const Json& s) {
      return !s["battle"]["selected_centre"].is_null() &&
             distance(s["battle"]["selected_centre"], anchor_x, anchor_y) < distance(walked, anchor_x, anchor_y) - 40;
    }));
    zoom_within_bounds();
  }

  // The wheel zooms in and out; it stops at each bound.
  void zoom_within_bounds() {
    allow_zooming();
    if (HasFatalFailure()) return;
    const Json bounds = battle()["zoom_bounds"];
    const double low = bounds[0], high = bounds[1];
    const double before = battle()["zoom"];
    const auto settled = [&](auto&& holds) {
      return wait_state("the zoom", [&](const Json& s) {
        const double zoom = s["battle"]["zoom"];
        return zoom >= low - 1e-6 && zoom <= high + 1e-6 && holds(zoom);
      });
    };
    zoom_notches(2);
    EXPECT_TRUE(settled([&](double zoom) { return zoom < before - 0.05; })) << "two notches up come closer";
    zoom_notches(60);
    EXPECT_TRUE(settled([&](double zoom) { return std::abs(zoom - low) < 0.01; })) << "the closest view";
    zoom_notches(-60);
    EXPECT_TRUE(settled([&](double zoom) { return std::abs(zoom - high) < 0.01; })) << "the widest view";
  }

  // The battle's state once its end page shows, with the result and record; null without one.
  Json await_end_page() {
    EXPECT_TRUE(wait_state(
        "the end page", [](const Json& s) { return s.contains("battle") && s["battle"].contains("result"); }, 150s));
    const Json end = battle();
    if (end.is_null()) return end;
    EXPECT_TRUE(wait_state("the end page faded in", [&](const Json& s) {
      return member(watched(s, kBattle + "BattleEndMenu"), "opacity") == 1.0;
    }));
    screenshot("end_page_" + std::to_string(++battles_) + "_" + end.value("result", std::string("none")));
    return end;
  }

  // Past the end page: a win's trophies are taken to the campaign screen, where the campaign file
  // holds the win's record; a loss goes back to the set-up.
  void past_the_end_page(const Json& end, const Json& file_before, std::filesystem::file_time_type written_before) {
    // On to the trophies after a win, back after a loss.
    ASSERT_TRUE(
        press(kBattle + "BattleEndMenu/ButtonList/" + (end["result"] == "WIN" ? "NextStepButton" : "NextLevelButton")));
    if (end["result"] != "WIN") {
      expect_loss_kept(file_before, written_before);
      return;
    }
    const std::string trophies = kBattle + "TrophyExchangeInterface/";
    EXPECT_TRUE(wait_control(trophies + "OtherGoodsInterface/ScrollContainer/GoodList/GoodRightInterface/ButtonSelect"))
        << "trophies on offer";
    ASSERT_TRUE(press(trophies + "OtherGoodsInterface/TransferAllButton"));
    EXPECT_TRUE(wait_control(trophies + "MyGoodsInterface/ScrollContainer/GoodList/GoodInterface/ButtonSelect"));
    ASSERT_TRUE(press(trophies + "ConfirmButton"));
    EXPECT_TRUE(wait_state(
        "the campaign screen",
        [](const Json& s) { return shows_screen(s, "/CMMainInterface") && !s.contains("battle"); }, 20s));
    Json level;
    EXPECT_TRUE(wait_until(5s,
                           [&] {
                             level = level_record(campaign_file());
                             return level.value("win_count", 0) == 1;
                           }))
        << "one win for level 1: " << level.dump();
    EXPECT_EQ(level["best_battle_record"], end["record"]);
    EXPECT_FALSE(campaign_file()["my_goods_list"].empty()) << "the trophies are in the goods";
  }

  // A loss goes back to the set-up and writes the campaign file again, unchanged.
  void expect_loss_kept(const Json& file_before, std::filesystem::file_time_type written_before) {
    EXPECT_TRUE(wait_state(
        "the set-up again",
        [](const Json& s) { return shows_screen(s, "/CampaignModeInitInterface") && !s.contains("battle"); }, 20s));
    EXPECT_TRUE(wait_until(5s, [&] {
      return std::filesystem::last_write_time(save_folder() / "cm_data") != written_before;
    })) << "a loss writes the campaign file again";
    EXPECT_EQ(campaign_file(), file_before) << "a loss changes nothing";
  }

  // The campaign file as it stood once the battle began, and when it was written.
  std::pair<Json, std::filesystem::file_time_type> campaign_file_now() const {
    return {campaign_file(), std::filesystem::last_write_time(save_folder() / "cm_data")};
  }

  void leave_through_the_battle_menu() {
    ASSERT_TRUE(press(kBattle + "EscMenuButton"));
    ASSERT_TRUE(press(kBattleMenu + "ExitButton"));
    const std::string submit =
        find_control("BSEscMenu/OtherPage/ExitDialogue/VBoxContainer/HBoxContainer/SubmitButton");
    ASSERT_FALSE(submit.empty()) << "the leave asks first";
    ASSERT_TRUE(press(submit));
  }

  // The own army's rows in the set-up and the money its purchase leaves.
  std::pair<size_t, std::string> own_army_shown() const {
    size_t rows = 0;
    for (const Json& entry : probe_file("ui.json").value("controls", Json::array())) {
      if (entry["path"].get<std::string>().starts_with(kSetup + "TeamMenuMyTeam/ScrollContainer/VBoxContainer/"))
        ++rows;
    }
    return {rows, watched_text(kSetup + "MySurplusMoneyValue")};
  }

 private:
  // The battles that reached their end page, for the screenshots' names.
  int battles_ = 0;
  PointerGestures pointer_{*this};
};

// The campaign from the start screen: a hero, a sale, an army, a battle commanded by hand and
// its record in the campaign file; then a battle left through its menu is lost.
TEST_F(CampaignFlowTest, HeroSaleArmyBattleAndItsRecord) {
  open_campaign();
  if (HasFatalFailure()) return;
  const Json hero = create_hero();
  if (HasFailure()) return;
  sell_weapon(hero);
  if (HasFatalFailure()) return;
  set_up_army();
  if (HasFatalFailure()) return;
  const auto army = own_army_shown();
  start_battle();
  if (HasFatalFailure()) return;
  auto [file, written] = campaign_file_now();
  const int soldiers = battle()["total"]["player"];
  command_the_army();
  if (HasFatalFailure()) return;
  Json end = await_end_page();
  ASSERT_FALSE(end.is_null());
  past_the_end_page(end, file, written);
  if (HasFatalFailure()) return;
  // The army wins under this seed as a rule, but the orders change the fight: one more try.
  if (end["result"] == "LOSE") {
    start_battle();
    if (HasFatalFailure()) return;
    std::tie(file, written) = campaign_file_now();
    end = await_end_page();
    ASSERT_EQ(end.value("result", ""), "WIN") << "lost twice; the probe files and screenshots are in " << folder();
    past_the_end_page(end, file, written);
    if (HasFatalFailure()) return;
  }

  // Given up through the battle's menu: a loss with no end page, back on the set-up.
  ASSERT_TRUE(press(kMain + "PrepareButton"));
  ASSERT_TRUE(wait_state("the set-up", [](const Json& s) { return shows_screen(s, "/CampaignModeInitInterface"); }));
  EXPECT_TRUE(wait_until(5s, [&] { return own_army_shown() == army; })) << "the bought army stays";
  start_battle();
  if (HasFatalFailure()) return;
  EXPECT_EQ(battle()["total"]["player"], soldiers) << "the same soldiers";
  std::tie(file, written) = campaign_file_now();
  leave_through_the_battle_menu();
  if (HasFatalFailure()) return;
  expect_loss_kept(file, written);
  EXPECT_TRUE(wait_until(5s, [&] { return own_army_shown() == army; })) << "the set-up keeps the soldiers";
  EXPECT_EQ(level_record(campaign_file()).value("win_count", 0), 1);
  const Json missing = probe_file("missing.json");
  EXPECT_TRUE(missing["pictures"].empty() && missing["sounds"].empty()) << missing.dump(1);
}

}  // namespace
}  // namespace e2e
