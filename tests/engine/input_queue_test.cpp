/*
 * Drives the input queue through a real scene tree and checks what nodes receive. Tests push
 * events, flush the queue into the tree, and read the copies kept by a recording node, mostly as a
 * short text log whose order matters. They cover emulation between mouse and touch, action states
 * across frames, and how nodes take or miss events. Options, the input map and the pressed state
 * are shared by the whole process, so the fixture resets them around each test. The last test
 * checks moved copies of events without a queue.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/input/input_map.h"
#include "engine/input/input_queue.h"
#include "engine/scene/scene_tree.h"

using namespace engine;

namespace {

// Writes down what reaches a node, and where the pointer stood at that moment.
class Recorder : public Node {
 public:
  Recorder() : Node("Recorder") {}
  void _input(const InputEvent& event) override {
    // Keeps a copy so that a test can look at the event after dispatch has ended. The entry with
    // the same index in pointer_at_event belongs to the same event, as long as neither list is
    // cleared alone.
    events.push_back(event.clone());
    pointer_at_event.push_back(Input::get_mouse_position());
  }
  // The pointers found here still belong to the events list, so they must not be used after it is
  // cleared.
  template <typename T>
  std::vector<const T*> all() const {
    std::vector<const T*> found;
    for (const auto& e : events) {
      if (const T* t = e->as<T>()) found.push_back(t);
    }
    return found;
  }
  std::vector<std::unique_ptr<InputEvent>> events;
  std::vector<Vector2> pointer_at_event;
};

// Modifiers default to none; they are set on the event itself because the emulation picks its
// gesture from them.
std::unique_ptr<InputEventMouseButton> mouse_button(MouseButton button, bool down, Vector2 at,
                                                    KeyModifiers modifiers = {}) {
  auto event = std::make_unique<InputEventMouseButton>(button, down, at);
  event->modifiers = modifiers;
  return event;
}

std::unique_ptr<InputEventMouseMotion> mouse_motion(Vector2 at, Vector2 relative) {
  auto event = std::make_unique<InputEventMouseMotion>();
  event->position = event->global_position = at;
  event->relative = relative;
  // Speed is the step taken as if it lasted a sixtieth of a second, so a step of (10, -5) gives
  // (600, -300).
  event->speed = relative * 60.0;
  return event;
}

class InputQueueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Input::state().clear();
    // The tree owns the recorder; the fixture keeps a plain pointer that is good while tree_
    // lives.
    recorder_ = tree_.get_root()->create_child<Recorder>();
  }
  // Undoes what a test may have changed in shared state: emulation options, added actions or
  // triggers, and buttons or keys left down.
  void TearDown() override {
    Input::set_options({});
    InputMap::instance().load_defaults();
    Input::state().clear();
  }
  void use(InputOptions options) { Input::set_options(options); }
  // Dispatches what was pushed, then runs the frame.
  void frame() {
    // Flushing comes first so that nodes and action states see the input before the frame ends.
    // Tests that need to look between the two steps call them separately.
    queue_.flush(tree_);
    tree_.advance_frame(1.0 / 60.0);
  }
  // Writes each event as a word, with + for a press and - for a release, so that one string
  // comparison checks kind, number, order and the absence of extras. Key events are left out.
  std::string touch_log() const {
    std::string log;
    for (const auto& e : recorder_->events) {
      if (const auto* t = e->as<InputEventScreenTouch>()) {
        log += "touch" + std::to_string(t->index) + (t->pressed ? "+" : "-") + " ";
      } else if (const auto* d = e->as<InputEventScreenDrag>()) {
        log += "drag" + std::to_string(d->index) + " ";
      } else if (const auto* b = e->as<InputEventMouseButton>()) {
        // The number is the button's enum value: the left button shows as 1 and the wheel turned
        // up as 4.
        log += std::string("button") + std::to_string(static_cast<int>(b->button_index)) + (b->pressed ? "+" : "-") + " ";
      } else if (e->as<InputEventMouseMotion>()) {
        log += "motion ";
      }
    }
    return log;
  }

  SceneTree tree_;
  InputQueue queue_;
  Recorder* recorder_ = nullptr;
};

// Both directions are on together, which is the hard case: a touch made from the mouse must not be
// turned into a second mouse event, nor the other way round.
constexpr InputOptions kMobile{.emulate_touch_from_mouse = true, .emulate_mouse_from_touch = true};

}  // namespace

TEST_F(InputQueueTest, OnMobileAMouseClickIsOneFirstFingerTap) {
  use(kMobile);
  queue_.push(mouse_button(MouseButton::LEFT, true, {100, 50}));
  frame();
  queue_.push(mouse_button(MouseButton::LEFT, false, {100, 50}));
  frame();
  // One button and one touch per push, with the button first. An echo between the two emulations
  // would show up as extra words here.
  EXPECT_EQ(touch_log(), "button1+ touch0+ button1- touch0- ");
  const auto touches = recorder_->all<InputEventScreenTouch>();
  ASSERT_EQ(touches.size(), 2u);
  EXPECT_EQ(touches[0]->index, 0);
  EXPECT_EQ(touches[0]->position, Vector2(100, 50));
}

TEST_F(InputQueueTest, WithoutEmulationTheMouseIsOnlyAMouse) {
  queue_.push(mouse_button(MouseButton::LEFT, true, {100, 50}));
  queue_.push(mouse_motion({120, 50}, {20, 0}));
  queue_.push(mouse_button(MouseButton::LEFT, false, {120, 50}));
  frame();
  // No options are set in this test, so a click with a move in between must give no touch or drag.
  EXPECT_EQ(touch_log(), "button1+ motion button1- ");
}

TEST_F(InputQueueTest, ADragReportsItsRelativeMotion) {
  use(kMobile);
  queue_.push(mouse_motion({90, 50}, {-10, 0}));  // no finger down: no drag
  queue_.push(mouse_button(MouseButton::LEFT, true, {100, 50}));
  queue_.push(mouse_motion({110, 45}, {10, -5}));
  queue_.push(mouse_motion({125, 45}, {15, 0}));
  frame();
  const auto drags = recorder_->all<InputEventScreenDrag>();
  // Three motions were pushed, but the first came before the press and so gives no drag.
  ASSERT_EQ(drags.size(), 2u);
  EXPECT_EQ(drags[0]->index, 0);
  EXPECT_EQ(drags[0]->position, Vector2(110, 45));
  EXPECT_EQ(drags[0]->relative, Vector2(10, -5));
  EXPECT_EQ(drags[0]->speed, Vector2(600, -300));
  EXPECT_EQ(drags[1]->relative, Vector2(15, 0));
}

TEST_F(InputQueueTest, APressWithAFingerStillDownLiftsItFirst) {
  use(kMobile);
  queue_.push(mouse_button(MouseButton::LEFT, true, {100, 50}));
  // The release went to another window.
  queue_.push(mouse_button(MouseButton::LEFT, true, {200, 50}));
  queue_.push(mouse_button(MouseButton::LEFT, false, {200, 50}));
  frame();
  // The second press lifts finger 0 before putting it down again, so nodes never see the same
  // finger go down twice without a release between.
  EXPECT_EQ(touch_log(), "button1+ touch0+ button1+ touch0- touch0+ button1- touch0- ");
}

TEST_F(InputQueueTest, ShiftDragIsASecondFingerAgainstAStillFirstOne) {
  use(kMobile);
  queue_.push(mouse_button(MouseButton::LEFT, true, {100, 100}, {.shift = true}));
  // The motion and the release carry no shift: the press alone decides that two fingers are in
  // play, and they stay so until the button goes up.
  queue_.push(mouse_motion({150, 120}, {50, 20}));
  queue_.push(mouse_button(MouseButton::LEFT, false, {150, 120}));
  frame();
  EXPECT_EQ(touch_log(), "button1+ touch0+ touch1+ motion drag1 button1- touch1- touch0- ");
  const auto touches = recorder_->all<InputEventScreenTouch>();
  EXPECT_EQ(touches[0]->position, Vector2(100, 100));
  // The touches come in the order 0+, 1+, 1-, 0-, so entry 3 is the first finger's release. It
  // happens where that finger went down, while the drag moved the second finger.
  EXPECT_EQ(touches[3]->position, Vector2(100, 100));
  EXPECT_EQ(recorder_->all<InputEventScreenDrag>()[0]->position, Vector2(150, 120));
}

TEST_F(InputQueueTest, CtrlWheelPinchesInsteadOfScrolling) {
  use(kMobile);
  for (const MouseButton wheel : {MouseButton::WHEEL_UP, MouseButton::WHEEL_DOWN}) {
    // Each wheel direction needs a log of its own.
    recorder_->events.clear();
    queue_.push(mouse_button(wheel, true, {320, 180}, {.ctrl = true}));
    queue_.push(mouse_button(wheel, false, {320, 180}, {.ctrl = true}));
    frame();
    // The press and release of one notch together make a single complete pinch, and no button
    // event gets through.
    EXPECT_EQ(touch_log(), "touch0+ touch1+ drag1 drag1 touch1- touch0- ");
    const auto touches = recorder_->all<InputEventScreenTouch>();
    const auto drags = recorder_->all<InputEventScreenDrag>();
    ASSERT_EQ(drags.size(), 2u);
    // Finger 0 stays still, so the distance from it to the other finger is the pinch's width.
    // Turning the wheel up widens it by one step and turning it down narrows it by the same
    // amount.
    const double before = drags[0]->position.distance_to(touches[0]->position);
    const double after = drags[1]->position.distance_to(touches[0]->position);
    const double change = wheel == MouseButton::WHEEL_UP ? TouchEmulator::kPinchStep : -TouchEmulator::kPinchStep;
    EXPECT_DOUBLE_EQ(after - before, change);
  }
  // A plain wheel still scrolls.
  recorder_->events.clear();
  queue_.push(mouse_button(MouseButton::WHEEL_UP, true, {320, 180}));
  frame();
  // Emulation is still on here; without ctrl the notch arrives as a plain button.
  EXPECT_EQ(touch_log(), "button4+ ");
}

TEST_F(InputQueueTest, ARealFirstFingerMovesThePointerBeforeItsTouchArrives) {
  use(kMobile);
  queue_.push(std::make_unique<InputEventScreenTouch>(0, true, Vector2{50, 60}));
  queue_.push(std::make_unique<InputEventScreenTouch>(1, true, Vector2{300, 60}));
  frame();
  EXPECT_EQ(touch_log(), "button1+ touch0+ touch1+ ");
  // Entry 1 is the touch itself, after the button made from it. A node that asks for the pointer
  // while handling the touch must already get the finger's place.
  EXPECT_EQ(recorder_->pointer_at_event[1], Vector2(50, 60));
  // The second finger at (300, 60) neither moves the pointer nor adds a button.
  EXPECT_EQ(Input::get_mouse_position(), Vector2(50, 60));
  EXPECT_TRUE(Input::is_mouse_button_pressed(MouseButton::LEFT));
}

TEST_F(InputQueueTest, ActionsReportHeldAndJustPressed) {
  // Gives the action a second key beside the left arrow it has by default, so that one can be let
  // go while the other is held.
  InputMap::instance().action_add_trigger("ui_left", key_for_char('a'));
  queue_.push(std::make_unique<InputEventKey>(Key::LEFT, true));
  // Flushes without ending the frame, because the just-pressed state has to be read before the
  // frame advances.
  queue_.flush(tree_);
  EXPECT_TRUE(Input::is_action_pressed("ui_left"));
  EXPECT_TRUE(Input::is_action_just_pressed("ui_left"));
  EXPECT_FALSE(Input::is_action_pressed("ui_right"));
  tree_.advance_frame(1.0 / 60.0);

  queue_.push(std::make_unique<InputEventKey>(Key::LEFT, true, true));  // key repeat
  // Pressed as 'A' and later released as 'a': both must count as one key, or the action would stay
  // held for good.
  queue_.push(std::make_unique<InputEventKey>(key_for_char('A'), true));
  queue_.push(std::make_unique<InputEventKey>(Key::LEFT, false));
  frame();
  EXPECT_TRUE(Input::is_action_pressed("ui_left")) << "still held by the second key";
  EXPECT_FALSE(Input::is_action_just_pressed("ui_left"));
  // Letting go of the arrow doesn't release the action while the letter key is down, and neither
  // the repeat nor the second key starts a new press.
  EXPECT_FALSE(Input::is_action_just_released("ui_left"));

  queue_.push(std::make_unique<InputEventKey>(key_for_char('a'), false));
  queue_.flush(tree_);
  EXPECT_FALSE(Input::is_action_pressed("ui_left"));
  EXPECT_TRUE(Input::is_action_just_released("ui_left"));
  tree_.advance_frame(1.0 / 60.0);
  // An empty flush in the next frame: the just-released state must not outlast the frame it came
  // in.
  queue_.flush(tree_);
  EXPECT_FALSE(Input::is_action_just_released("ui_left"));
}

// Asks events directly which actions they match. No queue takes part; the answer comes from the
// shared input map.
TEST_F(InputQueueTest, EventsNameTheirActions) {
  InputMap& map = InputMap::instance();
  map.add_action("esc");
  map.action_add_trigger("esc", Key::ESCAPE);
  map.add_action("select");
  map.action_add_trigger("select", MouseButton::LEFT);
  const InputEventKey escape(Key::ESCAPE, true);
  EXPECT_TRUE(escape.is_action_pressed("esc"));
  EXPECT_TRUE(escape.is_action("ui_cancel"));
  EXPECT_FALSE(escape.is_action_released("esc"));
  // A key repeat, the third argument here, doesn't count as a press unless the caller allows
  // repeats with the second argument.
  EXPECT_FALSE(InputEventKey(Key::ESCAPE, true, true).is_action_pressed("esc"));
  EXPECT_TRUE(InputEventKey(Key::ESCAPE, true, true).is_action_pressed("esc", true));
  EXPECT_TRUE(InputEventMouseButton(MouseButton::LEFT, false, {}).is_action_released("select"));
  EXPECT_FALSE(InputEventMouseButton(MouseButton::RIGHT, true, {}).is_action("select"));
  // An unknown action must be reported on stderr rather than pass in silence. The capture has to
  // be ended by the read below.
  testing::internal::CaptureStderr();
  map.action_add_trigger("no_such_action", Key::SPACE);
  EXPECT_NE(testing::internal::GetCapturedStderr(), "");
}

namespace {

// Counts both stages of delivery; with swallow set it marks the event as handled, which keeps it
// from the unhandled stage.
class Swallower : public Node {
 public:
  explicit Swallower(std::string name) : Node(std::move(name)) {}
  void _input(const InputEvent&) override {
    ++inputs;
    if (swallow) get_tree()->set_input_as_handled();
  }
  void _unhandled_input(const InputEvent&) override { ++unhandled; }
  int inputs = 0;
  int unhandled = 0;
  bool swallow = false;
};

}  // namespace

TEST_F(InputQueueTest, NodesCanTakeEventsTurnInputOffAndHearItWhilePaused) {
  auto* menu = tree_.get_root()->create_child<Swallower>("Menu");
  auto* world = tree_.get_root()->create_child<Swallower>("World");
  auto* battle = tree_.get_root()->create_child<Swallower>("Battle");
  // Lets this node go on hearing input after the tree is paused further down.
  battle->set_pause_mode(PauseMode::PROCESS);
  world->set_process_input(false);
  queue_.push(std::make_unique<InputEventKey>(Key::SPACE, true));
  frame();
  EXPECT_EQ(world->inputs, 0);
  EXPECT_EQ(menu->inputs, 1);
  // Nobody took the first event, so it also went on to the unhandled stage.
  EXPECT_EQ(menu->unhandled, 1);

  battle->swallow = true;
  tree_.set_pause(true);
  queue_.push(std::make_unique<InputEventKey>(Key::SPACE, false));
  frame();
  // One event before the pause and one during it.
  EXPECT_EQ(battle->inputs, 2);
  EXPECT_EQ(menu->inputs, 1) << "paused, and the battle took it";
  EXPECT_EQ(menu->unhandled, 1);
}

TEST(InputEvent, XformedCopiesMovePositionsButNotTheGlobalOne) {
  const InputEventMouseButton click(MouseButton::LEFT, true, {100, 100});
  // Moves by (-50, -20), which takes (100, 100) to (50, 80); the global position stays where the
  // click was.
  const auto local = click.xformed_by(Transform2D({1, 0}, {0, 1}, {-50, -20}));
  EXPECT_EQ(local->as<InputEventMouseButton>()->position, Vector2(50, 80));
  EXPECT_EQ(local->as<InputEventMouseButton>()->global_position, Vector2(100, 100));

  InputEventScreenDrag drag;
  drag.position = {10, 0};
  drag.relative = {4, 0};
  const Transform2D doubled({2, 0}, {0, 2}, {5, 5});
  const auto scaled = drag.xformed_by(doubled);
  EXPECT_EQ(scaled->as<InputEventScreenDrag>()->position, Vector2(25, 5));
  // A relative motion is scaled but not shifted: 4 * 2 = 8, while the position becomes 10 * 2 + 5
  // = 25.
  EXPECT_EQ(scaled->as<InputEventScreenDrag>()->relative, Vector2(8, 0));
  EXPECT_EQ(scaled->as<InputEventMouseButton>(), nullptr);
  // A cast to the base type of mouse events works too, whereas a cast to an unrelated type gives
  // null.
  EXPECT_NE(local->as<InputEventMouse>(), nullptr);
}
