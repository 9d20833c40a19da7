/*
 * Builds mouse gestures from the input calls of the test it holds, with the left button to select
 * and carry and the right one to order and form up. A formation is split in two: begin_formation
 * leaves the button down and notes it in right_held_, so a test can look at the arrow before
 * end_formation lets go. Gestures on named controls wait for each control to show, then aim at its
 * centre.
 */
#include "pointer_gestures.h"

#include "wait.h"

namespace e2e {

void PointerGestures::box_select(WindowPoint from, WindowPoint to) { test_.drag(from.x, from.y, to.x, to.y, kLeft); }

void PointerGestures::order(WindowPoint at) { test_.click_at(at.x, at.y, kRight); }

::testing::AssertionResult PointerGestures::begin_formation(WindowPoint from, WindowPoint to) {
  test_.move_pointer(from.x, from.y);
  test_.button_down(kRight);
  right_held_ = true;
  // A short press is an order; the arrow comes once the press has been held long enough.
  const ::testing::AssertionResult arrow = test_.wait_state("the formation arrow", [](const Json& s) {
    return s.contains("battle") && s["battle"].value("formation_arrow", Json::object()).value("shown", false);
  }, 5s);
  // Without the arrow the pointer stays put, but the button is still down, so end_formation is
  // needed after a failure too.
  if (arrow) test_.glide_pointer(from.x, from.y, to.x, to.y);
  return arrow;
}

void PointerGestures::end_formation() {
  // A second call, or one with no formation begun, sends no stray release.
  if (!right_held_) return;
  test_.button_up(kRight);
  right_held_ = false;
}

::testing::AssertionResult PointerGestures::hover(const std::string& path) {
  Json control;
  if (::testing::AssertionResult found = shown(path, control); !found) return found;
  const WindowPoint at = centre_of(control);
  test_.move_pointer(at.x, at.y);
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult PointerGestures::pick_up_and_drop(const std::string& item, const std::string& target) {
  Json picked, dropped;
  if (::testing::AssertionResult found = shown(item, picked); !found) return found;
  const WindowPoint from = centre_of(picked);
  test_.click_at(from.x, from.y, kLeft);
  // Looked up only after the click, so the target may be a control that appears once the item is
  // picked up.
  if (::testing::AssertionResult found = shown(target, dropped); !found) return found;
  const WindowPoint to = centre_of(dropped);
  // The carried item follows the pointer on its way.
  test_.glide_pointer(from.x, from.y, to.x, to.y);
  test_.click_at(to.x, to.y, kLeft);
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult PointerGestures::shown(const std::string& path, Json& control) const {
  if (wait_until(10s, [&] { return !(control = test_.control(path)).is_null(); })) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << path << " is not shown";
}

}  // namespace e2e
