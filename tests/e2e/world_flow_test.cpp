#include <algorithm>
#include <cmath>
#include <filesystem>
#include <thread>

#include "pointer_gestures.h"
#include "wait.h"
#include "world_map.h"
#include "world_play.h"

namespace e2e {
namespace {

const std::string kLoadRows = "FirstMenu/MenuLayer/StartGameMenu/SaveGameMenu/Panel/ScrollContainer/ButtonList/";
const std::string kStartMenu = "FirstMenu/MenuLayer/StartGameMenu/Content/ButtonList/";
const std::string kInterface = "MainWorld/WorldScene/InterfaceLayer/";
const std::string kShop = kInterface + "GoodsExchangeInterface/";
const std::string kBoughtRow = kShop + "OtherGoodsInterface/ScrollContainer/GoodList/GoodRightInterface3/";
const std::string kShopDetail = kShop + "DetailLayer/EquipmentDetailInterface";
const std::string kShopDetailName = kShopDetail + "/EquipmentDetailSpace/Title/Name";

double camera_zoom(const Json& state) { return state["camera"]["zoom"].get<double>(); }
double camera_x(const Json& state) { return state["camera"]["position"][0].get<double>(); }

class WorldFlowTest : public WorldPlay {
 protected:
  // Restarts on the start screen and loads the save through 加载游戏; its row shows the hero's
  // name and the counts of the saved team. The shop's row to buy and a pointed item's details are
  // watched too.
  void load_from_start_screen(const std::string& save) {
    const std::string row = kLoadRows + save + "/";
    const std::vector<std::string> labels{"PlayerName", "PlayerLevel", "HeroCount", "UnitCount"};
    std::vector<std::string> watched{kBoughtRow + "Name", kShopDetailName};
    for (const std::string& label : labels) watched.push_back(row + label);
    launch({}, watched);
    ASSERT_TRUE(wait_state("the start screen past its opening", [](const Json& s) {
      return s["scene"] == "FirstMenu" && !shows_screen(s, "/StartInterface");
    }));
    ASSERT_TRUE(press(kStartMenu + "LoadGameButton"));
    ASSERT_TRUE(wait_control(row + "ButtonSelect"));
    const Json record = inspect_save(save);
    const Json& team = record["team_data"];
    const auto heroes = std::count_if(team.begin(), team.end(), [](const Json& unit) { return unit.contains("hero_uid"); });
    const Json shown = state()["watched"];
    EXPECT_EQ(shown[row + "PlayerName"].value("text", ""), "李四");
    EXPECT_EQ(shown[row + "HeroCount"].value("text", ""), std::to_string(heroes));
    EXPECT_EQ(shown[row + "UnitCount"].value("text", ""), std::to_string(team.size()));
    screenshot("load_menu");
    ASSERT_TRUE(press(row + "ButtonSelect"));
    ASSERT_TRUE(wait_state("the loaded world", [](const Json& s) {
      return s["scene"] == "MainWorld" && s.contains("team_position") && s.contains("camera");
    }, 20s));
    screenshot("world");
  }

  void team_menu_pauses_and_resumes() {
    ASSERT_TRUE(press(kInterface + "ButtonList/BottomRightButtonList/MyTeamButton"));
    ASSERT_TRUE(wait_state("the team menu pauses", [](const Json& s) { return s["paused"] && shows_screen(s, "/TeamMenu"); }));
    screenshot("team_menu");
    const std::string close = find_control(kInterface + "TeamMenu/CloseButton");
    ASSERT_FALSE(close.empty()) << "the team menu's close button";
    ASSERT_TRUE(press(close));
    ASSERT_TRUE(wait_state("the world runs again", [](const Json& s) { return !s["paused"] && !shows_screen(s, "/TeamMenu"); }));
  }

  // Down notches draw the camera back (a larger zoom shows more of the map), up notches bring it in.
  void wheel_zooms() {
    const Json window = probe_file("ui.json")["window"];
    const double x = window[0].get<double>() / 2, y = window[1].get<double>() / 3;
    const double before = camera_zoom(state());
    wheel_at(x, y, -3);
    ASSERT_TRUE(wait_state("the wheel draws the camera back", [&](const Json& s) { return camera_zoom(s) > before + 0.2; }));
    const double back = camera_zoom(state());
    wheel_at(x, y, 3);
    ASSERT_TRUE(wait_state("the wheel brings the camera in", [&](const Json& s) { return camera_zoom(s) < back - 0.2; }));
  }

  // The camera moves while an arrow key is held, and stands once it is let go.
  void arrows_pan() {
    for (const auto& [key_name, sign] : {std::pair<std::string, int>{"Left", -1}, {"Right", 1}}) {
      const double before = camera_x(state());
      key_down(key_name);
      const bool moved = wait_state(key_name + " pans", [&](const Json& s) { return (camera_x(s) - before) * sign > 50; });
      key_up(key_name);
      ASSERT_TRUE(moved);
    }
  }

  // Waits for the camera to stand, so window points keep their place on the map.
  void wait_camera_still() {
    Json last;
    ASSERT_TRUE(wait_until(5s, [&] {
      const Json now = state()["camera"];
      const bool still = now == last;
      last = now;
      return still;
    })) << "the camera keeps moving";
  }

  // A click on the ground sends the team towards it: the team's map position moves along the
  // click's direction (the window and the map differ by a shift and a scale only).
  void click_moves_the_team(const WorldMap::Point& target) {
    const Json start = state();
    const WorldMap::Point from = WorldMap::point_of(WorldMap::player_team(start));
    const double dx = target.first - from.first, dy = target.second - from.second;
    const double length = std::hypot(dx, dy);
    click_at(target.first, target.second);
    ASSERT_TRUE(wait_state("the team walks towards the click", [&](const Json& s) {
      const double moved_x = s["team_position"][0].get<double>() - start["team_position"][0].get<double>();
      const double moved_y = s["team_position"][1].get<double>() - start["team_position"][1].get<double>();
      return (moved_x * dx + moved_y * dy) / length > 10.0;
    }));
  }

  // A click on a moving team: the pointer rests on it until the world marks it pointed at (the
  // world reads the pointer's overlaps of its last physics step), then clicks.
  void click_team(const std::string& team_id) {
    const bool pointed = wait_until(5s, [&] {
      const Json team = WorldMap::team_by_id(state(), team_id);
      if (team.is_null()) return false;
      if (team.value("pointed_at", false)) return true;
      move_pointer(WorldMap::point_of(team).first, WorldMap::point_of(team).second);
      return false;
    });
    const Json team = WorldMap::team_by_id(state(), team_id);
    if (team.is_null()) return;
    // Out of the window, a click on the ground at its edge heads that way.
    const Json window = probe_file("ui.json")["window"];
    const double x = std::clamp(WorldMap::point_of(team).first, 2.0, window[0].get<double>() - 2.0);
    const double y = std::clamp(WorldMap::point_of(team).second, 2.0, window[1].get<double>() - 2.0);
    if (pointed || x != WorldMap::point_of(team).first || y != WorldMap::point_of(team).second) click_at(x, y);
  }

  // A click on the ground 200 px from the player's team towards a map point.
  void head_towards(const WorldMap::Point& map_point) {
    const Json now = state();
    const WorldMap::Point player = WorldMap::point_of(WorldMap::player_team(now));
    const double dx = map_point.first - now["team_position"][0].get<double>();
    const double dy = map_point.second - now["team_position"][1].get<double>();
    const double length = std::max(1.0, std::hypot(dx, dy));
    const Json window = probe_file("ui.json")["window"];
    click_at(std::clamp(player.first + dx / length * 200.0, 2.0, window[0].get<double>() - 2.0),
             std::clamp(player.second + dy / length * 200.0, 2.0, window[1].get<double>() - 2.0));
  }

  // Walks to the smallest robber team shown until the meeting with it opens, and fights it;
  // while none shows (teams far from the player's are hidden) it heads for `area`. Other teams
  // met on the way are passed by where the dialog offers it, else fought. The team fought as
  // state.json showed it at the meeting.
  Json walk_into_a_fight(const WorldMap::Point& area) {
    const auto deadline = std::chrono::steady_clock::now() + 150s;
    std::string target;
    while (std::chrono::steady_clock::now() < deadline) {
      const Json now = state();
      if (!shows_screen(now, kMeetingDialog)) {
        const Json robber = WorldMap::smallest_robber_team(now);
        target = robber.is_null() ? "" : robber["team_id"].get<std::string>();
        if (target.empty()) {
          head_towards(area);
        } else {
          click_team(target);
        }
        wait_state("a meeting", [](const Json& s) { return shows_screen(s, kMeetingDialog); }, 3s);
        continue;
      }
      const std::vector<std::string> options = meeting_options();
      if (options.empty()) continue;
      const Json at_meeting = state();
      const std::string met = at_meeting["meeting"].value("team_id", "");
      screenshot("meeting");
      if (met != target && passed_by(options)) continue;
      EXPECT_TRUE(choose_meeting_option("战斗"));
      EXPECT_TRUE(wait_battle_after_meeting());
      return WorldMap::team_by_id(at_meeting, met);
    }
    ADD_FAILURE() << "no fight with a robber team in time";
    return nullptr;
  }

  // Esc, then the Esc menu's quick save, which rewrites the loaded file; the menu closes again.
  void quick_save(const std::string& save) {
    const auto written = std::filesystem::last_write_time(save_folder() / save);
    key("Escape");
    ASSERT_TRUE(press(kInterface + "EscMenu/Background/QuickSaveButton"));
    ASSERT_TRUE(wait_until(5s, [&] { return std::filesystem::last_write_time(save_folder() / save) != written; }))
        << "quick save rewrites the loaded file";
    key("Escape");
    ASSERT_TRUE(wait_state("the Esc menu closes", [](const Json& s) { return !shows_screen(s, "/EscMenu"); }));
  }

  void close_shop() {
    if (!shows_screen(state(), "/GoodsExchangeInterface")) return;
    ASSERT_TRUE(press(kShop + "CloseButton"));
    ASSERT_TRUE(wait_state("the shop closes", [](const Json& s) { return !shows_screen(s, "/GoodsExchangeInterface"); }));
  }

  // ---- Steps that depend on the input scheme ----

  // The shop's row goes to my goods: a finger taps it and buys through its popup of options;
  // the pointer rests on it to see its details, then carries it over.
  void buy_shop_item(const std::string& row) {
    if (kPointerScheme) {
      // The shop opens under the pointer, which may rest on another row: off the rows first, so
      // only the row pointed at next shows its details.
      ASSERT_TRUE(pointer_.hover(kShop + "ConfirmButton"));
      ASSERT_TRUE(wait_state("no item's details", [](const Json& s) { return !shows_screen(s, kShopDetail); }));
      ASSERT_TRUE(pointer_.hover(row + "ButtonSelect"));
      EXPECT_TRUE(wait_state("the item's details", [&](const Json& s) {
        const Json& shown = s["watched"];
        return shows_screen(s, kShopDetail) && !shown[kShopDetailName].value("text", "").empty() &&
               shown[kShopDetailName].value("text", "") == shown[kBoughtRow + "Name"].value("text", "");
      })) << state()["watched"].dump();
      screenshot("shop_details");
      ASSERT_TRUE(pointer_.pick_up_and_drop(row + "ButtonSelect", kShop + "MyGoodsInterface/SellArea/TextureButton"));
      return;
    }
    ASSERT_TRUE(press(row + "ButtonSelect"));
    ASSERT_FALSE(find_control("EquipmentOptionsInterface/TakeButton").empty()) << "no popup with 买入";
    screenshot("shop_popup");
    ASSERT_TRUE(press(find_control("EquipmentOptionsInterface/TakeButton")));
  }

  // The location nearest the player's team whose point lies in the window.
  Json nearest_shown_location(const Json& now) const {
    const Json window = probe_file("ui.json")["window"];
    const WorldMap::Point player = WorldMap::point_of(WorldMap::player_team(now));
    Json best;
    for (const Json& location : now["locations"]) {
      const auto [x, y] = WorldMap::point_of(location);
      if (x < 0 || y < 0 || x > window[0].get<double>() || y > window[1].get<double>()) continue;
      if (best.is_null() || WorldMap::distance({x, y}, player) < WorldMap::distance(WorldMap::point_of(best), player)) {
        best = location;
      }
    }
    return best;
  }

  // Clicks the location once the pointer rests on it.
  void click_location(const std::string& name) {
    const auto find = [&] {
      for (const Json& location : state().value("locations", Json::array())) {
        if (location["name"] == name) return location;
      }
      return Json();
    };
    Json location;
    const bool pointed = wait_until(5s, [&] {
      location = find();
      if (location.is_null()) return false;
      if (location["pointed_at"]) return true;
      move_pointer(WorldMap::point_of(location).first, WorldMap::point_of(location).second);
      return false;
    });
    if (pointed) click_at(WorldMap::point_of(location).first, WorldMap::point_of(location).second);
  }

  // Chooses the passing-by 离开 (the last 离开) when the options offer it; whether they did.
  bool passed_by(const std::vector<std::string>& options) {
    if (std::find(options.begin(), options.end(), "离开") == options.end()) return false;
    EXPECT_TRUE(choose_meeting_option("离开", /*last=*/true));
    // The next meeting may open as soon as this one closes.
    EXPECT_TRUE(wait_until(5s, [&] { return shown_meeting_options().empty(); })) << "the choice is not taken";
    return true;
  }

  // A meeting on the way: the passing-by 离开 (the last one) where it is offered, else the fight.
  void answer_meeting_on_the_way() {
    const std::vector<std::string> options = meeting_options();
    if (options.empty() || passed_by(options)) return;
    ASSERT_TRUE(choose_meeting_option("战斗"));
    ASSERT_TRUE(wait_battle_after_meeting());
    const Json battle = wait_battle_result();
    ASSERT_NO_FATAL_FAILURE(leave_the_end_page(battle["result"] == "WIN"));
  }

  // Walks to the location until its castle menu opens, answering the meetings on the way.
  void walk_to_location(const std::string& name) {
    const auto deadline = std::chrono::steady_clock::now() + 180s;
    while (std::chrono::steady_clock::now() < deadline) {
      const Json now = state();
      if (shows_screen(now, "/CastleMenu")) return;
      if (shows_screen(now, kMeetingDialog)) {
        ASSERT_NO_FATAL_FAILURE(answer_meeting_on_the_way());
        continue;
      }
      click_location(name);
      wait_state("the castle menu or a meeting", [](const Json& s) {
        return shows_screen(s, "/CastleMenu") || shows_screen(s, kMeetingDialog);
      }, 10s);
    }
    FAIL() << "the castle menu of " << name << " did not open in time";
  }

  // Waits for the end page of the battle; its state.json "battle" entry.
  Json wait_battle_result() {
    EXPECT_TRUE(wait_state("the end page", [](const Json& s) {
      return s.contains("battle") && s["battle"].contains("result") && shows_screen(s, "/BattleEndMenu");
    }, 240s));
    return state()["battle"];
  }

  // On a win the next step opens the trophies, taken with their money by the confirm; on a loss
  // the page goes back. Either way the world shows again.
  void leave_the_end_page(bool won) {
    const std::string page = "MainWorld/BattleScene/CanvasLayer/BattleEndMenu/ButtonList/";
    if (won) {
      ASSERT_TRUE(press(page + "NextStepButton"));
      ASSERT_TRUE(wait_state("the trophies", [](const Json& s) { return shows_screen(s, "/TrophyExchangeInterface"); }));
      screenshot("trophies");
      const std::string confirm = find_control("TrophyExchangeInterface/ConfirmButton");
      ASSERT_FALSE(confirm.empty()) << "the trophies' confirm";
      ASSERT_TRUE(press(confirm));
    } else {
      ASSERT_TRUE(press(page + "NextLevelButton"));
    }
    ASSERT_TRUE(wait_state("back on the world", [](const Json& s) {
      return s["scene_type"] == "BIG_MAP" && !s.contains("battle") && !WorldMap::player_team(s).is_null();
    }, 20s));
  }

 private:
  PointerGestures pointer_{*this};
};

TEST_F(WorldFlowTest, LoadedWorldMovesMeetsFightsAndBuys) {
  ASSERT_NO_FATAL_FAILURE(make_character("李四"));
  const std::string save = save_files().front();
  ASSERT_NO_FATAL_FAILURE(load_from_start_screen(save));
  // The robbers' ground, where the flow comes back to fight.
  const Json loaded = state();
  const WorldMap::Point start_position = {loaded["team_position"][0].get<double>(), loaded["team_position"][1].get<double>()};
  ASSERT_NO_FATAL_FAILURE(wheel_zooms());
  ASSERT_NO_FATAL_FAILURE(arrows_pan());
  ASSERT_NO_FATAL_FAILURE(wait_camera_still());
  ASSERT_NO_FATAL_FAILURE(team_menu_pauses_and_resumes());
  ASSERT_NO_FATAL_FAILURE(click_moves_the_team(WorldMap::walk_away_point(state(), 120.0)));

  // The location: the camera drawn all the way back brings the nearby ones into the window.
  const Json window = probe_file("ui.json")["window"];
  wheel_at(window[0].get<double>() / 2, window[1].get<double>() / 3, -15);
  ASSERT_NO_FATAL_FAILURE(wait_camera_still());
  const Json location = nearest_shown_location(state());
  ASSERT_FALSE(location.is_null()) << "no location in sight";
  ASSERT_NO_FATAL_FAILURE(walk_to_location(location["name"]));
  screenshot("castle_menu");
  ASSERT_TRUE(press(find_control("CastleMenu/WeaponShop")));
  ASSERT_TRUE(wait_state("the weapon shop", [](const Json& s) { return shows_screen(s, "/GoodsExchangeInterface"); }));
  screenshot("weapon_shop");

  // The third row of the shop, as the save lists its goods.
  const Json shop = inspect_save(save)["castle_data"]["castle_0001"]["weapon_shop"]["goods_list"];
  ASSERT_GE(shop.size(), 3u);
  const std::string bought = shop[2]["weapon_dic"]["uid"];
  const double money = state()["money"].get<double>();
  ASSERT_NO_FATAL_FAILURE(buy_shop_item(kBoughtRow));
  ASSERT_TRUE(press(kShop + "ConfirmButton"));
  EXPECT_TRUE(wait_state("the money falls", [&](const Json& s) { return s["money"].get<double>() < money; }));
  ASSERT_NO_FATAL_FAILURE(quick_save(save));
  const Json goods = inspect_save(save)["my_goods_list"];
  EXPECT_TRUE(std::any_of(goods.begin(), goods.end(), [&](const Json& item) { return item["weapon_dic"]["uid"] == bought; }))
      << bought << " is not in " << goods.dump();

  ASSERT_NO_FATAL_FAILURE(close_shop());
  ASSERT_TRUE(press(find_control("CastleMenu/Leave")));
  ASSERT_TRUE(wait_state("the castle left", [](const Json& s) { return !shows_screen(s, "/CastleMenu") && !s["paused"]; }));

  // The fight, back where the robbers started: the met team's units are the battle's enemies.
  const Json met_team = walk_into_a_fight(start_position);
  ASSERT_FALSE(met_team.is_null()) << "the met team is not shown";
  screenshot("battle");
  const Json battle = wait_battle_result();
  screenshot("end_page");
  ASSERT_TRUE(battle.contains("result"));
  EXPECT_EQ(battle["total"]["enemy"], met_team["unit_count"]) << "the battle fights the met team";
  const bool won = battle["result"] == "WIN";
  EXPECT_EQ(won ? battle["living"]["enemy"] : battle["living"]["player"], 0) << battle.dump();
  const Json before_battle = inspect_save(save);
  ASSERT_NO_FATAL_FAILURE(leave_the_end_page(won));
  screenshot("after_battle");
  if (won) {
    ASSERT_NO_FATAL_FAILURE(quick_save(save));
    const Json after = inspect_save(save);
    EXPECT_TRUE(after["my_goods_list"] != before_battle["my_goods_list"] ||
                after["player_data"]["money"] != before_battle["player_data"]["money"])
        << "the trophies changed neither the goods nor the money";
  }
  const Json missing = probe_file("missing.json");
  EXPECT_TRUE(missing["pictures"].empty() && missing["sounds"].empty()) << missing.dump(1);
}

}  // namespace
}  // namespace e2e
