// The physics space's kinematic motion: candidates, recovery out of overlaps, the cast.
#include "engine/physics/physics_space.h"

#include <algorithm>

#include "engine/core/profile.h"
#include "engine/physics/physics_body_2d.h"
#include "engine/physics/physics_space_util.h"

namespace engine {

using physics_detail::Aabb;
using physics_detail::Core;

using physics_detail::kInf;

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
  for (int part : r.parts) {
    Part& p = parts_[part];
    for (Vector2& pt : cores_[static_cast<size_t>(part)].points) pt += delta;
    p.aabb = p.aabb.translated(delta);
    place_part(part);
  }
}

namespace {

// Where a leg of a motion looks for candidates around a part of the body, and the smaller box
// within which its cast may meet one.
Aabb leg_box(const Aabb& own, Vector2 motion, double margin) {
  return own.merged(own.translated(motion)).grown(margin + 1.0);
}
Aabb cast_box(const Aabb& own, Vector2 motion, double margin) {
  return own.merged(own.translated(motion)).grown(margin + 1e-6);
}

}  // namespace

// The parts that a motion of the body may meet: bodies on its mask near its parts' path.
// Sorted by creation serial, so that recovery adds up its pushes in a fixed order.
void PhysicsSpace::body_candidates(int slot, Vector2 motion, double margin) {
  const Record& body = records_[slot];
  candidates_.clear();
  const uint32_t stamp = next_stamp();
  const uint32_t mask = body.mask;
  for (int part : body.parts) {
    const Aabb box = leg_box(parts_[static_cast<size_t>(part)].aabb, motion, margin);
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
        candidates_.push_back({e.part, (e.flags & kCircleFlag) != 0, e.id, e.owner});
      });
    }
  }
  if (candidates_.size() > 1) {
    std::sort(candidates_.begin(), candidates_.end(), [](const Candidate& a, const Candidate& b) {
      return a.id < b.id || (a.id == b.id && a.part < b.part);
    });
  }
}

Aabb PhysicsSpace::candidate_box(const Candidate& c) const {
  if (!c.circle) return parts_[static_cast<size_t>(c.part)].aabb;
  const Circle& q = circles_[static_cast<size_t>(c.part)];
  return {q.x - q.r, q.y - q.r, q.x + q.r, q.y + q.r};
}

Vector2 PhysicsSpace::body_recover(int slot, double margin, bool* moved) {
  (void)margin;
  *moved = false;
  Vector2 total;
  if (candidates_.empty()) return total;
  for (int iteration = 0; iteration < 4; ++iteration) {
    const Record& body = records_[slot];
    Vector2 push;
    for (int part : body.parts) {
      const Core& core = cores_[static_cast<size_t>(part)];
      const Aabb& own = parts_[static_cast<size_t>(part)].aabb;
      const bool circle = core.points.size() == 1;
      for (const Candidate& c : candidates_) {
        if (!own.translated(push).overlaps(candidate_box(c))) continue;
        Vector2 n;
        double sd;
        if (circle && c.circle) {
          const Circle& q = circles_[static_cast<size_t>(c.part)];
          const Vector2 at = core.points[0] + push;
          // Neighbours in a crowd mostly keep the margin between them: no root for those.
          if (physics_detail::circles_clearly_apart(at - Vector2{q.x, q.y}, core.radius + q.r)) continue;
          sd = physics_detail::point_circle_signed_distance(at, {q.x, q.y}, core.radius, &n) - q.r;
        } else {
          sd = physics_detail::signed_distance(core, push, cores_[static_cast<size_t>(c.part)], &n);
        }
        if (sd < -1e-9) push += n * (-sd);
      }
    }
    if (push.length_squared() < 1e-18) break;
    *moved = true;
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
  for (int part : body.parts) {
    const Aabb box = cast_box(parts_[static_cast<size_t>(part)].aabb, motion, margin);
    const Core& bc = cores_[static_cast<size_t>(part)];
    const bool circle = bc.points.size() == 1;
    for (const Candidate& c : candidates_) {
      if (!box.overlaps(candidate_box(c))) continue;
      // The motion as a ray from the origin into the Minkowski difference, grown by both
      // radii and the margin: for two circles a point, worked out without the core.
      Vector2 centre;
      double radius;
      if (circle && c.circle) {
        const Circle& q = circles_[static_cast<size_t>(c.part)];
        centre = Vector2{q.x, q.y} - bc.points[0];
        radius = bc.radius + q.r + margin;
        if (physics_detail::disc_out_of_reach(centre, radius, motion_len)) continue;
      } else {
        const Core& qc = cores_[static_cast<size_t>(c.part)];
        physics_detail::minkowski_difference(bc.points, qc.points, mink_);
        radius = bc.radius + qc.radius + margin;
      }
      const bool point = circle && c.circle;
      Vector2 n0;
      const double sd0 = point ? physics_detail::point_circle_signed_distance(Vector2{}, centre, radius, &n0)
                               : physics_detail::point_signed_distance(Vector2{}, mink_, radius, &n0);
      double t;
      Vector2 n;
      if (sd0 < 0.0) {
        if (dir.dot(n0) >= -1e-6) continue;  // inside the margin but not closing in
        t = 0.0;
        n = n0;
      } else if (point ? !physics_detail::ray_enter_circle(Vector2{}, motion, centre, radius, &t, &n)
                       : !physics_detail::ray_enter(Vector2{}, motion, mink_, radius, &t, &n)) {
        continue;
      }
      if (t < best_t || (t == best_t && (c.id < best_id || (c.id == best_id && c.owner < best_owner)))) {
        best_t = t;
        best_id = c.id;
        best_owner = c.owner;
        best_part = c.part;
        best_body_part = part;
        best_n = n;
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

bool PhysicsSpace::body_move(int slot, Vector2 motion, double margin, bool test_only, KinematicCollision2D* collision,
                             SlideLegs* legs) {
  static ProfileCounter motion_time("motion");
  ProfileScope scope(motion_time);
  body_refresh_if_moved(slot);
  // A slide's body still where its last leg's recovery found nothing to push: the candidates
  // that overlap its box are the same, so the recovery finds nothing again; and when this leg's
  // cast keeps well inside where the last walk looked, that walk's candidates hold every one the
  // cast can meet, in the same order.
  const bool still = legs && legs->still;
  const Record& body = records_[slot];
  const bool one_part = body.parts.size() == 1;
  const Aabb* own = one_part ? &parts_[static_cast<size_t>(*body.parts.begin())].aabb : nullptr;
  if (!(still && one_part && legs->walked.grown(-1e-3).contains(cast_box(*own, motion, margin)))) {
    body_candidates(slot, motion, margin);
    if (legs && one_part) legs->walked = leg_box(*own, motion, margin);
  }
  bool recovery_moved = false;
  const Vector2 recovered = still ? Vector2{} : body_recover(slot, margin, &recovery_moved);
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
  if (legs) legs->still = !recovery_moved && travel == Vector2{};
  return hit;
}

}  // namespace engine
