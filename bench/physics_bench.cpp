// 2,000 kinematic circle bodies (radius 10) milling in a 4000 x 2400 field with static walls,
// each doing move_and_slide every step and one circle shape query of radius 200 on the other
// side's hurt areas. One benchmark iteration is one physics step of the tree.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_field.h"
#include "engine/physics/area_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/physics/geometry_2d.h"
#include "engine/physics/physics_body_2d.h"
#include "engine/physics/physics_space.h"
#include "engine/physics/ray_cast_2d.h"
#include "engine/scene/engine_settings.h"
#include "engine/scene/scene_tree.h"

using namespace engine;

namespace {

constexpr double kWidth = 4000, kHeight = 2400;
constexpr int kUnits = 2000;
// These are bit positions, not masks: each is turned into a layer or mask with 1u << bit, so
// kWallBit gives 64.
constexpr int kWallBit = 6, kUnitBit = 0, kFlyerBit = 4, kSideA = 18, kSideB = 19;

using bench::Rng;

// Each unit draws from its own seeded stream, so its turns and speeds don't depend on how many
// draws the other units make.
class Miller : public KinematicBody2D {
 public:
  Miller(uint64_t seed, bool side_a, bool query) : KinematicBody2D("Miller"), rng_{seed}, query_enabled_(query) {
    // The query is set up once here, and each step only moves its origin, so no shape is allocated
    // during the timed steps. The mask holds the opposite side's bit: a unit of side A looks for
    // 1u << 19.
    params_.shape = std::make_shared<CircleShape2D>(200);
    params_.collide_with_areas = true;
    params_.collide_with_bodies = false;
    params_.collision_mask = 1u << (side_a ? kSideB : kSideA);
    // Without this first turn the velocity would stay at its default until a random turn came up.
    turn();
  }
  void _physics_process(double) override {
    // A one in 90 chance per step. The draw is made on every step, whether or not the unit turns.
    if (rng_.next() % 90 == 0) turn();
    const Vector2 left = move_and_slide(velocity_);
    // Both lengths are squared, so 0.25 stands for half the speed. At a velocity of 100, a
    // remaining 40 gives 1600 < 2500 and the unit turns away, while a remaining 60 gives 3600 and
    // it keeps its course.
    if (left.length_squared() < velocity_.length_squared() * 0.25) turn();
    if (query_enabled_) {
      // Taken after the move, so the query is centred on where the unit ended this step.
      params_.transform.origin = get_position();
      hits += static_cast<int64_t>(get_space()->intersect_shape(params_, 1000).size());
    }
  }
  // A running total from the first step on, including the steps run before timing; run() takes a
  // difference to get the measured part.
  int64_t hits = 0;

 private:
  // Uses two draws, first the angle over the full circle, then the speed from 60 to 130.
  void turn() {
    const double a = rng_.uniform(0, TAU);
    velocity_ = Vector2::from_angle(a) * rng_.uniform(60, 130);
  }
  Rng rng_;
  bool query_enabled_;
  Vector2 velocity_;
  ShapeQueryParameters2D params_;
};

// An armed projectile's hit area, flying straight and wrapping round the field.
class Arrow : public Area2D {
 public:
  explicit Arrow(uint64_t seed) : Area2D("Arrow"), rng_{seed} {
    set_position({rng_.uniform(0, kWidth), rng_.uniform(0, kHeight)});
    velocity_ = Vector2::from_angle(rng_.uniform(0, TAU)) * 400.0;
    area_entered.connect(*this, [this](Area2D*) { ++hits; });
  }
  void _physics_process(double delta) override {
    Vector2 p = get_position() + velocity_ * delta;
    // One correction per axis is enough as long as a step is shorter than the field. An x of 4003
    // comes back in at 3, and an x of exactly 4000 stays where it is.
    if (p.x < 0) p.x += kWidth;
    if (p.x > kWidth) p.x -= kWidth;
    if (p.y < 0) p.y += kHeight;
    if (p.y > kHeight) p.y -= kHeight;
    set_position(p);
  }
  int hits = 0;

 private:
  Rng rng_;
  Vector2 velocity_;
};

// The tree owns every node; world and units are plain pointers into it and are valid only while it
// lives.
struct Field {
  SceneTree tree;
  Node2D* world;
  std::vector<Miller*> units;

  Field(bool queries, bool rays, bool mixed_sides) {
    Engine::set_time_scale(1.0);
    world = tree.get_root()->create_child<Node2D>("World");
    // Set before the walls, units and arrows are added to the space.
    PhysicsSpace::of(&tree)->set_cell_size(128);
    Rng rng{4242};
    bench::build_walls(world, kWidth, kHeight, kWallBit, rng);
    // Units on a jittered lattice, each with a hurt area (and optionally three steering rays).
    auto unit_layer = world->create_child<Node2D>("Units");
    // 50 columns by 40 rows make cells of 80 x 60. With a jitter of at most 12 and 8, neighbours
    // start at least 56 apart across and 44 down, so circles of radius 10 never start overlapping
    // each other.
    const int cols = 50, rows = kUnits / cols;
    for (int i = 0; i < kUnits; ++i) {
      // Split: the sides face each other across the middle; mixed: they stand among each other.
      const bool side_a = mixed_sides ? (i % 2 == 0) : (i % cols) < cols / 2;
      auto unit = std::make_unique<Miller>(1000 + static_cast<uint64_t>(i), side_a, queries);
      unit->set_name("Unit" + std::to_string(i));
      unit->set_position({(i % cols + 0.5) * kWidth / cols + rng.uniform(-12, 12),
                          (i / cols + 0.5) * kHeight / rows + rng.uniform(-8, 8)});
      unit->set_collision_layer(1u << kUnitBit);
      unit->set_collision_mask((1u << kUnitBit) | (1u << kWallBit));
      unit->create_child<CollisionShape2D>("CollisionShape2D", std::make_shared<CircleShape2D>(10));
      auto* hurt = unit->create_child<Area2D>("HurtBox");
      // The side bit is what the other side's queries look for, and the flyer bit is what the
      // arrows look for. The zero mask keeps the area from looking for others itself.
      hurt->set_collision_layer((1u << (side_a ? kSideA : kSideB)) | (1u << kFlyerBit));
      hurt->set_collision_mask(0);
      hurt->create_child<CollisionShape2D>("CollisionShape2D", std::make_shared<CircleShape2D>(10));
      if (rays) {
        auto* detect = unit->create_child<Node2D>("RayDetect");
        for (Vector2 v : {Vector2{15, 0}, Vector2{2, 7}, Vector2{2, -7}}) {
          auto* ray = detect->create_child<RayCast2D>("Ray");
          ray->set_cast_to(v);
          // Copies the unit's own mask, so that must be set before the rays are made. The rays
          // then look for units and walls.
          ray->set_collision_mask(unit->get_collision_mask());
        }
      }
      // The unit joins the tree with its shapes, hurt area and rays already in place.
      units.push_back(unit_layer->add_child(std::move(unit)));
    }
    // 100 armed arrows flying over the field, so that the hurt areas have something to watch for.
    auto arrow_layer = world->create_child<Node2D>("Arrows");
    for (int i = 0; i < 100; ++i) {
      // Seeds 5000 to 5099 stay clear of the units' 1000 to 2999, so no arrow shares a unit's
      // random stream.
      auto arrow = std::make_unique<Arrow>(5000 + static_cast<uint64_t>(i));
      arrow->set_name("Arrow" + std::to_string(i));
      arrow->set_collision_layer(0);
      // Both sides' hurt areas carry this bit, so an arrow meets either side; its own empty layer
      // keeps it out of every mask.
      arrow->set_collision_mask(1u << kFlyerBit);
      arrow->create_child<CollisionShape2D>("CollisionShape2D", std::make_shared<CircleShape2D>(3));
      arrow_layer->add_child(std::move(arrow));
    }
    for (int i = 0; i < 30; ++i) tree.run_physics_step();  // settle and start milling
  }
};

// goal_ms: the step time asked for (0 when none), printed beside the figure.
void run(benchmark::State& state, bool queries, bool rays, bool mixed = false, double goal_ms = 0) {
  Field field(queries, rays, mixed);
  int64_t hits_before = 0;
  // The settling steps have already added hits, so they are summed here and subtracted below;
  // otherwise a short run would show too many hits per step.
  for (Miller* u : field.units) hits_before += u->hits;
  for (auto _ : state) field.tree.run_physics_step();
  int64_t hits = 0;
  for (Miller* u : field.units) hits += u->hits;
  state.counters["query_hits_per_step"] =
      benchmark::Counter(static_cast<double>(hits - hits_before) / static_cast<double>(state.iterations()));
  state.counters["objects"] = benchmark::Counter(PhysicsSpace::of(&field.tree)->get_object_count());
  if (goal_ms > 0) state.counters["goal_ms"] = goal_ms;
}

void BM_PhysicsStep_2000Bodies_MoveAndSlide_ShapeQueries(benchmark::State& state) { run(state, true, false, false, 4); }
void BM_PhysicsStep_2000Bodies_MoveAndSlideOnly(benchmark::State& state) { run(state, false, false); }
void BM_PhysicsStep_2000Bodies_MoveAndSlide_ShapeQueries_MixedSides(benchmark::State& state) {
  run(state, true, false, true, 5);
}
void BM_PhysicsStep_2000Bodies_WithQueriesAnd6000Rays(benchmark::State& state) { run(state, true, true); }

}  // namespace

// PHYSICS_BENCH_STEPS=N runs every benchmark for exactly N steps (for cycle counts).
int main(int argc, char** argv) {
  const char* fixed = std::getenv("PHYSICS_BENCH_STEPS");
  auto reg = [&](const char* name, void (*fn)(benchmark::State&), double min_time) {
    // Registered at run time rather than by macro, because the settings depend on the environment
    // variable. This has to come before the benchmarks are run.
    auto* b = benchmark::RegisterBenchmark(name, fn)->Unit(benchmark::kMillisecond);
    if (fixed) {
      b->Iterations(std::atoi(fixed));
    } else {
      // Five repetitions of at least min_time seconds each, with every repetition reported beside
      // the aggregates.
      b->MinTime(min_time)->Repetitions(5)->ReportAggregatesOnly(false);
    }
  };
  reg("BM_PhysicsStep_2000Bodies_MoveAndSlide_ShapeQueries", BM_PhysicsStep_2000Bodies_MoveAndSlide_ShapeQueries, 1.0);
  reg("BM_PhysicsStep_2000Bodies_MoveAndSlide_ShapeQueries_MixedSides",
      BM_PhysicsStep_2000Bodies_MoveAndSlide_ShapeQueries_MixedSides, 1.0);
  reg("BM_PhysicsStep_2000Bodies_MoveAndSlideOnly", BM_PhysicsStep_2000Bodies_MoveAndSlideOnly, 1.0);
  reg("BM_PhysicsStep_2000Bodies_WithQueriesAnd6000Rays", BM_PhysicsStep_2000Bodies_WithQueriesAnd6000Rays, 1.0);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
