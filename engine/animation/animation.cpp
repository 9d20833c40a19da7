/*
 * Stores the keys of an animation in time order and answers what a track's value is at a given
 * time. Keys enter through a sorted insert, which the binary searches in the lookups rely on. Step
 * tracks are read by key index and by the span of time over which that index holds, linear ones by
 * sampling between two keys. Adding a key raises a version number, by which a player notices that
 * spans it remembers are out of date.
 */
#include "engine/animation/animation.h"

#include <algorithm>
#include <limits>

namespace engine {

// Tracks are only appended, so an index stays good. The keys version does not change here; a
// player notices a new property track by the number of tracks.
size_t Animation::add_property_track(std::string node_path, std::string property, Interpolation interpolation) {
  property_tracks_.push_back({std::move(node_path), std::move(property), interpolation, {}});
  return property_tracks_.size() - 1;
}

void Animation::add_property_key(size_t track, double time, Variant value) {
  auto& keys = property_tracks_.at(track).keys;
  // Finds the place after keys of the same time, so equal times keep the order in which they were
  // added.
  auto at = std::upper_bound(keys.begin(), keys.end(), time, [](double t, const PropertyKey& k) { return t < k.time; });
  keys.insert(at, PropertyKey{time, std::move(value)});
  ++keys_version_;
}

Animation::KeySpan Animation::key_span(const PropertyTrack& track, int key) {
  const auto& keys = track.keys;
  const auto k = static_cast<size_t>(key);
  if (key < 0 || k >= keys.size()) return {};
  constexpr double kInf = std::numeric_limits<double>::infinity();
  // With keys at 0, 0.5 and 1, key 1 holds over [0.5, 1). The first key reaches back without limit
  // and the last one forward, to match key_index, which gives them for times outside the keys.
  return {key == 0 ? -kInf : keys[k].time, k + 1 == keys.size() ? kInf : keys[k + 1].time};
}

size_t Animation::add_method_track(std::string node_path) {
  method_tracks_.push_back({std::move(node_path), {}});
  return method_tracks_.size() - 1;
}

void Animation::add_method_key(size_t track, double time, std::string method, Array args) {
  auto& keys = method_tracks_.at(track).keys;
  auto at = std::upper_bound(keys.begin(), keys.end(), time, [](double t, const MethodKey& k) { return t < k.time; });
  keys.insert(at, MethodKey{time, std::move(method), std::move(args)});
  ++keys_version_;
}

Variant interpolate_variant(const Variant& from, const Variant& to, double t) {
  if (from.is_float() || to.is_float()) {
    if (from.is_number() && to.is_number()) return lerp(from.as_float(), to.as_float(), t);
  }
  if (from.is_int() && to.is_int()) {
    // The cast drops the fraction: from 1 to 4 at t = 0.5 gives 2.5, stored as 2. A pair of one
    // int and one float was handled above and stays a float.
    return static_cast<int64_t>(lerp(static_cast<double>(from.as_int()), static_cast<double>(to.as_int()), t));
  }
  if (from.is_vector2() && to.is_vector2()) return from.as_vector2().lerp(to.as_vector2(), t);
  if (from.is_color() && to.is_color()) return from.as_color().lerp(to.as_color(), static_cast<float>(t));
  return t < 1.0 ? from : to;
}

int Animation::key_index(const PropertyTrack& track, double time) {
  const auto& keys = track.keys;
  auto next = std::upper_bound(keys.begin(), keys.end(), time, [](double t, const PropertyKey& k) { return t < k.time; });
  if (next == keys.begin()) return keys.empty() ? -1 : 0;
  return static_cast<int>(next - keys.begin()) - 1;
}

int Animation::key_index_after(const PropertyTrack& track, int from, double time) {
  // A `from` of -1 means that no key was applied yet, so it goes to the search. So does a playhead
  // that jumped back or skipped a key.
  if (from >= 0 && key_span(track, from + 1).holds(time)) return from + 1;
  return key_index(track, time);
}

Variant Animation::sample(const PropertyTrack& track, double time) {
  const auto& keys = track.keys;
  if (keys.empty()) return Variant();
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // The two end checks above guarantee a key on either side of the time here. With keys at 0 and
  // 2, time 0.5 gives a weight of 0.25.
  auto next = std::upper_bound(keys.begin(), keys.end(), time, [](double t, const PropertyKey& k) { return t < k.time; });
  auto prev = next - 1;
  if (track.interpolation == Interpolation::STEP) return prev->value;
  const double span = next->time - prev->time;
  return interpolate_variant(prev->value, next->value, span > 0 ? (time - prev->time) / span : 1.0);
}

AnimationBuilder& AnimationBuilder::property(std::string node_path, std::string property,
                                             std::vector<Animation::PropertyKey> keys,
                                             Animation::Interpolation interpolation) {
  const size_t track = animation_->add_property_track(std::move(node_path), std::move(property), interpolation);
  // The keys may come in any order, since each one is inserted by time.
  for (auto& k : keys) animation_->add_property_key(track, k.time, std::move(k.value));
  return *this;
}

AnimationBuilder& AnimationBuilder::call(std::string node_path, double time, std::string method, Array args) {
  const size_t track = animation_->add_method_track(std::move(node_path));
  animation_->add_method_key(track, time, std::move(method), std::move(args));
  return *this;
}

}  // namespace engine
