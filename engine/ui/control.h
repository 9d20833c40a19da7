#pragma once

#include <optional>
#include <string>

#include "engine/core/signal.h"
#include "engine/render/canvas_item.h"
#include "engine/ui/alignment.h"

namespace engine {

class Gui;
class InputEvent;
struct Theme;

// What a control does with pointer input over it.
enum class MouseFilter : uint8_t {
  STOP,    // takes it: nothing under the control sees it
  PASS,    // sees it, and lets it go on to what lies under unless it accepts it
  IGNORE,  // is not there for the pointer
};

enum class FocusMode : uint8_t { NONE, CLICK };

// Which way a control grows when its content needs more width than it was given.
enum class GrowDirection : uint8_t {
  END,    // to the right: the left edge stays
  BEGIN,  // to the left: the right edge stays, as for a label beside something on its right
};

// The part of a control's rectangle that is on the control for the pointer.
enum class HitShape : uint8_t {
  RECT,
  // The hexagon inside the rectangle with corners at the middles of the top and bottom
  // edges and at a quarter and three quarters down each side: a hexagonal button's
  // picture, whose rectangle's corners belong to what lies under it.
  HEXAGON,
};

// How a container places a child along one axis (bits).
namespace SizeFlags {
inline constexpr int FILL = 1;           // take the whole space given
inline constexpr int EXPAND = 2;         // ask for a share of the space left over
inline constexpr int SHRINK_CENTER = 4;  // without FILL: centred in its space
inline constexpr int SHRINK_END = 8;     // without FILL: at the end of its space
}  // namespace SizeFlags

// Where a control sits in its parent; see set_anchors_preset.
enum class LayoutPreset : uint8_t {
  TOP_LEFT,
  TOP_RIGHT,
  BOTTOM_LEFT,
  BOTTOM_RIGHT,
  CENTER_LEFT,
  CENTER_TOP,
  CENTER_RIGHT,
  CENTER_BOTTOM,
  CENTER,
  LEFT_WIDE,
  TOP_WIDE,
  RIGHT_WIDE,
  BOTTOM_WIDE,
  FULL_RECT,
};

// A rectangle of the interface: the base of every widget and container.
//
// Layout: each edge is an anchor (a fraction of the parent control's size, or of the
// screen for a control with no control parent) plus an offset in pixels. With the default
// anchors (all 0) the position and size are simply what was set. A container parent
// places its children itself. The size never falls below the combined minimum size. After
// a change the layout pass runs before the next frame's processing and, within the frame,
// before any deferred call queued after the change: a deferred call made after adding
// children sees their positions.
//
// Input: the pointer reaches the topmost control under it (see MouseFilter), in canvas
// layer order and then draw order; a control that takes a press receives the rest of that
// press, its motion and its release, wherever the pointer goes. Keys and typed text go to
// the control that has the focus. What no control takes goes on to _unhandled_input.
class Control : public CanvasItem {
 public:
  Control();
  explicit Control(std::string name);
  std::string get_class() const override { return "Control"; }

  Vector2 get_position() const { return position_; }
  void set_position(Vector2 position);
  Vector2 get_size() const { return size_; }
  void set_size(Vector2 size);
  Rect2 get_rect() const { return {position_, size_}; }
  void set_rect(const Rect2& rect);
  // The top-left corner in canvas coordinates (the control's own rotation aside).
  Vector2 get_global_position() const;
  void set_global_position(Vector2 position);
  Rect2 get_global_rect() const;

  // Turns and scales around the pivot; layout ignores both.
  void set_rotation(double radians);
  double get_rotation() const { return rotation_; }
  void set_rotation_degrees(double degrees) { set_rotation(deg2rad(degrees)); }
  double get_rotation_degrees() const { return rad2deg(rotation_); }
  void set_scale(Vector2 scale);
  Vector2 get_scale() const { return scale_; }
  void set_pivot_offset(Vector2 pivot);
  Vector2 get_pivot_offset() const { return pivot_; }
  Transform2D get_transform() const override;

  // Anchors are fractions of the parent's size; the offsets stay, so the rectangle moves.
  void set_anchors(const Sides& anchors);
  const Sides& get_anchors() const { return anchors_; }
  void set_offsets(const Sides& offsets);
  const Sides& get_offsets() const { return offsets_; }
  // Anchors and offsets that keep the current size at that place of the parent: CENTER
  // stays centred, BOTTOM_RIGHT keeps to that corner, FULL_RECT covers the parent.
  void set_anchors_preset(LayoutPreset preset);

  void set_custom_minimum_size(Vector2 size);
  Vector2 get_custom_minimum_size() const { return custom_minimum_size_; }
  // The larger of the custom minimum and what the control's content needs.
  Vector2 get_combined_minimum_size() const;
  // To be called when what _get_minimum_size() returns has changed.
  void update_minimum_size();

  void set_h_size_flags(int flags);
  int get_h_size_flags() const { return h_size_flags_; }
  void set_v_size_flags(int flags);
  int get_v_size_flags() const { return v_size_flags_; }
  // Outside containers only; a container places its children itself.
  void set_h_grow_direction(GrowDirection direction);
  GrowDirection get_h_grow_direction() const { return h_grow_direction_; }
  // An expanding child's share of the space left over, against its expanding siblings.
  void set_stretch_ratio(double ratio);
  double get_stretch_ratio() const { return stretch_ratio_; }

  void set_mouse_filter(MouseFilter filter) { mouse_filter_ = filter; }
  MouseFilter get_mouse_filter() const { return mouse_filter_; }
  // Inside an input callback: the event is taken and goes no further.
  void accept_event();
  bool is_hovered() const { return hovered_; }
  // In the control's own space; see HitShape.
  bool has_point(Vector2 point) const;
  void set_hit_shape(HitShape shape) { hit_shape_ = shape; }
  HitShape get_hit_shape() const { return hit_shape_; }

  void set_focus_mode(FocusMode mode);
  FocusMode get_focus_mode() const { return focus_mode_; }
  void grab_focus();
  void release_focus();
  bool has_focus() const;

  // Children (and the control's own drawing) are cut to its rectangle, for drawing and
  // for the pointer.
  void set_clip_contents(bool clip);
  bool is_clipping_contents() const { return clip_contents_; }

  // The parent, when it is a control.
  Control* get_parent_control() const;

  // Every pointer, key and text event the control receives, in its own space.
  Signal<const InputEvent&> gui_input;
  Signal<> mouse_entered;
  Signal<> mouse_exited;
  Signal<> focus_entered;
  Signal<> focus_exited;
  Signal<> resized;

 protected:
  // What the content needs, without the custom minimum.
  virtual Vector2 _get_minimum_size() const { return {}; }
  virtual void _gui_input(const InputEvent& /*event*/) {}
  // Pointer input on its way to a descendant (wheel, presses, their motion and release),
  // in this control's space, innermost ancestor first. Returning true takes it: a motion
  // or release taken moves the descendant's press to this control.
  virtual bool _intercept_input(const InputEvent& /*event*/) { return false; }
  // A press this control held was taken over by an ancestor or ended without a release.
  virtual void _capture_lost() {}
  virtual void _hover_changed() {}
  virtual void _focus_changed() {}
  virtual void _size_changed() {}
  // The layout pass, after this control's own rectangle is set: containers place their
  // children here.
  virtual void _layout_children() {}

  const Theme& get_theme() const;
  std::optional<Rect2> get_clip_rect() const override;

 private:
  friend class Gui;
  friend class Container;

  void on_tree_entered();
  void on_tree_exiting();
  void on_visibility_changed();
  Vector2 parent_size() const;
  // Sets the rectangle asked for, which the offsets then hold.
  void place(Vector2 position, Vector2 size);
  // The rectangle itself, never below the minimum size; the offsets stay as they are.
  void set_actual_rect(Vector2 position, Vector2 size);
  void apply_anchors();
  void set_hovered(bool hovered);
  void notify_focus(bool focused);
  void invalidate_minimum_size();
  void queue_layout() const;

  Vector2 position_;
  Vector2 size_;
  Sides anchors_;
  Sides offsets_;
  double rotation_ = 0.0;
  Vector2 scale_{1.0, 1.0};
  Vector2 pivot_;
  Vector2 custom_minimum_size_;
  mutable Vector2 minimum_size_cache_;
  mutable bool minimum_size_valid_ = false;
  double stretch_ratio_ = 1.0;
  int h_size_flags_ = SizeFlags::FILL;
  int v_size_flags_ = SizeFlags::FILL;
  MouseFilter mouse_filter_ = MouseFilter::STOP;
  FocusMode focus_mode_ = FocusMode::NONE;
  HitShape hit_shape_ = HitShape::RECT;
  GrowDirection h_grow_direction_ = GrowDirection::END;
  bool clip_contents_ = false;
  bool hovered_ = false;
};

}  // namespace engine
