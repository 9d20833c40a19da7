#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/camera2d.h"
#include "engine/ui/button.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/popup.h"
#include "engine/ui/press_tracker.h"
#include "ui_test_support.h"

using namespace engine;

namespace {

std::vector<std::string> journal;

// Writes down the presses and releases it receives, with where they fell in its space.
class Probe : public Control {
 public:
  Probe(std::string name, MouseFilter filter, bool accepts = false) : Control(name), accepts_(accepts) {
    set_mouse_filter(filter);
  }
  void _gui_input(const InputEvent& event) override {
    const std::optional<PointerId> pointer = pressing_pointer(event);
    if (!pointer) return;
    const char* source = pointer->source == PointerId::Source::TOUCH ? " touch" : "";
    journal.push_back(get_name() + (event.is_pressed() ? " down" : " up") + source);
    last_position = *pointer_position(event);
    if (accepts_) accept_event();
  }
  Vector2 last_position;

 private:
  bool accepts_;
};

class UiInputTest : public ui_test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    journal.clear();
  }
};

}  // namespace

TEST_F(UiInputTest, TheControlThatTookAPressGetsItsReleaseWherever) {
  auto* button = add<Button>({10, 10, 100, 40}, "出击");
  auto* other = add<Probe>({200, 10, 100, 40}, "Other", MouseFilter::STOP);
  int pressed = 0;
  button->pressed.connect([&pressed] { ++pressed; });
  std::vector<std::string> released_on;
  button->gui_input.connect([&](const InputEvent& e) {
    if (pressing_pointer(e) && !e.is_pressed()) released_on.push_back(button->get_name());
  });

  press({50, 30});
  move({250, 30});
  EXPECT_FALSE(button->is_held()) << "the pointer left the button";
  release({250, 30});
  EXPECT_EQ(released_on.size(), 1u);
  EXPECT_TRUE(journal.empty()) << "the control under the release saw nothing";
  EXPECT_EQ(pressed, 0) << "a press let go outside the button does not count";
  EXPECT_EQ(world_->presses_and_releases, 0);

  // Out and back in before letting go still counts.
  press({50, 30});
  move({250, 30});
  move({60, 20});
  EXPECT_TRUE(button->is_held());
  release({60, 20});
  EXPECT_EQ(pressed, 1);

  // The press on the other control is its own, release and all.
  press({250, 30});
  release({50, 30});
  EXPECT_EQ(journal, (std::vector<std::string>{"Other down", "Other up"}));
  EXPECT_EQ(other->last_position, (Vector2{-150, 20})) << "the release in the other control's space";
  EXPECT_EQ(pressed, 1);
}

TEST_F(UiInputTest, MouseFilterDecidesWhoSeesAPressAndWhetherTheWorldGetsIt) {
  struct Case {
    MouseFilter front;
    bool front_accepts;
    MouseFilter back;
    bool front_is_child;
    std::vector<std::string> seen;
    bool world_gets_it;
  };
  const std::vector<Case> cases = {
      {MouseFilter::STOP, false, MouseFilter::STOP, false, {"Front down"}, false},
      {MouseFilter::PASS, false, MouseFilter::STOP, false, {"Front down", "Back down"}, false},
      {MouseFilter::PASS, true, MouseFilter::STOP, false, {"Front down"}, false},
      {MouseFilter::IGNORE, false, MouseFilter::STOP, false, {"Back down"}, false},
      {MouseFilter::PASS, false, MouseFilter::PASS, false, {"Front down", "Back down"}, true},
      {MouseFilter::IGNORE, false, MouseFilter::IGNORE, false, {}, true},
      {MouseFilter::PASS, false, MouseFilter::STOP, true, {"Front down", "Back down"}, false},
      {MouseFilter::STOP, false, MouseFilter::PASS, true, {"Front down"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "front " << static_cast<int>(c.front) << (c.front_accepts ? " accepting" : "")
                                    << ", back " << static_cast<int>(c.back) << (c.front_is_child ? ", nested" : ""));
    journal.clear();
    world_->presses_and_releases = 0;
    auto* back = add<Probe>({0, 0, 200, 200}, "Back", c.back);
    auto front = std::make_unique<Probe>("Front", c.front, c.front_accepts);
    front->set_rect({50, 50, 100, 100});
    Node* front_parent = c.front_is_child ? static_cast<Node*>(back) : layer_;
    Probe* front_node = front_parent->add_child(std::move(front));
    press({100, 100});
    EXPECT_EQ(journal, c.seen);
    EXPECT_EQ(world_->presses_and_releases, c.world_gets_it ? 1 : 0);
    release({100, 100});
    if (!c.front_is_child) layer_->remove_child(front_node);
    layer_->remove_child(back);
  }
}

TEST_F(UiInputTest, OnTheMobilePlatformAPressComesTwiceButCountsOnce) {
  use_mobile_input();
  auto* button = add<Button>({10, 10, 100, 40}, "出击");
  auto* surface = add<Probe>({0, 100, 640, 260}, "Background", MouseFilter::STOP);
  int pressed = 0;
  button->pressed.connect([&pressed] { ++pressed; });

  // The mouse makes the finger.
  click({50, 30});
  EXPECT_EQ(pressed, 1);
  // A finger makes the mouse.
  touch(0, true, {60, 20});
  touch(0, false, {60, 20});
  EXPECT_EQ(pressed, 2);
  EXPECT_EQ(world_->presses_and_releases, 0) << "neither copy reaches the world";

  // A control that reads touches sees both reports, each in its own space.
  click({320, 200});
  EXPECT_EQ(journal, (std::vector<std::string>{"Background down", "Background down touch", "Background up",
                                               "Background up touch"}));
  EXPECT_EQ(surface->last_position, (Vector2{320, 100}));
}

TEST_F(UiInputTest, ButtonSignalsTogglingAndDisabling) {
  auto* button = add<Button>({10, 10, 100, 40}, "开关");
  std::vector<std::string> signals;
  button->button_down.connect([&] { signals.push_back("down"); });
  button->button_up.connect([&] { signals.push_back("up"); });
  button->toggled.connect([&](bool on) { signals.push_back(on ? "toggled on" : "toggled off"); });
  button->pressed.connect([&] { signals.push_back("pressed"); });

  click({50, 30});
  EXPECT_EQ(signals, (std::vector<std::string>{"down", "up", "pressed"}));
  signals.clear();
  button->set_toggle_mode(true);
  click({50, 30});
  click({50, 30});
  EXPECT_EQ(signals, (std::vector<std::string>{"down", "up", "toggled on", "pressed", "down", "up", "toggled off",
                                               "pressed"}));
  EXPECT_FALSE(button->is_pressed());

  signals.clear();
  button->set_disabled(true);
  click({50, 30});
  EXPECT_TRUE(signals.empty());
  EXPECT_EQ(world_->presses_and_releases, 0) << "a disabled button still covers what lies under it";
  EXPECT_EQ(button->get_draw_mode(), BaseButton::DrawMode::DISABLED);

  // Only the left button presses.
  button->set_disabled(false);
  press({50, 30}, MouseButton::RIGHT);
  release({50, 30}, MouseButton::RIGHT);
  EXPECT_TRUE(signals.empty());
}

TEST_F(UiInputTest, HoverFollowsTheTopmostControlUnderThePointer) {
  auto* button = add<Button>({10, 10, 100, 40}, "悬停");
  auto* cover = add<Probe>({60, 10, 100, 40}, "Cover", MouseFilter::STOP);
  std::vector<std::string> events;
  button->mouse_entered.connect([&] { events.push_back("button in"); });
  button->mouse_exited.connect([&] { events.push_back("button out"); });
  cover->mouse_entered.connect([&] { events.push_back("cover in"); });
  cover->mouse_exited.connect([&] { events.push_back("cover out"); });
  move({30, 30});
  EXPECT_EQ(button->get_draw_mode(), BaseButton::DrawMode::HOVER);
  move({80, 30});
  move({300, 300});
  EXPECT_EQ(events, (std::vector<std::string>{"button in", "button out", "cover in", "cover out"}));
  EXPECT_EQ(button->get_draw_mode(), BaseButton::DrawMode::NORMAL);
}

TEST_F(UiInputTest, HigherLayersAndHigherZComeFirst) {
  auto* top_layer = tree_.get_root()->create_child<CanvasLayer>();
  top_layer->set_layer(5);
  // Added before the lower layer's controls, yet above them.
  auto* overlay = top_layer->create_child<Probe>("Overlay", MouseFilter::STOP);
  overlay->set_rect({0, 0, 100, 100});
  add<Probe>({0, 0, 300, 300}, "Page", MouseFilter::STOP);
  auto* raised = add<Probe>({200, 0, 100, 100}, "Raised", MouseFilter::STOP);
  add<Probe>({200, 0, 100, 100}, "Later", MouseFilter::STOP);
  raised->set_z_index(1);
  frame();
  click({50, 50});
  click({250, 50});
  EXPECT_EQ(journal, (std::vector<std::string>{"Overlay down", "Overlay up", "Raised down", "Raised up"}));
  top_layer->hide();
  journal.clear();
  click({50, 50});
  EXPECT_EQ(journal, (std::vector<std::string>{"Page down", "Page up"}));
}

TEST_F(UiInputTest, AControlInTheWorldSeesEventsThroughTheCamera) {
  auto* camera = tree_.get_root()->create_child<Camera2D>();
  camera->set_position({1000, 1000});
  camera->make_current();
  auto* background = tree_.get_root()->create_child<Probe>("Background", MouseFilter::STOP);
  background->set_rect({{0, 0}, {3000, 3000}});
  auto* hud_button = add<Button>({300, 160, 40, 40}, "键");
  frame();
  press({100, 60});
  EXPECT_EQ(background->last_position, (Vector2{780, 880})) << "the battlefield point under the pointer";
  release({100, 60});
  int pressed = 0;
  hud_button->pressed.connect([&pressed] { ++pressed; });
  click({320, 180});
  EXPECT_EQ(pressed, 1);
  EXPECT_EQ(journal, (std::vector<std::string>{"Background down", "Background up"}))
      << "the interface layer came first";
}

TEST_F(UiInputTest, APressOutsideAnOpenPopupOnlyClosesIt) {
  use_mobile_input();
  auto* button = add<Button>({10, 10, 100, 40}, "下面");
  auto* popup = add<Popup>({300, 100, 100, 100});
  auto* inside = popup->create_child<Probe>("Inside", MouseFilter::STOP);
  inside->set_rect({10, 10, 50, 50});
  int pressed = 0;
  int closed = 0;
  button->pressed.connect([&pressed] { ++pressed; });
  popup->popup_hide.connect([&closed] { ++closed; });
  popup->popup();
  frame();

  click({320, 120});
  EXPECT_TRUE(popup->is_visible()) << "a press inside leaves it open";
  EXPECT_EQ(journal, (std::vector<std::string>{"Inside down", "Inside down touch", "Inside up", "Inside up touch"}));
  click({50, 30});
  EXPECT_FALSE(popup->is_visible());
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(pressed, 0) << "the closing press, in either report, goes no further";
  EXPECT_EQ(world_->presses_and_releases, 0);
  click({50, 30});
  EXPECT_EQ(pressed, 1);
}

TEST_F(UiInputTest, KeysGoToTheFocusedControlUntilAPressElsewhere) {
  auto* name = add<LineEdit>({10, 10, 200, 30});
  add<Probe>({10, 100, 200, 30}, "Panel", MouseFilter::STOP);
  int focus_changes = 0;
  name->focus_entered.connect([&] { ++focus_changes; });
  name->focus_exited.connect([&] { ++focus_changes; });

  send(std::make_unique<InputEventText>("赵"));
  EXPECT_EQ(name->get_text(), "") << "typing reaches nothing without the focus";
  click({50, 20});
  EXPECT_TRUE(name->has_focus());
  send(std::make_unique<InputEventText>("云"));
  EXPECT_EQ(name->get_text(), "云");
  EXPECT_TRUE(tree_.is_input_handled());
  send(std::make_unique<InputEventKey>(Key::ESCAPE, true));
  EXPECT_FALSE(tree_.is_input_handled()) << "keys the line has no use for go on to the game";

  click({50, 110});
  EXPECT_FALSE(name->has_focus());
  EXPECT_EQ(focus_changes, 2);
  click({50, 20});
  name->hide();
  send(std::make_unique<InputEventText>("子"));
  EXPECT_EQ(name->get_text(), "云") << "a hidden line takes no typing";
  EXPECT_FALSE(name->has_focus());
}

TEST_F(UiInputTest, AReleaseWhoseControlIsGoneIsSwallowed) {
  use_mobile_input();
  auto* surface = add<Probe>({0, 0, 640, 360}, "Background", MouseFilter::STOP);
  auto* button = add<Button>({10, 10, 100, 40}, "关闭");
  press({50, 30});
  // Its page goes while the finger is still down.
  layer_->remove_child(button);
  release({300, 200});
  EXPECT_TRUE(journal.empty()) << "the release must not land on the battlefield as a tap";
  EXPECT_EQ(world_->presses_and_releases, 0);
  click({300, 200});
  EXPECT_EQ(journal.size(), 4u);
  EXPECT_EQ(surface->last_position, (Vector2{300, 200}));
}

TEST_F(UiInputTest, PausedPagesGetNoInputUnlessTheyProcessWhilePaused) {
  auto* battle_button = add<Probe>({0, 0, 100, 100}, "BattleButton", MouseFilter::STOP);
  auto* menu_button = add<Probe>({200, 0, 100, 100}, "MenuButton", MouseFilter::STOP);
  battle_button->set_pause_mode(PauseMode::STOP);
  menu_button->set_pause_mode(PauseMode::PROCESS);
  tree_.set_pause(true);
  click({50, 50});
  click({250, 50});
  EXPECT_EQ(journal, (std::vector<std::string>{"MenuButton down", "MenuButton up"}));
  tree_.set_pause(false);
}

TEST_F(UiInputTest, APressWhoseReleaseWasLostEndsWithTheNextPress) {
  auto* first = add<Button>({10, 10, 100, 40}, "甲");
  auto* second = add<Button>({200, 10, 100, 40}, "乙");
  int first_pressed = 0;
  int second_pressed = 0;
  first->pressed.connect([&] { ++first_pressed; });
  second->pressed.connect([&] { ++second_pressed; });
  press({50, 30});
  // The window lost the mouse here; no release came.
  press({250, 30});
  EXPECT_FALSE(first->is_held());
  move({260, 20});
  EXPECT_TRUE(second->is_held()) << "the motion follows the new press";
  release({260, 20});
  EXPECT_EQ(second_pressed, 1);
  EXPECT_EQ(first_pressed, 0);
}
