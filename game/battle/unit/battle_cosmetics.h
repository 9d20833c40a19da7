#pragma once

namespace sandtable {

// Headless tools switch purely cosmetic battle nodes off (hurt effects, damage numbers, hero tag,
// stuck copies, shot lines, icons, sounds, layer frames, the horse player). Cosmetic nodes draw
// only from the cosmetic random stream, so switching them off changes no outcome.
class BattleCosmetics {
 public:
  static bool enabled() { return enabled_; }
  static void set_enabled(bool flag) { enabled_ = flag; }

 private:
  static inline bool enabled_ = true;
};

}  // namespace sandtable
