// Drawing a battle field much larger than the view: 20,000 units (a node holding its body sprite)
// milling under a YSort over 4000 x 2400, a camera at zoom 1.29 showing 4 % of it, drawn by
// the software renderer at 640 x 360. One baseline holds only the units in view, which is
// what the figure should grow with; the other looks at empty ground beside the field, which
// leaves the cost of walking past 20,000 units.
#include <cmath>
#include <memory>
#include <vector>

#include "bench/goal_report.h"
#include "bench/software_canvas.h"
#include "engine/core/random.h"
#include "engine/render/camera2d.h"
#include "engine/render/canvas_renderer.h"
#include "engine/render/display.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/render/y_sort.h"
#include "engine/scene/scene_tree.h"

using namespace engine;

namespace {

constexpr int kUnits = 20000;
constexpr double kWidth = 4000, kHeight = 2400;
constexpr double kZoom = 1.29;
const Vector2 kDesign{640, 360};
const Vector2 kViewCenter{2000, 1200};
constexpr double kGoalMs = 2.0;

std::shared_ptr<Texture> disc_texture(int size, uint32_t argb) {
  std::vector<uint32_t> pixels(static_cast<size_t>(size * size));
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const double dx = x - (size - 1) * 0.5, dy = y - (size - 1) * 0.5;
      pixels[static_cast<size_t>(y * size + x)] = dx * dx + dy * dy < size * size * 0.25 ? argb : 0u;
    }
  }
  return Texture::from_pixels(size, size, pixels.data(), "disc");
}

const Vector2 kBesideField{-1000, 1200};

bool in_view(Vector2 p) {
  const Vector2 half = kDesign * (kZoom * 0.5);
  return std::abs(p.x - kViewCenter.x) < half.x + 32 && std::abs(p.y - kViewCenter.y) < half.y + 32;
}

struct Field {
  SceneTree tree;
  std::vector<Node2D*> units;
  std::vector<Vector2> homes;

  Field(bool only_in_view, Vector2 view_center) {
    Display::set_design_size(kDesign);
    const auto body = disc_texture(32, 0xFFB08040u);
    auto* sorter = tree.get_root()->create_child<YSort>();
    Random random(7);
    for (int i = 0; i < kUnits; ++i) {
      const Vector2 home{random.randf_range(0, kWidth), random.randf_range(0, kHeight)};
      if (only_in_view && !in_view(home)) continue;
      auto* unit = sorter->create_child<Node2D>("Unit");
      unit->set_position(home);
      unit->create_child<Sprite>()->set_texture(body);
      units.push_back(unit);
      homes.push_back(home);
    }
    auto* camera = tree.get_root()->create_child<Camera2D>();
    camera->set_position(view_center);
    camera->set_zoom({kZoom, kZoom});
    camera->make_current();
  }

  // Every unit sways around its home, as a milling crowd does.
  void move(int frame) {
    for (size_t i = 0; i < units.size(); ++i) {
      const double phase = static_cast<double>(frame + static_cast<int>(i)) * 0.05;
      units[i]->set_position(homes[i] + Vector2{std::sin(phase), std::cos(phase)} * 6.0);
    }
  }
};

void draw_field(benchmark::State& state, bool only_in_view, Vector2 view_center, bool goal) {
  Field field(only_in_view, view_center);
  SoftwareCanvas canvas(static_cast<int>(kDesign.x), static_cast<int>(kDesign.y));
  if (!canvas.backend) {
    state.SkipWithError(canvas.error.c_str());
    return;
  }
  CanvasRenderer renderer;
  int frame = 0;
  for (auto _ : state) {
    state.PauseTiming();
    field.move(frame++);
    state.ResumeTiming();
    renderer.render(field.tree, *canvas.backend);
    canvas.backend->present();
  }
  state.counters["units"] = static_cast<double>(field.units.size());
  if (goal) state.counters["goal_ms"] = kGoalMs;
}

void BM_DrawField_20000Units_4PercentInView(benchmark::State& state) {
  draw_field(state, false, kViewCenter, true);
}
void BM_DrawField_OnlyUnitsInView(benchmark::State& state) { draw_field(state, true, kViewCenter, false); }
void BM_DrawField_20000Units_NoneInView(benchmark::State& state) { draw_field(state, false, kBesideField, false); }

}  // namespace

int main(int argc, char** argv) {
  register_timed("BM_DrawField_20000Units_4PercentInView", BM_DrawField_20000Units_4PercentInView);
  register_timed("BM_DrawField_OnlyUnitsInView", BM_DrawField_OnlyUnitsInView);
  register_timed("BM_DrawField_20000Units_NoneInView", BM_DrawField_20000Units_NoneInView);
  return run_against_goals(argc, argv);
}
