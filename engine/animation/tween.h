#pragma once

#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/core/variant.h"
#include "engine/scene/node.h"

namespace engine {

// Interpolates registered properties of objects over time; freed with its node.
class Tween : public Node {
 public:
  enum TransitionType { TRANS_LINEAR, TRANS_SINE, TRANS_QUINT, TRANS_QUART, TRANS_QUAD, TRANS_EXPO,
                        TRANS_ELASTIC, TRANS_CUBIC, TRANS_CIRC, TRANS_BOUNCE, TRANS_BACK };
  enum EaseType { EASE_IN, EASE_OUT, EASE_IN_OUT, EASE_OUT_IN };

  Tween();
  std::string get_class() const override { return "Tween"; }

  // False, with an error print, for a dead object or a property it does not have.
  bool interpolate_property(Object* object, const std::string& property, Variant initial, Variant final,
                            double duration, TransitionType trans = TRANS_LINEAR, EaseType ease = EASE_IN_OUT,
                            double delay = 0.0);
  bool start();
  void stop_all() { active_ = false; }
  void resume_all() { active_ = !tweens_.empty(); }
  void remove_all();
  void remove(Object* object, const std::string& property);
  bool is_active() const { return active_; }

  void _process(double delta) override;

  // The object and the property of each finished interpolation.
  Signal<Object*, std::string> tween_completed;
  Signal<> tween_all_completed;

  // Eased progress for t in [0, 1].
  static double ease(TransitionType trans, EaseType ease, double t);

 private:
  struct Interpolation {
    Ref<Object> object;
    std::string property;
    Variant initial;
    Variant final;
    double duration;
    double delay;
    TransitionType trans;
    EaseType ease;
    double elapsed = 0.0;
    bool done = false;
  };

  std::vector<Interpolation> tweens_;
  bool active_ = false;
};

}  // namespace engine
