// Path queries on a 4000 x 2400 map with 200 obstacle holes (seeded, of various shapes,
// overlapping at will), between random points of the map (some inside obstacles or out of
// reach, which are clamped to the mesh); and the build and queries of a world-sized mesh
// (10800 x 8000, 3,000 obstacles, 6 rivers), against their goals.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <cstdint>
#include <memory>
#include <vector>

#include "bench/world_navigation_map.h"
#include "engine/navigation/navigation_2d.h"
#include "engine/scene/scene_tree.h"

using namespace engine;

namespace {

constexpr double kWidth = 4000, kHeight = 2400;

using bench::Rng;

std::shared_ptr<NavigationPolygon> make_map(int holes) {
  auto poly = std::make_shared<NavigationPolygon>();
  poly->add_outline({{0, 0}, {kWidth, 0}, {kWidth, kHeight}, {0, kHeight}});
  Rng rng{2024};
  for (int i = 0; i < holes; ++i) {
    const Vector2 c{rng.uniform(60, kWidth - 60), rng.uniform(60, kHeight - 60)};
    const int sides = 3 + static_cast<int>(rng.next() % 6);  // triangles to octagons
    const double r = rng.uniform(20, 70), spin = rng.uniform(0, TAU);
    std::vector<Vector2> pts;
    for (int k = 0; k < sides; ++k) {
      const double a = spin + TAU * k / sides;
      pts.push_back(c + Vector2::from_angle(a) * (r * rng.uniform(0.7, 1.3)));
    }
    poly->add_obstacle(std::move(pts));
  }
  poly->make_polygons_from_outlines();
  return poly;
}

struct Map {
  SceneTree tree;
  Navigation2D* nav;
  std::vector<std::pair<Vector2, Vector2>> queries;

  Map() {
    nav = tree.get_root()->create_child<Navigation2D>("Navigation2D");
    auto region = std::make_unique<NavigationRegion2D>("Map");
    region->set_navigation_polygon(make_map(200));
    nav->add_child(std::move(region));
    Rng rng{77};
    for (int i = 0; i < 1000; ++i) {
      queries.push_back(
          {{rng.uniform(0, kWidth), rng.uniform(0, kHeight)}, {rng.uniform(0, kWidth), rng.uniform(0, kHeight)}});
    }
    nav->get_simple_path({1, 1}, {2, 2});  // builds the combined mesh
  }
};

void BM_NavigationBuild_200Holes(benchmark::State& state) {
  int polys = 0;
  for (auto _ : state) {
    auto poly = make_map(200);
    polys = poly->get_polygon_count();
    benchmark::DoNotOptimize(poly);
  }
  state.counters["polygons"] = polys;
}

void BM_NavigationPath_200Holes(benchmark::State& state) {
  Map map;
  size_t i = 0, points = 0;
  for (auto _ : state) {
    const auto& [a, b] = map.queries[i++ % map.queries.size()];
    auto path = map.nav->get_simple_path(a, b);
    points += path.size();
    benchmark::DoNotOptimize(path);
  }
  state.counters["points_per_path"] = static_cast<double>(points) / static_cast<double>(state.iterations());
  state.counters["polygons"] = map.nav->get_polygon_count();
}

// The thread's own time: on a shared machine a wall clock times the other processes too.
double thread_ms() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) * 1e-6;
}

// Each query timed by itself (thread time), five rounds: the times sorted.
std::vector<double> timed_paths(Navigation2D* nav, const std::vector<std::pair<Vector2, Vector2>>& queries) {
  std::vector<double> ms;
  for (int round = 0; round < 5; ++round) {
    for (const auto& [a, b] : queries) {
      const double t0 = thread_ms();
      auto path = nav->get_simple_path(a, b);
      const double t1 = thread_ms();
      benchmark::DoNotOptimize(path);
      ms.push_back(t1 - t0);
    }
  }
  std::sort(ms.begin(), ms.end());
  return ms;
}

void BM_NavigationPath_200Holes_Median(benchmark::State& state) {
  Map map;
  std::vector<double> ms;
  for (auto _ : state) ms = timed_paths(map.nav, map.queries);
  state.counters["median_ms"] = ms[ms.size() / 2];
  state.counters["p90_ms"] = ms[ms.size() * 9 / 10];
  state.counters["max_ms"] = ms.back();
}

// The world's mesh built from its outlines; goal 200 ms.
void BM_NavigationBuild_World(benchmark::State& state) {
  int polys = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto poly = world_navigation_map::outlines(world_navigation_map::kWorld);
    state.ResumeTiming();
    poly->make_polygons_from_outlines();
    polys = poly->get_polygon_count();
  }
  state.counters["polygons"] = polys;
  state.counters["goal_ms"] = 200;
}

// 1,000 queries between random points of the world, each timed; goal p99 0.2 ms.
void BM_NavigationPath_World_P99(benchmark::State& state) {
  SceneTree tree;
  auto* nav = tree.get_root()->create_child<Navigation2D>("Navigation2D");
  auto poly = world_navigation_map::outlines(world_navigation_map::kWorld);
  poly->make_polygons_from_outlines();
  auto region = std::make_unique<NavigationRegion2D>("World");
  region->set_navigation_polygon(poly);
  nav->add_child(std::move(region));
  const auto size = world_navigation_map::kWorld;
  Rng rng{77};
  std::vector<std::pair<Vector2, Vector2>> queries;
  for (int i = 0; i < 1000; ++i) {
    queries.push_back({{rng.uniform(0, size.width), rng.uniform(0, size.height)},
                       {rng.uniform(0, size.width), rng.uniform(0, size.height)}});
  }
  nav->get_simple_path({1, 1}, {2, 2});
  std::vector<double> ms;
  for (auto _ : state) ms = timed_paths(nav, queries);
  state.counters["median_ms"] = ms[ms.size() / 2];
  state.counters["p99_ms"] = ms[ms.size() * 99 / 100];
  state.counters["goal_p99_ms"] = 0.2;
  state.counters["polygons"] = nav->get_polygon_count();
}

}  // namespace

BENCHMARK(BM_NavigationBuild_200Holes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NavigationPath_200Holes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NavigationPath_200Holes_Median)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_NavigationBuild_World)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_NavigationPath_World_P99)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

BENCHMARK_MAIN();
