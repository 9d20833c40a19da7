// The physics space: registry and life cycle, the objects it holds, reading their transforms, the step.
#include "engine/physics/physics_space.h"

#include <algorithm>

#include "engine/physics/area_2d.h"
#include "engine/physics/collision_object_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/physics/physics_body_2d.h"
#include "engine/physics/physics_space_util.h"
#include "engine/physics/ray_cast_2d.h"
#include "engine/render/node2d.h"
#include "engine/scene/scene_tree.h"

namespace engine {


namespace {

// Ties a tree to the space made for it. The tree pointer is just a key; the space is owned.
struct SpaceEntry {
  SceneTree* tree;
  std::unique_ptr<PhysicsSpace> space;
};

// A static inside the function, so the list exists from its first use on, whatever the order of
// static initialisation.
std::vector<SpaceEntry>& registry() {
  static std::vector<SpaceEntry> entries;
  return entries;
}

// A subtree's own space, kept on its root node.
struct SubtreeSpace : NodeAttachment {
  // Owned by the attachment, so the space is destroyed along with it.
  std::unique_ptr<PhysicsSpace> space;
};

// Visits a node before its children. create_for relies on this: add_object links a child object
// only to a parent that is already in the same space.
template <typename F>
void for_each_in_subtree(Node& node, F&& f) {
  f(node);
  for (Node* child : node.get_children()) for_each_in_subtree(*child, f);
}

}  // namespace

using physics_detail::local_transform;
using physics_detail::transform_core;

// ---------------------------------------------------------------------------------------------
// Registry and life cycle

PhysicsSpace::PhysicsSpace(SceneTree* tree) {
  reset_grids();
  hook_into(tree);
}

// A space for one subtree follows its root from tree to tree: it hooks into the step on entering
// and unhooks on leaving, while the space itself lives on.
PhysicsSpace::PhysicsSpace(Node& root) : root_(&root) {
  reset_grids();
  // The root enters before and leaves after the objects below it.
  root.tree_entered.connect([this, &root] { hook_into(root.get_tree()); });
  root.tree_exited.connect([this] { unhook(); });
  hook_into(root.get_tree());
}

// Drops an earlier hook first, so entering a tree again cannot leave two hooks that would step the
// space twice. A null tree leaves the space without a hook.
void PhysicsSpace::hook_into(SceneTree* tree) {
  unhook();
  tree_ = tree;
  if (!tree_) return;
  hook_id_ = tree_->add_physics_step_hook([this](double) {
    // A subtree's space stands still while its root may not process; a tree's own space has no
    // root_ and is not held back by this.
    if (!root_ || root_->can_process()) step();
  });
}

// Clearing tree_ makes a second call harmless, as when the root has left the tree before the
// destructor runs.
void PhysicsSpace::unhook() {
  if (tree_) tree_->remove_hook(hook_id_);
  tree_ = nullptr;
}

PhysicsSpace::~PhysicsSpace() {
  unhook();
  // Whatever is still registered forgets the space.
  for (int slot : order_) {
    // The nodes may outlive the space, so their pointers back to it are cleared and their slots
    // set to -1, which the slot checks here treat as not registered.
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

// Finds the tree's space or makes it on first request. A null tree has none.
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
        // The space is moved out before its entry is erased and dies on return, so the registry is
        // already consistent when the destructor runs.
        std::unique_ptr<PhysicsSpace> dying = std::move(entries[i].space);
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
        return;
      }
    }
  });
  return raw;
}

// The nearest space wins: the search starts at the node itself and climbs its parents, and the
// tree's shared space is used when none of them has its own. A node outside a tree gets null.
PhysicsSpace* PhysicsSpace::of(const Node& node) {
  if (!node.get_tree()) return nullptr;
  for (const Node* n = &node; n; n = n->get_parent()) {
    if (const auto* own = n->find_attachment<SubtreeSpace>()) return own->space.get();
  }
  return of(node.get_tree());
}

// Calling it again for the same root returns the space already there. Otherwise the new space is
// attached and the objects and rays below that were registered elsewhere move over.
PhysicsSpace* PhysicsSpace::create_for(Node& root) {
  if (auto* own = root.find_attachment<SubtreeSpace>()) return own->space.get();
  auto attachment = std::make_unique<SubtreeSpace>();
  attachment->space.reset(new PhysicsSpace(root));
  PhysicsSpace* space = attachment->space.get();
  // Attached before the walk, so that looking up the space of a node below already finds the new
  // one.
  root.add_attachment(std::move(attachment));
  for_each_in_subtree(root, [space](Node& n) {
    // A node that has not joined a space yet is passed over, since there is nothing to move.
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
  // Written as a negation so that NaN is turned down along with zero and negative sizes.
  if (!(size > 0.0) || size == cell_size_) return;
  cell_size_ = size;
  reset_grids();
  for (size_t i = 0; i < parts_.size(); ++i) {
    Part& p = parts_[i];
    // An empty cell range marks the part as lying in no cell: with cx0 = 4, cx1 becomes 3. The old
    // range described the grids that were just reset.
    p.cx1 = p.cx0 - 1;
    p.listed = false;
    if (p.object >= 0) place_part(static_cast<int>(i));
  }
}

// Runs the call at once, or keeps it until the step unlocks the space. The owner's life token is
// stored with it, so a call whose owner has died meanwhile is dropped.
void PhysicsSpace::call_unlocked(const Object& owner, std::function<void()> fn) {
  if (!is_locked()) {
    fn();
    return;
  }
  pending_.push_back({owner.life_token(), std::move(fn)});
}

void PhysicsSpace::flush_pending() {
  // Calls queued while a batch runs land in the emptied pending_ and go in the next round. After
  // 16 rounds the rest stays queued for the next flush, so calls that keep queuing others cannot
  // hang the step.
  for (int round = 0; round < 16 && !pending_.empty(); ++round) {
    std::vector<Pending> batch;
    batch.swap(pending_);
    for (Pending& p : batch) {
      if (p.owner && p.owner->alive) p.fn();
    }
  }
}


// ---------------------------------------------------------------------------------------------
// Transforms

Transform2D PhysicsSpace::TransformCache::global(const CanvasItem* item) {
  // The slot comes from the address without its low four bits; the mask needs kSize to be a power
  // of two. Were kSize 256, address 0x1230 would give 0x123 & 0xFF = 35. Items that share a slot
  // overwrite each other, which costs a new computation but not a wrong answer, because the item
  // is compared.
  const size_t h = (reinterpret_cast<uintptr_t>(item) >> 4) & (kSize - 1);
  if (entries_[h].item == item && entries_[h].generation == generation_) return entries_[h].xf;
  Transform2D xf;
  if (const Node2D* n2d = item->as_node_2d()) {
    const CanvasItem* parent = n2d->parent_item();
    // Climbs through the parents, leaving each one's transform in the cache for its other
    // children.
    xf = parent ? global(parent) * local_transform(n2d) : local_transform(n2d);
  } else {
    xf = item->get_global_transform();
  }
  entries_[h] = {item, generation_, xf};
  return xf;
}

// The caller names the parent, which saves looking it up. It must be the node's real parent item,
// because the result is cached for the node and served to the other overload too.
Transform2D PhysicsSpace::TransformCache::global(const Node2D* node, const CanvasItem* parent) {
  const auto* item = static_cast<const CanvasItem*>(node);
  const size_t h = (reinterpret_cast<uintptr_t>(item) >> 4) & (kSize - 1);
  if (entries_[h].item == item && entries_[h].generation == generation_) return entries_[h].xf;
  const Transform2D xf = parent ? global(parent) * local_transform(node) : local_transform(node);
  entries_[h] = {item, generation_, xf};
  return xf;
}

// Stores a transform that is already known, so that children read next find it without climbing.
void PhysicsSpace::TransformCache::put(const CanvasItem* item, const Transform2D& xf) {
  const size_t h = (reinterpret_cast<uintptr_t>(item) >> 4) & (kSize - 1);
  entries_[h] = {item, generation_, xf};
}

// ---------------------------------------------------------------------------------------------
// Objects

int PhysicsSpace::add_object(CollisionObject2D* node, Kind kind) {
  int slot;
  // Freed slots are used again before the list grows. The record is reset so that nothing of its
  // last object remains.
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
  r.parent_item = node->parent_item();
  r.parent_2d = node->parent_node_2d();
  // Makes the sync below build all parts from the shapes.
  r.shapes_dirty = true;
  auto pos =
      std::lower_bound(order_.begin(), order_.end(), r.id, [this](int s, uint64_t id) { return records_[s].id < id; });
  // order_ stays sorted by instance id: with 3 and 8 present, 5 goes between them. erase_by_id
  // searches on that order.
  order_.insert(pos, slot);
  if (kind == Kind::AREA) {
    areas_.insert(std::lower_bound(areas_.begin(), areas_.end(), r.id,
                                   [this](int s, uint64_t id) { return records_[s].id < id; }),
                  slot);
  }
  // A direct parent in this space becomes the parent record, and its marking and syncing reach the
  // child. An object without one watches its parent item through a group instead.
  if (const auto* parent = dynamic_cast<const CollisionObject2D*>(node->get_parent())) {
    if (parent->space_ == this && parent->slot_ >= 0 && records_[parent->slot_].live) {
      r.parent_slot = parent->slot_;
      records_[parent->slot_].children.push_back(slot);
      if (records_[parent->slot_].marked) mark(slot);
    }
  }
  if (r.parent_slot < 0) join_group(slot);
  // Must come before the sync, which copies layer, mask and flags from the record into the new
  // parts.
  object_params_changed(slot);
  sync_object(slot, nullptr);
  // Read after the sync, which sets parent_stamp. While this count is above zero, ensure_synced
  // cannot trust the transform clock alone.
  if (r.parent_stamp == Node2D::kUnstamped) ++unstamped_objects_;
  return slot;
}

// Objects under the same parent item share one group, so one stamp check per parent covers them
// all. An object with no parent item, or already in a group, is left as it is.
void PhysicsSpace::join_group(int slot) {
  Record& r = records_[slot];
  if (!r.parent_item || r.group >= 0) return;
  auto [it, fresh] = group_of_item_.try_emplace(r.parent_item, -1);
  if (fresh) {
    if (!free_groups_.empty()) {
      it->second = free_groups_.back();
      free_groups_.pop_back();
    } else {
      it->second = static_cast<int>(groups_.size());
      groups_.emplace_back();
    }
    ParentGroup& g = groups_[static_cast<size_t>(it->second)];
    g.item = r.parent_item;
    g.node = r.parent_2d;
    // Taken when the group is made, so its members are not read again until the parent moves after
    // this.
    g.stamp = parent_stamp_of(g.item, g.node);
  }
  r.group = it->second;
  groups_[static_cast<size_t>(r.group)].members.push_back(slot);
}

void PhysicsSpace::leave_group(int slot) {
  Record& r = records_[slot];
  if (r.group < 0) return;
  ParentGroup& g = groups_[static_cast<size_t>(r.group)];
  std::erase(g.members, slot);
  // The last member takes the group with it. The map is keyed by the item's address, so its entry
  // must go before another item can turn up at that address.
  if (g.members.empty()) {
    group_of_item_.erase(g.item);
    g = ParentGroup{};
    free_groups_.push_back(r.group);
  }
  r.group = -1;
}

// A marked object's children are marked with it (and a child that joins a marked parent is
// marked on joining), so marking it again, as each leg of its motion does, stops at once.
void PhysicsSpace::mark(int slot) {
  Record& r = records_[slot];
  if (r.marked) return;
  r.marked = true;
  marked_.push_back(slot);
  for (int child : r.children) mark(child);
}

void PhysicsSpace::object_moved(int slot) {
  if (slot >= 0 && records_[slot].live) mark(slot);
}

// A group whose parent (or an ancestor of it) moved has all its objects read; a parent whose
// moves are not stamped (a Control) has them read every time.
void PhysicsSpace::mark_moved_groups() {
  for (ParentGroup& g : groups_) {
    if (g.members.empty()) continue;
    const uint64_t stamp = parent_stamp_of(g.item, g.node);
    if (stamp == g.stamp && stamp != Node2D::kUnstamped) continue;
    g.stamp = stamp;
    for (int slot : g.members) mark(slot);
  }
}

// Copies the node's settings into the record, from there into each part, and then into the grid
// entries. Queries test the layer held in the entry, so a stale entry would give wrong answers
// even with a correct part.
void PhysicsSpace::object_params_changed(int slot) {
  Record& r = records_[slot];
  r.layer = r.node->layer_;
  r.mask = r.node->mask_;
  // The kind is tested first because the cast holds just for bodies.
  r.has_exceptions =
      r.kind != Kind::AREA && !static_cast<const PhysicsBody2D*>(r.node)->get_collision_exceptions().empty();
  if (r.kind == Kind::AREA) {
    const auto* area = static_cast<const Area2D*>(r.node);
    r.monitoring = area->monitoring_;
    r.monitorable = area->monitorable_;
    r.area_recheck = true;
  }
  for (const OwnerCache& oc : r.owners) {
    for (int part : oc.parts) {
      Part& p = parts_[static_cast<size_t>(part)];
      p.layer = r.layer;
      p.mask = r.mask;
      p.monitorable = r.monitorable;
      p.has_exceptions = r.has_exceptions;
      // A part that lies in no cell has no entry to bring up to date.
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

// A change of shapes is taken in at once: the parts are dropped and built anew, not left for the
// next step.
void PhysicsSpace::object_shapes_changed(int slot) {
  records_[slot].shapes_dirty = true;
  resync_object(slot);
}

// The flag gets sync_object past its early return for an object that has not itself moved; the
// mark gets the object read at all.
void PhysicsSpace::owner_moved(int slot) {
  if (slot < 0 || !records_[slot].live) return;
  records_[slot].owner_moved = true;
  mark(slot);
}

// Reads the object without the cache, whose transforms may date from an earlier sync. A negative
// slot or a dead record is ignored.
void PhysicsSpace::resync_object(int slot) {
  if (slot < 0 || !records_[slot].live) return;
  sync_object(slot, nullptr);
}


// Sends the exit events first, while the record is whole, then unties the record from areas,
// parent, children and grids, and frees the slot last.
void PhysicsSpace::remove_object(int slot) {
  if (slot < 0 || !records_[slot].live) return;
  // Kept because the exit handlers may remove this object themselves, and the slot may then go to
  // another one. The check after them compares live and id, and stops if so.
  const uint64_t id = records_[slot].id;
  // Exits while the node still exists: its own first (an area), then those of the areas
  // that saw it, in creation order.
  if (records_[slot].kind == Kind::AREA) area_monitoring_off(slot);
  // A copy, since the exits change in_areas while the loop runs.
  std::vector<int> holders = records_[slot].in_areas;
  std::sort(holders.begin(), holders.end(), [this](int a, int b) { return records_[a].id < records_[b].id; });
  for (int area : holders) {
    // An earlier handler may have removed this area.
    if (records_[area].live) emit_exit(area, slot);
  }
  Record& r = records_[slot];
  if (!r.live || r.id != id) return;
  // Anything that still refers to it (a handler re-added it meanwhile) lets go.
  for (int area : r.in_areas) {
    auto& ov = records_[area].overlaps;
    std::erase_if(ov, [slot](const auto& e) { return e.second == slot; });
    records_[area].area_recheck = true;
  }
  // The other side of the link: whatever this area saw must no longer list it as a holder.
  for (const auto& [oid, oslot] : r.overlaps) std::erase(records_[oslot].in_areas, slot);
  if (r.parent_slot >= 0) std::erase(records_[r.parent_slot].children, slot);
  leave_group(slot);
  // The children stay registered but lose their parent record. They join the group of their parent
  // item, so its moves still reach them.
  for (int child : r.children) {
    records_[child].parent_slot = -1;
    join_group(child);
  }
  r.children.clear();
  r.parent_slot = -1;
  // Must run before the owners are cleared, as they hold the part numbers to free.
  for (OwnerCache& oc : r.owners) drop_owner_parts(oc);
  r.owners.clear();
  r.parts.clear();
  if (r.parent_stamp == Node2D::kUnstamped) --unstamped_objects_;
  r.live = false;
  r.marked = false;
  r.node = nullptr;
  r.overlaps.clear();
  r.in_areas.clear();
  // Both lists are searched by the record's id, so this has to happen before the slot is free for
  // reuse.
  erase_by_id(order_, slot);
  if (r.kind == Kind::AREA) erase_by_id(areas_, slot);
  free_records_.push_back(slot);
}


// The lists of slots are sorted by instance id, which a slot keeps until it is freed: a death
// in a crowd costs a search, not a walk.
void PhysicsSpace::erase_by_id(std::vector<int>& slots, int slot) {
  const uint64_t id = records_[slot].id;
  const auto it =
      std::lower_bound(slots.begin(), slots.end(), id, [this](int s, uint64_t v) { return records_[s].id < v; });
  // The slot is compared as well, so a slot that is not listed removes nothing.
  if (it != slots.end() && *it == slot) slots.erase(it);
}

// Brings the parts of one shape owner in line with its cores, one part per core, and places them
// in the grids. Existing parts are reused. The record's transform and settings must be current,
// since they are copied from here.
void PhysicsSpace::update_owner_parts(Record& r, int slot, int owner_index, bool geometry_changed) {
  ShapeOwner2D* owner = r.node->owners_[static_cast<size_t>(owner_index)];
  OwnerCache& oc = r.owners[static_cast<size_t>(owner_index)];
  // Without a geometry change the cached local cores are kept and merely transformed again, which
  // is all a move needs.
  if (geometry_changed) {
    owner->get_local_cores(oc.local_cores);
    oc.version = owner->get_geometry_version();
  }
  oc.disabled = owner->is_disabled();
  // A disabled owner has no parts, but its cores stay cached for when it is enabled again.
  if (oc.disabled) {
    drop_owner_parts(oc);
    list_parts(r);
    return;
  }
  // With three parts and one core, two parts are freed; with one part and four cores, the loop
  // after this adds three.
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
    // The box comes from the core just transformed, and both are set before the part is placed.
    p.aabb = cores_[static_cast<size_t>(part)].aabb();
    place_part(part);
  }
  list_parts(r);
}

// Rebuilds the flat list of the object's parts in owner order. It has to follow each change to an
// owner's parts, or it would name freed ones.
void PhysicsSpace::list_parts(Record& r) {
  r.parts.clear();
  for (const OwnerCache& oc : r.owners) {
    for (int part : oc.parts) r.parts.push_back(part);
  }
}

// A Node2D parent gives its own stamp. Another kind of item gives kUnstamped, which callers take
// as possibly moved. No parent gives a constant 0, which never looks like a move.
uint64_t PhysicsSpace::parent_stamp_of(const CanvasItem* item, const Node2D* node) {
  if (node) return node->get_global_transform_stamp();
  return item ? Node2D::kUnstamped : 0;
}

// Compares stamps, then values, and rebuilds or re-places parts only where something differs. With
// a null cache the parent's transform is asked of the node itself. The shapes flag is false
// between steps, and then a moved object also syncs its children, which sync_marked holds back.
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
    // A new stamp with equal values is no move, so setting a node to the position it already has
    // does not touch the grids.
    moved = moved || !(pxf == r.parent_xf) || !(pos == r.position) || rot != r.rotation || !(sc == r.scale);
    if (moved) {
      r.parent_xf = pxf;
      r.position = pos;
      r.rotation = rot;
      r.scale = sc;
      r.xf = pxf * local_transform(n);
    }
  }
  // Stored even for a still object, so that its children find the transform in the cache.
  if (cache) cache->put(n, r.xf);
  if (r.shapes_dirty) {
    // The old parts are freed before the owner list is replaced, as nothing else would know them
    // by owner.
    for (OwnerCache& oc : r.owners) drop_owner_parts(oc);
    r.owners.assign(n->owners_.size(), OwnerCache{});
    list_parts(r);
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
    // The last argument tells whether the cores must be fetched again: for an object that just
    // moved it is false and the cached ones serve.
    if (moved || local_changed || geometry || disabled) update_owner_parts(r, slot, static_cast<int>(i), geometry);
  }
  // Between steps a child collision object is read only when its parent moved.
  if (!shapes && moved) {
    for (size_t i = 0; i < records_[slot].children.size(); ++i) sync_object(records_[slot].children[i], cache, false);
  }
}

// Reads either each live object, when some shape changed, or just the marked ones. It then notes
// the epoch and the transform clock, by which ensure_synced tells whether another read is needed.
void PhysicsSpace::sync_all(bool shapes) {
  cache_.clear();
  // Shape values are read again only when some shape changed since the last full sync.
  const uint64_t shapes_version = Shape2D::get_global_version();
  check_geometry_ = shapes && shapes_version != shapes_version_;
  if (shapes) shapes_version_ = shapes_version;
  if (check_geometry_) {
    // Some shape changed: every object is read.
    for (int slot : marked_) records_[slot].marked = false;
    // Everything is about to be read, so no mark needs to survive.
    marked_.clear();
    for (size_t i = 0; i < order_.size(); ++i) {
      if (records_[order_[i]].live) sync_object(order_[i], &cache_, shapes);
    }
  } else {
    sync_marked(shapes);
  }
  synced_epoch_ = epoch_;
  synced_clock_ = Node2D::get_transform_clock();
  // Back to true, so that an object synced on its own outside this call has its geometry versions
  // compared.
  check_geometry_ = true;
}

// The marked objects in creation order. Between steps a child collision object is read only
// with its parent (see sync_object) and stays marked for the step.
void PhysicsSpace::sync_marked(bool shapes) {
  // Comes first because it adds to marked_, which is sorted next.
  mark_moved_groups();
  // Sorted with their ids beside them, so that the sort reads no records.
  marked_by_id_.clear();
  for (int slot : marked_) marked_by_id_.emplace_back(records_[slot].id, slot);
  std::sort(marked_by_id_.begin(), marked_by_id_.end());
  // Emptied before the loop, which puts the children it holds back into it again.
  marked_.clear();
  for (const auto& [id, slot] : marked_by_id_) {
    Record& r = records_[slot];
    // A listed slot may have been freed since, or freed, reused and listed twice. A dead record is
    // skipped, and so is the second entry, because the first one cleared the mark.
    if (!r.live || !r.marked) continue;
    if (!shapes && r.parent_slot >= 0) {
      marked_.push_back(slot);
      continue;
    }
    r.marked = false;
    sync_object(slot, &cache_, shapes);
  }
}

void PhysicsSpace::sync() { sync_all(true); }

// Between two steps only transforms are read again (a node placed by code, say), and not at
// all when no transform was set since the last read; shape changes wait for the step.
void PhysicsSpace::ensure_synced() {
  // The end of each step raises epoch_, so the first query afterwards gets past this line and
  // later ones in the same epoch return here.
  if (synced_epoch_ == epoch_) return;
  if (synced_clock_ == Node2D::get_transform_clock() && unstamped_objects_ == 0) {
    synced_epoch_ = epoch_;
    return;
  }
  sync_all(false);
}

// rays_ is kept sorted by instance id, so rays are cast and report their hits in that order,
// whatever the order of joining.
void PhysicsSpace::add_ray_cast(RayCast2D* ray) {
  const uint64_t id = ray->get_instance_id();
  auto pos = std::lower_bound(rays_.begin(), rays_.end(), id, [](const RayCastRec& r, uint64_t v) { return r.id < v; });
  rays_.insert(pos, {ray, id});
}

void PhysicsSpace::remove_ray_cast(RayCast2D* ray) {
  const uint64_t id = ray->get_instance_id();
  auto it = std::lower_bound(rays_.begin(), rays_.end(), id, [](const RayCastRec& r, uint64_t v) { return r.id < v; });
  // The node is compared too, so a ray that is not in the list removes nothing.
  if (it != rays_.end() && it->node == ray) rays_.erase(it);
}


// Syncs first so that rays and areas see this step's positions, then casts the rays, works out the
// area events, sends them, and runs the calls that waited. An inactive space does none of this.
void PhysicsSpace::step() {
  if (!active_) return;
  sync();
  update_ray_casts();
  std::vector<Event> events;
  compute_area_events(events);
  // The events are complete before the first is sent. While the lock is held, handlers' changes
  // made through call_unlocked wait, so they cannot disturb the events still to come.
  ++locked_;
  for (const Event& e : events) emit_event(e);
  --locked_;
  // Runs after the lock is released; before that, a waiting call that used call_unlocked itself
  // would just be queued again.
  flush_pending();
  // Raised last, so queries made by handlers during the step do not start another sync.
  ++epoch_;
}

}  // namespace engine
