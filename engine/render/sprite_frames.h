#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Texture;

// One picture of an animation: a texture, or a region of it in texture pixels.
struct SpriteFrame {
  std::shared_ptr<Texture> texture;
  Rect2 region;  // empty: the whole texture

  Rect2 source() const;
};

// Named frame animations with their speed and looping, shared by the sprites that play them.
class SpriteFrames {
 public:
  static constexpr double kDefaultFps = 5.0;

  void add_animation(std::string name);
  bool has_animation(std::string_view name) const { return find(name) != nullptr; }
  void remove_animation(std::string_view name);
  std::vector<std::string> get_animation_names() const;

  // Changes to an animation that does not exist print an error and do nothing.
  void set_animation_speed(std::string_view name, double fps);
  double get_animation_speed(std::string_view name) const;
  void set_animation_loop(std::string_view name, bool loop);
  bool get_animation_loop(std::string_view name) const;
  void add_frame(std::string_view name, SpriteFrame frame);
  // Cells first .. first + count - 1 of a sheet of hframes × vframes, counted row by row.
  void add_sheet_frames(std::string_view name, const std::shared_ptr<Texture>& sheet, int hframes, int vframes,
                        int first, int count);

  int get_frame_count(std::string_view name) const;
  // Null outside the animation.
  const SpriteFrame* get_frame(std::string_view name, int index) const;

 private:
  struct Animation {
    std::string name;
    double fps = kDefaultFps;
    bool loop = true;
    std::vector<SpriteFrame> frames;
  };
  const Animation* find(std::string_view name) const;
  Animation* find_or_report(std::string_view name);

  std::vector<Animation> animations_;
};

}  // namespace engine
