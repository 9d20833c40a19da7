/*
 * Builds the list of routes that tests follow to reach each screen, from hand-written entries
 * grouped by area and one generated entry for each developer scene. Every builder returns a fresh
 * vector, and screen_routes() joins them, so a new entry in a builder needs no other registration.
 * The coverage test reads the screen field of the joined list and fails when a recorded screen
 * class is neither there nor among its listed parts. The node paths come from string constants
 * built at start-up, so these functions must not be called while another source file's globals are
 * still being initialised.
 */
#include "screen_routes.h"

#include <algorithm>

namespace e2e {

namespace {

using namespace std::chrono_literals;

// These prefixes end in a slash so that a node name can be appended directly. Each one that
// extends another must stay below it, because constants in one file are initialised from top to
// bottom.
const std::string kWorld = "MainWorld/WorldScene/InterfaceLayer/";
const std::string kTeamMenu = kWorld + "TeamMenu/";
const std::string kMyTeam = kTeamMenu + "TeamMenuMyTeam/";
// Holds only for battles started by battle_on(), which run under the DevBattleScene root.
const std::string kBattle = "DevBattleScene/BattleScene/CanvasLayer/";
// The same start menu as under kFirstMenu, but below the root of the "start-menu" developer scene.
// A route must use the prefix that fits its arguments: this one with dev_scene("start-menu"),
// kFirstMenu with a launch without arguments.
const std::string kStartMenu = "TestStartMenu/StartGameMenu/Content/ButtonList/";
const std::string kFirstMenu = "FirstMenu/MenuLayer/";
// A complete button path without a closing slash, as it is pressed as it stands. It is the first
// press of the game mode choice and of both campaign routes that begin at the start screen.
const std::string kNewGame = kFirstMenu + "StartGameMenu/Content/ButtonList/NewGameButton";
// This prefix and kSetup fit only the two campaign developer scenes. On a plain launch the same
// interfaces hang below kFirstMenu.
const std::string kCampaign = "TestCampaignMain/CanvasLayer/CMMainInterface/";
const std::string kSetup = "TestCampaignSetup/MenuLayer/CampaignModeInitInterface/";

// Takes a bare fixture name: "melee" becomes tests/golden/battle/melee.json below the source root.
// The seed is always 1, so repeated runs of a fixture start from the same one.
std::vector<std::string> battle_on(const std::string& fixture) {
  return {"--dev-battle", std::string(E2E_SOURCE_ROOT) + "/tests/golden/battle/" + fixture + ".json", "--seed", "1"};
}

// The name must be spelled as in developer_scenes(), hyphens included, since it goes to the game
// unchanged.
std::vector<std::string> dev_scene(const std::string& name) { return {"--dev-scene", name}; }

// The start screen, its menus and the pages a new sandbox character passes.
std::vector<Route> start_routes() {
  // Routes with empty arguments launch the game plainly and find their nodes below FirstMenu; the
  // ones using this start find the same menus below TestStartMenu. Both kinds are kept, so
  // StartGameMenu and SaveGameMenu each appear twice, which the coverage test accepts because it
  // gathers screens into a set.
  const std::vector<std::string> start_menu = dev_scene("start-menu");
  const std::vector<std::string> new_character = dev_scene("new-character");
  // One press of NextButton brings up this page and the list nested in it. They are two routes
  // because each stands for a different screen class.
  const std::string story = "TestNewCharacter/CharacterStoryBackgroundChooseInterface";
  // The values follow the field order of Route: name, screen, args, presses, shows and, where
  // given, wait. An empty third value means a plain launch, and an empty fourth means the screen
  // appears without a press. Leaving out the last keeps the 10 s default.
  return {
      {"start_screen", "StartGameMenu", {}, {}, kFirstMenu + "StartGameMenu"},
      {"game_mode_choice", "GameModeChooseInterface", {}, {kNewGame}, kFirstMenu + "GameModeChooseInterface"},
      {"start_screen_load_menu",
       "SaveGameMenu",
       {},
       {kFirstMenu + "StartGameMenu/Content/ButtonList/LoadGameButton"},
       kFirstMenu + "StartGameMenu/SaveGameMenu"},
      {"start_menu", "StartGameMenu", start_menu, {}, "TestStartMenu/StartGameMenu"},
      {"start_load_menu", "SaveGameMenu", start_menu, {kStartMenu + "LoadGameButton"}, "StartGameMenu/SaveGameMenu"},
      {"start_settings",
       "SettingInterface",
       start_menu,
       {kStartMenu + "SettingButton"},
       "StartGameMenu/SettingInterface"},
      {"game_description",
       "GameDescriptionInterface",
       start_menu,
       {kStartMenu + "GameDescriptionButton"},
       "StartGameMenu/GameDescriptionInterface"},
      {"credits", "CreditsInterface", start_menu, {kStartMenu + "CreditsButton"}, "StartGameMenu/CreditsInterface"},
      {"look_editor",
       "CreateCharacterInterface02",
       dev_scene("look-editor"),
       {},
       "TestLookEditor/CreateCharacterInterface02"},
      {"story_background",
       "CharacterStoryBackgroundChooseInterface",
       new_character,
       {"TestNewCharacter/CreateCharacterInterface02/NextButton"},
       story},
      {"story_background_list",
       "StoryBackgroundChooseInterface",
       new_character,
       {"TestNewCharacter/CreateCharacterInterface02/NextButton"},
       story + "/StoryBackgroundChooseInterface"},
  };
}

// The world's screens, its team menu's pages and the shared goods screens.
std::vector<Route> world_routes() {
  // Starts on the world map with no menu open, so these routes press their way in from the button
  // list. Order matters where a press opens the next one's parent: world_save_menu needs
  // MainMenuButton first, because SaveButton sits inside EscMenu.
  const std::vector<std::string> sandbox{"--new-sandbox"};
  // The team menu is already open after this start, which is why team_rows and hero_preview need
  // no press. The presses still use kTeamMenu, so they rely on the scene bringing up MainWorld as
  // well as its own TestTeamMenu root.
  const std::vector<std::string> team_menu = dev_scene("team-menu");
  // Used in two ways: scouted_team_box presses the team node DevRobbers, while meeting_dialog
  // presses nothing and waits up to 20 s for the dialog to come by itself.
  const std::vector<std::string> team_meet = dev_scene("team-meet");
  const std::string goods_rows = "GoodsList/MyGoodsInterface/ScrollContainer/GoodList/";
  // Selecting a goods row opens this page with the options nested in it, so equipment_detail and
  // equipment_options share one press and differ only in what they wait for.
  const std::string detail = "GoodsList/DetailLayer/EquipmentDetailInterface";
  // The node a route waits for need not lie inside its screen: idle_units selects a soldier in
  // TeamMenuIdleInterface and then waits for JoinTeamButton, which sits beside it in the team
  // menu. In soldier_upgrade_tree the row TeamMenuSoldierItem5 is selected before UpgradeButton is
  // pressed.
  return {
      {"world_map", "WorldScene", sandbox, {}, "/InterfaceLayer/ButtonList"},
      {"world_esc_menu", "EscMenu", sandbox, {kWorld + "ButtonList/MainMenuButton"}, "/InterfaceLayer/EscMenu"},
      {"world_save_menu",
       "SaveGameMenu",
       sandbox,
       {kWorld + "ButtonList/MainMenuButton", kWorld + "EscMenu/Background/SaveButton"},
       "/EscMenu/OtherMenu/SaveGameMenu"},
      {"goods_exchange",
       "GoodsExchangeInterface",
       sandbox,
       {kWorld + "ButtonList/BottomRightButtonList/MyGoodsButton"},
       "/GoodsExchangeInterface"},
      {"goods_hero_selector",
       "HeroSelectListInterface",
       sandbox,
       {kWorld + "ButtonList/BottomRightButtonList/MyGoodsButton"},
       "/HeroSelectListInterface"},
      {"team_menu",
       "TeamMenu",
       sandbox,
       {kWorld + "ButtonList/BottomRightButtonList/MyTeamButton"},
       "/InterfaceLayer/TeamMenu"},
      {"team_rows", "TeamMenuMyTeam", team_menu, {}, kTeamMenu + "TeamMenuMyTeam"},
      {"idle_units",
       "TeamMenuIdleInterface",
       team_menu,
       {kTeamMenu + "TeamMenuIdleInterface/ScrollContainer/VBoxContainer/TeamMenuSoldierItem"},
       kTeamMenu + "JoinTeamButton"},
      {"control_groups",
       "ShortcutNumSetBigInterface",
       team_menu,
       {kMyTeam + "ButtonList2/VBoxContainer/OrganizeButton"},
       kMyTeam + "ShortcutNumSetBigInterface"},
      {"attribute_points",
       "HeroUpgradeInterface",
       team_menu,
       {kMyTeam + "ButtonList2/VBoxContainer/HeroUpgradeButton"},
       kTeamMenu + "HeroUpgradeInterface"},
      {"skill_learning",
       "SkillLearnInterface",
       team_menu,
       {kMyTeam + "ButtonList/VBoxContainer/SkillLearnButton"},
       kTeamMenu + "SkillLearnInterface"},
      {"soldier_upgrade_tree",
       "SoldierUpgradeInterface",
       team_menu,
       {kMyTeam + "ScrollContainer/VBoxContainer/TeamMenuSoldierItem5",
        kMyTeam + "ButtonList2/VBoxContainer/UpgradeButton"},
       kTeamMenu + "SoldierUpgradeInterface"},
      {"hero_preview", "CharacterAndValuesInterface", team_menu, {}, kTeamMenu + "CharacterAndValuesInterface"},
      {"character_page", "CharacterMenu", dev_scene("show-character"), {}, "TestShowCharacter/CharacterMenu"},
      {"scouted_team_box",
       "ArmyDetailBox",
       team_meet,
       {"MainWorld/WorldScene/YSort/TeamList/DevRobbers"},
       "MainWorld/WorldScene/ArmyDetail/ArmyDetailBox/Panel/TeamName"},
      {"meeting_dialog", "TeamMeetDialogMenu", team_meet, {}, kWorld + "TeamMeetDialogMenu", 20s},
      {"catalogue_viewer", "GoodsList", dev_scene("goods-list"), {}, "GoodsList/MyGoodsInterface"},
      {"equipment_detail",
       "EquipmentDetailInterface",
       dev_scene("goods-list"),
       {goods_rows + "GoodInterface/ButtonSelect"},
       detail},
      {"equipment_options",
       "EquipmentOptionsInterface",
       dev_scene("goods-list"),
       {goods_rows + "GoodInterface/ButtonSelect"},
       detail + "/EquipmentDetailSpace/EquipmentOptionsInterface"},
  };
}

// The castle menu and its location pages, reached by a walk over a world without other teams.
std::vector<Route> location_routes() {
  // Each route made with this needs a wait longer than the default: the first node it looks for
  // appears only on arrival, and 10 s would run out during a walk of about 25 s. They all use 90
  // s, which applies to each press separately.
  const auto walk_to = [](const std::string& location) {
    return std::vector<std::string>{"--new-sandbox", "--no-teams", "--goto", location};
  };
  // Also serves the routes to Village0002, whose menu is found at the same CastleMenu path.
  const std::string castle = kWorld + "CastleMenu/";
  // The same button path leads to different pages depending on the press before it: after Town it
  // opens LocationOptionDetailInterface, after Manage the annex page. It must therefore always
  // follow one of those presses.
  const std::string option = kWorld +
                             "LocationDetailInterface/LocationOptionListInterface/LocationOptionSpecialInterface/"
                             "LocationOptionSpecialButton";
  // Parent of whichever page the option opens, so the recruitment and annex paths both extend it.
  const std::string detail = kWorld + "LocationDetailInterface/DetailInterface/";
  const std::string annex = detail + "LocationOptionDetailBuildAnnexInterface/";
  // Manage has to come first, since the option button belongs to the location page it opens.
  const std::vector<std::string> annex_page{castle + "Manage", option};
  // Starts as a copy, so both annex routes share their first two presses and a change to the way
  // in reaches both. With the four added below, annex_built makes six presses. It then waits for a
  // notice text instead of a node path; a price of 3000 leaving 2000 means the purse must hold
  // 5000 beforehand, so a change to either amount breaks the route.
  std::vector<std::string> annex_built = annex_page;
  // The order is that of the page: choose the annex, choose the hero, confirm, then confirm again
  // in the dialog that the first confirmation raises.
  for (const char* press : {"BuildAnnexList/BuildAnnexItemInterface", "HeroList/BuildHeroItemInterface",
                            "ConfirmButton", "DialogBox/ConfirmButton"}) {
    // The first path built here, ending in BuildAnnexList/BuildAnnexItemInterface, is also the
    // node annex_screen waits for, so that route proves the first of these presses has its target.
    annex_built.push_back(annex + press);
  }
  // The walks take some 25 s of world time.
  return {
      {"castle_menu", "CastleMenu", walk_to("Castle0001"), {}, kWorld + "CastleMenu", 90s},
      {"weapon_shop",
       "GoodsExchangeInterface",
       walk_to("Castle0001"),
       {castle + "WeaponShop"},
       kWorld + "GoodsExchangeInterface/OtherGoodsInterface",
       90s},
      {"location_page",
       "LocationDetailInterface",
       walk_to("Castle0001"),
       {castle + "Manage"},
       kWorld + "LocationDetailInterface",
       90s},
      {"recruitment",
       "LocationOptionDetailInterface",
       walk_to("Castle0001"),
       {castle + "Town", option},
       detail + "LocationOptionDetailInterface/ConfirmButton",
       90s},
      {"recruits",
       "ConscriptionUnitInterface",
       walk_to("Castle0001"),
       {castle + "Town", option},
       detail + "LocationOptionDetailInterface/WaitList/ConscriptionUnitInterface",
       90s},
      {"annex_screen", "LocationOptionDetailBuildAnnexInterface", walk_to("Village0002"), annex_page,
       annex + "BuildAnnexList/BuildAnnexItemInterface", 90s},
      // An engineer builds the first annex: its price is paid and the building stands on the map.
      {"annex_built", "LocationOptionDetailBuildAnnexInterface", walk_to("Village0002"), annex_built,
       "消耗 3000 斐隆, 剩余 2000", 90s},
  };
}

// A battle's screens: the set-up, its menus, the end page and its trophies.
std::vector<Route> battle_routes() {
  // Shared by the routes that look at a battle just begun or at its menus, where the default wait
  // is enough. The two routes on the "firelock" fixture press nothing and wait 90 s instead,
  // because their pages appear only once the battle has been fought to its end.
  const std::vector<std::string> melee = battle_on("melee");
  return {
      {"battle", "BSOrganizeInterface", melee, {}, "/CanvasLayer/BSOrganizeInterface"},
      {"battle_strength_bar", "BSUnitCountInterface", melee, {}, "/CanvasLayer/BSUnitCountInterface"},
      {"battle_soldier_buttons", "SoldierButtonList", melee, {}, "/CanvasLayer/SoldierButtonList"},
      {"battle_move_types", "SoldierTypeSelectButtonListBox", melee, {}, "/CanvasLayer/SoldierTypeSelectButtonListBox"},
      {"battle_with_allies",
       "BSUnitCountInterface",
       battle_on("allies_two_teams"),
       {},
       "/CanvasLayer/BSUnitCountInterface"},
      {"battle_menu", "BSEscMenu", melee, {kBattle + "EscMenuButton"}, "/CanvasLayer/BSEscMenu"},
      {"battle_instructions", "OIInterface", melee, {kBattle + "OIButton"}, "/CanvasLayer/OIInterface"},
      {"battle_settings",
       "SettingInterface",
       melee,
       {kBattle + "EscMenuButton", kBattle + "BSEscMenu/Panel/ButtonList/Setting"},
       "/CanvasLayer/SettingInterface"},
      // Firearms against three robbers: a short battle to its end page and casualty counts.
      {"battle_end_statistics",
       "BattleEndCountStatisticsInterface",
       battle_on("firelock"),
       {},
       kBattle + "BattleEndMenu/ConsStatistics/BaseScrollContainer/List/BattleEndCountStatisticsInterface/TeamName",
       90s},
      {"battle_end_page", "BattleEndMenu", battle_on("firelock"), {}, kBattle + "BattleEndMenu/ButtonList/NextStepButton",
       90s},
      // The trophy page's developer scene stands a one-button page in for the end page.
      {"dev_battle_end_page", "DevBattleEndMenu", dev_scene("battle-end"), {}, "TestBattleEnd/BattleEndMenu"},
      {"trophy_exchange",
       "TrophyExchangeInterface",
       dev_scene("battle-end"),
       {"TestBattleEnd/BattleEndMenu/NextButton"},
       "TestBattleEnd/TrophyExchangeInterface"},
  };
}

// The campaign's screens: its main screen and pages, and a level's set-up.
std::vector<Route> campaign_routes() {
  // Opens directly on the campaign's main screen, which spares its pages the presses through the
  // start menu. Only campaign_main and campaign_setup_from_start take that longer way, the second
  // adding PrepareButton to the first one's two presses.
  const std::vector<std::string> main = dev_scene("campaign-main");
  // The level picker shows here without a press, while the soldier configuration needs its button.
  const std::vector<std::string> setup = dev_scene("campaign-setup");
  return {
      {"campaign_main",
       "CMMainInterface",
       {},
       {kNewGame, kFirstMenu + "GameModeChooseInterface/Panel/FrameBox"},
       kFirstMenu + "CMMainInterface"},
      {"campaign_setup_from_start",
       "CampaignModeInitInterface",
       {},
       {kNewGame, kFirstMenu + "GameModeChooseInterface/Panel/FrameBox", kFirstMenu + "CMMainInterface/PrepareButton"},
       kFirstMenu + "CampaignModeInitInterface"},
      {"level_info", "LevelInfoInterface", main, {}, kCampaign + "LevelInfo"},
      {"level_trophies", "TrophyShowInterface", main, {}, kCampaign + "LevelInfo/TrophyShowInterface"},
      {"campaign_goods",
       "CMGoodsExchangeInterface",
       main,
       {kCampaign + "MyStuffButton"},
       kCampaign + "CMGoodsExchangeInterface"},
      {"campaign_heroes", "CMTeamMenu", main, {kCampaign + "MyHeroButton"}, kCampaign + "CMTeamMenu"},
      {"campaign_new_hero",
       "CMCreateHeroInterface",
       main,
       {kCampaign + "MyHeroButton", kCampaign + "CMTeamMenu/AddHeroButton"},
       kCampaign + "CMTeamMenu/CMCreateHeroInterface"},
      {"campaign_setup", "CampaignModeInitInterface", setup, {}, "MenuLayer/CampaignModeInitInterface"},
      {"level_picker", "PIChooseInterface", setup, {}, kSetup + "PIChooseInterface"},
      {"soldier_configuration",
       "CMConfigSoldierInterface",
       setup,
       {kSetup + "ConnfigSoldierButton"},
       kSetup + "CMConfigSoldierInterface"},
  };
}

}  // namespace

// The root has to be written out, as it cannot be derived from the name: "boat-hull" puts up Boat,
// and "siege" puts up SiegeDevScene.
std::vector<DeveloperScene> developer_scenes() {
  // Each entry here also becomes a route through screen_routes(), so a name the game does not
  // accept or a wrong root shows up as a failing route.
  return {
      {"forest", "ForestDevScene"},
      {"show-character", "TestShowCharacter"},
      {"battle-end", "TestBattleEnd"},
      {"siege", "SiegeDevScene"},
      {"boat", "BoatDevScene"},
      {"look-editor", "TestLookEditor"},
      {"goods-list", "GoodsList"},
      {"test-unit", "TestUnit"},
      {"ray-detect", "RayDetectTest"},
      {"test-nav", "TestNav"},
      {"mult-player-move", "TestMultPlayerMove"},
      {"test-char", "TestCharScene"},
      {"test-0002", "Test0002"},
      {"battle-tool", "BattleToolTest"},
      {"test-loop", "TestLoop"},
      {"boat-hull", "Boat"},
      {"boat-follower", "BoatFollowerTest"},
      {"start-menu", "TestStartMenu"},
      {"new-character", "TestNewCharacter"},
      {"team-menu", "TestTeamMenu"},
      {"campaign-setup", "TestCampaignSetup"},
      {"campaign-main", "TestCampaignMain"},
      {"team-meet", "TestTeamMeet"},
  };
}

// Hand-written routes come first, in the order of the builders, followed by the developer scenes.
std::vector<Route> screen_routes() {
  std::vector<Route> routes;
  // The builders are listed as function pointers, so a new one must also take no arguments and
  // return a vector of Route.
  for (auto part : {start_routes, world_routes, location_routes, battle_routes, campaign_routes}) {
    // The vector returned by part() lives until the loop ends and belongs to nobody else, so its
    // routes can be moved out instead of copied.
    for (Route& route : part()) routes.push_back(std::move(route));
  }
  // Each developer scene shows its root.
  for (const DeveloperScene& scene : developer_scenes()) {
    // The prefix keeps generated names apart from hand-written ones: "look-editor" becomes
    // dev_scene_look_editor, whereas without it the result would repeat the existing look_editor.
    std::string name = "dev_scene_" + scene.name;
    std::replace(name.begin(), name.end(), '-', '_');
    // The root serves both as the screen class and as the path to wait for. The arguments take
    // scene.name with its hyphens, not the rewritten name.
    routes.push_back({name, scene.root, dev_scene(scene.name), {}, scene.root});
  }
  return routes;
}

}  // namespace e2e
