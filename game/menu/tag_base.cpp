/*
 * Lays a short text just outside the left or right edge of the parent it fills, draws a dim
 * backing behind it, and fades it in and out by animation. Both side labels exist from the start
 * and carry the same text; change_left swaps which one is visible, and _draw follows that choice.
 * Set the text and the side before show_tag, because that is the call that asks for a redraw of
 * the backing.
 */
#include "game/menu/tag_base.h"

#include "engine/animation/animation.h"
#include "engine/animation/animation_player.h"
#include "engine/core/class_db.h"
#include "engine/ui/label.h"

namespace sandtable {

namespace {

constexpr double kGap = 4.0;
constexpr double kFadeSeconds = 0.3;
constexpr double kShownSeconds = 3.0;
constexpr engine::Color kTipColor(1.0f, 0.88f, 0.45f);
// A dim backing keeps the hint readable over the lists it may cross.
constexpr engine::Color kBackingColor(0.0f, 0.0f, 0.0f, 0.7f);
constexpr double kBackingMargin = 2.0;

// Left and right anchors are equal, so the label starts with no width at one edge of the tag and
// grows with its text. Anchor 1.0 with offset 4 starts it 4 past the right edge; anchor 0.0 with
// offset -4 ends it 4 before the left edge.
engine::Label* add_tip_label(engine::Control& tag, const char* name, double anchor, double offset) {
  auto* label = tag.create_child<engine::Label>();
  label->set_name(name);
  label->set_anchors({anchor, 0.0, anchor, 1.0});
  label->set_offsets({offset, 0.0, offset, 0.0});
  label->set_valign(engine::VAlign::CENTER);
  label->set_font_color(kTipColor);
  label->set_mouse_filter(engine::MouseFilter::IGNORE);
  return label;
}

}  // namespace

void TagBase::register_methods() {
  auto& db = engine::ClassDB::instance();
  db.add_method("update_text", &TagBase::update_text);
  db.add_method("change_left", &TagBase::change_left);
  db.add_method("show_tag", &TagBase::show_tag);
}

TagBase::TagBase() : Control("TagBase") {
  set_anchors_preset(engine::LayoutPreset::FULL_RECT);
  set_mouse_filter(engine::MouseFilter::IGNORE);
  set_visible(false);
  tag_node = add_tip_label(*this, "Tag", 1.0, kGap);
  left_tag_node = add_tip_label(*this, "LeftTag", 0.0, -kGap);
  left_tag_node->set_align(engine::HAlign::RIGHT);
  // Growth must go towards the left here, or a longer text would run over the button.
  left_tag_node->set_h_grow_direction(engine::GrowDirection::BEGIN);
  left_tag_node->set_visible(false);
  animation_player_node = create_child<engine::AnimationPlayer>();
  animation_player_node->set_name("AnimationPlayer");
  // With a fade of 0.3 and a length of 3.0, the tip is opaque from 0.3 to 2.7 and hidden at 3.0.
  // The visible track steps, since a flag has no values in between.
  animation_player_node->add_animation(
      "show", engine::AnimationBuilder(kShownSeconds)
                  .property(".", "modulate",
                            {{0.0, engine::Color(1, 1, 1, 0)},
                             {kFadeSeconds, engine::Color(1, 1, 1, 1)},
                             {kShownSeconds - kFadeSeconds, engine::Color(1, 1, 1, 1)},
                             {kShownSeconds, engine::Color(1, 1, 1, 0)}})
                  .property(".", "visible", {{0.0, true}, {kShownSeconds, false}},
                            engine::Animation::Interpolation::STEP)
                  .build());
}

void TagBase::_ready() { left_tag_width = left_tag_node->get_size().x; }

void TagBase::update_text(const engine::String& value) {
  text = value;
  tag_node->set_text(value);
  left_tag_node->set_text(value);
}

void TagBase::change_left() {
  tag_node->set_visible(false);
  left_tag_node->set_visible(true);
}

void TagBase::show_tag() {
  // Stopping first makes a tip that is still showing start its fade again from the beginning.
  animation_player_node->stop();
  animation_player_node->play("show");
  set_visible(true);
  update();
}

void TagBase::_draw() {
  const engine::Label* shown = tag_node->is_visible() ? tag_node : left_tag_node;
  const engine::Vector2 margin{kBackingMargin, kBackingMargin};
  const engine::Vector2 text_size = shown->get_combined_minimum_size();
  engine::Rect2 rect = shown->get_rect();
  // The label spans the tag's height; the text sits in its middle, at its left or right end.
  const double x = shown == left_tag_node ? rect.position.x + rect.size.x - text_size.x : rect.position.x;
  // For a tag 22 high and a text 14 high the text starts 4 below the top; the margin of 2 then
  // makes the backing 18 high.
  const double y = rect.position.y + (rect.size.y - text_size.y) / 2.0;
  draw_rect({engine::Vector2{x, y} - margin, text_size + margin * 2.0}, kBackingColor);
}

}  // namespace sandtable
