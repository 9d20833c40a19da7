/*
 * Feeds hand-made SDL events to the translator and checks the engine events that come out. One SDL
 * event may give none, one or several engine events. The translator remembers fingers, the last
 * mouse position and the window fit between calls, so the order of calls within a test matters.
 * Positions are expected in the 640 by 360 design space, whatever size the window has.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/platform/sdl_event_translator.h"

using namespace engine;

namespace {

class TranslatorTest : public ::testing::Test {
 protected:
  // Starts with a window of the design size, so window pixels equal design coordinates until a
  // test fits another window.
  void SetUp() override { fit_window({640, 360}); }
  void fit_window(Vector2 window) { translator_.set_window_fit(ViewportFit::fit({640, 360}, window)); }

  std::vector<std::unique_ptr<InputEvent>> translate(const SDL_Event& event) {
    std::vector<std::unique_ptr<InputEvent>> out;
    translator_.translate(event, out);
    return out;
  }
  // The which value names the source; SDL_TOUCH_MOUSEID there marks a mouse event that SDL made
  // from a touch.
  static SDL_Event mouse_button(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
  }
  // SDL gives finger positions as fractions of the window, from 0 to 1, unlike the mouse's pixels.
  static SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 7) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
  }
  static SDL_Event motion(int x, int y, Uint32 timestamp) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.timestamp = timestamp;
    return e;
  }

  SdlEventTranslator translator_;
};

}  // namespace

TEST_F(TranslatorTest, ATapIsOneTouchNotAlsoSdlsMouseCopy) {
  EXPECT_EQ(translate(finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f)).size(), 1u);
  EXPECT_TRUE(translate(mouse_button(SDL_MOUSEBUTTONDOWN, 320, 180, SDL_TOUCH_MOUSEID)).empty());
  // The reverse copy, a touch that SDL made from the mouse, is dropped as well. Letting either
  // through would report one action twice.
  EXPECT_TRUE(translate(finger(SDL_FINGERDOWN, 2, 0.1f, 0.1f, SDL_MOUSE_TOUCHID)).empty());
  EXPECT_EQ(translate(mouse_button(SDL_MOUSEBUTTONDOWN, 320, 180)).size(), 1u);
}

TEST_F(TranslatorTest, PositionsAreInDesignCoordinatesWhateverTheWindow) {
  fit_window({1280, 720});
  auto events = translate(mouse_button(SDL_MOUSEBUTTONDOWN, 640, 360));
  // The window is twice the design size, so (640, 360) halves to (320, 180).
  EXPECT_EQ(events[0]->as<InputEventMouseButton>()->position, Vector2(320, 180));
  // A taller window: bars above and below the picture.
  fit_window({1280, 1000});
  events = translate(mouse_button(SDL_MOUSEBUTTONUP, 640, 140));
  // The picture is 720 high in a window of 1000, leaving bars of 140. Window y 140 is therefore
  // the picture's top edge, y 0.
  EXPECT_EQ(events[0]->as<InputEventMouseButton>()->position, Vector2(320, 0));
  events = translate(finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
  // The fraction covers the whole window, bars included: 0.5 * 1000 = 500, less 140 is 360, and
  // halved is 180.
  EXPECT_EQ(events[0]->as<InputEventScreenTouch>()->position, Vector2(320, 180));
}

TEST_F(TranslatorTest, FingersGetTheLowestFreeIndexAndDragRelative) {
  EXPECT_EQ(translate(finger(SDL_FINGERDOWN, 11, 0.25f, 0.5f))[0]->as<InputEventScreenTouch>()->index, 0);
  EXPECT_EQ(translate(finger(SDL_FINGERDOWN, 22, 0.75f, 0.5f))[0]->as<InputEventScreenTouch>()->index, 1);
  const auto drag = translate(finger(SDL_FINGERMOTION, 22, 0.8125f, 0.5f));
  ASSERT_EQ(drag.size(), 1u);
  EXPECT_EQ(drag[0]->as<InputEventScreenDrag>()->index, 1);
  // From 0.75 to 0.8125 of a width of 640 is 40.
  EXPECT_EQ(drag[0]->as<InputEventScreenDrag>()->relative, Vector2(40, 0));
  const auto lifted = translate(finger(SDL_FINGERUP, 11, 0.25f, 0.5f));
  EXPECT_FALSE(lifted[0]->as<InputEventScreenTouch>()->pressed);
  // Finger 22 still holds index 1, so the new finger gets the 0 that finger 11 gave back.
  EXPECT_EQ(translate(finger(SDL_FINGERDOWN, 33, 0.1f, 0.1f))[0]->as<InputEventScreenTouch>()->index, 0);
  EXPECT_TRUE(translate(finger(SDL_FINGERMOTION, 99, 0.1f, 0.1f)).empty()) << "a finger never seen down";
}

TEST_F(TranslatorTest, MouseMotionCarriesRelativeAndSpeed) {
  // Sets the position and time that the next motion is measured from; its own result isn't needed.
  translate(motion(100, 100, 1000));
  const auto moved = translate(motion(110, 100, 1010));
  const auto* m = moved[0]->as<InputEventMouseMotion>();
  EXPECT_EQ(m->relative, Vector2(10, 0));
  // 10 units in 10 milliseconds make 1000 a second.
  EXPECT_EQ(m->speed, Vector2(1000, 0));
}

TEST_F(TranslatorTest, WheelNotchesArePressAndReleaseOfButtons) {
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.y = 1;
  auto events = translate(wheel);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0]->as<InputEventMouseButton>()->button_index, MouseButton::WHEEL_UP);
  EXPECT_TRUE(events[0]->is_pressed());
  EXPECT_FALSE(events[1]->is_pressed());
  // Two notches at once give two presses and two releases, four events in all.
  wheel.wheel.y = -2;
  events = translate(wheel);
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[3]->as<InputEventMouseButton>()->button_index, MouseButton::WHEEL_DOWN);
  wheel.wheel.y = 1;
  // A flipped wheel reports the opposite sign, so y 1 now means down.
  wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
  EXPECT_EQ(translate(wheel)[0]->as<InputEventMouseButton>()->button_index, MouseButton::WHEEL_DOWN);
}

TEST_F(TranslatorTest, KeysAndTyping) {
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_LEFT;
  key.key.repeat = 1;
  auto events = translate(key);
  EXPECT_EQ(events[0]->as<InputEventKey>()->keycode, Key::LEFT);
  // SDL's repeat flag becomes the event's echo flag.
  EXPECT_TRUE(events[0]->is_echo());

  SDL_Event typed{};
  typed.type = SDL_TEXTINPUT;
  SDL_strlcpy(typed.text.text, "士兵", sizeof(typed.text.text));
  EXPECT_EQ(translate(typed)[0]->as<InputEventText>()->text, "士兵");

  SDL_Event composing{};
  composing.type = SDL_TEXTEDITING;
  SDL_strlcpy(composing.edit.text, "shi", sizeof(composing.edit.text));
  // The cursor stands behind the three letters typed so far.
  composing.edit.start = 3;
  const auto composition = translate(composing);
  EXPECT_EQ(composition[0]->as<InputEventTextComposition>()->text, "shi");
  EXPECT_EQ(composition[0]->as<InputEventTextComposition>()->cursor, 3);
}
