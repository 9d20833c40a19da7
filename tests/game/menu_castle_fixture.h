/*
 * Loads the main world scene, opens the castle menu at a named location and turns node paths into
 * taps, typed child lists and label texts. A test calls enter_world() first, because the screen
 * getters go through world_, then arrive(), and then open_option() or press(). Results are read
 * back from the node tree and the player's data. The one field, world_, points into the current
 * scene and must not outlive it.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/animation/builtin_properties.h"
#include "engine/ui/label.h"
#include "game/menu/build_annex_item_interface.h"
#include "game/menu/build_hero_item_interface.h"
#include "game/menu/castle_menu.h"
#include "game/menu/conscription_unit_interface.h"
#include "game/menu/location_detail_interface.h"
#include "game/menu/location_option_detail_build_annex_interface.h"
#include "game/menu/location_option_detail_interface.h"
#include "game/start_up_preparation.h"
#include "game/state/global_common_data.h"
#include "game/ui/message_item.h"
#include "game/ui/message_list_interface.h"
#include "game/unit/hero_utils.h"
#include "game/world/bottom_mid_button_list.h"
#include "game/world/location.h"
#include "game/world/main_world.h"
#include "game/world/operation_controller.h"
#include "game/world/world_scene.h"
#include "menu_fixture.h"
#include "screen_cast.h"

namespace sandtable::test_support {

// The world map in the window tree with its castle menu, reached as on arrival at a location
// and driven by taps.
class CastleTest : public MenuTest {
 public:
  // The scenes are registered before a test body runs, so that enter_world() can ask for one by
  // its path.
  void SetUp() override {
    MenuTest::SetUp();
    engine::register_builtin_properties();
    StartUpPreparation::register_scenes();
    OperationController::register_actions();
  }
  void TearDown() override {
    // Dropped before the base class takes its part down, so the pointer never refers to a world
    // that is gone.
    world_ = nullptr;
    MenuTest::TearDown();
  }

  // May be called again within a test to start over on a new map; pointers into the earlier world
  // are then no longer valid.
  WorldScene& enter_world() {
    army().army_data.clear();
    GlobalCommonData::instance().is_big_world_operation = true;
    // EXPECT rather than ASSERT, because the ASSERT macros return without a value and this method
    // returns a reference.
    EXPECT_TRUE(tree_.change_scene(MainWorld::SCENE_PATH));
    // One frame passes before the current scene is read, which lets the change take effect.
    frame();
    world_ = dynamic_cast<MainWorld*>(tree_.get_current_scene())->get_world_scene_node();
    return *world_;
  }

  // As the player's team arriving there: the tree pauses and the menu opens.
  void arrive(const char* location) {
    // Set before show_menu(), so the menu opens with its location already known.
    player().current_into_location_node = static_cast<engine::Node*>(world_->get_location_node(location));
    world_->stop();
    castle().show_menu();
  }

  // The bar's run button, then world time for that long.
  void run_world_time(double seconds) {
    press(world_->get_bottom_mid_button_list()->get_stop_run_button());
    // Sixty frames to the second, with a fraction of a frame dropped: 0.5 seconds makes 30 frames.
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) frame();
  }

  CastleMenu& castle() const { return test_support::screen<CastleMenu>(world_->get_castle_menu()); }
  LocationDetailInterface& page() const {
    return test_support::screen<LocationDetailInterface>(world_->get_location_detail_interface());
  }
  LocationOptionDetailInterface& recruitment() const { return *page().get_recruitment_page(); }
  LocationOptionDetailBuildAnnexInterface& annex() const { return *page().get_annex_page(); }

  void press(engine::Control& control) {
    // Brings positions up to date first, since an earlier press may have added or moved controls.
    // The tap fails if something else covers the control.
    layout();
    ASSERT_TRUE(try_tap_on(control));
  }
  void press(engine::Node& under, const char* path) {
    auto* control = dynamic_cast<engine::Control*>(under.get_node(path));
    ASSERT_NE(control, nullptr) << path;
    press(*control);
  }
  // A castle menu button, then the page's only option.
  void open_option(const char* castle_button) {
    press(castle(), castle_button);
    // The option exists once the castle button has filled the list, so the two presses cannot
    // change places.
    press(*page().get_option_list(), "LocationOptionSpecialInterface/LocationOptionSpecialButton");
  }

  // Looks at direct children only, in tree order, and skips those of another type. Nodes queued
  // for deletion are left out too, or a rebuilt list would count its old cards with the new.
  template <typename T>
  static std::vector<T*> children_of(engine::Node& parent, const char* path) {
    std::vector<T*> found;
    for (engine::Node* node : parent.get_node(path)->get_children()) {
      if (auto* item = dynamic_cast<T*>(node); item && !node->is_queued_for_deletion()) found.push_back(item);
    }
    return found;
  }
  static std::string text(engine::Node& under, const char* path) {
    auto* label = dynamic_cast<engine::Label*>(under.get_node(path));
    // A wrong path gives a readable mismatch such as "<no label Cost>" instead of a crash.
    return label ? label->get_text() : "<no label " + std::string(path) + ">";
  }
  static std::vector<std::string> notices() {
    std::vector<std::string> texts;
    for (MessageItem* item : MessageListInterface::instance().get_items()) texts.push_back(item->get_content_text());
    return texts;
  }

  // A second hero in the party, with the engineering given.
  static engine::String add_party_hero(int64_t skill_engineer) {
    // A deep copy, so the changes below do not reach the player's own hero.
    engine::Dictionary hero = player_hero().duplicate(true);
    // The uid comes from the skill: 4 gives "hero_engineer_4" and the name "工匠4". Two heroes in
    // one test need different skills to stay distinct.
    const engine::String uid = "hero_engineer_" + std::to_string(skill_engineer);
    hero["hero_uid"] = uid;
    hero["hero_name"] = "工匠" + std::to_string(skill_engineer);
    hero["skill_engineer"] = skill_engineer;
    HeroUtils::add_hero_data(hero);
    // The record alone does not put the hero in the party; this entry does, pointing to it by uid.
    player().team_data.append(engine::Dictionary{{"unit_type", static_cast<int64_t>(UnitConstant::UNIT_TYPE_ENUM::HERO)},
                                                 {"hero_uid", uid}});
    return uid;
  }

  // Null until enter_world(), which is what tells a test whether a map is loaded. The scene owns
  // it.
  WorldScene* world_ = nullptr;
};

}  // namespace sandtable::test_support
