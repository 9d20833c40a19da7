/*
 * Keeps animations in a vector and looks them up by name with a linear search. Getters answer an
 * unknown name quietly with zero, false or null, while setters and frame adders go through
 * find_or_report(), which logs it.
 */
#include "engine/render/sprite_frames.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/texture.h"

namespace engine {

Rect2 SpriteFrame::source() const {
  if (!texture) return {};
  // A region without a positive width and height counts as unset, so the whole texture is used.
  return (region.size.x > 0 && region.size.y > 0) ? region : Rect2{{}, texture->get_size()};
}

// The pointer leads into animations_, so adding or removing an animation can invalidate it; use it
// at once.
const SpriteFrames::Animation* SpriteFrames::find(std::string_view name) const {
  auto it = std::find_if(animations_.begin(), animations_.end(), [&](const Animation& a) { return a.name == name; });
  return it == animations_.end() ? nullptr : &*it;
}

SpriteFrames::Animation* SpriteFrames::find_or_report(std::string_view name) {
  auto* animation = const_cast<Animation*>(find(name));
  if (!animation) print_error("SpriteFrames: no animation named ", std::string(name));
  return animation;
}

void SpriteFrames::add_animation(std::string name) {
  // An existing name keeps its frames, speed and loop setting.
  if (has_animation(name)) return;
  animations_.push_back({std::move(name), kDefaultFps, true, {}});
}

void SpriteFrames::remove_animation(std::string_view name) {
  std::erase_if(animations_, [&](const Animation& a) { return a.name == name; });
}

std::vector<std::string> SpriteFrames::get_animation_names() const {
  std::vector<std::string> names;
  for (const Animation& a : animations_) names.push_back(a.name);
  return names;
}

void SpriteFrames::set_animation_speed(std::string_view name, double fps) {
  // Negative speeds are stored as 0.
  if (Animation* a = find_or_report(name)) a->fps = std::max(0.0, fps);
}

double SpriteFrames::get_animation_speed(std::string_view name) const {
  const Animation* a = find(name);
  return a ? a->fps : 0.0;
}

void SpriteFrames::set_animation_loop(std::string_view name, bool loop) {
  if (Animation* a = find_or_report(name)) a->loop = loop;
}

bool SpriteFrames::get_animation_loop(std::string_view name) const {
  const Animation* a = find(name);
  return a && a->loop;
}

void SpriteFrames::add_frame(std::string_view name, SpriteFrame frame) {
  if (Animation* a = find_or_report(name)) a->frames.push_back(std::move(frame));
}

void SpriteFrames::add_sheet_frames(std::string_view name, const std::shared_ptr<Texture>& sheet, int hframes,
                                    int vframes, int first, int count) {
  // Checked before the loop, so a range that does not fit adds no frames at all. On a 4 x 2 sheet,
  // first 5 with count 3 fits exactly, and count 4 is refused.
  if (!sheet || hframes < 1 || vframes < 1 || first < 0 || first + count > hframes * vframes) {
    print_error("SpriteFrames: cells ", first, " to ", first + count - 1, " do not fit a ", hframes, " x ", vframes,
                " sheet");
    return;
  }
  const Vector2 cell{sheet->get_size().x / hframes, sheet->get_size().y / vframes};
  for (int i = first; i < first + count; ++i) {
    // With 4 columns, cell 5 is column 1, row 1. The frames share ownership of the one sheet
    // texture.
    add_frame(name, {sheet, {cell * Vector2{static_cast<double>(i % hframes), static_cast<double>(i / hframes)}, cell}});
  }
}

int SpriteFrames::get_frame_count(std::string_view name) const {
  const Animation* a = find(name);
  return a ? static_cast<int>(a->frames.size()) : 0;
}

// The result points into the animation's frame vector, so it must not be kept across add_frame()
// or changes to the set of animations.
const SpriteFrame* SpriteFrames::get_frame(std::string_view name, int index) const {
  const Animation* a = find(name);
  if (!a || index < 0 || index >= static_cast<int>(a->frames.size())) return nullptr;
  return &a->frames[static_cast<size_t>(index)];
}

}  // namespace engine
