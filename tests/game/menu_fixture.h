#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "../engine/render_test_support.h"
#include "engine/input/input.h"
#include "engine/input/input_event.h"
#include "engine/input/input_queue.h"
#include "engine/platform/resource_files.h"
#include "engine/render/canvas_layer.h"
#include "engine/render/canvas_renderer.h"
#include "engine/render/display.h"
#include "engine/render/texture.h"
#include "engine/scene/engine_settings.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/base_button.h"
#include "engine/ui/control.h"
#include "engine/ui/gui.h"
#include "game/menu/menu_scenes.h"
#include "game/state/game_config.h"
#include "game/state/global_data_utils.h"
#include "game/ui/message_list_interface.h"
#include "game/ui/ui_scenes.h"
#include "game/unit/unit_attribute_values_utils.h"
#include "unit_fixture.h"

namespace sandtable::test_support {

// Taps the centre of the control through the queue; fails when it is hidden, disabled or
// covered by another control that takes the press.
inline ::testing::AssertionResult tap_control(engine::InputQueue& queue, engine::SceneTree& tree, engine::Control& target) {
  const std::string path = target.get_path();
  if (!target.is_visible_in_tree()) return ::testing::AssertionFailure() << path << " is hidden";
  if (const auto* button = dynamic_cast<engine::BaseButton*>(&target); button && button->is_disabled()) {
    return ::testing::AssertionFailure() << path << " is disabled";
  }
  bool reached = false;
  const auto id = target.gui_input.connect([&reached](const engine::InputEvent&) { reached = true; });
  const engine::Rect2 rect = target.get_global_rect();
  const engine::Vector2 centre = rect.position + rect.size / 2.0;
  for (const bool down : {true, false}) {
    queue.push(std::make_unique<engine::InputEventMouseButton>(engine::MouseButton::LEFT, down, centre));
    queue.flush(tree);
  }
  target.gui_input.disconnect(id);
  if (!reached) return ::testing::AssertionFailure() << path << " is covered";
  return ::testing::AssertionSuccess();
}

// The build's input scheme: a mouse pointer, or touch.
inline constexpr bool kPointerScheme = GameConfig::PLATFORM == CommonConstants::PLATFORM_ENUM::PC;

// The 640 × 360 screen over the build's drawn pictures, a seeded sandbox game and mobile
// input: every press comes as the mouse and as a finger, through the input queue.
class MenuTest : public UnitTest {
 protected:
  void SetUp() override {
    UnitTest::SetUp();
    engine::Resources::set_root(SANDTABLE_BUILD_ROOT);
    engine::TextureCache::instance().clear();
    engine::Engine::set_headless(true);
    engine::Display::set_design_size({640, 360});
    saved_options_ = engine::Input::get_options();
    engine::Input::set_options({.emulate_touch_from_mouse = true, .emulate_mouse_from_touch = true});
    engine::Input::state().release_all();
    register_menu_scenes();
    register_ui_scenes();
    common().set_current_game_mode(CommonConstants::GAME_MODE_ENUM::SANDBOX_MODE);
    player().new_player_data = InitHeroConstants::INIT_CHARACTER_JSON().duplicate(true);
    GlobalDataUtils::init_data_new_game();
    layer_ = tree_.get_root()->create_child<engine::CanvasLayer>();
    MessageListInterface::install(&tree_);
  }
  void TearDown() override {
    engine::Input::set_options(saved_options_);
    engine::TextureCache::instance().clear();
    UnitTest::TearDown();
  }

  template <typename T>
  T* add(engine::Vector2 at = {}) {
    T* node = layer_->create_child<T>();
    node->set_position(at);
    return node;
  }

  void frame() { tree_.advance_frame(1.0 / 60.0); }
  void layout() { engine::Gui::of(tree_).update_layout(); }

  // Taps the centre of the control at the path under the screen layer; fails when it is
  // hidden, disabled or covered by another control that takes the press.
  void tap(const std::string& path) { ASSERT_TRUE(try_tap(path)); }

  ::testing::AssertionResult try_tap(const std::string& path) {
    frame();
    auto* target = dynamic_cast<engine::Control*>(layer_->get_node(path));
    if (!target) return ::testing::AssertionFailure() << path << " is no control";
    return tap_control(queue_, tree_, *target);
  }
  ::testing::AssertionResult try_tap_on(engine::Control& target) {
    frame();
    return tap_control(queue_, tree_, target);
  }

  // Moves the pointer to the screen point, as a mouse does; the control under it is hovered.
  void point_to(engine::Vector2 at) {
    frame();
    auto motion = std::make_unique<engine::InputEventMouseMotion>();
    motion->position = motion->global_position = at;
    queue_.push(std::move(motion));
    queue_.flush(tree_);
  }
  void press_mouse(engine::MouseButton button, engine::Vector2 at) {
    for (const bool down : {true, false}) {
      queue_.push(std::make_unique<engine::InputEventMouseButton>(button, down, at));
      queue_.flush(tree_);
    }
  }
  void point_at(const engine::Control& target) {
    const engine::Rect2 rect = target.get_global_rect();
    point_to(rect.position + rect.size / 2.0);
  }

  // Opens an item's detail popup as the build's scheme does: by a tap on the touch scheme, by
  // resting the pointer on it on the pointer scheme.
  void reveal_detail(engine::Control& item) {
    if constexpr (kPointerScheme) {
      point_at(item);
    } else {
      ASSERT_TRUE(try_tap_on(item));
    }
  }

  // Draws one frame as a screenshot does.
  render_test::Surface shot() {
    frame();
    return render_test::draw_frame(tree_, renderer_);
  }

  // Keeps a picture of the screen for a look, under the system's temporary folder.
  void save_shot(const std::string& name) {
    const render_test::Surface surface = shot();
    const std::filesystem::path file = std::filesystem::temp_directory_path() / ("sandtable_menu_" + name + ".png");
    ASSERT_EQ(IMG_SavePNG(surface.get(), file.c_str()), 0);
  }

  // Pixels of the rectangle that differ from the background colour.
  static int count_drawn(const SDL_Surface& picture, const engine::Rect2& rect, render_test::Rgb background) {
    int drawn = 0;
    for (int y = static_cast<int>(rect.position.y); y < static_cast<int>(rect.end().y); ++y) {
      for (int x = static_cast<int>(rect.position.x); x < static_cast<int>(rect.end().x); ++x) {
        drawn += !(render_test::pixel(picture, x, y) == background);
      }
    }
    return drawn;
  }

  // Every picture asked for was found: none is the placeholder.
  static void expect_no_placeholder() {
    for (const std::string& path : engine::TextureCache::instance().requested_paths()) {
      EXPECT_FALSE(engine::TextureCache::instance().is_placeholder(*engine::load_texture(path))) << path;
    }
  }

  static UnitAttributeValuesUtils::ValuesPtr values_of(const engine::Dictionary& record) {
    return UnitAttributeValuesUtils::instance_by_json(record);
  }
  static engine::Dictionary player_hero() {
    return army().hero_data_dic.get(InitHeroConstants::PLAYER_HERO_ID).as_dictionary();
  }

  engine::SceneTree tree_;
  engine::CanvasLayer* layer_ = nullptr;

 private:
  engine::InputQueue queue_;
  engine::CanvasRenderer renderer_;
  engine::InputOptions saved_options_;
};

}  // namespace sandtable::test_support
