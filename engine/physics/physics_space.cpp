#include "engine/physics/physics_space.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/profile.h"
#include "engine/physics/area_2d.h"
#include "engine/physics/collision_object_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/physics/physics_body_2d.h"
#include "engine/physics/ray_cast_2d.h"
#include "engine/render/node2d.h"
#include "engine/scene/scene_tree.h"

namespace engine {

using physics_detail::Aabb;
using physics_detail::Core;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr int kGridCellCap = 1 << 18;

struct SpaceEntry {
  SceneTree* tree;
  std::unique_ptr<PhysicsSpace> space;
};

std::vector<SpaceEntry>& registry() {
  static std::vector<SpaceEntry> entries;
  return entries;
}

// A subtree's own space, kept on its root node.
struct SubtreeSpace : NodeAttachment {
  std::unique_ptr<PhysicsSpace> space;
};

template <typename F>
void for_each_in_subtree(Node& node, F&& f) {
  f(node);
  for (Node* child : node.get_children()) for_each_in_subtree(*child, f);
}

bool segment_hits_box(Vector2 from, Vector2 d, const Aabb& box) {
  double t0 = 0.0, t1 = 1.0;
  const double lo[2] = {box.x0, box.y0}, hi[2] = {box.x1, box.y1};
  const double o[2] = {from.x, from.y}, dir[2] = {d.x, d.y};
  for (int k = 0; k < 2; ++k) {
    if (dir[k] == 0.0) {
      if (o[k] < lo[k] || o[k] > hi[k]) return false;
      continue;
    }
    double a = (lo[k] - o[k]) / dir[k], b = (hi[k] - o[k]) / dir[k];
    if (a > b) std::swap(a, b);
    t0 = std::max(t0, a);
    t1 = std::min(t1, b);
    if (t0 > t1) return false;
  }
  return true;
}

// A node's transform within its parent, without trigonometry for the usual zero rotation.
Transform2D local_transform(const Node2D* n) {
  const double rot = n->get_rotation();
  if (rot != 0.0) return n->get_transform();
  const Vector2 sc = n->get_scale();
  return Transform2D({sc.x, 0.0}, {0.0, sc.y}, n->get_position());
}

double transform_scale(const Transform2D& xf) { return std::max(xf.x.length(), xf.y.length()); }

void transform_core(const Transform2D& xf, const Core& local, Core& out) {
  out.points.resize(local.points.size());
  for (size_t i = 0; i < local.points.size(); ++i) out.points[i] = xf.xform(local.points[i]);
  if (out.points.size() >= 3 && xf.determinant() < 0.0) std::reverse(out.points.begin(), out.points.end());
  out.radius = local.radius * transform_scale(xf);
}

bool contains_id(const std::vector<uint64_t>& ids, uint64_t id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Registry and life cycle

PhysicsSpace::PhysicsSpace(SceneTree* tree) {
  reset_grids();
  hook_into(tree);
}

PhysicsSpace::PhysicsSpace(Node& root) : root_(&root) {
  reset_grids();
  // The root enters before and leaves after the objects below it.
  root.tree_entered.connect([this, &root] { hook_into(root.get_tree()); });
  root.tree_exited.connect([this] { unhook(); });
  hook_into(root.get_tree());
}

void PhysicsSpace::hook_into(SceneTree* tree) {
  unhook();
  tree_ = tree;
  if (!tree_) return;
  hook_id_ = tree_->add_physics_step_hook([this](double) {
    if (!root_ || root_->can_process()) step();
  });
}

void PhysicsSpace::unhook() {
  if (tree_) tree_->remove_hook(hook_id_);
  tree_ = nullptr;
}

PhysicsSpace::~PhysicsSpace() {
  unhook();
  // Whatever is still registered forgets the space.
  for (int slot : order_) {
    Record& r = records_[slot];
    if (r.node) {
      r.node->space_ = nullptr;
      r.node->slot_ = -1;
    }
  }
  for (const RayCastRec& ray : rays_) {
    if (ray.node) ray.node->space_ = nullptr;
  }
}

PhysicsSpace* PhysicsSpace::of(SceneTree* tree) {
  if (!tree) return nullptr;
  for (SpaceEntry& e : registry()) {
    if (e.tree == tree) return e.space.get();
  }
  std::unique_ptr<PhysicsSpace> space(new PhysicsSpace(tree));
  PhysicsSpace* raw = space.get();
  registry().push_back({tree, std::move(space)});
  // The root leaves the tree only when the tree is destroyed: the space goes with it.
  tree->get_root()->tree_exited.connect([tree] {
    auto& entries = registry();
    for (size_t i = 0; i < entries.size(); ++i) {
      if (entries[i].tree == tree) {
        std::unique_ptr<PhysicsSpace> dying = std::move(entries[i].space);
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
        return;
      }
    }
  });
  return raw;
}

PhysicsSpace* PhysicsSpace::of(const Node& node) {
  if (!node.get_tree()) return nullptr;
  for (const Node* n = &node; n; n = n->get_parent()) {
    if (const auto* own = n->find_attachment<SubtreeSpace>()) return own->space.get();
  }
  return of(node.get_tree());
}

PhysicsSpace* PhysicsSpace::create_for(Node& root) {
  if (auto* own = root.find_attachment<SubtreeSpace>()) return own->space.get();
  auto attachment = std::make_unique<SubtreeSpace>();
  attachment->space.reset(new PhysicsSpace(root));
  PhysicsSpace* space = attachment->space.get();
  root.add_attachment(std::move(attachment));
  for_each_in_subtree(root, [space](Node& n) {
    if (auto* object = dynamic_cast<CollisionObject2D*>(&n); object && object->space_ && object->space_ != space) {
      object->leave_space();
      object->join_space();
    } else if (auto* ray = dynamic_cast<RayCast2D*>(&n); ray && ray->space_ && ray->space_ != space) {
      ray->leave_space();
      ray->join_space();
    }
  });
  return space;
}

void PhysicsSpace::set_cell_size(double size) {
  if (!(size > 0.0) || size == cell_size_) return;
  cell_size_ = size;
  reset_grids();
  for (size_t i = 0; i < parts_.size(); ++i) {
    Part& p = parts_[i];
    p.cx1 = p.cx0 - 1;
    p.listed = false;
    if (p.object >= 0) place_part(static_cast<int>(i));
  }
}

void PhysicsSpace::call_unlocked(const Object& owner, std::function<void()> fn) {
  if (!is_locked()) {
    fn();
    return;
  }
  pending_.push_back({owner.life_token(), std::move(fn)});
}

void PhysicsSpace::flush_pending() {
  for (int round = 0; round < 16 && !pending_.empty(); ++round) {
    std::vector<Pending> batch;
    batch.swap(pending_);
    for (Pending& p : batch) {
      if (p.owner && p.owner->alive) p.fn();
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Grid

namespace {
// Quarter cells for small bodies (a crowd's units: short rays and steps meet few), cells of
// the size set, and eight times as big for shapes wide both ways.
constexpr double kTierScale[3] = {0.25, 1.0, 8.0};
// Layer groups with a grid of their own; the parts of further layers share one grid.
constexpr size_t kGroupGrids = 48;
}  // namespace

void PhysicsSpace::reset_grids() {
  for (size_t g = 0; g < grids_.size(); ++g) {
    Grid& grid = grids_[g];
    grid.reset(cell_size_ * kTierScale[grid.group().tier], static_cast<int>(g), &cores_);
  }
}

// Large means wide both ways (a wide area): a long thin shape (a border) touches few cells.
// Only small circle bodies (units, which crowd) go in quarter cells: areas are looked for by
// wide queries, which small cells would slow, and a wall's small pieces seldom crowd.
int PhysicsSpace::tier_of(const Part& p) const {
  const double w = p.aabb.x1 - p.aabb.x0, h = p.aabb.y1 - p.aabb.y0;
  if (std::min(w, h) > cell_size_ * 2.0) return 2;
  return !p.is_area && p.circle && std::max(w, h) <= cell_size_ * 0.25 ? 0 : 1;
}

int PhysicsSpace::grid_for(const Part& p) {
  const int tier = tier_of(p);
  int shared = -1;
  for (size_t g = 0; g < grids_.size(); ++g) {
    const Grid::Group& group = grids_[g].group();
    if (group.areas != p.is_area || group.tier != tier) continue;
    if (!group.shared && group.layer == p.layer) return static_cast<int>(g);
    if (group.shared) shared = static_cast<int>(g);
  }
  const bool over_cap = grids_.size() >= kGroupGrids;
  if (over_cap && shared >= 0) return shared;
  grids_.emplace_back();
  grids_.back().set_group({p.is_area, tier, p.layer, over_cap});
  grids_.back().reset(cell_size_ * kTierScale[tier], static_cast<int>(grids_.size() - 1), &cores_);
  return static_cast<int>(grids_.size() - 1);
}

void PhysicsSpace::Grid::reset(double cell_size, int index, const std::vector<Core>* cores) {
  index_ = index;
  cores_ = cores;
  cell_ = cell_size;
  inv_ = 1.0 / cell_size;
  ox_ = oy_ = 0;
  w_ = h_ = 1;
  cells_.assign(1, {});
  serial_.clear();
  parts_in_ = 0;
  layers_ = masks_ = 0;
}

bool PhysicsSpace::Grid::ensure(const Aabb& box, std::vector<Part>& parts) {
  const int bx0 = Grid::floor_cell(box.x0, inv_), by0 = Grid::floor_cell(box.y0, inv_);
  const int bx1 = Grid::floor_cell(box.x1, inv_), by1 = Grid::floor_cell(box.y1, inv_);
  if (bx0 >= ox_ && by0 >= oy_ && bx1 < ox_ + w_ && by1 < oy_ + h_) return true;
  // Grow to the union with some slack.
  int nx0 = std::min(ox_, bx0), ny0 = std::min(oy_, by0);
  int nx1 = std::max(ox_ + w_ - 1, bx1), ny1 = std::max(oy_ + h_ - 1, by1);
  const int slack_x = std::max(2, (nx1 - nx0 + 1) / 4), slack_y = std::max(2, (ny1 - ny0 + 1) / 4);
  if (bx0 < ox_) nx0 -= slack_x;
  if (bx1 >= ox_ + w_) nx1 += slack_x;
  if (by0 < oy_) ny0 -= slack_y;
  if (by1 >= oy_ + h_) ny1 += slack_y;
  const int64_t cells = static_cast<int64_t>(nx1 - nx0 + 1) * static_cast<int64_t>(ny1 - ny0 + 1);
  if (cells > kGridCellCap) return false;
  ox_ = nx0;
  oy_ = ny0;
  w_ = nx1 - nx0 + 1;
  h_ = ny1 - ny0 + 1;
  cells_.assign(static_cast<size_t>(cells), {});
  parts_in_ = 0;
  for (size_t i = 0; i < parts.size(); ++i) {
    Part& p = parts[i];
    if (p.object < 0 || p.cx1 < p.cx0 || p.grid != index_) continue;
    p.cx1 = p.cx0 - 1;
    insert(static_cast<int>(i), p);
  }
  return true;
}

PhysicsSpace::CellEntry PhysicsSpace::Grid::entry_for(int part, const Part& p) const {
  const bool circle = (*cores_)[static_cast<size_t>(part)].points.size() == 1;
  const uint32_t flags = (p.is_area ? kAreaFlag : 0u) | (p.monitorable ? kMonitorableFlag : 0u) |
                         (circle ? kCircleFlag : 0u) | (p.has_exceptions ? kExceptionsFlag : 0u);
  return CellEntry{part, p.layer, p.mask, flags, p.id, p.node, p.owner};
}

void PhysicsSpace::Grid::insert(int part, Part& p) {
  ++parts_in_;
  layers_ |= p.layer;
  masks_ |= p.mask;
  cells_of(p.aabb, p.cx0, p.cy0, p.cx1, p.cy1);
  const CellEntry entry = entry_for(part, p);
  for (int y = p.cy0; y <= p.cy1; ++y) {
    for (int x = p.cx0; x <= p.cx1; ++x) {
      cells_[static_cast<size_t>(y - oy_) * static_cast<size_t>(w_) + static_cast<size_t>(x - ox_)].push_back(entry);
    }
  }
}

void PhysicsSpace::Grid::refresh(int part, const Part& p) {
  layers_ |= p.layer;
  masks_ |= p.mask;
  const CellEntry entry = entry_for(part, p);
  for (int y = p.cy0; y <= p.cy1; ++y) {
    for (int x = p.cx0; x <= p.cx1; ++x) {
      for (CellEntry& e :
           cells_[static_cast<size_t>(y - oy_) * static_cast<size_t>(w_) + static_cast<size_t>(x - ox_)]) {
        if (e.part == part) e = entry;
      }
    }
  }
}

void PhysicsSpace::Grid::remove(int part, Part& p) {
  for (int y = p.cy0; y <= p.cy1; ++y) {
    for (int x = p.cx0; x <= p.cx1; ++x) {
      auto& c = cells_[static_cast<size_t>(y - oy_) * static_cast<size_t>(w_) + static_cast<size_t>(x - ox_)];
      auto it = std::find_if(c.begin(), c.end(), [part](const CellEntry& e) { return e.part == part; });
      if (it != c.end()) {
        *it = c.back();
        c.pop_back();
      }
    }
  }
  p.cx1 = p.cx0 - 1;
  --parts_in_;
}

void PhysicsSpace::Grid::move(int part, Part& p) {
  int x0, y0, x1, y1;
  cells_of(p.aabb, x0, y0, x1, y1);
  if (p.cx1 >= p.cx0 && x0 == p.cx0 && y0 == p.cy0 && x1 == p.cx1 && y1 == p.cy1) return;
  if (p.cx1 >= p.cx0) remove(part, p);
  insert(part, p);
}

// ---------------------------------------------------------------------------------------------
// Transforms

Transform2D PhysicsSpace::TransformCache::global(const CanvasItem* item) {
  const size_t h = (reinterpret_cast<uintptr_t>(item) >> 4) & (kSize - 1);
  if (entries_[h].item == item && entries_[h].generation == generation_) return entries_[h].xf;
  Transform2D xf;
  if (const auto* n2d = dynamic_cast<const Node2D*>(item)) {
    const auto* parent = dynamic_cast<const CanvasItem*>(n2d->get_parent());
    xf = parent ? global(parent) * local_transform(n2d) : local_transform(n2d);
  } else {
    xf = item->get_global_transform();
  }
  entries_[h] = {item, generation_, xf};
  return xf;
}

Transform2D PhysicsSpace::TransformCache::global(const Node2D* node, const CanvasItem* parent) {
  const auto* item = static_cast<const CanvasItem*>(node);
  const size_t h = (reinterpret_cast<uintptr_t>(item) >> 4) & (kSize - 1);
  if (entries_[h].item == item && entries_[h].generation == generation_) return entries_[h].xf;
  const Transform2D xf = parent ? global(parent) * local_transform(node) : local_transform(node);
  entries_[h] = {item, generation_, xf};
  return xf;
}

void PhysicsSpace::TransformCache::put(const CanvasItem* item, const Transform2D& xf) {
  const size_t h = (reinterpret_cast<uintptr_t>(item) >> 4) & (kSize - 1);
  entries_[h] = {item, generation_, xf};
}

// ---------------------------------------------------------------------------------------------
// Objects

int PhysicsSpace::add_object(CollisionObject2D* node, Kind kind) {
  int slot;
  if (!free_records_.empty()) {
    slot = free_records_.back();
    free_records_.pop_back();
    records_[slot] = Record{};
  } else {
    slot = static_cast<int>(records_.size());
    records_.emplace_back();
  }
  Record& r = records_[slot];
  r.node = node;
  r.id = node->get_instance_id();
  r.kind = kind;
  r.live = true;
  r.parent_item = dynamic_cast<const CanvasItem*>(node->get_parent());
  r.parent_2d = dynamic_cast<const Node2D*>(r.parent_item);
  r.shapes_dirty = true;
  auto pos =
      std::lower_bound(order_.begin(), order_.end(), r.id, [this](int s, uint64_t id) { return records_[s].id < id; });
  order_.insert(pos, slot);
  if (const auto* parent = dynamic_cast<const CollisionObject2D*>(node->get_parent())) {
    if (parent->space_ == this && parent->slot_ >= 0 && records_[parent->slot_].live) {
      r.parent_slot = parent->slot_;
      records_[parent->slot_].children.push_back(slot);
    }
  }
  object_params_changed(slot);
  sync_object(slot, nullptr);
  if (r.parent_stamp == Node2D::kUnstamped) ++unstamped_objects_;
  return slot;
}

void PhysicsSpace::object_params_changed(int slot) {
  Record& r = records_[slot];
  r.layer = r.node->layer_;
  r.mask = r.node->mask_;
  r.has_exceptions =
      r.kind != Kind::AREA && !static_cast<const PhysicsBody2D*>(r.node)->get_collision_exceptions().empty();
  if (r.kind == Kind::AREA) {
    const auto* area = static_cast<const Area2D*>(r.node);
    r.monitoring = area->monitoring_;
    r.monitorable = area->monitorable_;
  }
  for (const OwnerCache& oc : r.owners) {
    for (int part : oc.parts) {
      Part& p = parts_[static_cast<size_t>(part)];
      p.layer = r.layer;
      p.mask = r.mask;
      p.monitorable = r.monitorable;
      p.has_exceptions = r.has_exceptions;
      if (p.cx1 >= p.cx0) {
        // A new layer may belong in another group's grid.
        if (grid_of(p).holds(p, tier_of(p))) {
          grid_of(p).refresh(part, p);
        } else {
          place_part(part);
        }
        serial_put(part);
      }
    }
  }
}

void PhysicsSpace::object_shapes_changed(int slot) {
  records_[slot].shapes_dirty = true;
  resync_object(slot);
}

void PhysicsSpace::owner_moved(int slot) {
  if (slot >= 0 && records_[slot].live) records_[slot].owner_moved = true;
}

void PhysicsSpace::resync_object(int slot) {
  if (slot < 0 || !records_[slot].live) return;
  sync_object(slot, nullptr);
}

void PhysicsSpace::emit_exit(int area_slot, int other_slot) {
  Record& a = records_[area_slot];
  Record& o = records_[other_slot];
  const uint64_t oid = o.id;
  auto it = std::lower_bound(a.overlaps.begin(), a.overlaps.end(), std::make_pair(oid, other_slot));
  if (it == a.overlaps.end() || it->first != oid) return;
  a.overlaps.erase(it);
  std::erase(o.in_areas, area_slot);
  auto* area = static_cast<Area2D*>(a.node);
  CollisionObject2D* other = o.node;
  if (o.kind == Kind::AREA) {
    area->area_exited.emit(static_cast<Area2D*>(other));
  } else {
    area->body_exited.emit(static_cast<PhysicsBody2D*>(other));
  }
}

void PhysicsSpace::area_monitoring_off(int slot) {
  if (slot < 0 || !records_[slot].live) return;
  std::vector<std::pair<uint64_t, int>> old = records_[slot].overlaps;
  const uint64_t id = records_[slot].id;
  for (const auto& [oid, oslot] : old) {
    if (!records_[slot].live || records_[slot].id != id) return;
    if (records_[oslot].live && records_[oslot].id == oid) emit_exit(slot, oslot);
  }
}

void PhysicsSpace::remove_object(int slot) {
  if (slot < 0 || !records_[slot].live) return;
  const uint64_t id = records_[slot].id;
  // Exits while the node still exists: its own first (an area), then those of the areas
  // that saw it, in creation order.
  if (records_[slot].kind == Kind::AREA) area_monitoring_off(slot);
  std::vector<int> holders = records_[slot].in_areas;
  std::sort(holders.begin(), holders.end(), [this](int a, int b) { return records_[a].id < records_[b].id; });
  for (int area : holders) {
    if (records_[area].live) emit_exit(area, slot);
  }
  Record& r = records_[slot];
  if (!r.live || r.id != id) return;
  // Anything that still refers to it (a handler re-added it meanwhile) lets go.
  for (int area : r.in_areas) {
    auto& ov = records_[area].overlaps;
    std::erase_if(ov, [slot](const auto& e) { return e.second == slot; });
  }
  for (const auto& [oid, oslot] : r.overlaps) std::erase(records_[oslot].in_areas, slot);
  if (r.parent_slot >= 0) std::erase(records_[r.parent_slot].children, slot);
  for (int child : r.children) records_[child].parent_slot = -1;
  r.children.clear();
  r.parent_slot = -1;
  for (OwnerCache& oc : r.owners) drop_owner_parts(oc);
  r.owners.clear();
  if (r.parent_stamp == Node2D::kUnstamped) --unstamped_objects_;
  r.live = false;
  r.node = nullptr;
  r.overlaps.clear();
  r.in_areas.clear();
  order_.erase(std::find(order_.begin(), order_.end(), slot));
  free_records_.push_back(slot);
}

int PhysicsSpace::new_part() {
  int part;
  if (!free_parts_.empty()) {
    part = free_parts_.back();
    free_parts_.pop_back();
  } else {
    part = static_cast<int>(parts_.size());
    parts_.emplace_back();
    cores_.emplace_back();
    circles_.emplace_back();
    stamps_.push_back(0);
  }
  Part& p = parts_[part];
  p.cx1 = p.cx0 - 1;
  stamps_[static_cast<size_t>(part)] = 0;
  return part;
}

void PhysicsSpace::free_part(int part) {
  Part& p = parts_[part];
  if (p.cx1 >= p.cx0) {
    grid_of(p).remove(part, p);
    serial_drop(part);
  }
  p.object = -1;
  p.owner = -1;
  free_parts_.push_back(part);
}

void PhysicsSpace::drop_owner_parts(OwnerCache& oc) {
  for (int part : oc.parts) free_part(part);
  oc.parts.clear();
}

void PhysicsSpace::place_part(int part) {
  Part& p = parts_[part];
  const Core& core = cores_[static_cast<size_t>(part)];
  const bool circle = core.points.size() == 1;
  if (circle) circles_[static_cast<size_t>(part)] = {core.points[0].x, core.points[0].y, core.radius};
  if (circle != p.circle) {
    // The entries say whether to look in circles_.
    p.circle = circle;
    if (p.cx1 >= p.cx0) {
      grid_of(p).refresh(part, p);
      serial_put(part);
    }
  }
  const int wanted = p.cx1 >= p.cx0 && grid_of(p).holds(p, tier_of(p)) ? p.grid : grid_for(p);
  if (p.cx1 >= p.cx0 && p.grid != wanted) {
    grid_of(p).remove(part, p);
    serial_drop(part);
  }
  p.grid = static_cast<uint8_t>(wanted);
  Grid& grid = grid_of(p);
  if (p.cx1 >= p.cx0) {
    // Still over the same cells (and inside the grid): nothing to do.
    const double inv = grid.inv();
    const int x0 = Grid::floor_cell(p.aabb.x0, inv), y0 = Grid::floor_cell(p.aabb.y0, inv);
    const int x1 = Grid::floor_cell(p.aabb.x1, inv), y1 = Grid::floor_cell(p.aabb.y1, inv);
    if (x0 == p.cx0 && y0 == p.cy0 && x1 == p.cx1 && y1 == p.cy1 && grid.contains_cell(x0, y0) &&
        grid.contains_cell(x1, y1)) {
      return;
    }
  }
  const bool fresh = p.cx1 < p.cx0 && !p.listed;
  grid.ensure(p.aabb, parts_);
  grid.move(part, parts_[part]);
  if (fresh) serial_put(part);
}

void PhysicsSpace::serial_put(int part) {
  const Part& p = parts_[part];
  std::vector<CellEntry>& list = grid_of(p).serial();
  const CellEntry entry = grid_of(p).entry_for(part, p);
  auto it = std::lower_bound(list.begin(), list.end(), entry, [](const CellEntry& x, const CellEntry& y) {
    return serial_less({x.id, x.owner, x.part}, {y.id, y.owner, y.part});
  });
  if (it != list.end() && it->part == part) {
    *it = entry;
  } else {
    list.insert(it, entry);
    parts_[part].listed = true;
  }
}

void PhysicsSpace::serial_drop(int part) {
  const Part& p = parts_[part];
  std::vector<CellEntry>& list = grid_of(p).serial();
  const CellEntryKey key{p.id, p.owner, part};
  auto it = std::lower_bound(list.begin(), list.end(), key, [](const CellEntry& x, const CellEntryKey& k) {
    return serial_less({x.id, x.owner, x.part}, k);
  });
  if (it != list.end() && it->part == part) list.erase(it);
  parts_[part].listed = false;
}

void PhysicsSpace::update_owner_parts(Record& r, int slot, int owner_index, bool geometry_changed) {
  ShapeOwner2D* owner = r.node->owners_[static_cast<size_t>(owner_index)];
  OwnerCache& oc = r.owners[static_cast<size_t>(owner_index)];
  if (geometry_changed) {
    owner->get_local_cores(oc.local_cores);
    oc.version = owner->get_geometry_version();
  }
  oc.disabled = owner->is_disabled();
  if (oc.disabled) {
    drop_owner_parts(oc);
    return;
  }
  while (oc.parts.size() > oc.local_cores.size()) {
    free_part(oc.parts.back());
    oc.parts.pop_back();
  }
  while (oc.parts.size() < oc.local_cores.size()) oc.parts.push_back(new_part());
  const Transform2D world = r.xf * oc.local;
  for (size_t k = 0; k < oc.parts.size(); ++k) {
    const int part = oc.parts[k];
    Part& p = parts_[part];
    p.object = slot;
    p.owner = owner_index;
    p.id = r.id;
    p.node = r.node;
    p.layer = r.layer;
    p.mask = r.mask;
    p.is_area = r.kind == Kind::AREA;
    p.monitorable = r.monitorable;
    p.has_exceptions = r.has_exceptions;
    transform_core(world, oc.local_cores[k], cores_[static_cast<size_t>(part)]);
    p.aabb = cores_[static_cast<size_t>(part)].aabb();
    place_part(part);
  }
}

uint64_t PhysicsSpace::parent_stamp_of(const Record& r) {
  if (r.parent_2d) return r.parent_2d->get_global_transform_stamp();
  return r.parent_item ? Node2D::kUnstamped : 0;
}

void PhysicsSpace::sync_object(int slot, TransformCache* cache, bool shapes) {
  Record& r = records_[slot];
  CollisionObject2D* n = r.node;
  // Unchanged stamps prove unchanged values; changed ones send the values to be compared.
  const uint64_t stamp = n->get_transform_stamp(), parent_stamp = parent_stamp_of(r);
  bool moved = r.shapes_dirty;
  if (moved || stamp != r.stamp || parent_stamp != r.parent_stamp || parent_stamp == Node2D::kUnstamped) {
    r.stamp = stamp;
    r.parent_stamp = parent_stamp;
    const Transform2D pxf =
        r.parent_item ? (cache ? cache->global(r.parent_item) : r.parent_item->get_global_transform()) : Transform2D();
    const Vector2 pos = n->get_position();
    const double rot = n->get_rotation();
    const Vector2 sc = n->get_scale();
    moved = moved || !(pxf == r.parent_xf) || !(pos == r.position) || rot != r.rotation || !(sc == r.scale);
    if (moved) {
      r.parent_xf = pxf;
      r.position = pos;
      r.rotation = rot;
      r.scale = sc;
      r.xf = pxf * local_transform(n);
    }
  }
  if (cache) cache->put(n, r.xf);
  if (r.shapes_dirty) {
    for (OwnerCache& oc : r.owners) drop_owner_parts(oc);
    r.owners.assign(n->owners_.size(), OwnerCache{});
    for (size_t i = 0; i < n->owners_.size(); ++i) {
      ShapeOwner2D* o = n->owners_[i];
      OwnerCache& oc = r.owners[i];
      oc.stamp = o->get_transform_stamp();
      oc.position = o->get_position();
      oc.rotation = o->get_rotation();
      oc.scale = o->get_scale();
      oc.local = local_transform(o);
      update_owner_parts(r, slot, static_cast<int>(i), true);
    }
    r.shapes_dirty = false;
    if (!shapes) {
      for (size_t i = 0; i < r.children.size(); ++i) sync_object(records_[slot].children[i], cache, false);
    }
    return;
  }
  if (!shapes && !moved) return;
  // Shape nodes tell when they move and shape changes show in the version: a still object
  // is read no further.
  if (!moved && !check_geometry_ && !r.owner_moved) return;
  r.owner_moved = false;
  for (size_t i = 0; i < r.owners.size(); ++i) {
    ShapeOwner2D* o = n->owners_[i];
    OwnerCache& oc = r.owners[i];
    bool local_changed = false;
    if (o->get_transform_stamp() != oc.stamp) {
      oc.stamp = o->get_transform_stamp();
      const Vector2 opos = o->get_position();
      const double orot = o->get_rotation();
      const Vector2 osc = o->get_scale();
      local_changed = !(opos == oc.position) || orot != oc.rotation || !(osc == oc.scale);
      if (local_changed) {
        oc.position = opos;
        oc.rotation = orot;
        oc.scale = osc;
        oc.local = local_transform(o);
      }
    }
    const bool geometry = check_geometry_ && o->get_geometry_version() != oc.version;
    const bool disabled = o->is_disabled() != oc.disabled;
    if (moved || local_changed || geometry || disabled) update_owner_parts(r, slot, static_cast<int>(i), geometry);
  }
  // Between steps a child collision object is read only when its parent moved.
  if (!shapes && moved) {
    for (size_t i = 0; i < records_[slot].children.size(); ++i) sync_object(records_[slot].children[i], cache, false);
  }
}

void PhysicsSpace::sync_all(bool shapes) {
  cache_.clear();
  // Shape values are read again only when some shape changed since the last full sync.
  const uint64_t shapes_version = Shape2D::get_global_version();
  check_geometry_ = shapes && shapes_version != shapes_version_;
  if (shapes) shapes_version_ = shapes_version;
  for (size_t i = 0; i < order_.size(); ++i) {
    const int slot = order_[i];
    if (records_[slot].live && (shapes || records_[slot].parent_slot < 0)) sync_object(slot, &cache_, shapes);
  }
  synced_epoch_ = epoch_;
  synced_clock_ = Node2D::get_transform_clock();
  check_geometry_ = true;
}

void PhysicsSpace::sync() { sync_all(true); }

// Between two steps only transforms are read again (a node placed by code, say), and not at
// all when no transform was set since the last read; shape changes wait for the step.
void PhysicsSpace::ensure_synced() {
  if (synced_epoch_ == epoch_) return;
  if (synced_clock_ == Node2D::get_transform_clock() && unstamped_objects_ == 0) {
    synced_epoch_ = epoch_;
    return;
  }
  sync_all(false);
}

void PhysicsSpace::add_ray_cast(RayCast2D* ray) {
  const uint64_t id = ray->get_instance_id();
  auto pos = std::lower_bound(rays_.begin(), rays_.end(), id, [](const RayCastRec& r, uint64_t v) { return r.id < v; });
  rays_.insert(pos, {ray, id});
}

void PhysicsSpace::remove_ray_cast(RayCast2D* ray) {
  std::erase_if(rays_, [ray](const RayCastRec& r) { return r.node == ray; });
}

std::vector<CollisionObject2D*> PhysicsSpace::overlaps_of(int slot, bool bodies) const {
  std::vector<CollisionObject2D*> out;
  if (slot < 0 || !records_[slot].live) return out;
  for (const auto& [id, oslot] : records_[slot].overlaps) {
    const Record& o = records_[oslot];
    if ((o.kind != Kind::AREA) == bodies) out.push_back(o.node);
  }
  return out;
}

bool PhysicsSpace::overlaps_object(int slot, const Object* other) const {
  if (slot < 0 || !other || !records_[slot].live) return false;
  const uint64_t id = other->get_instance_id();
  const auto& ov = records_[slot].overlaps;
  auto it = std::lower_bound(ov.begin(), ov.end(), std::make_pair(id, -1));
  return it != ov.end() && it->first == id;
}

// ---------------------------------------------------------------------------------------------
// Queries

bool PhysicsSpace::filter_part(const Part& p, uint32_t mask, bool bodies, bool areas,
                               const std::vector<uint64_t>& exclude) {
  if ((p.layer & mask) == 0) return false;
  if (p.is_area ? !areas : !bodies) return false;
  return exclude.empty() || !contains_id(exclude, p.id);
}

bool PhysicsSpace::ray_cast(Vector2 from, Vector2 to, uint32_t mask, bool bodies, bool areas,
                            const std::vector<uint64_t>& exclude, bool hit_from_inside, RayResult2D* out) {
  const Vector2 d = to - from;
  const uint32_t stamp = next_stamp();
  double best_t = kInf;
  uint64_t best_id = 0;
  int best_owner = -1;
  CollisionObject2D* best_node = nullptr;
  Vector2 best_n;
  const double len2 = d.length_squared(), inv_len2 = len2 > 0.0 ? 1.0 / len2 : 0.0;
  const double seg_x0 = std::min(from.x, to.x), seg_x1 = std::max(from.x, to.x);
  const double seg_y0 = std::min(from.y, to.y), seg_y1 = std::max(from.y, to.y);
  for (const Grid& grid : grids_) {
    if (!grid.may_hold(mask, bodies, areas)) continue;
    auto test_cell = [&](int cx, int cy) {
      cx = std::clamp(cx, grid.ox(), grid.ox() + grid.w() - 1);
      cy = std::clamp(cy, grid.oy(), grid.oy() + grid.h() - 1);
      for (const CellEntry& e : grid.cell(cx, cy)) {
        if ((e.layer & mask) == 0 || ((e.flags & kAreaFlag) ? !areas : !bodies)) continue;
        const int part = e.part;
        Vector2 n;
        double t;
        if (e.flags & kCircleFlag) {
          // A circle is tested from the entry and circles_ alone: in a crowd's cell most are
          // turned down by the segment's box.
          const Circle& c = circles_[static_cast<size_t>(part)];
          if (c.x + c.r < seg_x0 || c.x - c.r > seg_x1 || c.y + c.r < seg_y0 || c.y - c.r > seg_y1) continue;
          const Vector2 centre{c.x, c.y};
          const double along = std::clamp((centre - from).dot(d) * inv_len2, 0.0, 1.0);
          if ((from + d * along).distance_squared_to(centre) > c.r * c.r) continue;
          if (stamps_[static_cast<size_t>(part)] == stamp) continue;
          stamps_[static_cast<size_t>(part)] = stamp;
          if (!exclude.empty() && contains_id(exclude, e.id)) continue;
          if ((from - centre).length() - c.r <= 0.0) {
            if (!hit_from_inside) continue;
            t = 0.0;
            n = Vector2{};
          } else if (!physics_detail::ray_enter_circle(from, d, centre, c.r, &t, &n)) {
            continue;
          }
        } else {
          if (stamps_[static_cast<size_t>(part)] == stamp) continue;
          stamps_[static_cast<size_t>(part)] = stamp;
          const Part& p = parts_[static_cast<size_t>(part)];
          if (!filter_part(p, mask, bodies, areas, exclude)) continue;
          if (!segment_hits_box(from, d, p.aabb)) continue;
          const Core& core = cores_[static_cast<size_t>(part)];
          if (physics_detail::point_signed_distance(from, core.points, core.radius, nullptr) <= 0.0) {
            if (!hit_from_inside) continue;
            t = 0.0;
            n = Vector2{};
          } else if (!physics_detail::ray_enter(from, d, core.points, core.radius, &t, &n)) {
            continue;
          }
        }
        if (t < best_t || (t == best_t && (e.id < best_id || (e.id == best_id && e.owner < best_owner)))) {
          best_t = t;
          best_id = e.id;
          best_owner = e.owner;
          best_node = e.node;
          best_n = n;
        }
      }
    };
    // Cells along the segment (Amanatides and Woo), stopping once a hit lies before the next;
    // only the part of the segment over the grid's cells is walked.
    const double cell = grid.cell_size(), inv = grid.inv();
    {
      // A short ray (the steering rays) over at most two cells each way: the cells of its box,
      // without the walk's setup.
      int x0, y0, x1, y1;
      grid.cells_of({seg_x0, seg_y0, seg_x1, seg_y1}, x0, y0, x1, y1);
      if (x1 - x0 <= 1 && y1 - y0 <= 1) {
        for (int y = y0; y <= y1; ++y) {
          for (int x = x0; x <= x1; ++x) test_cell(x, y);
        }
        continue;
      }
    }
    const Aabb bounds{grid.ox() * cell, grid.oy() * cell, (grid.ox() + grid.w()) * cell, (grid.oy() + grid.h()) * cell};
    double t0 = 0.0, t1 = 1.0;
    {
      const double lo[2] = {bounds.x0, bounds.y0}, hi[2] = {bounds.x1, bounds.y1};
      const double o[2] = {from.x, from.y}, dir[2] = {d.x, d.y};
      for (int k = 0; k < 2; ++k) {
        if (dir[k] == 0.0) continue;
        double a = (lo[k] - o[k]) / dir[k], b = (hi[k] - o[k]) / dir[k];
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
      }
      if (t0 > t1) t0 = t1 = 0.0;  // misses the cells: the clamped border cells still answer
    }
    const Vector2 s0 = from + d * t0, s1 = from + d * t1;
    int x = std::clamp(Grid::floor_cell(s0.x, inv), grid.ox(), grid.ox() + grid.w() - 1);
    int y = std::clamp(Grid::floor_cell(s0.y, inv), grid.oy(), grid.oy() + grid.h() - 1);
    const int xe = std::clamp(Grid::floor_cell(s1.x, inv), grid.ox(), grid.ox() + grid.w() - 1);
    const int ye = std::clamp(Grid::floor_cell(s1.y, inv), grid.oy(), grid.oy() + grid.h() - 1);
    const int sx = d.x > 0 ? 1 : (d.x < 0 ? -1 : 0), sy = d.y > 0 ? 1 : (d.y < 0 ? -1 : 0);
    double tmx = sx != 0 ? ((x + (sx > 0 ? 1 : 0)) * cell - from.x) / d.x : kInf;
    double tmy = sy != 0 ? ((y + (sy > 0 ? 1 : 0)) * cell - from.y) / d.y : kInf;
    const double tdx = sx != 0 ? cell / std::fabs(d.x) : kInf, tdy = sy != 0 ? cell / std::fabs(d.y) : kInf;
    const int max_steps = std::abs(xe - x) + std::abs(ye - y) + 2;
    for (int steps = 0; steps <= max_steps; ++steps) {
      test_cell(x, y);
      if (x == xe && y == ye) break;
      if (tmx < tmy) {
        if (best_t <= tmx) break;
        x += sx;
        tmx += tdx;
      } else {
        if (best_t <= tmy) break;
        y += sy;
        tmy += tdy;
      }
    }
  }
  if (!best_node) return false;
  if (out) {
    out->position = from + d * best_t;
    out->normal = best_n;
    out->collider = best_node;
    out->collider_id = best_id;
    out->shape = best_owner;
  }
  return true;
}

std::optional<RayResult2D> PhysicsSpace::intersect_ray(const RayQueryParameters2D& q) {
  ensure_synced();
  RayResult2D result;
  if (!ray_cast(q.from, q.to, q.collision_mask, q.collide_with_bodies, q.collide_with_areas, q.exclude,
                q.hit_from_inside, &result)) {
    return std::nullopt;
  }
  return result;
}

std::vector<ShapeResult2D> PhysicsSpace::intersect_point(const PointQueryParameters2D& q, int max_results) {
  ensure_synced();
  struct Hit {
    uint64_t id;
    int owner;
    int object;
    bool operator<(const Hit& o) const { return id < o.id || (id == o.id && owner < o.owner); }
    bool operator==(const Hit& o) const { return id == o.id && owner == o.owner; }
  };
  std::vector<Hit> found;
  for (const Grid& grid : grids_) {
    if (!grid.may_hold(q.collision_mask, q.collide_with_bodies, q.collide_with_areas)) continue;
    int x0, y0, x1, y1;
    grid.cells_of({q.position.x, q.position.y, q.position.x, q.position.y}, x0, y0, x1, y1);
    grid.for_each(x0, y0, x1, y1, [&](const CellEntry& e) {
      if ((e.layer & q.collision_mask) == 0) return;
      const int part = e.part;
      const Part& p = parts_[part];
      if (!filter_part(p, q.collision_mask, q.collide_with_bodies, q.collide_with_areas, q.exclude)) return;
      if (q.position.x < p.aabb.x0 || q.position.x > p.aabb.x1 || q.position.y < p.aabb.y0 || q.position.y > p.aabb.y1)
        return;
      const Core& core = cores_[static_cast<size_t>(part)];
      if (physics_detail::point_signed_distance(q.position, core.points, core.radius, nullptr) <= 0.0) {
        found.push_back({p.id, p.owner, p.object});
      }
    });
  }
  std::sort(found.begin(), found.end());
  found.erase(std::unique(found.begin(), found.end()), found.end());
  if (max_results >= 0 && found.size() > static_cast<size_t>(max_results))
    found.resize(static_cast<size_t>(max_results));
  std::vector<ShapeResult2D> out;
  out.reserve(found.size());
  for (const Hit& h : found) out.push_back({records_[h.object].node, h.id, h.owner});
  return out;
}

std::vector<ShapeResult2D> PhysicsSpace::intersect_shape(const ShapeQueryParameters2D& q, int max_results) {
  ensure_synced();
  std::vector<ShapeResult2D> out;
  if (!q.shape) return out;
  thread_local Core local, world;
  q.shape->get_core(local.points, local.radius);
  if (local.points.empty()) return out;
  transform_core(q.transform, local, world);
  world.radius += std::max(0.0, q.margin);
  const Aabb box = world.aabb();
  const bool query_is_point = world.points.size() == 1;
  struct Hit {
    uint64_t id;
    int owner;
    CollisionObject2D* node;
    bool operator<(const Hit& o) const { return id < o.id || (id == o.id && owner < o.owner); }
    bool operator==(const Hit& o) const { return id == o.id && owner == o.owner; }
  };
  thread_local std::vector<Hit> found;
  found.clear();
  const uint32_t stamp = next_stamp();
  const bool want_areas = q.collide_with_areas, want_bodies = q.collide_with_bodies;
  const size_t limit = max_results < 0 ? std::numeric_limits<size_t>::max() : static_cast<size_t>(max_results);
  // Whether a part overlaps the query, from the entry alone for a circle against a circle.
  auto overlaps = [&](const CellEntry& e) {
    if (query_is_point && (e.flags & kCircleFlag)) {
      const Circle& c = circles_[static_cast<size_t>(e.part)];
      const double dx = c.x - world.points[0].x, dy = c.y - world.points[0].y, rr = c.r + world.radius;
      return dx * dx + dy * dy < rr * rr;
    }
    if (!box.overlaps(parts_[static_cast<size_t>(e.part)].aabb)) return false;
    const Core& core = cores_[static_cast<size_t>(e.part)];
    const double sd = query_is_point ? physics_detail::point_signed_distance(world.points[0], core.points,
                                                                             core.radius + world.radius, nullptr)
                                     : physics_detail::signed_distance(world, core, nullptr);
    return sd < 0.0;
  };
  auto wanted = [&](const CellEntry& e) {
    return (e.layer & q.collision_mask) != 0 && (q.exclude.empty() || !contains_id(q.exclude, e.id));
  };
  size_t bodies_end = 0;
  for (int kind = 0; kind < 2; ++kind) {
    if (kind == 0 ? !want_bodies : !want_areas) continue;
    const size_t kind_start = found.size();
    size_t cells = 0, covered = 0;
    for (const Grid& grid : grids_) {
      if (!grid.may_hold(q.collision_mask, kind == 0, kind == 1)) continue;
      int x0, y0, x1, y1;
      grid.cells_of(box, x0, y0, x1, y1);
      covered += static_cast<size_t>(x1 - x0 + 1) * static_cast<size_t>(y1 - y0 + 1);
      cells += static_cast<size_t>(grid.w()) * static_cast<size_t>(grid.h());
    }
    if (covered * 4 >= cells) {
      // Most of the space: the parts of each grid the mask sees, in serial order, which is the
      // order of the results, so each walk ends at the limit and the runs only need merging.
      int runs = 0;
      for (const Grid& grid : grids_) {
        if (!grid.may_hold(q.collision_mask, kind == 0, kind == 1)) continue;
        const size_t run = found.size();
        for (const CellEntry& e : grid.serial()) {
          if (found.size() - run >= limit) break;
          if (!wanted(e)) continue;
          if (found.size() > run && found.back().id == e.id && found.back().owner == e.owner) continue;
          if (overlaps(e)) found.push_back({e.id, e.owner, e.node});
        }
        if (run > kind_start && found.size() > run) {
          std::inplace_merge(found.begin() + static_cast<std::ptrdiff_t>(kind_start),
                             found.begin() + static_cast<std::ptrdiff_t>(run), found.end());
        }
        ++runs;
      }
      if (runs > 1) {
        // A shape's pieces may lie in grids of different sizes.
        found.erase(std::unique(found.begin() + static_cast<std::ptrdiff_t>(kind_start), found.end()), found.end());
      }
      if (kind == 0) bodies_end = found.size();
      continue;
    }
    for (const Grid& grid : grids_) {
      if (!grid.may_hold(q.collision_mask, kind == 0, kind == 1)) continue;
      int x0, y0, x1, y1;
      grid.cells_of(box, x0, y0, x1, y1);
      grid.for_each(x0, y0, x1, y1, [&](const CellEntry& e) {
        if (!wanted(e)) return;
        if (!(query_is_point && (e.flags & kCircleFlag))) {
          // A circle seen from two cells is found twice, which the sort below merges; other
          // parts are looked at once.
          uint32_t& seen = stamps_[static_cast<size_t>(e.part)];
          if (seen == stamp) return;
          seen = stamp;
        }
        if (overlaps(e)) found.push_back({e.id, e.owner, e.node});
      });
    }
    const auto first = found.begin() + static_cast<std::ptrdiff_t>(kind_start);
    std::sort(first, found.end());
    found.erase(std::unique(first, found.end()), found.end());
    if (kind == 0) bodies_end = found.size();
  }
  // Bodies, then areas, each in order: one run.
  if (bodies_end > 0 && bodies_end < found.size()) {
    std::inplace_merge(found.begin(), found.begin() + static_cast<std::ptrdiff_t>(bodies_end), found.end());
  }
  const size_t count = std::min(found.size(), limit);
  out.reserve(count);
  for (size_t i = 0; i < count; ++i) out.push_back({found[i].node, found[i].id, found[i].owner});
  return out;
}

// ---------------------------------------------------------------------------------------------
// Kinematic motion

bool PhysicsSpace::body_collision_allowed(const Record& body, const Record& other) const {
  if (&body == &other || !other.live || other.kind == Kind::AREA) return false;
  if ((body.mask & other.layer) == 0) return false;
  if (!body.has_exceptions && !other.has_exceptions) return true;
  const auto* a = static_cast<const PhysicsBody2D*>(body.node);
  const auto* b = static_cast<const PhysicsBody2D*>(other.node);
  if (!a->get_collision_exceptions().empty() && a->has_collision_exception_with(other.id)) return false;
  if (!b->get_collision_exceptions().empty() && b->has_collision_exception_with(body.id)) return false;
  return true;
}

void PhysicsSpace::body_refresh_if_moved(int slot) {
  ensure_synced();
  Record& r = records_[slot];
  if (r.shapes_dirty || r.node->get_transform_stamp() != r.stamp) sync_object(slot, nullptr);
}

void PhysicsSpace::body_translate(int slot, Vector2 delta, bool move_node) {
  if (delta == Vector2{}) return;
  Record& r = records_[slot];
  r.xf.origin += delta;
  if (move_node) {
    const Vector2 local_delta = r.parent_item ? r.parent_xf.affine_inverse().basis_xform(delta) : delta;
    r.position += local_delta;
    r.node->set_position(r.position);
    r.stamp = r.node->get_transform_stamp();  // the space made this move, so it knows it
  } else {
    r.parent_xf.origin += delta;  // a child carried along: its parent moved, not it
  }
  for (int child : r.children) body_translate(child, delta, false);
  for (OwnerCache& oc : r.owners) {
    for (int part : oc.parts) {
      Part& p = parts_[part];
      for (Vector2& pt : cores_[static_cast<size_t>(part)].points) pt += delta;
      p.aabb = p.aabb.translated(delta);
      place_part(part);
    }
  }
}

// The parts that a motion of the body may meet: bodies on its mask near its parts' path.
// Sorted by creation serial, so that recovery adds up its pushes in a fixed order.
void PhysicsSpace::body_candidates(int slot, Vector2 motion, double margin) {
  const Record& body = records_[slot];
  candidates_.clear();
  const uint32_t stamp = next_stamp();
  const uint32_t mask = body.mask;
  for (const OwnerCache& oc : body.owners) {
    for (int part : oc.parts) {
      const Aabb& own = parts_[static_cast<size_t>(part)].aabb;
      const Aabb box = own.merged(own.translated(motion)).grown(margin + 1.0);
      for (const Grid& grid : grids_) {
        if (!grid.may_hold(mask, true, false)) continue;
        int x0, y0, x1, y1;
        grid.cells_of(box, x0, y0, x1, y1);
        grid.for_each(x0, y0, x1, y1, [&](const CellEntry& e) {
          if ((e.layer & mask) == 0 || e.id == body.id) return;
          if (e.flags & kCircleFlag) {
            // A circle's box is its bounding box: nothing of the part is needed.
            const Circle& c = circles_[static_cast<size_t>(e.part)];
            if (c.x + c.r < box.x0 || c.x - c.r > box.x1 || c.y + c.r < box.y0 || c.y - c.r > box.y1) return;
          } else if (!box.overlaps(parts_[static_cast<size_t>(e.part)].aabb)) {
            return;
          }
          uint32_t& seen = stamps_[static_cast<size_t>(e.part)];
          if (seen == stamp) return;
          seen = stamp;
          if ((body.has_exceptions || (e.flags & kExceptionsFlag)) &&
              !body_collision_allowed(body, records_[static_cast<size_t>(parts_[static_cast<size_t>(e.part)].object)])) {
            return;
          }
          candidates_.push_back(e.part);
        });
      }
    }
  }
  if (candidates_.size() > 1) {
    std::sort(candidates_.begin(), candidates_.end(), [this](int a, int b) {
      const uint64_t ia = parts_[static_cast<size_t>(a)].id, ib = parts_[static_cast<size_t>(b)].id;
      return ia < ib || (ia == ib && a < b);
    });
  }
}

Vector2 PhysicsSpace::body_recover(int slot, double margin) {
  (void)margin;
  Vector2 total;
  if (candidates_.empty()) return total;
  for (int iteration = 0; iteration < 4; ++iteration) {
    const Record& body = records_[slot];
    Vector2 push;
    for (const OwnerCache& oc : body.owners) {
      for (int part : oc.parts) {
        const Core& core = cores_[static_cast<size_t>(part)];
        const Aabb& own = parts_[static_cast<size_t>(part)].aabb;
        moved_.points.resize(core.points.size());
        moved_.radius = core.radius;
        for (int q : candidates_) {
          if (!own.translated(push).overlaps(parts_[static_cast<size_t>(q)].aabb)) continue;
          for (size_t k = 0; k < core.points.size(); ++k) moved_.points[k] = core.points[k] + push;
          Vector2 n;
          const double sd = physics_detail::signed_distance(moved_, cores_[static_cast<size_t>(q)], &n);
          if (sd < -1e-9) push += n * (-sd);
        }
      }
    }
    if (push.length_squared() < 1e-18) break;
    body_translate(slot, push);
    total += push;
  }
  return total;
}

bool PhysicsSpace::body_cast(int slot, Vector2 motion, double margin, double* t_out, Vector2* normal_out, int* part_out,
                             int* body_part_out) {
  const Record& body = records_[slot];
  const double motion_len = motion.length();
  if (motion_len <= 0.0 || candidates_.empty()) return false;
  const Vector2 dir = motion / motion_len;
  int best_body_part = -1;
  double best_t = kInf;
  uint64_t best_id = 0;
  int best_owner = 0;
  int best_part = -1;
  Vector2 best_n;
  for (const OwnerCache& oc : body.owners) {
    for (int part : oc.parts) {
      const Aabb& own = parts_[static_cast<size_t>(part)].aabb;
      const Aabb box = own.merged(own.translated(motion)).grown(margin + 1e-6);
      const Core& bc = cores_[static_cast<size_t>(part)];
      for (int q : candidates_) {
        const Part& qp = parts_[static_cast<size_t>(q)];
        if (!box.overlaps(qp.aabb)) continue;
        const Core& qc = cores_[static_cast<size_t>(q)];
        physics_detail::minkowski_difference(bc.points, qc.points, mink_);
        const double radius = bc.radius + qc.radius + margin;
        Vector2 n0;
        const double sd0 = physics_detail::point_signed_distance(Vector2{}, mink_, radius, &n0);
        double t;
        Vector2 n;
        if (sd0 < 0.0) {
          if (dir.dot(n0) >= -1e-6) continue;  // inside the margin but not closing in
          t = 0.0;
          n = n0;
        } else if (!physics_detail::ray_enter(Vector2{}, motion, mink_, radius, &t, &n)) {
          continue;
        }
        if (t < best_t || (t == best_t && (qp.id < best_id || (qp.id == best_id && qp.owner < best_owner)))) {
          best_t = t;
          best_id = qp.id;
          best_owner = qp.owner;
          best_part = q;
          best_body_part = part;
          best_n = n;
        }
      }
    }
  }
  if (best_part < 0) return false;
  *t_out = best_t;
  *normal_out = best_n;
  *part_out = best_part;
  *body_part_out = best_body_part;
  return true;
}

bool PhysicsSpace::body_move(int slot, Vector2 motion, double margin, bool test_only, KinematicCollision2D* collision) {
  static ProfileCounter motion_time("motion");
  ProfileScope scope(motion_time);
  body_refresh_if_moved(slot);
  body_candidates(slot, motion, margin);
  const Vector2 recovered = body_recover(slot, margin);
  double t = 1.0;
  Vector2 n;
  int hit_part = -1, body_part = -1;
  const bool hit = body_cast(slot, motion, margin, &t, &n, &hit_part, &body_part);
  const Vector2 travel = hit ? motion * t : motion;
  if (hit && collision) {
    // The body's point nearest the collider, once moved.
    const Core& bc = cores_[static_cast<size_t>(body_part)];
    const Vector2 contact = bc.support(-n) + travel - n * (bc.radius + margin);
    const Part& qp = parts_[hit_part];
    const Record& other = records_[qp.object];
    collision->position = contact;
    collision->normal = n;
    collision->travel = travel;
    collision->remainder = motion - travel;
    collision->collider = Ref<CollisionObject2D>(other.node);
    collision->collider_id = other.id;
    collision->collider_shape = qp.owner;
  }
  if (test_only) {
    body_translate(slot, -recovered);
  } else {
    body_translate(slot, travel);
  }
  return hit;
}

// ---------------------------------------------------------------------------------------------
// The step

void PhysicsSpace::compute_area_events(std::vector<Event>& events) {
  // An area scans only the grids whose layers its mask sees or whose masks see its layer.
  for (size_t i = 0; i < order_.size(); ++i) {
    const int slot = order_[i];
    Record& a = records_[slot];
    if (!a.live || a.kind != Kind::AREA) continue;
    found_.clear();
    const bool sees_any = std::any_of(grids_.begin(), grids_.end(), [&a](const Grid& g) { return g.may_meet(a); });
    if (a.monitoring && sees_any) {
      if (++visit_ == 0) {
        for (Record& r : records_) r.visit = 0;
        visit_ = 1;
      }
      const uint32_t visit = visit_;
      for (const OwnerCache& oc : a.owners) {
        for (int part : oc.parts) {
          const Part& ap = parts_[part];
          const Core& ac = cores_[static_cast<size_t>(part)];
          const bool area_circle = ac.points.size() == 1;
          const uint32_t stamp = next_stamp();
          for (const Grid& grid : grids_) {
            if (!grid.may_meet(a)) continue;
            int x0, y0, x1, y1;
            grid.cells_of(ap.aabb, x0, y0, x1, y1);
            grid.for_each(x0, y0, x1, y1, [&](const CellEntry& e) {
              if ((a.mask & e.layer) == 0 && (e.mask & a.layer) == 0) return;
              if ((e.flags & kAreaFlag) && !(e.flags & kMonitorableFlag)) return;
              if (area_circle && (e.flags & kCircleFlag)) {
                const Circle& c = circles_[static_cast<size_t>(e.part)];
                const double dx = c.x - ac.points[0].x, dy = c.y - ac.points[0].y, rr = c.r + ac.radius;
                if (dx * dx + dy * dy >= rr * rr) return;
              }
              const int q = e.part;
              if (stamps_[static_cast<size_t>(q)] == stamp || e.id == a.id) return;
              stamps_[static_cast<size_t>(q)] = stamp;
              const Part& qp = parts_[static_cast<size_t>(q)];
              if (!ap.aabb.overlaps(qp.aabb)) return;
              Record& o = records_[qp.object];
              if (o.visit == visit) return;
              if (physics_detail::signed_distance(cores_[static_cast<size_t>(part)], cores_[static_cast<size_t>(q)],
                                                  nullptr) < 0.0) {
                o.visit = visit;
                found_.emplace_back(o.id, qp.object);
              }
            });
          }
        }
      }
      std::sort(found_.begin(), found_.end());
    }
    // Exits, then enters, each by the other side's creation serial.
    const auto& old = a.overlaps;
    size_t oi = 0, ni = 0;
    const size_t first_event = events.size();
    while (oi < old.size() || ni < found_.size()) {
      if (ni == found_.size() || (oi < old.size() && old[oi].first < found_[ni].first)) {
        events.push_back({slot, a.id, old[oi].second, old[oi].first, false});
        ++oi;
      } else if (oi == old.size() || found_[ni].first < old[oi].first) {
        events.push_back({slot, a.id, found_[ni].second, found_[ni].first, true});
        ++ni;
      } else {
        ++oi;
        ++ni;
      }
    }
    if (events.size() - first_event > 1) {
      std::stable_partition(events.begin() + static_cast<std::ptrdiff_t>(first_event), events.end(),
                            [](const Event& e) { return !e.enter; });
    }
  }
}

void PhysicsSpace::emit_event(const Event& e) {
  Record& a = records_[e.area];
  if (!a.live || a.id != e.area_id) return;
  Record& o = records_[e.other];
  if (!o.live || o.id != e.other_id) return;
  if (!e.enter) {
    emit_exit(e.area, e.other);
    return;
  }
  auto it = std::lower_bound(a.overlaps.begin(), a.overlaps.end(), std::make_pair(e.other_id, e.other));
  if (it != a.overlaps.end() && it->first == e.other_id) return;
  a.overlaps.insert(it, {e.other_id, e.other});
  o.in_areas.push_back(e.area);
  auto* area = static_cast<Area2D*>(a.node);
  if (o.kind == Kind::AREA) {
    area->area_entered.emit(static_cast<Area2D*>(o.node));
  } else {
    area->body_entered.emit(static_cast<PhysicsBody2D*>(o.node));
  }
}

void PhysicsSpace::update_ray_casts() {
  // A copy of the handles: a ray cast never changes the list, but be safe with the order.
  for (size_t i = 0; i < rays_.size(); ++i) {
    RayCast2D* ray = rays_[i].node;
    if (!ray->enabled_) {
      ray->colliding_ = false;
      ray->collider_.reset();
      continue;
    }
    // Parent and grandparent were found when the ray joined: no type tests per step.
    Transform2D parent_xf;
    if (ray->parent_node2d_) {
      parent_xf = cache_.global(ray->parent_node2d_, ray->grandparent_item_);
    } else if (ray->parent_item_) {
      parent_xf = cache_.global(ray->parent_item_);
    }
    ray->update(*this, parent_xf * local_transform(ray));
  }
}

void PhysicsSpace::step() {
  if (!active_) return;
  sync();
  update_ray_casts();
  std::vector<Event> events;
  compute_area_events(events);
  ++locked_;
  for (const Event& e : events) emit_event(e);
  --locked_;
  flush_pending();
  ++epoch_;
}

}  // namespace engine
