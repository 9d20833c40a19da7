#pragma once

#include <gtest/gtest.h>

#include <string>

#include "game_session.h"

namespace e2e {

// The pointer scheme's gestures: in battle a left drag boxes, a right click orders and a held
// right press drags out a formation's facing; on the goods page the pointer rests on an item
// to show it, or presses it, carries it and presses again to drop it.
class PointerGestures {
 public:
  explicit PointerGestures(GameTest& test) : test_(test) {}
  PointerGestures(const PointerGestures&) = delete;
  PointerGestures& operator=(const PointerGestures&) = delete;
  ~PointerGestures() { end_formation(); }

  void box_select(WindowPoint from, WindowPoint to);
  void order(WindowPoint at);
  // A right press at `from`, held until state.json shows the facing arrow, then moved to `to`.
  // The button stays down so the caller can look at the arrow; end_formation() lets it go.
  ::testing::AssertionResult begin_formation(WindowPoint from, WindowPoint to);
  void end_formation();
  // Rests the pointer on the control's centre.
  ::testing::AssertionResult hover(const std::string& path);
  // Presses the item, carries it to the target, which may show only once the item is up, and
  // presses there.
  ::testing::AssertionResult pick_up_and_drop(const std::string& item, const std::string& target);

 private:
  static constexpr int kLeft = 1;
  static constexpr int kRight = 3;

  // The control of ui.json once it shows.
  ::testing::AssertionResult shown(const std::string& path, Json& control) const;

  GameTest& test_;
  bool right_held_ = false;
};

}  // namespace e2e
