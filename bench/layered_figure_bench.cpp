// Battle figures of ten picture layers each: 64 x 64 cells of one 10 x 8 sheet, every layer
// tinted, flipped by the way the figure faces, walking through the eight frames of its row,
// ten looks in all. The software renderer draws them at 1280 x 720 with the camera at zoom 1.3,
// layer by layer under a plain node or as one composite under a SpriteStack. Timing starts
// once every look has been shown, as it does a few seconds into a battle.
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
#include "engine/render/sprite_stack.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_tree.h"

using namespace engine;

namespace {

constexpr int kCell = 64, kColumns = 10, kRows = 8, kLayers = 10, kLooks = 10;
const Vector2 kDesign{1280, 720};
constexpr double kZoom = 1.3;
constexpr double kGoalMs = 16.0;

// Each cell a blob of its own size on a transparent ground, with a softened rim.
std::shared_ptr<Texture> sheet_texture() {
  const int width = kCell * kColumns, height = kCell * kRows;
  std::vector<uint32_t> pixels(static_cast<size_t>(width * height), 0u);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int column = x / kCell, row = y / kCell;
      const double radius = 10.0 + 2.0 * column + row;
      const double dx = x % kCell - 31.5, dy = y % kCell - 31.5 - row;
      const double rim = radius - std::sqrt(dx * dx + dy * dy);
      if (rim <= 0) continue;
      const auto alpha = static_cast<uint32_t>(std::min(1.0, rim / 1.5) * 255.0);
      const uint32_t shade = 0x40 + static_cast<uint32_t>((column * 23 + row * 11) % 0xA0);
      pixels[static_cast<size_t>(y * width + x)] = alpha << 24 | shade << 16 | 0xC0u << 8 | (0xFF - shade);
    }
  }
  return Texture::from_pixels(width, height, pixels.data(), "sheet");
}

struct Figure {
  Node2D* node;
  std::vector<Sprite*> layers;
  int row;
};

struct Field {
  SceneTree tree;
  std::vector<Figure> figures;

  Field(int count, bool stacked) {
    Display::set_design_size(kDesign);
    const auto sheet = sheet_texture();
    Random random(11);
    std::vector<Color> tints;
    for (int i = 0; i < kLooks * kLayers; ++i) {
      tints.emplace_back(random.randf_range(0.5, 1.0), random.randf_range(0.5, 1.0), random.randf_range(0.5, 1.0));
    }
    const Vector2 view = kDesign * kZoom;
    for (int i = 0; i < count; ++i) {
      const int look = i % kLooks;
      Node2D* figure = stacked ? static_cast<Node2D*>(tree.get_root()->create_child<SpriteStack>())
                               : tree.get_root()->create_child<Node2D>("Figure");
      figure->set_position({random.randf_range(40, view.x - 40), random.randf_range(40, view.y - 40)});
      Figure entry{figure, {}, static_cast<int>(random.randi() % kRows)};
      for (int layer = 0; layer < kLayers; ++layer) {
        auto* sprite = figure->create_child<Sprite>();
        sprite->set_texture(sheet);
        sprite->set_hframes(kColumns);
        sprite->set_vframes(kRows);
        sprite->set_frame(entry.row * kColumns + layer);
        sprite->set_flip_h(i % 2 == 1);
        sprite->set_self_modulate(tints[static_cast<size_t>(look * kLayers + layer)]);
        entry.layers.push_back(sprite);
      }
      figures.push_back(std::move(entry));
    }
    auto* camera = tree.get_root()->create_child<Camera2D>();
    camera->set_position(view * 0.5);
    camera->set_zoom({kZoom, kZoom});
    camera->make_current();
  }

  // A walk cycle: every sixth frame each figure shows the next of its row's eight cells.
  void animate(int frame) {
    if (frame % 6 != 0) return;
    const int step = frame / 6;
    for (const Figure& figure : figures) {
      for (size_t layer = 0; layer < figure.layers.size(); ++layer) {
        const int column = static_cast<int>((layer + static_cast<size_t>(step)) % kColumns);
        figure.layers[layer]->set_frame(figure.row * kColumns + column);
      }
    }
  }
};

void draw_figures(benchmark::State& state, int count, bool stacked, bool goal) {
  FigureCompositeCache::instance().clear();
  Field field(count, stacked);
  SoftwareCanvas canvas(static_cast<int>(kDesign.x), static_cast<int>(kDesign.y));
  if (!canvas.backend) {
    state.SkipWithError(canvas.error.c_str());
    return;
  }
  CanvasRenderer renderer;
  int frame = 0;
  auto draw = [&] {
    field.animate(frame++);
    renderer.render(field.tree, *canvas.backend);
    canvas.backend->present();
  };
  for (int i = 0; i < 6 * kColumns; ++i) draw();
  const FigureCompositeCache& cache = FigureCompositeCache::instance();
  const uint64_t made_before = cache.get_made_count();
  for (auto _ : state) draw();
  state.counters["composites_made"] = static_cast<double>(cache.get_made_count() - made_before);
  state.counters["composites_MiB"] = static_cast<double>(cache.get_kept_bytes()) / (1 << 20);
  if (goal) state.counters["goal_ms"] = kGoalMs;
}

// What a change of look costs the first time: painting one composite of ten layers.
void BM_ComposeOneFigure(benchmark::State& state) {
  Field field(1, true);
  FigureLook look;
  std::vector<const Texture*> textures;
  for (Sprite* layer : field.figures.front().layers) {
    const Rect2 source = layer->get_frame_source();
    const Rect2 rect = layer->get_rect();
    look.pieces.push_back({layer->get_texture()->get_id(), static_cast<int>(source.position.x),
                           static_cast<int>(source.position.y), kCell, kCell, static_cast<int>(rect.position.x),
                           static_cast<int>(rect.position.y), 0xFFC0A080u, layer->is_flipped_h(), false});
    textures.push_back(layer->get_texture().get());
  }
  for (auto _ : state) benchmark::DoNotOptimize(compose_figure(look, textures));
}

void BM_Figures_300_Composited(benchmark::State& state) { draw_figures(state, 300, true, true); }
void BM_Figures_300_LayerByLayer(benchmark::State& state) { draw_figures(state, 300, false, false); }
void BM_Figures_95_LayerByLayer(benchmark::State& state) { draw_figures(state, 95, false, false); }

}  // namespace

int main(int argc, char** argv) {
  register_timed("BM_Figures_300_Composited", BM_Figures_300_Composited);
  register_timed("BM_Figures_300_LayerByLayer", BM_Figures_300_LayerByLayer);
  register_timed("BM_Figures_95_LayerByLayer", BM_Figures_95_LayerByLayer);
  register_timed("BM_ComposeOneFigure", BM_ComposeOneFigure);
  return run_against_goals(argc, argv);
}
