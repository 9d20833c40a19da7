// Path queries on a 4000 x 2400 map with 200 obstacle holes (seeded, of various shapes,
// overlapping at will), between random points of the map (some inside obstacles or out of
// reach, which are clamped to the mesh).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/navigation/navigation_2d.h"
#include "engine/scene/scene_tree.h"

using namespace engine;

namespace {

constexpr double kWidth = 4000, kHeight = 2400;

struct Rng {
  uint64_t s;
  uint64_t next() {
    s = s * 6364136223846793005ull + 1442695040888963407ull;
    return s >> 33;
  }
  double uniform(double lo, double hi) { return lo + (hi - lo) * static_cast<double>(next() % 1000000) / 1000000.0; }
};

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

// Each of the 1000 queries timed by itself, five rounds; the median and the 90th percentile.
void BM_NavigationPath_200Holes_Median(benchmark::State& state) {
  Map map;
  std::vector<double> ms;
  for (auto _ : state) {
    for (int round = 0; round < 5; ++round) {
      for (const auto& [a, b] : map.queries) {
        const auto t0 = std::chrono::steady_clock::now();
        auto path = map.nav->get_simple_path(a, b);
        const auto t1 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(path);
        ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
      }
    }
  }
  std::sort(ms.begin(), ms.end());
  state.counters["median_ms"] = ms[ms.size() / 2];
  state.counters["p90_ms"] = ms[ms.size() * 9 / 10];
  state.counters["max_ms"] = ms.back();
}

}  // namespace

BENCHMARK(BM_NavigationBuild_200Holes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NavigationPath_200Holes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NavigationPath_200Holes_Median)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
