#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/variant.h"

namespace engine {

// A timeline of tracks. A property track sets a member of the node at its path; a method
// track calls a member with arguments when playback passes a key.
class Animation {
 public:
  enum class Interpolation : uint8_t { STEP, LINEAR };

  struct PropertyKey {
    double time;
    Variant value;
  };
  struct PropertyTrack {
    std::string node_path;  // relative to the player's root node; "." is the root itself
    std::string property;
    Interpolation interpolation = Interpolation::LINEAR;
    std::vector<PropertyKey> keys;  // by time
  };
  struct MethodKey {
    double time;
    std::string method;
    Array args;
  };
  struct MethodTrack {
    std::string node_path;
    std::vector<MethodKey> keys;  // by time
  };

  explicit Animation(double length = 1.0, bool loop = false) : length_(length), loop_(loop) {}

  double get_length() const { return length_; }
  void set_length(double length) { length_ = length; }
  bool has_loop() const { return loop_; }
  void set_loop(bool loop) { loop_ = loop; }

  // Returns the track index, for adding keys.
  size_t add_property_track(std::string node_path, std::string property,
                            Interpolation interpolation = Interpolation::LINEAR);
  void add_property_key(size_t track, double time, Variant value);
  size_t add_method_track(std::string node_path);
  void add_method_key(size_t track, double time, std::string method, Array args = Array());

  const std::vector<PropertyTrack>& property_tracks() const { return property_tracks_; }
  const std::vector<MethodTrack>& method_tracks() const { return method_tracks_; }

  // The value of a property track at a time: linear between keys where the values allow it.
  static Variant sample(const PropertyTrack& track, double time);
  // The last key at or before the time (the first before it); -1 without keys.
  static int key_index(const PropertyTrack& track, double time);
  // The times over which key_index(track, t) is `key`, as [from, until); empty for no such key.
  struct KeySpan {
    double from = 1.0, until = 0.0;
    bool holds(double time) const { return from <= time && time < until; }
  };
  static KeySpan key_span(const PropertyTrack& track, int key);
  // key_index(track, time) for a playhead that left the span of key `from`: the next key when
  // playback went on to it, as it mostly does; otherwise a search.
  static int key_index_after(const PropertyTrack& track, int from, double time);
  // Changes whenever a key is added, so that what was learnt of the keys is learnt again.
  uint64_t get_keys_version() const { return keys_version_; }

 private:
  double length_;
  bool loop_;
  uint64_t keys_version_ = 0;
  std::vector<PropertyTrack> property_tracks_;
  std::vector<MethodTrack> method_tracks_;
};

// Builds an animation in one expression: Animation-like fluent calls for scene builders.
class AnimationBuilder {
 public:
  AnimationBuilder(double length, bool loop = false) : animation_(std::make_shared<Animation>(length, loop)) {}
  AnimationBuilder& property(std::string node_path, std::string property, std::vector<Animation::PropertyKey> keys,
                             Animation::Interpolation interpolation = Animation::Interpolation::LINEAR);
  AnimationBuilder& call(std::string node_path, double time, std::string method, Array args = Array());
  std::shared_ptr<Animation> build() { return animation_; }

 private:
  std::shared_ptr<Animation> animation_;
};

// Interpolates two values of the same kind; values that cannot be blended step at t = 1.
Variant interpolate_variant(const Variant& from, const Variant& to, double t);

}  // namespace engine
