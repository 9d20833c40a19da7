#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/physics/collision_math.h"
#include "engine/physics/cell_store.h"
#include "engine/physics/part_list.h"

namespace engine {

class Node;
class SceneTree;
class CanvasItem;
class Node2D;
class CollisionObject2D;
class RayCast2D;
class Shape2D;
struct KinematicCollision2D;

inline constexpr uint32_t kAllLayers = 0xFFFFFFFFu;

// Ray query: the first body or area hit on the way from `from` to `to`. Shapes that contain
// `from` are not reported unless `hit_from_inside` (then the hit is at `from`, normal zero).
struct RayQueryParameters2D {
  Vector2 from;
  Vector2 to;
  std::vector<uint64_t> exclude;  // instance ids of collision objects
  uint32_t collision_mask = kAllLayers;
  bool collide_with_bodies = true;
  bool collide_with_areas = false;
  bool hit_from_inside = false;
};

struct RayResult2D {
  Vector2 position;
  Vector2 normal;
  CollisionObject2D* collider = nullptr;
  uint64_t collider_id = 0;
  int shape = -1;  // index of the collider's shape node
};

struct PointQueryParameters2D {
  Vector2 position;
  std::vector<uint64_t> exclude;
  uint32_t collision_mask = kAllLayers;
  bool collide_with_bodies = true;
  bool collide_with_areas = false;
};

// Shape query: what overlaps `shape` placed at `transform` (grown by `margin`).
struct ShapeQueryParameters2D {
  std::shared_ptr<Shape2D> shape;
  Transform2D transform;
  double margin = 0.0;
  std::vector<uint64_t> exclude;
  uint32_t collision_mask = kAllLayers;
  bool collide_with_bodies = true;
  bool collide_with_areas = false;
};

// One overlapped shape node of a collider. Results come ordered by the collider's creation
// serial (instance id), then by shape index, so a seeded run sees them in the same order.
struct ShapeResult2D {
  CollisionObject2D* collider = nullptr;
  uint64_t collider_id = 0;
  int shape = -1;
};

// The 2D physics world of one scene tree: the collision objects and ray casts in it, a
// uniform grid over their shapes, the queries, kinematic motion and area overlap signals.
//
// Each physics step (the tree's physics hook, after the nodes' `_physics_process`) the space
// reads every object's transform, updates its ray casts, recomputes the overlaps of every
// monitoring area and emits the enter and exit signals, areas in creation order, for each
// area its exits before its enters, each kind ordered by the other side's creation serial.
// It keeps stepping while the tree is paused, unless switched off with set_active(false).
// The ray casts and what each area overlaps are worked out on the shared WorkerPool, each into
// its own slot, and applied in the order above: the same at any thread count.
//
// Transforms: the space reads the transforms of the objects that moved at the step and again
// before the first query or motion after a step. An object, its shape nodes and the collision
// objects among its children are marked when it moves; objects sharing a parent are marked
// together when the parent's transform stamp (Node2D) shows that it or an ancestor moved; the
// others are not looked at. A kinematic body's motion
// moves its shapes (and those of collision objects among its children) at once, and a body
// moved by set_position is seen by its own next motion; force_update_transform() makes a
// set_position seen by queries at once. Shape values (a radius) are read at the step.
//
// Layers and masks: a kinematic motion, a ray and a query consider an object when their
// mask shares a bit with the object's layer. An area overlaps another object when either's
// mask shares a bit with the other's layer (so an area whose mask gains the layer of a
// monitoring area becomes visible to it), and reports areas only while they are monitorable.
class PhysicsSpace {
 public:
  ~PhysicsSpace();
  PhysicsSpace(const PhysicsSpace&) = delete;
  PhysicsSpace& operator=(const PhysicsSpace&) = delete;

  // The space of a tree, made on first use and dropped with the tree.
  static PhysicsSpace* of(SceneTree* tree);
  // The space a node's collision objects join: that of its nearest ancestor (or itself) with
  // a space of its own, else the tree's; null outside a tree.
  static PhysicsSpace* of(const Node& node);
  // Gives the subtree under `root` a space of its own (the world and a battle each have one),
  // made on the first call and freed with the node; collision objects already below it move
  // over. It steps while `root` can process, so a paused tree stops it unless the subtree's
  // pause mode says to go on.
  static PhysicsSpace* create_for(Node& root);

  // Off: the step does nothing (no overlap signals, no ray cast updates). Queries and
  // kinematic motion keep working on the state as it is.
  void set_active(bool active) { active_ = active; }
  bool is_active() const { return active_; }

  // Side of one grid cell in pixels (default 128). Circle bodies within a quarter cell (units)
  // live in grids of quarter cells, so that short rays and steps in a crowd meet few; shapes wider
  // than two cells both ways (a wide area) in grids of cells eight times as big, so that a
  // few of them do not lengthen every cell.
  void set_cell_size(double size);
  double get_cell_size() const { return cell_size_; }

  std::optional<RayResult2D> intersect_ray(const RayQueryParameters2D& query);
  std::vector<ShapeResult2D> intersect_point(const PointQueryParameters2D& query, int max_results = 32);
  std::vector<ShapeResult2D> intersect_shape(const ShapeQueryParameters2D& query, int max_results = 32);

  // One step as the tree's hook runs it.
  void step();
  // True while the area signals of a step are being emitted. Changes of a shape's `disabled`,
  // of `monitoring` and of `monitorable` made then take effect right after the signals.
  bool is_locked() const { return locked_ > 0; }
  // Runs `fn` now, or after the signals when locked; dropped if `owner` is freed meanwhile.
  void call_unlocked(const Object& owner, std::function<void()> fn);

  // Reads every object's transform now (done by itself once per step and before the first
  // query after a step).
  void sync();

  int get_object_count() const { return static_cast<int>(order_.size()); }

  // Changes whenever a shape of an area joins or leaves the space, or an area's shape moves to
  // or from one of `layers`: what a query over the whole space finds among the areas on those
  // layers, taken at one value, is found again at any later equal value (barring areas beyond
  // the query's own reach). Queries of areas on other layers, moves and monitoring leave it.
  uint64_t get_area_roster_version(uint32_t layers) const;

 private:
  friend class CollisionObject2D;
  friend class KinematicBody2D;
  friend class Area2D;
  friend class RayCast2D;
  friend class ShapeOwner2D;

  using Aabb = physics_detail::Aabb;
  using Core = physics_detail::Core;

  enum class Kind : uint8_t { STATIC, KINEMATIC, AREA };

  // The broad-phase half of a shape part, kept small; its core is in cores_[same index].
  struct Part {
    Aabb aabb;
    uint64_t id = 0;  // the object's instance id
    CollisionObject2D* node = nullptr;
    int object = -1;
    int owner = -1;
    uint32_t layer = 0;
    uint32_t mask = 0;
    bool is_area = false;
    bool monitorable = true;
    bool has_exceptions = false;
    bool circle = false;
    uint8_t grid = 0;                          // into grids_ (fewer than 256: see grid_for)
    bool listed = false;                       // in its grid's serial()
    int cx0 = 0, cy0 = 0, cx1 = -1, cy1 = -1;  // grid cells; empty when cx1 < cx0
  };

  struct OwnerCache {
    uint64_t stamp = 0;  // the node's transform stamp when the fields below were read
    Vector2 position;
    double rotation = 0.0;
    Vector2 scale{1.0, 1.0};
    Transform2D local;
    uint64_t version = 0;
    bool disabled = false;
    std::vector<Core> local_cores;
    std::vector<int> parts;
  };

  struct Record {
    CollisionObject2D* node = nullptr;
    uint64_t id = 0;
    Kind kind = Kind::STATIC;
    uint32_t layer = 1;
    uint32_t mask = 1;
    bool monitoring = true;
    bool monitorable = true;
    bool live = false;
    bool shapes_dirty = true;
    // Some shape node's transform was set since its owners were last read: a step reads
    // the shape nodes of only such objects and of those that moved.
    bool owner_moved = false;
    bool has_exceptions = false;
    const CanvasItem* parent_item = nullptr;
    const Node2D* parent_2d = nullptr;  // the parent item when it is a Node2D
    // Transform stamps of the node and of its parent's chain when last read (see Node2D).
    uint64_t stamp = 0;
    uint64_t parent_stamp = 0;
    physics_detail::PartList parts;  // of every owner, in owner order (what a motion walks)
    Transform2D parent_xf;
    Vector2 position;
    double rotation = 0.0;
    Vector2 scale{1.0, 1.0};
    Transform2D xf;
    std::vector<OwnerCache> owners;
    // Areas: the overlaps reported so far, by (instance id, slot), sorted.
    std::vector<std::pair<uint64_t, int>> overlaps;
    // Every object: the areas whose reported overlaps hold it (slots).
    std::vector<int> in_areas;
    // Collision objects that are direct children (they follow a kinematic motion at once).
    std::vector<int> children;
    int parent_slot = -1;
    // The objects under the same parent item, when the parent is no collision object here.
    int group = -1;
    bool marked = false;  // in marked_: read at the next sync
    // Areas: what they overlap must be worked out again (they or their reported overlaps
    // changed); else only when a cell they cover changed after their last pass.
    bool area_recheck = true;
    uint64_t area_pass = 0;
  };

  // The objects whose parent is one canvas item (the layer a crowd's units stand on): the
  // parent's transform stamp is read once for all of them.
  struct ParentGroup {
    const CanvasItem* item = nullptr;
    const Node2D* node = nullptr;  // the item when it is a Node2D
    uint64_t stamp = 0;            // its global transform stamp when last looked at
    std::vector<int> members;
  };

  struct Event {
    int area;
    uint64_t area_id;
    int other;
    uint64_t other_id;
    bool enter;
  };

  struct RayCastRec {
    RayCast2D* node = nullptr;
    uint64_t id = 0;
  };

  // A grid cell's entry: the part and what the cheap filters need, so that most candidates
  // are turned down without touching the part itself (a circle's place is in circles_), and
  // what a hit reports.
  struct CellEntry {
    uint64_t id;
    CollisionObject2D* node;
    int part;
    int owner;
    uint32_t layer;
    uint32_t mask;
    uint32_t flags;  // kAreaFlag, kMonitorableFlag, kCircleFlag, kExceptionsFlag
  };
  // A circle part's centre and radius, by part: a move writes here alone, not in every cell.
  struct Circle {
    double x, y, r;
  };
  static constexpr uint32_t kAreaFlag = 1, kMonitorableFlag = 2, kCircleFlag = 4, kExceptionsFlag = 8;
  struct CellEntryKey {
    uint64_t id;
    int owner;
    int part;
  };
  static bool serial_less(const CellEntryKey& a, const CellEntryKey& b) {
    return a.id < b.id || (a.id == b.id && (a.owner < b.owner || (a.owner == b.owner && a.part < b.part)));
  }

  class Grid {
   public:
    // What a grid holds: one kind, one size tier, and the parts of one layer value (or of
    // every layer past the grids' cap, when shared).
    struct Group {
      bool areas = false;
      int tier = 0;
      uint32_t layer = 0;
      bool shared = false;
    };
    void set_group(const Group& group) { group_ = group; }
    const Group& group() const { return group_; }
    // Whether a part of this kind, tier and layer belongs here.
    bool holds(const Part& p, int tier) const {
      return group_.areas == p.is_area && group_.tier == tier && (group_.shared || group_.layer == p.layer);
    }
    // Whether a query of this mask and kinds may find anything here.
    bool may_hold(uint32_t mask, bool bodies, bool areas) const {
      return parts_in_ > 0 && (group_.areas ? areas : bodies) && (layers_ & mask) != 0;
    }
    // Whether the area may overlap anything here.
    bool may_meet(const Record& area) const { return parts_in_ > 0 && may_have_met(area); }
    // Whether it may have overlapped anything placed here since the last reset (the grid may
    // have been emptied since).
    bool may_have_met(const Record& area) const { return ((area.mask & layers_) | (area.layer & masks_)) != 0; }
    // What every grid of the space reads or counts.
    struct Shared {
      const std::vector<Core>* cores = nullptr;
      const uint64_t* pass = nullptr;  // the area pass under way
      uint64_t* layout = nullptr;      // counts changes of any grid's cells or of the layers it may hold
    };
    void reset(double cell_size, int index, const Shared& shared);
    bool empty() const { return parts_in_ == 0; }
    // Every part placed here by creation serial, then shape index, then part: a query over
    // most of the space walks this instead of the cells, and finds in result order. Moves
    // leave it alone (circles are read from circles_).
    std::vector<CellEntry>& serial() { return serial_; }
    const std::vector<CellEntry>& serial() const { return serial_; }
    CellEntry entry_for(int part, const Part& p) const;
    void insert(int part, Part& p);
    void remove(int part, Part& p);
    void move(int part, Part& p);
    void refresh(int part, const Part& p);
    // The part moved within its cells.
    void touch(const Part& p) { stamp_cells(p.cx0, p.cy0, p.cx1, p.cy1); }
    // Whether any cell of the range had a part come, go, move or change after area pass `pass`.
    bool changed_after(uint64_t pass, int x0, int y0, int x1, int y1) const;
    void cells_of(const Aabb& box, int& x0, int& y0, int& x1, int& y1) const {
      x0 = clamp_x(floor_cell(box.x0, inv_));
      y0 = clamp_y(floor_cell(box.y0, inv_));
      x1 = clamp_x(floor_cell(box.x1, inv_));
      y1 = clamp_y(floor_cell(box.y1, inv_));
    }
    static int floor_cell(double v, double inv) {
      const double c = std::clamp(v * inv, -1e9, 1e9);
      const int i = static_cast<int>(c);
      return c < static_cast<double>(i) ? i - 1 : i;
    }
    template <typename F>
    void for_each(int x0, int y0, int x1, int y1, F&& f) const {
      for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
          for (const CellEntry& e : cells_.cell(index_of(x, y))) f(e);
        }
      }
    }
    double cell_size() const { return cell_; }
    double inv() const { return inv_; }
    bool contains_cell(int x, int y) const { return x >= ox_ && y >= oy_ && x < ox_ + w_ && y < oy_ + h_; }
    int ox() const { return ox_; }
    int oy() const { return oy_; }
    int w() const { return w_; }
    int h() const { return h_; }
    std::span<const CellEntry> cell(int x, int y) const { return cells_.cell(index_of(x, y)); }
    // Grows the covered cells to hold the box; false when that would exceed the cap.
    bool ensure(const Aabb& box, std::vector<Part>& parts);

   private:
    size_t index_of(int x, int y) const {
      return static_cast<size_t>(y - oy_) * static_cast<size_t>(w_) + static_cast<size_t>(x - ox_);
    }
    void stamp_cells(int x0, int y0, int x1, int y1);
    // Keeps the layers and masks placed here; a new bit changes the layout.
    void note_layers(const Part& p);
    int clamp_x(int x) const { return std::clamp(x, ox_, ox_ + w_ - 1); }
    int clamp_y(int y) const { return std::clamp(y, oy_, oy_ + h_ - 1); }
    double cell_ = 128.0;
    double inv_ = 1.0 / 128.0;
    int index_ = 0;
    Group group_;
    uint32_t layers_ = 0, masks_ = 0;  // of every part placed here since the last reset
    Shared shared_;
    int ox_ = 0, oy_ = 0, w_ = 1, h_ = 1;
    size_t parts_in_ = 0;
    physics_detail::CellStore<CellEntry> cells_;
    // By cell: the area pass during which its parts last changed (see area_pass_).
    std::vector<uint64_t> changed_ = std::vector<uint64_t>(1);
    uint64_t rebuilt_ = 0;  // the pass of the last reset or growth
    std::vector<CellEntry> serial_;
  };

  // Global transforms of the canvas items met during one sync, so that siblings share
  // their parent's walk up the tree.
  class TransformCache {
   public:
    void clear() { ++generation_; }
    Transform2D global(const CanvasItem* item);
    // The same for a Node2D whose parent item is known (null when none).
    Transform2D global(const Node2D* node, const CanvasItem* parent);
    void put(const CanvasItem* item, const Transform2D& xf);

   private:
    struct Entry {
      const CanvasItem* item = nullptr;
      uint32_t generation = 0;
      Transform2D xf;
    };
    static constexpr size_t kSize = 16384;  // room for the items of a crowd of thousands of units
    std::vector<Entry> entries_ = std::vector<Entry>(kSize);
    uint32_t generation_ = 1;
  };

  explicit PhysicsSpace(SceneTree* tree);
  explicit PhysicsSpace(Node& root);
  void hook_into(SceneTree* tree);
  void unhook();

  // Objects (called by the nodes).
  int add_object(CollisionObject2D* node, Kind kind);
  void remove_object(int slot);
  void erase_by_id(std::vector<int>& slots, int slot);
  void object_params_changed(int slot);
  void object_shapes_changed(int slot);
  void resync_object(int slot);
  // A shape node of the object got a new transform stamp.
  void owner_moved(int slot);
  // The object's own transform got a new stamp.
  void object_moved(int slot);
  void add_ray_cast(RayCast2D* ray);
  void remove_ray_cast(RayCast2D* ray);
  void area_monitoring_off(int slot);

  // Queries for the nodes.
  std::vector<CollisionObject2D*> overlaps_of(int slot, bool bodies) const;
  bool overlaps_object(int slot, const Object* other) const;

  static uint64_t parent_stamp_of(const CanvasItem* item, const Node2D* node);
  static uint64_t parent_stamp_of(const Record& r) { return parent_stamp_of(r.parent_item, r.parent_2d); }
  // Marks the object and the collision objects among its children for the next sync.
  void mark(int slot);
  void mark_moved_groups();
  void join_group(int slot);
  void leave_group(int slot);
  void sync_marked(bool shapes);
  void ensure_synced();
  void sync_object(int slot, TransformCache* cache, bool shapes = true);
  void sync_all(bool shapes);
  void update_owner_parts(Record& r, int slot, int owner_index, bool geometry_changed);
  void drop_owner_parts(OwnerCache& oc);
  static void list_parts(Record& r);
  int new_part();
  void free_part(int part);
  void place_part(int part);

  static bool filter_part(const Part& p, uint32_t mask, bool bodies, bool areas, const std::vector<uint64_t>& exclude);
  // What one worker of a batch phase (rays, areas) marks while it looks, so that workers share
  // nothing they write: the parts the current test has seen, the objects the current area found.
  class Scratch {
   public:
    void fit(size_t parts, size_t records);
    uint32_t next_part_mark() { return next_mark(part_mark_, part_marks_); }
    uint32_t next_object_mark() { return next_mark(object_mark_, object_marks_); }
    // Marks the item; false when it was marked already.
    static bool mark(std::vector<uint32_t>& marks, int item, uint32_t mark) {
      uint32_t& seen = marks[static_cast<size_t>(item)];
      if (seen == mark) return false;
      seen = mark;
      return true;
    }
    std::vector<uint32_t>& part_marks() { return part_marks_; }
    std::vector<uint32_t>& object_marks() { return object_marks_; }

   private:
    static uint32_t next_mark(uint32_t& mark, std::vector<uint32_t>& marks);
    std::vector<uint32_t> part_marks_, object_marks_;
    uint32_t part_mark_ = 0, object_mark_ = 0;
  };
  // One scratch per worker of the shared pool, fitted to the parts and records.
  std::vector<Scratch>& fitted_scratch(int workers);
  // The first alone, for a query outside the batch phases.
  Scratch& serial_scratch();
  bool ray_cast(Scratch& scratch, Vector2 from, Vector2 to, uint32_t mask, bool bodies, bool areas,
                const std::vector<uint64_t>& exclude, bool hit_from_inside, RayResult2D* out) const;

  // Kinematic motion of a body: recovery out of overlaps, then a cast of `motion`.
  bool body_collision_allowed(const Record& body, const Record& other) const;
  // A part a motion may meet, with what the tests need before the part itself.
  struct Candidate {
    int part;
    bool circle;  // then circles_ has its place
    uint64_t id;
    int owner;
  };
  void body_candidates(int slot, Vector2 motion, double margin);
  Aabb candidate_box(const Candidate& c) const;
  // The legs of one slide: whether the body stands where its last leg left it, and that leg's
  // recovery found nothing to push there; where the candidates of a one-part body were walked.
  struct SlideLegs {
    bool still = false;
    Aabb walked;
  };
  // `moved`: whether the recovery moved the body at all.
  Vector2 body_recover(int slot, double margin, bool* moved);
  bool body_cast(int slot, Vector2 motion, double margin, double* t, Vector2* normal, int* hit_part, int* body_part);
  void body_translate(int slot, Vector2 delta, bool move_node = true);
  // `legs`: the slide this motion is a leg of.
  bool body_move(int slot, Vector2 motion, double margin, bool test_only, KinematicCollision2D* collision,
                 SlideLegs* legs = nullptr);
  void body_refresh_if_moved(int slot);

  void compute_area_events(std::vector<Event>& events);
  // The cells an area's parts cover in one grid it may meet.
  struct CoveredCells {
    int part;
    int grid;
    int x0, y0, x1, y1;
  };
  // An area's covered cells, part by part, as of a grid layout; worked out again when the area
  // is looked at for a change of its own or when the layout changed.
  struct AreaCover {
    uint64_t area_id = 0;
    uint64_t layout = 0;
    std::vector<CoveredCells> cells;
  };
  void cover_area(const Record& a, AreaCover& cover) const;
  bool area_surroundings_changed(const Record& a, const AreaCover& cover) const;
  // What the area overlaps now, into `found` by the other side's creation serial.
  void area_overlaps_now(const Record& a, const AreaCover& cover, Scratch& scratch,
                         std::vector<std::pair<uint64_t, int>>& found) const;
  void emit_event(const Event& e);
  void emit_exit(int area, int other);
  void update_ray_casts();
  void flush_pending();

  SceneTree* tree_ = nullptr;
  const Node* root_ = nullptr;  // the subtree's root, for a space of its own
  int hook_id_ = 0;
  bool active_ = true;
  int locked_ = 0;
  double cell_size_ = 128.0;
  uint64_t epoch_ = 1;
  uint64_t synced_epoch_ = 0;
  uint64_t synced_clock_ = 0;  // Node2D::get_transform_clock() at the last full sync
  int unstamped_objects_ = 0;  // objects under a canvas item whose moves are not stamped
  uint64_t shapes_version_ = 0;  // Shape2D::get_global_version() at the last full sync
  bool check_geometry_ = true;
  uint32_t stamp_ = 1;

  std::vector<Record> records_;
  std::vector<int> free_records_;
  std::vector<int> order_;  // live slots by instance id
  std::vector<int> areas_;  // live area slots by instance id
  // Counts the area passes (one a step): grid cells note the pass in which they changed.
  uint64_t area_pass_ = 1;
  std::vector<int> marked_;  // slots to read at the next sync (some may be stale)
  std::vector<std::pair<uint64_t, int>> marked_by_id_;  // scratch of sync_marked
  std::vector<ParentGroup> groups_;
  std::vector<int> free_groups_;
  std::unordered_map<const CanvasItem*, int> group_of_item_;
  std::vector<Part> parts_;
  std::vector<Core> cores_;
  std::vector<Circle> circles_;
  // By part: the query that last looked at it, so that one seen from several cells counts once.
  std::vector<uint32_t> stamps_;
  uint32_t next_stamp() {
    if (++stamp_ == 0) {
      std::fill(stamps_.begin(), stamps_.end(), 0u);
      stamp_ = 1;
    }
    return stamp_;
  }
  std::vector<int> free_parts_;
  std::vector<RayCastRec> rays_;  // by instance id
  // Parts live in grids by kind (a motion looks at bodies only, and most queries at one kind),
  // by size and by layer: a query, a motion or an area looks only into the grids its mask
  // may see, and a few large shapes do not lengthen every cell.
  std::vector<Grid> grids_;
  uint64_t grid_layout_ = 1;  // see Grid::Shared
  Grid::Shared grid_shared() { return {&cores_, &area_pass_, &grid_layout_}; }
  Grid& grid_of(const Part& p) { return grids_[p.grid]; }
  void reset_grids();
  int grid_for(const Part& p);
  int tier_of(const Part& p) const;
  void serial_put(int part);
  void serial_drop(int part);
  // Area entries joining, leaving or changing layer in a serial list, counted per layer bit.
  void count_area_roster_change(const CellEntry& entry, uint32_t layers);
  std::array<uint64_t, 32> area_roster_changes_{};
  TransformCache cache_;
  struct Pending {
    std::shared_ptr<const LifeToken> owner;
    std::function<void()> fn;
  };
  std::vector<Pending> pending_;

  // Scratch.
  std::vector<Candidate> candidates_;
  std::vector<Vector2> mink_;
  std::vector<Scratch> scratch_;
  // By enabled ray (in rays_ order) and by area (areas_): what the batch phases found, applied
  // in that order.
  struct RaySlot {
    RayCast2D* ray = nullptr;
    Vector2 from, to;
    bool hit = false;
    RayResult2D result;
  };
  std::vector<RaySlot> ray_slots_;
  struct AreaSlot {
    bool looked = false;  // worked out again this step
    std::vector<std::pair<uint64_t, int>> found;
    AreaCover cover;
  };
  std::vector<AreaSlot> area_slots_;
};

}  // namespace engine
