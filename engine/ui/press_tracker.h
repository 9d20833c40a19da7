#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/math.h"

namespace engine {

class InputEvent;

// A mouse button or a finger.
struct PointerId {
  enum class Source : uint8_t { MOUSE, TOUCH };
  Source source = Source::MOUSE;
  int index = 0;  // the mouse button's number, or the finger's index
  constexpr bool operator==(const PointerId&) const = default;
};

// The pointer behind a press or release: a mouse button or a touch.
std::optional<PointerId> pressing_pointer(const InputEvent& event);
// Where a pointer event happened, in the event's space.
std::optional<Vector2> pointer_position(const InputEvent& event);

// Follows one press of a widget by whichever pointer made it: the mouse's left button or
// any finger. A finger on a touch screen is also reported as the mouse (and the mouse as
// a finger on the mobile platform), so one press may arrive twice; the copy from the other
// source, and any other pointer, is ignored until the holder lets go.
class PressTracker {
 public:
  enum class Step : uint8_t { NONE, PRESS, MOVE, RELEASE };
  struct Result {
    Step step = Step::NONE;
    Vector2 position;
    Vector2 relative;  // moves only
  };

  Result feed(const InputEvent& event);
  bool is_down() const { return holder_.has_value(); }
  // Forgets the press; its release will be ignored.
  void cancel() { holder_.reset(); }

 private:
  std::optional<PointerId> holder_;
};

}  // namespace engine
