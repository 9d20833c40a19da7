/*
 * Builds four developer scenes, each opening one menu with prepared data: the character page, the
 * trophy page, the look editor and the team menu. The first three create their menu as a child in
 * the constructor and fill it later, when the node is ready or a button is pressed. The team menu
 * belongs to the world, so its scene fills the player's state, enters the world and presses the
 * world's own button. The trophy, look editor and team scenes write to the shared game state,
 * which outlives them.
 */
#include "game/dev/menu_dev_scenes.h"

#include "engine/render/display.h"
#include "engine/ui/label.h"
#include "game/menu/character_menu.h"
#include "game/menu/create_character_interface.h"
#include "game/menu/goods_exchange_interface.h"
#include "game/menu/team_menu.h"
#include "game/start/first_menu.h"
#include "game/state/global_common_data.h"
#include "game/state/global_player_data.h"
#include "game/state/unit_constant.h"
#include "game/ui/click_sound_buttons.h"
#include "game/unit/hero_utils.h"
#include "game/unit/init_hero_constants.h"
#include "game/unit/soldier_units.h"
#include "game/unit/unit_attribute_values_utils.h"
#include "game/world/world_scene.h"

namespace sandtable {

namespace {

// Links the hero record to the trophy page, which is given only this id; both places must use the
// same one.
constexpr const char* kDevHeroUid = "hero_dev_KOveRE";

engine::Dictionary goods(const char* uid, int64_t count) {
  return engine::Dictionary{{"weapon_dic", engine::Dictionary{{"uid", uid}}}, {"count", count}};
}

engine::Dictionary slot(const char* uid) { return engine::Dictionary{{"uid", uid}}; }

// A seasoned hero: every base attribute 50, skills and weapon practice filled, well equipped.
engine::Dictionary dev_hero() {
  // A deep copy, so that the changes below do not reach the template that other new characters
  // start from.
  engine::Dictionary hero = InitHeroConstants::INIT_CHARACTER_JSON().duplicate(true);
  for (const engine::Variant& key : hero.keys()) {
    const engine::String field = key.as_string();
    // Fields are found by prefix among the keys the template already has, so an attribute added
    // there later is filled here without a change. Fields with other prefixes keep the template's
    // value unless set below.
    if (field.starts_with("base_")) hero[field] = 50;
    if (field.starts_with("skill_")) hero[field] = 3;
    if (field.starts_with("practise_")) hero[field] = 100;
  }
  hero["hero_uid"] = kDevHeroUid;
  hero["hero_name"] = "KOveRE";
  hero["hp"] = 2000;
  hero["armour"] = slot("armour_0002");
  hero["helmet"] = slot("helmet_0002");
  hero["shoes"] = slot("shoes_0002");
  hero["horse"] = slot("");
  hero["weapon1"] = slot("shield_0001");
  hero["weapon2"] = slot("oh_sword_0002");
  hero["weapon3"] = slot("th_bow_0001");
  return hero;
}

}  // namespace

TestShowCharacter::TestShowCharacter() {
  set_name("TestShowCharacter");
  character_menu_node = create_child<CharacterMenu>();
  // Half of the space left over goes on each side: a menu 400 wide in a design 640 wide would
  // start at x = 120.
  character_menu_node->set_position((engine::Display::get_design_size() - CharacterMenu::SIZE) / 2.0);
}

void TestShowCharacter::_ready() {
  // The local pointer keeps the values alive during the call below, which gets only the bare
  // pointer.
  const UnitAttributeValuesUtils::ValuesPtr values = UnitAttributeValuesUtils::instance_by_json(engine::Dictionary{
      {"hp", -1},
      {"shortcut_num", 1},
      {"team_num", 1},
      {"unit_type", UnitConstant::UNIT_TYPE_ENUM::SOLDIER},
      {"soldier_uid", "wild_soldier_0003"},
  });
  character_menu_node->init_data_by_values(values.get());
  character_menu_node->stop_animation();
}

DevBattleEndMenu::DevBattleEndMenu() {
  set_name("BattleEndMenu");
  set_rect({{220, 130}, {200, 100}});
  auto* title = create_child<engine::Label>("战斗胜利");
  title->set_name("Title");
  title->set_rect({0, 10, 200, 24});
  title->set_align(engine::HAlign::CENTER);
  auto* next = create_child<Button>("下一步");
  next->set_name("NextButton");
  // The button is centred in the panel: 60 + 80 + 60 makes its width of 200.
  next->set_rect({60, 56, 80, 28});
  // The button's press is passed on as the panel's own signal, so the owner need not know which
  // controls are inside.
  next->pressed.connect(*this, [this] { next_step_sign.emit(); });
}

TestBattleEnd::TestBattleEnd() {
  set_name("TestBattleEnd");
  battle_end_menu_node = create_child<DevBattleEndMenu>();
  battle_end_menu_node->next_step_sign.connect(this, &TestBattleEnd::_on_BattleEndMenu_next_step_sign);
  trophy_exchange_interface_node = create_child<TrophyExchangeInterface>();
}

void TestBattleEnd::_on_BattleEndMenu_next_step_sign() {
  battle_end_menu_node->set_visible(false);
  // The hero must be in the shared data before the page is filled, because the page receives a
  // hero_uid and no record. The panel is hidden first, so its button cannot be pressed again to
  // add the hero twice.
  HeroUtils::add_hero_data(dev_hero());
  // The page is filled before it is shown. The goods come as two separate lists, with the heroes
  // third.
  trophy_exchange_interface_node->init_data(
      engine::Array{goods("helmet_0003", 2), goods("shoes_0001", 2), goods("shoes_0003", 2), goods("food_0001", 2)},
      engine::Array{goods("oh_axe_0002", 2), goods("th_bow_0002", 3), goods("shield_0002", 1), goods("food_0001", 1)},
      engine::Array{engine::Dictionary{{"hero_uid", kDevHeroUid}}});
  trophy_exchange_interface_node->show_menu2();
}

TestLookEditor::TestLookEditor(std::function<void(const engine::Dictionary&)> print_record)
    : print_record_(std::move(print_record)) {
  set_name("TestLookEditor");
  editor_node = create_child<CreateCharacterInterface02>();
  editor_node->skin_config_finish_sign.connect(
      *this, [this] { print_record_(GlobalPlayerData::instance().new_player_data); });
  editor_node->back_main_menu_sign.connect(*this, [this] { editor_node->init_data(); });
}

void TestLookEditor::_ready() {
  // The mode is set before the editor is filled, so that its setup already runs under sandbox
  // mode.
  GlobalCommonData::instance().set_current_game_mode(CommonConstants::GAME_MODE_ENUM::SANDBOX_MODE);
  editor_node->init_data();
}

namespace {

constexpr const char* kSteadySoldier = "regular_soldier_0003";
constexpr const char* kRisingSoldier = "regular_soldier_0001";
constexpr const char* kRider = "wild_soldier_0004";
constexpr const char* kIdleSoldier = "wild_soldier_0001";

engine::Dictionary dev_soldier(const char* soldier_uid) {
  return engine::Dictionary{{"hp", -1}, {"unit_type", UnitConstant::UNIT_TYPE_ENUM::SOLDIER}, {"soldier_uid", soldier_uid}};
}

}  // namespace

TestTeamMenu::TestTeamMenu() : Node("TestTeamMenu") {}

// Appends to the lists already in the player's state, so seeding must come before it and a second
// call would add everything again. One call adds nine soldiers to the team (three rising, four
// steady, two riders) and two idle ones.
void TestTeamMenu::fill_player_team() {
  GlobalPlayerData& player = GlobalPlayerData::instance();
  engine::Array& team = player.team_data;
  if (auto hero = HeroUtils::get_hero_json(engine::String(InitHeroConstants::PLAYER_HERO_ID))) {
    (*hero)["unallocated_attribute_point"] = 5;
  }
  // Each rising soldier gets exactly the experience asked for here; if no amount is known they get
  // 0.
  const int64_t upgrade_need = SoldierUnits::get_upgrade_need_exp(1).value_or(0);
  for (int i = 0; i < 3; ++i) {
    engine::Dictionary rising = dev_soldier(kRisingSoldier);
    rising["other_base_exps"] = upgrade_need;
    team.append(rising);
  }
  for (int i = 0; i < 4; ++i) {
    engine::Dictionary steady = dev_soldier(kSteadySoldier);
    // The last two of the four steady soldiers are injured, so the menu shows the same kind in
    // both states.
    if (i >= 2) {
      steady["hp"] = 20;
      steady["living_status"] = UnitConstant::LIVING_STATUS_ENUM::SERIOUS_INJURY;
    }
    team.append(steady);
  }
  team.append(dev_soldier(kRider));
  team.append(dev_soldier(kRider));
  player.idle_team_data.append(dev_soldier(kIdleSoldier));
  player.idle_team_data.append(dev_soldier(kIdleSoldier));
}

void TestTeamMenu::_ready() {
  seed_new_sandbox_game();
  // The team is filled between seeding and entering, so the world is entered with the full team
  // already in place.
  fill_player_team();
  enter_main_world();
  set_process(true);
}

void TestTeamMenu::_process(double /*delta*/) {
  auto* world = dynamic_cast<WorldScene*>(GlobalCommonData::instance().world_scene_node.get());
  // Tries again each frame until the world is in the tree, then opens the menu once and stops.
  if (!world || !world->is_inside_tree()) return;
  world->_on_MyTeamButton_pressed();
  set_process(false);
}

}  // namespace sandtable
