/*
 * Runs the layout pass and routes input for the controls of a scene tree, with one instance per
 * tree. Layout requests set a flag, which the deferred call, the pre-process hook or the next
 * pointer event acts on, whichever comes first. A press that is taken records a capture, and later
 * events of that pointer follow the capture instead of the hit list. Ancestors may intercept
 * pointer input before it is delivered, while key and text events go to the focus owner. Handlers
 * can free or remove controls, so many steps hold Ref handles and check them after a callback.
 */
#include "engine/ui/gui.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

#include "engine/input/input_event.h"
#include "engine/render/canvas_layer.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/container.h"
#include "engine/ui/control.h"
#include "engine/ui/popup.h"

namespace engine {

namespace {

// A change of size during layout lays out again; a layout that keeps changing stops here
// and goes on next frame.
constexpr int kMaxLayoutRounds = 8;

constexpr PointerId kMouseLeft{PointerId::Source::MOUSE, static_cast<int>(MouseButton::LEFT)};
constexpr PointerId kFirstFinger{PointerId::Source::TOUCH, 0};

std::unordered_map<const SceneTree*, Gui*>& guis() {
  static std::unordered_map<const SceneTree*, Gui*> map;
  return map;
}

// Drawn as the renderer draws: every canvas item and canvas layer above it is visible.
bool is_drawn(const Control& control) {
  // Plain nodes are walked through, so a hidden item above one still hides the control.
  for (const Node* n = &control; n; n = n->get_parent()) {
    if (const auto* item = dynamic_cast<const CanvasItem*>(n)) {
      if (!item->is_visible()) return false;
    } else if (const auto* layer = dynamic_cast<const CanvasLayer*>(n)) {
      if (!layer->is_visible()) return false;
    }
  }
  return true;
}

Transform2D screen_transform(const Control& control) {
  return control.get_canvas_transform() * control.get_global_transform();
}

// The control's own space for a point of the screen; none when it is squashed flat.
std::optional<Vector2> to_local(const Control& control, Vector2 screen_point) {
  const Transform2D xform = screen_transform(control);
  // A scale of 0 on either axis leaves no inverse; covers() then counts the point as outside.
  if (xform.determinant() == 0.0) return std::nullopt;
  return xform.affine_inverse().xform(screen_point);
}

bool covers(const Control& control, Vector2 screen_point) {
  const std::optional<Vector2> local = to_local(control, screen_point);
  return local && control.has_point(*local);
}

// The other report of the same touch, when the press just before was it: the first finger
// and the mouse's left button stand for each other on the mobile platform.
std::optional<PointerId> reported_before(PointerId pressed, const std::optional<PointerId>& just_pressed) {
  // Works in either order: the left button straight after finger 0 returns finger 0, and the
  // reverse. Other fingers and buttons have no counterpart.
  if (pressed != kMouseLeft && pressed != kFirstFinger) return std::nullopt;
  const PointerId counterpart = pressed == kMouseLeft ? kFirstFinger : kMouseLeft;
  return just_pressed == counterpart ? just_pressed : std::nullopt;
}

bool is_release(const InputEvent& event) { return pressing_pointer(event) && !event.is_pressed(); }

bool is_wheel(const InputEventMouseButton& button) {
  return button.button_index >= MouseButton::WHEEL_UP && button.button_index <= MouseButton::WHEEL_RIGHT;
}

}  // namespace

Gui& Gui::of(SceneTree& tree) {
  if (Gui* gui = find(&tree)) return *gui;
  Gui* gui = new Gui(tree);
  guis().emplace(&tree, gui);
  // The root leaves only when the tree goes; the service goes with it.
  tree.get_root()->tree_exited.connect([&tree] {
    auto it = guis().find(&tree);
    if (it == guis().end()) return;
    Gui* dying = it->second;
    // The entry goes first, so find() no longer returns this Gui while its destructor runs.
    guis().erase(it);
    delete dying;
  });
  return *gui;
}

Gui* Gui::find(const SceneTree* tree) {
  if (!tree) return nullptr;
  auto it = guis().find(tree);
  return it == guis().end() ? nullptr : it->second;
}

Gui::Gui(SceneTree& tree) : tree_(tree) {
  tree_.set_gui_input_handler([this](const InputEvent& event) { return handle_input(event); });
  layout_hook_ = tree_.add_pre_process_hook([this](double) { update_layout(); });
}

Gui::~Gui() {
  // Both callbacks hold `this`, so they must be detached before the object is gone.
  tree_.set_gui_input_handler(nullptr);
  tree_.remove_hook(layout_hook_);
}

void Gui::control_entered(Control& control) {
  // A control that left and came back before the list was swept is still in it.
  if (exited_controls_.erase(&control) == 0) controls_.push_back(&control);
  hit_list_dirty_ = true;
  queue_layout();
}

void Gui::control_exiting(Control& control) {
  // Swept from the list at the next layout: erasing each one at once is quadratic when a
  // screen frees thousands of controls in one frame.
  exited_controls_.insert(&control);
  // The hit list holds plain pointers, so it must be rebuilt before it is next read.
  hit_list_dirty_ = true;
  if (focus_.get() == &control) set_focus(nullptr);
  if (hovered_.get() == &control) {
    // Cleared before the callbacks, so they no longer find this control recorded as hovered.
    hovered_.reset();
    control.set_hovered(false);
  }
  // Its presses stay recorded, so their releases are swallowed rather than handed to
  // whatever lies under the pointer by then.
  queue_layout();
}

void Gui::control_visibility_changed(Control& /*control*/) {
  hit_list_dirty_ = true;
  queue_layout();
}

void Gui::queue_layout() {
  layout_dirty_ = true;
  // One deferred call serves any number of requests. If the hook or a pointer event lays out
  // earlier, that call finds the dirty flag clear and does nothing.
  if (layout_deferred_) return;
  layout_deferred_ = true;
  // Deferred calls queued after this one see the new layout.
  tree_.call_deferred([this] {
    // Reset before the update, so a request made during layout queues a further call. That call
    // carries on when the rounds run out.
    layout_deferred_ = false;
    update_layout();
  });
}

void Gui::update_layout() {
  // A handler run by the layout may lead back here. The inner call returns, and the dirty flag it
  // leaves set starts another round of the outer loop.
  if (!layout_dirty_ || in_layout_) return;
  in_layout_ = true;
  sweep_exited_controls();
  for (int round = 0; round < kMaxLayoutRounds && layout_dirty_; ++round) {
    // Cleared before the work, so that a change made during this round shows up as a new request.
    layout_dirty_ = false;
    std::vector<Ref<Control>> tops;
    for (Control* control : controls_) {
      // A control under a plain node has no parent control and counts as a top too.
      // layout_subtree() does not descend through plain nodes, so such a control is not laid out
      // twice.
      if (!control->get_parent_control()) tops.emplace_back(control);
    }
    for (const Ref<Control>& ref : tops) {
      // Laying out an earlier top may have freed this one or taken it out of the tree.
      if (Control* control = ref.get(); control && control->get_tree() == &tree_) layout_subtree(*control);
    }
  }
  in_layout_ = false;
}

void Gui::sweep_exited_controls() {
  if (exited_controls_.empty()) return;
  // Compares addresses only and does not touch the controls, which may already be freed.
  std::erase_if(controls_, [this](Control* control) { return exited_controls_.contains(control); });
  exited_controls_.clear();
}

void Gui::layout_subtree(Control& control) {
  // Parents come before children because anchors need the parent's new size. Under a container,
  // the parent's _layout_children() does the placing instead.
  if (!dynamic_cast<Container*>(control.get_parent())) control.apply_anchors();
  control._layout_children();
  // Indexing: a resized handler may add children.
  for (int i = 0; i < control.get_child_count(); ++i) {
    if (auto* child = dynamic_cast<Control*>(control.get_child(i))) layout_subtree(*child);
  }
}

void Gui::set_focus(Control* control) {
  Control* old = focus_.get();
  if (old == control) return;
  // Stored before the notifications, so both controls' handlers see the new owner.
  focus_ = Ref<Control>(control);
  if (old) old->notify_focus(false);
  if (control) control->notify_focus(true);
}

void Gui::popup_opened(Popup& popup) {
  // A popup opened again moves to the end of the list, which close_popups_outside() treats as the
  // top. Empty handles are dropped on the way.
  std::erase_if(popups_, [&popup](const Ref<Popup>& p) { return p.get() == &popup || !p; });
  popups_.emplace_back(&popup);
  hit_list_dirty_ = true;
}

bool Gui::handle_input(const InputEvent& event) {
  switch (event.get_type()) {
    case InputEventType::KEY:
    case InputEventType::TEXT:
    case InputEventType::TEXT_COMPOSITION:
      return handle_focus_input(event);
    default:
      break;
  }
  // Hit tests need current rectangles, so pending layout is done before the pointer is looked up.
  update_layout();
  // Taken and cleared by each event that gets this far, so a second report counts as one only when
  // it directly follows the first.
  const std::optional<PointerId> just_pressed = last_press_;
  last_press_.reset();
  if (const auto* motion = event.as<InputEventMouseMotion>()) {
    // Hover follows the pointer even while a press is captured, and is_hovered() is already up to
    // date when the motion is delivered.
    update_hover(motion->position);
    if (Capture* capture = find_mouse_capture()) return handle_captured(*capture, event);
    return handle_at_point(event, nullptr);
  }
  if (const auto* drag = event.as<InputEventScreenDrag>()) {
    Capture* capture = find_capture({PointerId::Source::TOUCH, drag->index});
    return capture ? handle_captured(*capture, event) : handle_at_point(event, nullptr);
  }
  const std::optional<PointerId> pointer = pressing_pointer(event);
  if (!pointer) return false;
  if (const auto* button = event.as<InputEventMouseButton>(); button && is_wheel(*button)) {
    // Without a pointer to capture, a wheel step leaves the captures, the focus and open popups as
    // they are.
    return handle_at_point(event, nullptr);
  }
  if (event.is_pressed()) {
    const std::optional<PointerId> first_report = reported_before(*pointer, just_pressed);
    // A second report is not remembered itself. In the sequence finger, mouse, finger, the third
    // press therefore counts as a new first report.
    if (!first_report) last_press_ = pointer;
    return handle_press(*pointer, first_report ? &*first_report : nullptr, event);
  }
  if (Capture* capture = find_capture(*pointer)) return handle_captured(*capture, event);
  return handle_at_point(event, nullptr);
}

bool Gui::handle_focus_input(const InputEvent& event) {
  Control* focus = focus_.get();
  if (!focus) return false;
  // Hiding a control does not clear the focus in control_visibility_changed(); it is dropped here,
  // at the next key or text event.
  if (focus->get_tree() != &tree_ || !is_drawn(*focus)) {
    set_focus(nullptr);
    return false;
  }
  // A focused control that cannot process keeps the focus, but the event counts as not taken.
  return focus->can_process() && deliver(*focus, event);
}

bool Gui::handle_press(PointerId pointer, const PointerId* twin_of, const InputEvent& event) {
  // A press whose release never came (the window lost the mouse) ends with the next one.
  if (const Capture* stale = find_capture(pointer)) {
    if (Control* holder = stale->control.get()) holder->_capture_lost();
    release_capture(pointer);
  }
  if (twin_of) {
    // The second report of a touch goes where its first went.
    if (const Capture* first = find_capture(*twin_of)) {
      // Each report gets its own capture, so each release finds one. The handle is copied before
      // push_back(), which may move the element `first` points to.
      const Capture copy{pointer, first->control};
      captures_.push_back(copy);
      return handle_captured(copy, event);
    }
    // Nothing took the first report, so the point is tested afresh. Popups are not checked again,
    // as the first report has done that.
    return handle_at_point(event, &pointer);
  }
  if (close_popups_outside(*pointer_position(event))) {
    // The press that closed a popup does nothing else, and nor does its release.
    captures_.push_back({pointer, Ref<Control>()});
    return true;
  }
  return handle_at_point(event, &pointer);
}

// The capture is taken by value because handlers may change captures_ and leave a reference into
// it dangling.
bool Gui::handle_captured(Capture capture, const InputEvent& event) {
  const bool release = is_release(event);
  Control* control = capture.control.get();
  // The holder is gone, or there never was one after a press that closed a popup. The rest of the
  // press is swallowed up to its release.
  if (!control || control->get_tree() != &tree_) {
    if (release) release_capture(capture.pointer);
    return true;
  }
  if (Control* taker = intercept(*control, event)) {
    if (release) {
      release_capture(capture.pointer);
    } else {
      take_over_captures(*control, *taker);
    }
    return true;
  }
  // The result is ignored: a captured event counts as taken whether or not the control accepts it.
  deliver(*control, event);
  if (release) release_capture(capture.pointer);
  return true;
}

bool Gui::handle_at_point(const InputEvent& event, const PointerId* pointer) {
  std::vector<Ref<Control>> hits;
  // Plain pointers become handles before any handler runs.
  for (Control* control : hits_at(*pointer_position(event))) hits.emplace_back(control);
  // A control may free itself in its handler; the handle then says so.
  Ref<Control> taker;
  bool taken = false;
  if (!hits.empty()) {
    // Only the ancestors of the topmost hit are asked. One that intercepts a press becomes its
    // taker and holds the capture.
    taker = Ref<Control>(intercept(*hits.front(), event));
    taken = taker.is_valid();
  }
  for (size_t i = 0; !taken && i < hits.size(); ++i) {
    Control* control = hits[i].get();
    if (!control) continue;
    // Read before delivery, since the control may be gone afterwards.
    const bool stops = control->get_mouse_filter() == MouseFilter::STOP;
    taken = deliver(*control, event) || stops;
    if (taken) taker = hits[i];
  }
  if (pointer) {
    // If the taker freed itself, the capture holds an empty handle and handle_captured() swallows
    // what follows.
    if (taken) captures_.push_back({*pointer, taker});
    Control* focus = taker.get();
    // A press on a control without CLICK focus, or one nothing takes, clears the focus.
    set_focus(focus && focus->get_focus_mode() == FocusMode::CLICK ? focus : nullptr);
  }
  return taken;
}

bool Gui::close_popups_outside(Vector2 screen_point) {
  bool closed = false;
  // Goes from the newest popup down. With A, B and C opened in that order, a press on B outside C
  // closes C and leaves A and B open.
  for (size_t i = popups_.size(); i-- > 0;) {
    Popup* popup = popups_[i].get();
    if (!popup || popup->get_tree() != &tree_ || !is_drawn(*popup)) {
      popups_.erase(popups_.begin() + static_cast<ptrdiff_t>(i));
      continue;
    }
    // Popups under the one pressed stay open.
    if (covers(*popup, screen_point)) break;
    popups_.erase(popups_.begin() + static_cast<ptrdiff_t>(i));
    popup->hide();
    closed = true;
  }
  return closed;
}

void Gui::update_hover(Vector2 screen_point) {
  const std::vector<Control*> hits = hits_at(screen_point, true);
  Control* top = hits.empty() ? nullptr : hits.front();
  Control* old = hovered_.get();
  if (old == top) return;
  hovered_ = Ref<Control>(top);
  if (old) old->set_hovered(false);
  if (top) top->set_hovered(true);
}

// The pointer returned leads into the vector and is valid only until captures_ changes.
Gui::Capture* Gui::find_capture(PointerId pointer) {
  auto it = std::find_if(captures_.begin(), captures_.end(),
                         [pointer](const Capture& c) { return c.pointer == pointer; });
  return it == captures_.end() ? nullptr : &*it;
}

Gui::Capture* Gui::find_mouse_capture() {
  // Motion names no single button, so with several held it follows the capture recorded first.
  auto it = std::find_if(captures_.begin(), captures_.end(),
                         [](const Capture& c) { return c.pointer.source == PointerId::Source::MOUSE; });
  return it == captures_.end() ? nullptr : &*it;
}

void Gui::release_capture(PointerId pointer) {
  std::erase_if(captures_, [pointer](const Capture& c) { return c.pointer == pointer; });
}

void Gui::take_over_captures(Control& from, Control& to) {
  for (Capture& capture : captures_) {
    // Moves every pointer the control holds, so both reports of one touch change hands together
    // and _capture_lost() is called once.
    if (capture.control.get() == &from) capture.control = Ref<Control>(&to);
  }
  from._capture_lost();
}

bool Gui::deliver(Control& control, const InputEvent& screen_event) {
  std::unique_ptr<InputEvent> local;
  // Events without a position, such as keys, are delivered as they are, without a copy.
  if (pointer_position(screen_event)) local = screen_event.xformed_by(screen_transform(control).affine_inverse());
  const InputEvent& event = local ? *local : screen_event;
  // A handler may cause another delivery. Saving the outer answer keeps the inner event's
  // acceptance from counting for the outer one.
  const bool outer_accepted = accepted_;
  accepted_ = false;
  const Ref<Control> alive(&control);
  control._gui_input(event);
  // The signal follows the virtual method even if that accepted the event, but not if it freed the
  // control.
  if (alive) control.gui_input.emit(event);
  const bool accepted = accepted_;
  accepted_ = outer_accepted;
  return accepted;
}

Control* Gui::intercept(Control& control, const InputEvent& screen_event) {
  std::vector<Ref<Control>> ancestors;
  // The walk ends at the first node that is not a canvas item, so a canvas layer or plain node
  // shields what is above it. The list is complete before any ancestor's handler can change the
  // tree.
  for (Node* n = control.get_parent(); n && dynamic_cast<CanvasItem*>(n); n = n->get_parent()) {
    if (auto* ancestor = dynamic_cast<Control*>(n)) ancestors.emplace_back(ancestor);
  }
  for (const Ref<Control>& ref : ancestors) {
    Control* ancestor = ref.get();
    if (!ancestor || !ancestor->can_process()) continue;
    const std::unique_ptr<InputEvent> local = screen_event.xformed_by(screen_transform(*ancestor).affine_inverse());
    // Read again from the handle, as the ancestor may have freed itself while handling the event.
    if (ancestor->_intercept_input(*local)) return ref.get();
  }
  return nullptr;
}

std::vector<Control*> Gui::hits_at(Vector2 screen_point, bool topmost_only) {
  // The dirty flag covers entering, leaving, visibility and opened popups. The frame check picks
  // up other changes, such as a new z index, by the next frame.
  if (hit_list_dirty_ || hit_list_frame_ != tree_.get_frame()) rebuild_hit_list();
  std::vector<Control*> hits;
  // The list is in draw order, so reading it backwards gives the topmost control first.
  for (auto it = hit_list_.rbegin(); it != hit_list_.rend(); ++it) {
    Control& control = *it->control;
    if (control.get_mouse_filter() == MouseFilter::IGNORE || !control.can_process()) continue;
    if (!is_drawn(control) || !contains_point(control, screen_point)) continue;
    hits.push_back(&control);
    // A STOP control is the last one in the result; PASS controls let those beneath them in.
    if (topmost_only || control.get_mouse_filter() == MouseFilter::STOP) break;
  }
  return hits;
}

bool Gui::contains_point(const Control& control, Vector2 screen_point) const {
  if (!covers(control, screen_point)) return false;
  // Clips reach through plain nodes, as in drawing, but not out of a canvas layer.
  for (const Node* n = control.get_parent(); n && !dynamic_cast<const CanvasLayer*>(n); n = n->get_parent()) {
    const auto* clipper = dynamic_cast<const Control*>(n);
    if (clipper && clipper->is_clipping_contents() && !covers(*clipper, screen_point)) return false;
  }
  return true;
}

void Gui::rebuild_hit_list() {
  hit_list_.clear();
  size_t layers_opened = 0;
  collect_hits(*tree_.get_root(), 0, 0, 0, layers_opened);
  // The renderer's order: layers by number, then as opened; inside a layer by z, then tree order.
  std::stable_sort(hit_list_.begin(), hit_list_.end(), [](const HitEntry& a, const HitEntry& b) {
    // Entries equal in all three keep the order collect_hits() added them, parents before
    // children, so a child lies above its parent.
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.layer_order != b.layer_order) return a.layer_order < b.layer_order;
    return a.z < b.z;
  });
  hit_list_dirty_ = false;
  hit_list_frame_ = tree_.get_frame();
}

void Gui::collect_hits(Node& node, int layer, size_t layer_order, int z, size_t& layers_opened) {
  for (int i = 0; i < node.get_child_count(); ++i) {
    Node* child = node.get_child(i);
    if (auto* canvas_layer = dynamic_cast<CanvasLayer*>(child)) {
      if (!canvas_layer->is_visible()) continue;
      // A layer starts again at z 0 and takes the next opening number. The counter is shared by
      // reference through the whole walk, so nested layers get numbers of their own.
      collect_hits(*child, canvas_layer->get_layer(), ++layers_opened, 0, layers_opened);
    } else if (auto* item = dynamic_cast<CanvasItem*>(child)) {
      if (!item->is_visible()) continue;
      // Under an item at z 2, an index of 3 gives 5 when relative and 3 when not.
      const int item_z = item->is_z_relative() ? z + item->get_z_index() : item->get_z_index();
      if (auto* control = dynamic_cast<Control*>(item)) hit_list_.push_back({control, layer, layer_order, item_z});
      collect_hits(*child, layer, layer_order, item_z, layers_opened);
    } else {
      // A plain node passes on the layer but not the z, so items below it count from 0 again.
      collect_hits(*child, layer, layer_order, 0, layers_opened);
    }
  }
}

}  // namespace engine
