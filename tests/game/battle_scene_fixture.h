#pragma once

#include <memory>
#include <string>

#include "engine/animation/builtin_properties.h"
#include "engine/input/input.h"
#include "engine/input/input_queue.h"
#include "engine/render/display.h"
#include "engine/scene/engine_settings.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/label.h"
#include "game/battle/scene/battle_scene.h"
#include "game/battle/scene/time_speed_control.h"
#include "game/battle/unit/bs_team_unit.h"
#include "game/dev/dev_battle_record.h"
#include "game/menu/goods_exchange_interface.h"
#include "game/menu/goods_panels.h"
#include "game/start_up_preparation.h"
#include "game/state/global_user_setting.h"
#include "game/ui/hexagon_buttons.h"
#include "unit_fixture.h"

namespace sandtable::test_support {

inline constexpr const char* kFoot = "wild_soldier_0001";
inline constexpr const char* kMounted = "wild_soldier_0004";

// A battle scene under a headless tree, fought by hidden world teams from a developer record.
class BattleSceneTest : public UnitTest {
 protected:
  void SetUp() override {
    UnitTest::SetUp();
    engine::Engine::set_headless(true);
    engine::register_builtin_properties();
    // The battle builds its pages by path: every scene, as start-up registers them.
    StartUpPreparation::register_scenes();
    GlobalUserSetting::instance().reset();
    TimeSpeedControl::instance().time_normal();
    tree_ = std::make_unique<engine::SceneTree>();
    teams_ = tree_->get_root()->create_child<engine::Node>("Teams");
    scene_ = tree_->get_root()->add_child(std::make_unique<BattleScene>());
    tree_->advance_frame(1.0 / 60.0);
  }

  void TearDown() override {
    // The tree goes first: a listener a test tied to the scene must not hear the reset.
    scene_ = nullptr;
    tree_.reset();
    TimeSpeedControl::instance().time_normal();
    GlobalUserSetting::instance().reset();
    UnitTest::TearDown();
  }

  static engine::Dictionary team(const char* team_id, engine::Array team_data, int64_t money = 0) {
    return engine::Dictionary{{"team_id", team_id}, {"team_data", team_data}, {"money", money}};
  }

  static engine::Array soldiers(const char* soldier_uid, int count) {
    engine::Array list;
    for (int i = 0; i < count; ++i) list.append(soldier(soldier_uid));
    return list;
  }

  static engine::Dictionary with_status(engine::Dictionary record, int64_t living_status) {
    record["living_status"] = living_status;
    return record;
  }

  // The teams, then the groups: the first id of the first group is the player's team.
  static engine::Dictionary battle(engine::Array teams, engine::Array groups, const char* mode = "sandbox") {
    return engine::Dictionary{{"mode", mode}, {"teams", teams}, {"battle_groups", groups}};
  }

  // Builds the record's teams and battle into the scene; opens it when the set-up succeeds.
  bool start(const engine::Dictionary& record) {
    std::string error;
    record_ = DevBattleRecord::parse(record, error);
    EXPECT_TRUE(record_) << error;
    if (!record_) return false;
    battle_id_ = record_->build(*teams_);
    if (!scene_->init_date_by_battle_id(battle_id_)) return false;
    scene_->open();
    return true;
  }

  const BattleUnitList& units_of(const char* team_id) { return *scene_->team_id_team_node_list_dic[team_id]; }

  // The unit falls to a blow of the killer (null: no attacker known).
  static void kill(BSTeamUnit& unit, BSTeamUnit* killer = nullptr) {
    unit._change_action_status(UnitConstant::ACTION_STATUS_ENUM::DIE, killer);
  }

  void kill_all(const char* team_id, BSTeamUnit* killer = nullptr) {
    for (const engine::Ref<BSTeamUnit>& unit : units_of(team_id)) {
      if (unit->living_status == UnitConstant::LIVING_STATUS_ENUM::LIVING) kill(*unit, killer);
    }
  }

  // The end page's one shown button, pressed.
  void press_end_page_button() {
    BattleEndMenu& page = *scene_->get_battle_end_menu();
    if (page.get_node_as<engine::CanvasItem>("ButtonList/NextStepButton")->is_visible()) {
      page._on_NextStepButton_pressed();
    } else {
      page._on_NextLevelButton_pressed();
    }
  }
  std::string end_page_text(const std::string& path) const {
    return scene_->get_battle_end_menu()->get_node_as<engine::Label>(path)->get_text();
  }
  // The team cards on one side of the end page.
  size_t end_page_cards(const std::string& side) const {
    return scene_->get_battle_end_menu()->get_node(side + "/BaseScrollContainer/List")->get_children().size();
  }

  // The trophy page's transfer-all, then its confirm.
  static void take_every_trophy(TrophyExchangeInterface& page) {
    page.get_other_goods()->get_node_as<HexagonButton02>("TransferAllButton")->pressed.emit();
    page._on_ConfirmButton_pressed();
  }

  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) tree_->advance_frame(1.0 / 60.0);
  }

  std::unique_ptr<engine::SceneTree> tree_;
  engine::Node* teams_ = nullptr;
  BattleScene* scene_ = nullptr;
  std::optional<DevBattleRecord> record_;
  engine::String battle_id_;
};

// The battle scene played by hand: events go through the platform's queue, as from the
// window, with the mobile build's emulation of fingers by the mouse.
class BattleSceneByHandTest : public BattleSceneTest {
 protected:
  void SetUp() override {
    engine::Display::set_design_size({640, 360});
    saved_options_ = engine::Input::get_options();
    engine::Input::set_options({.emulate_touch_from_mouse = true, .emulate_mouse_from_touch = true});
    engine::Input::state().release_all();
    BattleSceneTest::SetUp();
  }
  void TearDown() override {
    BattleSceneTest::TearDown();
    engine::Input::set_options(saved_options_);
  }

  void send(std::unique_ptr<engine::InputEvent> event) {
    queue_.push(std::move(event));
    queue_.flush(*tree_);
  }
  void mouse(engine::MouseButton button, bool down, engine::Vector2 at) {
    send(std::make_unique<engine::InputEventMouseButton>(button, down, at));
  }
  void tap(engine::Vector2 at) {
    mouse(engine::MouseButton::LEFT, true, at);
    mouse(engine::MouseButton::LEFT, false, at);
  }
  void tap_centre(const engine::Control& control) {
    const engine::Rect2 rect = control.get_global_rect();
    tap(rect.position + rect.size / 2.0);
  }

  engine::InputQueue queue_;
  engine::InputOptions saved_options_;
};

}  // namespace sandtable::test_support
