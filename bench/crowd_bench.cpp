// Two armies of kinematic circle bodies on a 4000 x 2400 field with walls, walking into melee.
// Each unit has a hurt area and three steering rays, moves by move_and_slide toward its target
// and looks for the nearest enemy every 30 steps (staggered) with one circle query over the
// whole field (up to 1,000 results). Prints, per army size, the median step time over the run
// and over its second half (the crowd, once the fronts have met), each the median of several runs.
//
//   crowd_bench [runs [per_side ...]]    (default 5 runs of 250, 500, 1000 and 2000 a side)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_field.h"
#include "engine/physics/area_2d.h"
#include "engine/physics/physics_space.h"
#include "engine/physics/ray_cast_2d.h"
#include "engine/scene/engine_settings.h"
#include "engine/scene/scene_tree.h"

using namespace engine;

namespace {

// The y spacing of the armies and the look radius both derive from this size, so a change of field
// moves them too.
constexpr double kWidth = 4000, kHeight = 2400;
// A soldier stops walking at 2 * 10 + 6 = 26 between centres, 6 more than the 20 at which two unit
// circles touch.
constexpr double kRadius = 10, kSpeed = 120, kReach = 2 * kRadius + 6;
constexpr int kSteps = 480, kLookEvery = 30;
// These are bit numbers, shifted into masks where they are used. Bodies and walls share the low
// bits, while each army's hurt areas have a bit of their own, so a query can pick out one side.
constexpr int kWallBit = 6, kUnitBit = 0, kSideA = 18, kSideB = 19;
constexpr double kGoalMedianMs = 4.0, kGoalCrowdMs = 5.0;

class Soldier : public KinematicBody2D {
 public:
  // The look radius is 4000 + 2400 = 6400, longer than the field's diagonal of about 4665, so the
  // circle covers the whole field from anywhere inside it. The mask holds the other army's hurt
  // bit, and only areas are asked for, so bodies and walls stay out of the results.
  Soldier(bool side_a, int index) : KinematicBody2D("Soldier"), index_(index) {
    look_.shape = std::make_shared<CircleShape2D>(kWidth + kHeight);
    look_.collide_with_areas = true;
    look_.collide_with_bodies = false;
    look_.collision_mask = 1u << (side_a ? kSideB : kSideA);
  }

  void _physics_process(double) override {
    const Vector2 here = get_position();
    // The index shifts each soldier's turn: index 0 looks on frames divisible by 30, index 1 one
    // frame earlier, since (29 + 1) % 30 is 0. This spreads the queries over the steps instead of
    // piling them onto one.
    if ((get_tree()->get_physics_frame() + static_cast<uint64_t>(index_)) % kLookEvery == 0) look_for_target(here);
    // The target is kept between looks. Until a look has found one, the soldier stands still.
    const Node2D* target = target_.get();
    if (!target) return;
    const Vector2 to_target = target->get_position() - here;
    if (to_target.length_squared() <= kReach * kReach) return;  // in melee: stand and fight
    Vector2 heading = to_target.normalized();
    // The lean adds 0.7 of the heading's perpendicular. For heading (1, 0) with ray 1 clear it
    // gives (1, 0.7), the side ray 1 points to; with ray 1 blocked it gives (1, -0.7).
    if (rays_[0]->is_colliding()) {
      // Something ahead: lean toward the freer side.
      heading += Vector2{-heading.y, heading.x} * (rays_[1]->is_colliding() ? -0.7 : 0.7);
    }
    // A leaned heading is about 1.22 long, so it is normalized again to keep the speed at 120.
    move_and_slide(heading.normalized() * kSpeed);
  }

  // Must be called before the first physics step, because _physics_process and look_for_target use
  // these pointers unchecked. The rays hang under one node, so turning that node aims them all;
  // ray 0 reaches 15 ahead, 5 beyond the unit's own circle.
  void add_rays(uint32_t mask) {
    detect_ = create_child<Node2D>("RayDetect");
    for (int k = 0; k < 3; ++k) {
      static const Vector2 kCasts[] = {{15, 0}, {2, 7}, {2, -7}};
      rays_[k] = detect_->create_child<RayCast2D>("Ray");
      rays_[k]->set_cast_to(kCasts[k]);
      rays_[k]->set_collision_mask(mask);
    }
  }

  // Hits summed over all looks of this soldier; run_once reads it after the last step.
  int64_t results = 0;

 private:
  void look_for_target(Vector2 here) {
    look_.transform.origin = here;
    const std::vector<ShapeResult2D> hits = get_space()->intersect_shape(look_, 1000);
    results += static_cast<int64_t>(hits.size());
    const Node2D* best = nullptr;
    double best_d = 0.0;
    for (const ShapeResult2D& hit : hits) {
      // The collider is a hurt area and its parent is the soldier. The unchecked cast holds only
      // while nothing but such areas carries the two side bits.
      const auto* enemy = static_cast<const Node2D*>(hit.collider->get_parent());
      const double d = enemy->get_position().distance_squared_to(here);
      // Squared distances order the same as real ones, and the strict comparison keeps the first
      // of equals.
      if (!best || d < best_d) {
        best = enemy;
        best_d = d;
      }
    }
    // With no hits the target becomes null and the soldier stops. The rays are aimed only here,
    // while the walking direction is worked out anew each step.
    target_ = Ref<const Node2D>(best);
    if (best) detect_->set_rotation((best->get_position() - here).angle());
  }

  int index_;
  ShapeQueryParameters2D look_;
  Ref<const Node2D> target_;
  Node2D* detect_ = nullptr;
  RayCast2D* rays_[3] = {};
};

// The tree owns the soldiers; the vector holds plain pointers for reading their counts, valid as
// long as the tree keeps them.
struct Battle {
  SceneTree tree;
  std::vector<Soldier*> soldiers;

  explicit Battle(int per_side) {
    Engine::set_time_scale(1.0);
    auto* world = tree.get_root()->create_child<Node2D>("Battle");
    bench::Rng rng{4242};
    bench::build_walls(world, kWidth, kHeight, kWallBit, rng);
    auto* units = world->create_child<Node2D>("Units");
    // Each army on a jittered lattice in its own half, fronts 400 px apart.
    const int rows = 40, cols = (per_side + rows - 1) / rows;
    // Columns close up so that a deep army fits in 1400: 2,000 a side make 50 columns at 28 apart,
    // while 250 make 7 at the full 30. Rows are 2400 / 40 = 60 apart.
    const double pitch_x = std::min(30.0, 1400.0 / cols), pitch_y = kHeight / rows;
    for (int side = 0; side < 2; ++side) {
      for (int i = 0; i < per_side; ++i) {
        // Integer division fills one column of 40 after another, from the front backwards. Unit 85
        // is in column 2, row 5: depth 2.5 * 30 = 75 at full pitch, so side 0 puts it at x = 1725,
        // y = 330 before jitter.
        const double depth = (i / rows + 0.5) * pitch_x;
        const double x = side == 0 ? kWidth / 2 - 200 - depth : kWidth / 2 + 200 + depth;
        const double y = (i % rows + 0.5) * pitch_y + rng.uniform(-8, 8);
        auto unit = std::make_unique<Soldier>(side == 0, side * per_side + i);
        unit->set_position({x + rng.uniform(-4, 4), y});
        unit->set_collision_layer(1u << kUnitBit);
        unit->set_collision_mask((1u << kUnitBit) | (1u << kWallBit));
        unit->create_child<CollisionShape2D>("CollisionShape2D", std::make_shared<CircleShape2D>(kRadius));
        auto* hurt = unit->create_child<Area2D>("HurtBox");
        hurt->set_collision_layer(1u << (side == 0 ? kSideA : kSideB));
        // A zero mask keeps the hurt area from looking for overlaps itself; it is there to be
        // found by the looks.
        hurt->set_collision_mask(0);
        hurt->create_child<CollisionShape2D>("CollisionShape2D", std::make_shared<CircleShape2D>(kRadius));
        // Copies the unit's mask, so it has to come after set_collision_mask.
        unit->add_rays(unit->get_collision_mask());
        soldiers.push_back(units->add_child(std::move(unit)));
      }
    }
  }
};

// Takes a copy because it sorts. An even count gives the upper middle value: 1, 2, 3, 4 gives 3.
double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0.0 : v[v.size() / 2];
}

struct RunFigures {
  double median_ms, crowd_ms, results_per_step;
};

// Builds a fresh battle outside the timed span, so only run_physics_step is measured. The crowd
// figure covers steps 240 to 479.
RunFigures run_once(int per_side) {
  Battle battle(per_side);
  std::vector<double> ms;
  ms.reserve(kSteps);
  for (int step = 0; step < kSteps; ++step) {
    const auto t0 = std::chrono::steady_clock::now();
    battle.tree.run_physics_step();
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
  }
  int64_t results = 0;
  for (const Soldier* s : battle.soldiers) results += s->results;
  return {median(ms), median(std::vector<double>(ms.begin() + kSteps / 2, ms.end())),
          static_cast<double>(results) / kSteps};
}

}  // namespace

int main(int argc, char** argv) {
  // atoi turns text that is no number into 0, which is raised to 1 here, as are the sizes below.
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  std::vector<int> sizes;
  for (int i = 2; i < argc; ++i) sizes.push_back(std::max(1, std::atoi(argv[i])));
  if (sizes.empty()) sizes = {250, 500, 1000, 2000};
  std::printf("crowd step, %d steps per run, medians of %d runs\n", kSteps, runs);
  std::printf("%9s %11s %11s %15s\n", "per side", "median ms", "crowd ms", "results/step");
  for (int per_side : sizes) {
    std::vector<double> med, crowd, results;
    for (int r = 0; r < runs; ++r) {
      const RunFigures f = run_once(per_side);
      med.push_back(f.median_ms);
      crowd.push_back(f.crowd_ms);
      results.push_back(f.results_per_step);
    }
    std::printf("%9d %11.2f %11.2f %15.0f", per_side, median(med), median(crowd), median(results));
    // The goals belong to 1,000 a side and are only printed beside the figures, not compared with
    // them.
    if (per_side == 1000) std::printf("   goal: median <= %.0f ms, crowd <= %.0f ms", kGoalMedianMs, kGoalCrowdMs);
    std::printf("\n");
    std::fflush(stdout);
  }
  return 0;
}
