/*
 * Keeps a control's rectangle in step with its anchors, offsets and minimum size, and passes
 * layout, focus and event requests to the Gui of its tree. A rectangle set directly goes through
 * place(), which rewrites the offsets, while the layout pass uses apply_anchors(), which reads
 * them. Both end in set_actual_rect(), where the minimum is enforced and a change of size is
 * announced. Minimum sizes are cached, and a change marks the cache stale up the chain of parent
 * controls.
 */
#include "engine/ui/control.h"

#include <array>
#include <cmath>

#include "engine/render/display.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/container.h"
#include "engine/ui/gui.h"
#include "engine/ui/theme.h"

namespace engine {

namespace {

Vector2 max(Vector2 a, Vector2 b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }

// Anchors of each preset; the offsets follow from the size (see set_anchors_preset).
constexpr std::array<Sides, 14> kPresetAnchors = {{
    {0.0, 0.0, 0.0, 0.0},  // TOP_LEFT
    {1.0, 0.0, 1.0, 0.0},  // TOP_RIGHT
    {0.0, 1.0, 0.0, 1.0},  // BOTTOM_LEFT
    {1.0, 1.0, 1.0, 1.0},  // BOTTOM_RIGHT
    {0.0, 0.5, 0.0, 0.5},  // CENTER_LEFT
    {0.5, 0.0, 0.5, 0.0},  // CENTER_TOP
    {1.0, 0.5, 1.0, 0.5},  // CENTER_RIGHT
    {0.5, 1.0, 0.5, 1.0},  // CENTER_BOTTOM
    {0.5, 0.5, 0.5, 0.5},  // CENTER
    {0.0, 0.0, 0.0, 1.0},  // LEFT_WIDE
    {0.0, 0.0, 1.0, 0.0},  // TOP_WIDE
    {1.0, 0.0, 1.0, 1.0},  // RIGHT_WIDE
    {0.0, 1.0, 1.0, 1.0},  // BOTTOM_WIDE
    {0.0, 0.0, 1.0, 1.0},  // FULL_RECT
}};

// The offset of an edge whose anchor is `anchor`, for a control of `length` kept at that
// anchor: a stretching pair (0 and 1) gets none, a single anchor holds the control's near
// edge at 0, its middle at 0.5 and its far edge at 1.
double preset_offset(double anchor_begin, double anchor_end, double length, bool begin) {
  // With a length of 40, anchor 0.5 gives offsets -20 and 20, and anchor 1 gives -40 and 0.
  if (anchor_begin != anchor_end) return 0.0;
  const double start = -length * anchor_begin;
  return begin ? start : start + length;
}

}  // namespace

Control::Control() : Control("Control") {}

Control::Control(std::string name) : CanvasItem(std::move(name)) {
  tree_entered.connect(*this, [this] { on_tree_entered(); });
  tree_exiting.connect(*this, [this] { on_tree_exiting(); });
  visibility_changed.connect(*this, [this] { on_visibility_changed(); });
}

void Control::on_tree_entered() {
  // of() creates the tree's Gui when this is the first control to enter; the other methods mostly
  // use find(), which may return null.
  Gui::of(*get_tree()).control_entered(*this);
  invalidate_minimum_size();
}

void Control::on_tree_exiting() {
  // The parent's minimum may have counted this control, so its cache goes stale too.
  if (Control* parent = get_parent_control()) parent->invalidate_minimum_size();
  if (Gui* gui = Gui::find(get_tree())) gui->control_exiting(*this);
}

void Control::on_visibility_changed() {
  if (Control* parent = get_parent_control()) parent->invalidate_minimum_size();
  if (Gui* gui = Gui::find(get_tree())) gui->control_visibility_changed(*this);
}

Control* Control::get_parent_control() const { return dynamic_cast<Control*>(get_parent()); }

const Theme& Control::get_theme() const { return default_theme(); }

Vector2 Control::parent_size() const {
  if (const Control* parent = get_parent_control()) return parent->size_;
  return Display::get_design_size();
}

void Control::place(Vector2 position, Vector2 size) {
  const Vector2 parent = parent_size();
  // The inverse of apply_anchors(). In a parent 200 wide with a right anchor of 1, x 150 and width
  // 40 give a right offset of 150 + 40 - 200 = -10.
  offsets_ = {position.x - anchors_.left * parent.x, position.y - anchors_.top * parent.y,
              position.x + size.x - anchors_.right * parent.x, position.y + size.y - anchors_.bottom * parent.y};
  // The offsets hold the size asked for even when the minimum enlarges the rectangle here, so a
  // later layout can return to it once the minimum shrinks.
  set_actual_rect(position, size);
}

void Control::set_actual_rect(Vector2 position, Vector2 size) {
  const Vector2 minimum = get_combined_minimum_size();
  // Must come before the size is raised, as it needs the shortfall. At x 50 with width 100 and a
  // minimum of 120, x becomes 30 and the right edge stays at 150.
  if (h_grow_direction_ == GrowDirection::BEGIN && size.x < minimum.x) position.x -= minimum.x - size.x;
  size = max(size, minimum);
  position_ = position;
  // A mere move ends here, without a redraw request, a layout or the resized signal. This also
  // lets layout settle: setting the same size again queues nothing.
  if (size == size_) return;
  size_ = size;
  update();
  queue_layout();
  _size_changed();
  resized.emit();
}

void Control::apply_anchors() {
  const Vector2 parent = parent_size();
  const Vector2 begin{anchors_.left * parent.x + offsets_.left, anchors_.top * parent.y + offsets_.top};
  const Vector2 end{anchors_.right * parent.x + offsets_.right, anchors_.bottom * parent.y + offsets_.bottom};
  set_actual_rect(begin, end - begin);
}

void Control::set_position(Vector2 position) { place(position, size_); }

void Control::set_size(Vector2 size) { place(position_, size); }

void Control::set_rect(const Rect2& rect) { place(rect.position, rect.size); }

Vector2 Control::get_global_position() const {
  const CanvasItem* parent = parent_item();
  return parent ? parent->get_global_transform().xform(position_) : position_;
}

void Control::set_global_position(Vector2 position) {
  const CanvasItem* parent = parent_item();
  set_position(parent ? parent->get_global_transform().affine_inverse().xform(position) : position);
}

Rect2 Control::get_global_rect() const {
  // Mirroring gives a negative scale, hence abs(). Rotation is left out, so this is not the
  // bounding box of a turned control.
  return {get_global_position(), size_ * get_global_transform().get_scale().abs()};
}

void Control::set_rotation(double radians) { rotation_ = radians; }

void Control::set_scale(Vector2 scale) { scale_ = scale; }

void Control::set_pivot_offset(Vector2 pivot) { pivot_ = pivot; }

Transform2D Control::get_transform() const {
  // The pivot is moved to the origin, turned and scaled there, then put back at position + pivot,
  // so it stays fixed whatever the rotation and scale.
  const Transform2D turned = Transform2D::from_parts(position_ + pivot_, rotation_, scale_);
  return turned * Transform2D({1.0, 0.0}, {0.0, 1.0}, -pivot_);
}

void Control::set_anchors(const Sides& anchors) {
  anchors_ = anchors;
  // Only queued: the rectangle keeps its old value until the layout pass reads the anchors.
  queue_layout();
}

void Control::set_offsets(const Sides& offsets) {
  offsets_ = offsets;
  queue_layout();
}

void Control::set_anchors_preset(LayoutPreset preset) {
  // The enum value is the index, so the table's rows must stay in the order of LayoutPreset.
  anchors_ = kPresetAnchors[static_cast<size_t>(preset)];
  offsets_ = {preset_offset(anchors_.left, anchors_.right, size_.x, true),
              preset_offset(anchors_.top, anchors_.bottom, size_.y, true),
              preset_offset(anchors_.left, anchors_.right, size_.x, false),
              preset_offset(anchors_.top, anchors_.bottom, size_.y, false)};
  // Applied at once, so the new position can be read without waiting for the layout pass.
  apply_anchors();
}

void Control::set_custom_minimum_size(Vector2 size) {
  if (size == custom_minimum_size_) return;
  custom_minimum_size_ = size;
  update_minimum_size();
}

Vector2 Control::get_combined_minimum_size() const {
  // An override of _get_minimum_size() is asked again only after an invalidation, so changed
  // content must be reported through update_minimum_size().
  if (!minimum_size_valid_) {
    minimum_size_cache_ = max(custom_minimum_size_, _get_minimum_size());
    minimum_size_valid_ = true;
  }
  return minimum_size_cache_;
}

void Control::update_minimum_size() {
  invalidate_minimum_size();
  // Grow at once when the new minimum is larger; containers catch up in the layout pass.
  const Vector2 minimum = get_combined_minimum_size();
  // The same size is passed in again; set_actual_rect() raises it to the new minimum and leaves
  // the offsets alone.
  if (minimum.x > size_.x || minimum.y > size_.y) set_actual_rect(position_, size_);
}

void Control::invalidate_minimum_size() {
  // A container's minimum follows its children's, so the whole chain goes stale.
  for (Control* c = this; c; c = c->get_parent_control()) c->minimum_size_valid_ = false;
  queue_layout();
}

void Control::queue_layout() const {
  if (Gui* gui = Gui::find(get_tree())) gui->queue_layout(this);
}

void Control::set_h_size_flags(int flags) {
  h_size_flags_ = flags;
  queue_layout();
}

void Control::set_v_size_flags(int flags) {
  v_size_flags_ = flags;
  queue_layout();
}

void Control::set_h_grow_direction(GrowDirection direction) {
  h_grow_direction_ = direction;
  queue_layout();
}

void Control::set_stretch_ratio(double ratio) {
  stretch_ratio_ = ratio;
  queue_layout();
}

void Control::accept_event() {
  if (Gui* gui = Gui::find(get_tree())) gui->accept_event();
}

bool Control::has_point(Vector2 point) const {
  if (!Rect2({}, size_).has_point(point)) return false;
  if (hit_shape_ == HitShape::RECT) return true;
  // Distances from the centre as shares of the half size; the slanted edges run from
  // (0, 1), the top corner, to (1, 0.5), the top of a side.
  const double across = std::abs(point.x - size_.x * 0.5) / (size_.x * 0.5);
  const double down = std::abs(point.y - size_.y * 0.5) / (size_.y * 0.5);
  // The limit falls evenly from the centre to the side: halfway across, down may reach 0.75, and
  // at the very side 0.5.
  return down <= 1.0 - across * 0.5;
}

void Control::set_hovered(bool hovered) {
  if (hovered_ == hovered) return;
  hovered_ = hovered;
  _hover_changed();
  if (hovered) {
    mouse_entered.emit();
  } else {
    mouse_exited.emit();
  }
}

void Control::set_focus_mode(FocusMode mode) {
  focus_mode_ = mode;
  if (mode == FocusMode::NONE) release_focus();
}

void Control::grab_focus() {
  if (focus_mode_ == FocusMode::NONE || !is_inside_tree()) return;
  Gui::of(*get_tree()).set_focus(this);
}

void Control::release_focus() {
  // has_focus() is true only when find() returned a Gui, so the pointer is not null here.
  if (has_focus()) Gui::find(get_tree())->set_focus(nullptr);
}

bool Control::has_focus() const {
  const Gui* gui = Gui::find(get_tree());
  return gui && gui->get_focus_owner() == this;
}

void Control::notify_focus(bool focused) {
  // Gui::set_focus() has already stored the new owner, so has_focus() gives the new answer in
  // these callbacks.
  _focus_changed();
  update();
  if (focused) {
    focus_entered.emit();
  } else {
    focus_exited.emit();
  }
}

void Control::set_clip_contents(bool clip) {
  clip_contents_ = clip;
  update();
}

std::optional<Rect2> Control::get_clip_rect() const {
  if (!clip_contents_) return std::nullopt;
  return Rect2({}, size_);
}

}  // namespace engine
