/*
 * Runs the main world headless for tests and feeds it input as a player would. A test first calls
 * enter_main_world, which builds the tree and sets main_ and world_; the click, key and wheel
 * helpers depend on both the tree and the world. Events pass through one queue that is flushed
 * into the tree at once, while time moves only when frames are advanced.
 */
#pragma once

#include <memory>

#include "engine/input/input_event.h"
#include "engine/input/input_map.h"
#include "engine/input/input_queue.h"
#include "engine/render/camera2d.h"
#include "engine/render/display.h"
#include "engine/scene/engine_settings.h"
#include "game/battle/scene/battle_scene.h"
#include "game/start/first_menu.h"
#include "game/state/global_common_data.h"
#include "game/ui/message_list_interface.h"
#include "game/ui/ui_scenes.h"
#include "game/world/main_world.h"
#include "game/world/operation_controller.h"
#include "world_fixture.h"

namespace sandtable::test_support {

// A sandbox game entered as the start screen enters it, driven through the input queue.
class MainWorldTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::Engine::set_headless(true);
    engine::Display::set_design_size({640, 360});
    register_ui_scenes();
    engine::InputMap& actions = engine::InputMap::instance();
    // The input map is one shared instance that outlives a test, so the action is added only if an
    // earlier test has not done so.
    if (!actions.has_action("esc")) {
      actions.add_action("esc");
      actions.action_add_trigger("esc", engine::Key::ESCAPE);
    }
    OperationController::register_actions();
  }

  void TearDown() override {
    // Let go of whatever a test left held.
    for (engine::Key key : {engine::Key::LEFT, engine::Key::RIGHT, engine::Key::UP, engine::Key::DOWN}) {
      queue_.push(std::make_unique<engine::InputEventKey>(key, false));
    }
    // A test that never entered the world has no tree to flush into. The flush must come before
    // the base class tears down, while the tree can still take the key releases.
    if (tree_) queue_.flush(*tree_);
    main_ = nullptr;
    WorldTest::TearDown();
  }

  // The seeded robbers stay unless `with_seeded_armies` is false.
  MainWorld& enter_main_world(bool with_seeded_armies = true) {
    // Armies are cleared before the scene is loaded, so the world is built without them.
    if (!with_seeded_armies) army().army_data.clear();
    tree_ = std::make_unique<engine::SceneTree>();
    MessageListInterface::install(tree_.get());
    // The operation flag and the game mode are global state and are set before the scene change,
    // so the world finds them when it starts.
    GlobalCommonData::instance().is_big_world_operation = true;
    GlobalCommonData::instance().set_current_game_mode(CommonConstants::GAME_MODE_ENUM::SANDBOX_MODE);
    EXPECT_TRUE(tree_->change_scene(MainWorld::SCENE_PATH));
    // One frame runs before the current scene is read and its world node fetched.
    tree_->advance_frame(1.0 / 60.0);
    main_ = dynamic_cast<MainWorld*>(tree_->get_current_scene());
    world_ = main_->get_world_scene_node();
    return *main_;
  }

  void frames(int count) {
    for (int i = 0; i < count; ++i) tree_->advance_frame(1.0 / 60.0);
  }

  engine::Vector2 screen_of(engine::Vector2 map_point) const { return world_->get_camera()->world_to_screen(map_point); }

  // The pointer moves there, a physics step sees it, then the button goes down (and up).
  void click_map(engine::Vector2 map_point, engine::MouseButton button = engine::MouseButton::LEFT, bool press = true) {
    // Worked out once, before the two frames: if the camera moves during them, the press still
    // lands on the screen point the pointer moved to.
    const engine::Vector2 at = screen_of(map_point);
    auto motion = std::make_unique<engine::InputEventMouseMotion>();
    motion->position = motion->global_position = at;
    push(std::move(motion));
    frames(2);
    push(std::make_unique<engine::InputEventMouseButton>(button, press, at));
  }

  void press_key(engine::Key key, bool down = true) { push(std::make_unique<engine::InputEventKey>(key, down)); }

  void wheel(engine::MouseButton button, bool pressed) {
    // The event sits at the middle of the 640 by 360 design screen.
    push(std::make_unique<engine::InputEventMouseButton>(button, pressed, engine::Vector2(320, 180)));
  }

  void push(std::unique_ptr<engine::InputEvent> event) {
    queue_.push(std::move(event));
    // Flushing here means the tree has handled the event when push returns, though effects that
    // need a frame still wait for frames().
    queue_.flush(*tree_);
  }

  MainWorld* main_ = nullptr;
  engine::InputQueue queue_;
};

}  // namespace sandtable::test_support
