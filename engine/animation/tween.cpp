/*
 * Moves object properties from an initial to a final value as frames pass. interpolate_property()
 * queues entries, start() lets _process() run them, and each frame turns elapsed time into eased
 * progress, blends the two values and writes the result through ClassDB. Finished entries are
 * marked during the pass and erased after it, because signal handlers may change the queue
 * meanwhile.
 */
#include "engine/animation/tween.h"

#include <cmath>

#include "engine/animation/animation.h"
#include "engine/animation/builtin_properties.h"
#include "engine/core/class_db.h"
#include "engine/core/log.h"

namespace engine {

namespace {

// The "in" curve of each transition; out and in-out are built from it.
double ease_in(Tween::TransitionType trans, double t) {
  switch (trans) {
    case Tween::TRANS_LINEAR: return t;
    case Tween::TRANS_SINE: return 1.0 - std::cos(t * PI / 2.0);
    case Tween::TRANS_QUAD: return t * t;
    case Tween::TRANS_CUBIC: return t * t * t;
    case Tween::TRANS_QUART: return t * t * t * t;
    case Tween::TRANS_QUINT: return t * t * t * t * t;
    // The power alone would give about 0.001 at t = 0, so the start is pinned to exactly 0.
    case Tween::TRANS_EXPO: return t <= 0.0 ? 0.0 : std::pow(2.0, 10.0 * (t - 1.0));
    // Keeps a tiny negative rounding result out of the square root.
    case Tween::TRANS_CIRC: return 1.0 - std::sqrt(std::max(0.0, 1.0 - t * t));
    case Tween::TRANS_BACK: {
      constexpr double s = 1.70158;
      // Dips below zero first: t = 0.5 gives about -0.088, so the value backs away before it
      // advances.
      return t * t * ((s + 1.0) * t - s);
    }
    case Tween::TRANS_ELASTIC: {
      if (t <= 0.0 || t >= 1.0) return t;
      return -std::pow(2.0, 10.0 * (t - 1.0)) * std::sin((t - 1.075) * TAU / 0.3);
    }
    case Tween::TRANS_BOUNCE: {
      // Computes the bounce-out curve on mirrored time, then flips it: t = 0.5 falls in the second
      // arc, where out = 0.765625, and returns 0.234375.
      const double u = 1.0 - t;
      double out;
      if (u < 1.0 / 2.75) {
        out = 7.5625 * u * u;
      } else if (u < 2.0 / 2.75) {
        const double v = u - 1.5 / 2.75;
        out = 7.5625 * v * v + 0.75;
      } else if (u < 2.5 / 2.75) {
        const double v = u - 2.25 / 2.75;
        out = 7.5625 * v * v + 0.9375;
      } else {
        const double v = u - 2.625 / 2.75;
        out = 7.5625 * v * v + 0.984375;
      }
      return 1.0 - out;
    }
  }
  return t;
}

}  // namespace

Tween::Tween() : Node("Tween") { register_builtin_properties(); }

// Builds the other modes by mirroring and halving the "in" curve. With TRANS_QUAD at t = 0.25, in
// gives 0.0625, out 0.4375, in-out 0.125 and out-in 0.375.
double Tween::ease(TransitionType trans, EaseType ease, double t) {
  t = clamp(t, 0.0, 1.0);
  switch (ease) {
    case EASE_IN: return ease_in(trans, t);
    case EASE_OUT: return 1.0 - ease_in(trans, 1.0 - t);
    case EASE_IN_OUT:
      return t < 0.5 ? ease_in(trans, 2.0 * t) / 2.0 : 1.0 - ease_in(trans, 2.0 - 2.0 * t) / 2.0;
    case EASE_OUT_IN:
      return t < 0.5 ? (1.0 - ease_in(trans, 1.0 - 2.0 * t)) / 2.0 : 0.5 + ease_in(trans, 2.0 * t - 1.0) / 2.0;
  }
  return t;
}

bool Tween::interpolate_property(Object* object, const std::string& property, Variant initial, Variant final,
                                 double duration, TransitionType trans, EaseType ease, double delay) {
  if (!object || !ClassDB::instance().has_property(*object, property)) {
    print_error("Tween ", get_name(), ": cannot interpolate ", property);
    return false;
  }
  tweens_.push_back({Ref<Object>(object), property, std::move(initial), std::move(final), std::max(0.0, duration),
                     std::max(0.0, delay), trans, ease});
  return true;
}

// Does not rewind: entries keep their elapsed time, and an empty queue leaves the tween inactive.
bool Tween::start() {
  active_ = !tweens_.empty();
  return active_;
}

void Tween::remove_all() {
  tweens_.clear();
  active_ = false;
}

void Tween::remove(Object* object, const std::string& property) {
  std::erase_if(tweens_, [&](const Interpolation& i) { return i.object.get() == object && i.property == property; });
}

void Tween::_process(double delta) {
  if (!active_) return;
  // Lets the loop notice that a completion handler freed this node.
  Ref<Node> self(this);
  // Indexing, because a completion handler may add interpolations.
  for (size_t i = 0; i < tweens_.size(); ++i) {
    Interpolation& tw = tweens_[i];
    if (tw.done) continue;
    tw.elapsed += delta;
    if (tw.elapsed < tw.delay) continue;
    Object* target = tw.object.get();
    if (!target) {
      tw.done = true;
      continue;
    }
    // Elapsed time includes the delay: delay 0.5, duration 2 and elapsed 1.5 give t = 0.5. A zero
    // duration completes on its first step past the delay.
    const double t = tw.duration > 0.0 ? (tw.elapsed - tw.delay) / tw.duration : 1.0;
    const double eased = t >= 1.0 ? 1.0 : ease(tw.trans, tw.ease, t);
    ClassDB::instance().set_property(*target, tw.property, interpolate_variant(tw.initial, tw.final, eased));
    if (t >= 1.0) {
      tw.done = true;
      // Copied because a handler that adds entries can reallocate the vector, leaving tw dangling;
      // nothing may use tw after the emit.
      const std::string property = tw.property;
      tween_completed.emit(target, property);
      if (!self) return;
    }
  }
  std::erase_if(tweens_, [](const Interpolation& i) { return i.done; });
  if (tweens_.empty()) {
    // Cleared before the signal, so a handler that queues entries and calls start() keeps the
    // tween active.
    active_ = false;
    tween_all_completed.emit();
  }
}

}  // namespace engine
