#pragma once

#include <optional>
#include <unordered_set>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/press_tracker.h"

namespace engine {

class CanvasLayer;
class Control;
class InputEvent;
class Node;
class Popup;
class SceneTree;

// The interface service of one scene tree, made when its first control enters: it routes
// input to controls (between the nodes' _input and _unhandled_input), keeps focus, hover
// and pressed pointers, closes popups on an outside press, and runs the layout pass.
class Gui {
 public:
  static Gui& of(SceneTree& tree);
  // Null when no control has entered that tree.
  static Gui* find(const SceneTree* tree);

  Gui(const Gui&) = delete;
  Gui& operator=(const Gui&) = delete;

  // Lays out every control now if anything changed since the last pass.
  void update_layout();

  Control* get_focus_owner() const { return focus_.get(); }

 private:
  friend class Control;
  friend class Popup;

  explicit Gui(SceneTree& tree);
  ~Gui();

  struct HitEntry {
    Control* control;
    int layer;
    size_t layer_order;
    int z;
  };
  struct Capture {
    PointerId pointer;
    Ref<Control> control;
  };

  void control_entered(Control& control);
  void control_exiting(Control& control);
  void control_visibility_changed(Control& control);
  void queue_layout();
  void accept_event() { accepted_ = true; }
  void set_focus(Control* control);
  void popup_opened(Popup& popup);

  bool handle_input(const InputEvent& event);
  bool handle_focus_input(const InputEvent& event);
  // `twin_of`: the pointer whose press this one reports again.
  bool handle_press(PointerId pointer, const PointerId* twin_of, const InputEvent& event);
  bool handle_captured(Capture capture, const InputEvent& event);
  // Delivery to what lies under the event's point; `pointer`, when set, is captured by
  // the control that takes the event.
  bool handle_at_point(const InputEvent& event, const PointerId* pointer);
  bool close_popups_outside(Vector2 screen_point);
  void update_hover(Vector2 screen_point);
  Capture* find_capture(PointerId pointer);
  Capture* find_mouse_capture();
  void release_capture(PointerId pointer);
  void take_over_captures(Control& from, Control& to);

  // Gives the event to the control's _gui_input and gui_input signal; true when accepted.
  bool deliver(Control& control, const InputEvent& screen_event);
  // Offers the event to the control's ancestors; the one that took it, or null.
  Control* intercept(Control& control, const InputEvent& screen_event);
  // The controls under a screen point that may see a pointer event there, topmost first,
  // down to the first that stops it (or only the topmost).
  std::vector<Control*> hits_at(Vector2 screen_point, bool topmost_only = false);
  bool contains_point(const Control& control, Vector2 screen_point) const;
  void rebuild_hit_list();
  void collect_hits(Node& node, int layer, size_t layer_order, int z, size_t& layers_opened);

  void layout_subtree(Control& control);
  void sweep_exited_controls();

  SceneTree& tree_;
  int layout_hook_ = 0;
  std::vector<Control*> controls_;
  // Left the tree but not yet swept from controls_; never dereferenced.
  std::unordered_set<Control*> exited_controls_;
  bool layout_dirty_ = true;
  bool layout_deferred_ = false;
  bool in_layout_ = false;

  std::vector<HitEntry> hit_list_;  // draw order
  bool hit_list_dirty_ = true;
  uint64_t hit_list_frame_ = 0;

  std::vector<Capture> captures_;
  // The press just dispatched, when nothing else came after it: the mobile platform's
  // second report of one touch (as the mouse, or as a finger) follows its first at once.
  std::optional<PointerId> last_press_;
  std::vector<Ref<Popup>> popups_;
  Ref<Control> focus_;
  Ref<Control> hovered_;
  bool accepted_ = false;
};

}  // namespace engine
