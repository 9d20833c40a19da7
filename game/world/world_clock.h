#pragma once

#include "engine/ui/control.h"

namespace engine {
class TextureRect;
}

namespace sandtable {

class DayAndNight;

// The world's clock: a dial whose hand goes round once per day and night.
class WorldClock : public engine::Control {
 public:
  static constexpr double SIDE = 44;

  explicit WorldClock(const DayAndNight& day_and_night);
  std::string get_class() const override { return "WorldClock"; }

  void _process(double delta) override;
  double get_hand_rotation() const;

 private:
  const DayAndNight& day_and_night_;
  engine::TextureRect* hand_node = nullptr;
};

}  // namespace sandtable
