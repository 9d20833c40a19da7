/*
 * Gives input tests a battlefield with a camera, a scheme under test and a target that writes down
 * the orders it receives. Events travel through the test window; WheelListener passes them to the
 * scheme's input_wheel, and BattlefieldBackground passes those that reach it to input_func. The
 * scheme answers by calling RecordingInputTarget, whose calls the tests then compare. A test has
 * to call use_scheme before it sends input or steps, because until then both forwarding nodes hold
 * a null scheme.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "../engine/ui_test_support.h"
#include "engine/render/camera2d.h"
#include "game/battle/scene/input/battle_camera.h"
#include "game/battle/scene/input/battle_input_scheme.h"
#include "game/battle/scene/input/battle_input_target.h"
#include "game/battle/scene/input/formation_set_effect.h"
#include "game/battle/scene/input/prepare_formation_progress.h"
#include "game/battle/scene/input/zoom_bar.h"
#include "game/state/global_user_setting.h"
#include "game/world/operation_controller.h"

namespace sandtable::test_support {

// What the input asked of the scene, in order. Repeated box openings count once.
class RecordingInputTarget : public BattleInputTarget {
 public:
  // Box ends and formation orders fill both points; moves and attacks use the first, and the
  // remaining calls leave both at zero.
  struct Call {
    std::string name;
    engine::Vector2 point;
    engine::Vector2 second_point;
  };

  // Keeps a reference, so the world node has to outlive the target.
  explicit RecordingInputTarget(const engine::Node2D& world) : world_(world) {}

  engine::Vector2 pointer_position() const override { return world_.get_global_mouse_position(); }
  void _box_unit_switch_begin() override {
    if (!box_open) calls.push_back({"box_begin", {}, {}});
    box_open = true;
  }
  // Reports the corners last given to update_box_unit. They are not cleared between boxes, so a
  // box closed without an update repeats the earlier ones.
  void _box_unit_switch_end() override {
    box_open = false;
    calls.push_back({"box_end", box_start, box_end});
  }
  // Counted apart from calls, so selections do not show up in names().
  void _box_unit_select_list() override { ++box_selections; }
  bool is_box_unit_switch() const override { return box_open; }
  void update_box_unit(engine::Vector2 start_position, engine::Vector2 end_position) override {
    box_start = start_position;
    box_end = end_position;
  }
  void _mouse_click_walk(engine::Vector2 target) override { calls.push_back({"move", target, {}}); }
  void _mouse_click_walk_attack(engine::Vector2 target) override { calls.push_back({"attack", target, {}}); }
  void _formation_order(engine::Vector2 anchor, engine::Vector2 point) override {
    calls.push_back({"formation", anchor, point});
  }
  UnitConstant::MOVE_TYPE_ENUM::Value get_move_type() const override { return move_type; }
  bool is_region_mode() const override { return region_mode; }
  // Clears the flag as the scene would, so the scheme's next question about region mode gets
  // false.
  void end_region_mode() override {
    region_mode = false;
    calls.push_back({"region_end", {}, {}});
  }

  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const Call& call : calls) out.push_back(call.name);
    return out;
  }

  std::vector<Call> calls;
  bool box_open = false;
  int box_selections = 0;
  engine::Vector2 box_start, box_end;
  UnitConstant::MOVE_TYPE_ENUM::Value move_type = UnitConstant::MOVE_TYPE_ENUM::MOVE;
  bool region_mode = false;

 private:
  const engine::Node2D& world_;
};

// Hands the scheme the events that reach the battlefield's background.
class BattlefieldBackground : public engine::Control {
 public:
  BattleInputScheme* scheme = nullptr;

 protected:
  // The event arrives in the control's own coordinates; the transform turns them into those of its
  // parent, the field, which the scheme works in.
  void _gui_input(const engine::InputEvent& event) override { scheme->input_func(*event.xformed_by(get_transform())); }
};

// Every event, before the interface.
class WheelListener : public engine::Node {
 public:
  BattleInputScheme* scheme = nullptr;
  void _input(const engine::InputEvent& event) override { scheme->input_wheel(event); }
};

// A battlefield of 2000 × 2000 with the view centred on (1000, 1000) at zoom 1, so a
// screen point lies at itself plus (680, 820) on the field; input goes through the
// platform's queue into one scheme and a recording scene.
class BattleInputTest : public ui_test::UiTest {
 protected:
  // The view's centre, screen point (320, 180), shows field point (1000, 1000): 1000 - 320 = 680
  // and 1000 - 180 = 820.
  static constexpr engine::Vector2 kScreenToField{680.0, 820.0};

  void SetUp() override {
    UiTest::SetUp();
    // The settings are shared by the whole process, so they are reset here and again in TearDown
    // to keep one test's changes from the next.
    GlobalUserSetting::instance().reset();
    OperationController::register_actions();
    field_ = tree_.get_root()->create_child<engine::Node2D>();
    camera_node_ = field_->create_child<engine::Camera2D>();
    camera_node_->set_position({1000.0, 1000.0});
    camera_node_->make_current();
    camera_ = std::make_unique<BattleCamera>(*camera_node_);
    // Set before reset_zoom, so that the reset leaves the view at scale 1.
    camera_->camera_scale_init = 1.0;
    camera_->reset_zoom();
    // Half a 640 × 360 view away from the field's borders, for instance 2000 - 320 = 1680, so the
    // view's edge stops at the field's edge.
    camera_->camera_min_vector = {320.0, 180.0};
    camera_->camera_max_vector = {1680.0, 1820.0};
    background_ = field_->create_child<BattlefieldBackground>();
    background_->set_rect({{0.0, 0.0}, {2000.0, 2000.0}});
    arrow_ = field_->create_child<FormationSetEffect>();
    // The ring and the zoom bar sit on the interface layer in screen coordinates, while the arrow
    // belongs to the field and moves with the camera's view.
    ring_ = layer_->create_child<PrepareFormationProgress>();
    zoom_bar_ = layer_->create_child<ZoomBar>();
    wheel_ = tree_.get_root()->create_child<WheelListener>();
    target_ = std::make_unique<RecordingInputTarget>(*field_);
  }

  void TearDown() override {
    GlobalUserSetting::instance().reset();
    UiTest::TearDown();
  }

  // May be called again to change the scheme: the old one is destroyed and both forwarding nodes
  // are pointed at the new one.
  void use_scheme(CommonConstants::PLATFORM_ENUM::Value platform) {
    if (platform == CommonConstants::PLATFORM_ENUM::MOBILE) use_mobile_input();
    scheme_ = BattleInputScheme::create(
        platform, {.target = *target_, .camera = *camera_, .arrow = *arrow_, .ring = *ring_, .zoom_bar = *zoom_bar_});
    background_->scheme = wheel_->scheme = scheme_.get();
  }

  // Fixed steps of the battle.
  void step(int steps = 1) {
    // Advances the scheme alone, by a sixtieth of a second each time, so 60 steps make one second;
    // the scene tree does not run.
    for (int i = 0; i < steps; ++i) scheme_->physics_step(1.0 / 60.0);
  }

  static engine::Vector2 field(engine::Vector2 screen) { return screen + kScreenToField; }

  // The modifiers travel on the button event itself, so no key has to be held down for them.
  void send_with(std::unique_ptr<engine::InputEventMouseButton> button, engine::KeyModifiers modifiers) {
    button->modifiers = modifiers;
    send(std::move(button));
  }
  void key(engine::Key pressed_key, bool down) { send(std::make_unique<engine::InputEventKey>(pressed_key, down)); }
  // Sends the movement alone, with no press or release. The event carries the end point and the
  // way from the start, both in screen coordinates.
  void drag_finger(int finger, engine::Vector2 from, engine::Vector2 to) {
    auto drag = std::make_unique<engine::InputEventScreenDrag>();
    drag->index = finger;
    drag->position = to;
    drag->relative = to - from;
    send(std::move(drag));
  }

  // The plain pointers are set anew in SetUp and point to nodes that the tree owns.
  engine::Node2D* field_ = nullptr;
  engine::Camera2D* camera_node_ = nullptr;
  std::unique_ptr<BattleCamera> camera_;
  BattlefieldBackground* background_ = nullptr;
  FormationSetEffect* arrow_ = nullptr;
  PrepareFormationProgress* ring_ = nullptr;
  ZoomBar* zoom_bar_ = nullptr;
  WheelListener* wheel_ = nullptr;
  std::unique_ptr<RecordingInputTarget> target_;
  // Declared last and so destroyed first, while the target and the camera it was given still
  // exist.
  std::unique_ptr<BattleInputScheme> scheme_;
};

}  // namespace sandtable::test_support
