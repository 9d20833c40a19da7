#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/render/camera2d.h"
#include "engine/render/display.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_stack.h"
#include "render_test_support.h"

using namespace engine;
using render_test::draw_frame;
using render_test::Surface;

namespace {

// A 4 x 2 sheet of 16 x 16 cells, each a differently coloured and placed blob; `soft` gives
// the blobs a graded rim, otherwise every texel is either opaque or clear.
std::shared_ptr<Texture> sheet(bool soft) {
  constexpr int w = 64, h = 32;
  std::vector<uint32_t> pixels(w * h, 0u);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const int cell = x / 16 + 4 * (y / 16);
      const int dx = x % 16 - (4 + cell % 5), dy = y % 16 - (5 + cell % 3);
      const int d2 = dx * dx + dy * dy;
      if (d2 >= 30) continue;
      const uint32_t alpha = soft ? static_cast<uint32_t>(255 - d2 * 8) : 255u;
      pixels[static_cast<size_t>(y * w + x)] =
          alpha << 24 | static_cast<uint32_t>(40 * cell) << 16 | static_cast<uint32_t>(200 - 20 * cell) << 8 | 0x60u;
    }
  }
  return Texture::from_pixels(w, h, pixels.data(), "sheet");
}

class SpriteStackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Display::set_design_size({640, 360});
    FigureCompositeCache::instance().clear();
  }
  void TearDown() override { FigureCompositeCache::instance().set_budget_bytes(FigureCompositeCache::kDefaultBudgetBytes); }

  // A figure of four tinted layers, some mirrored and moved, over a grey ground.
  SpriteStack* figure(const std::shared_ptr<Texture>& texture, Vector2 at) {
    auto* stack = tree.get_root()->create_child<SpriteStack>();
    stack->set_position(at);
    for (int i = 0; i < 4; ++i) {
      auto* layer = stack->create_child<Sprite>();
      layer->set_texture(texture);
      layer->set_hframes(4);
      layer->set_vframes(2);
      layer->set_frame(i * 2 % 8);
      layer->set_offset({static_cast<double>(i % 2 * 3), static_cast<double>(-i)});
      layer->set_flip_h(i == 1);
      layer->set_flip_v(i == 2);
      layer->set_self_modulate(Color(1.0f - 0.2f * i, 0.6f + 0.1f * i, 0.9f));
      layers.push_back(layer);
    }
    return stack;
  }

  // The largest difference of any channel between the frames with and without compositing.
  int largest_difference(const std::vector<SpriteStack*>& stacks) {
    const Surface composited = draw_frame(tree, renderer);
    for (SpriteStack* s : stacks) EXPECT_TRUE(s->is_composited());
    for (SpriteStack* s : stacks) s->set_compositing(false);
    const Surface by_layer = draw_frame(tree, renderer);
    int largest = 0;
    const auto* a = static_cast<const uint8_t*>(composited->pixels);
    const auto* b = static_cast<const uint8_t*>(by_layer->pixels);
    for (int i = 0; i < composited->pitch * composited->h; ++i) largest = std::max(largest, std::abs(a[i] - b[i]));
    return largest;
  }

  SceneTree tree;
  CanvasRenderer renderer;
  std::vector<Sprite*> layers;
};

}  // namespace

// Opaque layers over an untinted stack match exactly; partly clear texels, a see-through
// layer and a tinted stack round differently when blended twice, by a level or two.
TEST_F(SpriteStackTest, CompositeMatchesTheLayersDrawnOneByOne) {
  struct Case {
    const char* name;
    bool soft_rims;
    float top_layer_alpha;
    Color stack_tint;
    int tolerance;
  };
  const Case cases[] = {
      {"opaque layers", false, 1.0f, Color(), 0},
      {"soft rims", true, 1.0f, Color(), 2},
      {"see-through top layer", false, 0.5f, Color(), 2},
      {"tinted stack", false, 1.0f, Color(0.5f, 1.0f, 0.7f), 2},
  };
  auto* ground = tree.get_root()->create_child<Sprite>();
  ground->set_texture(Texture::filled(640, 360, Color(0.3f, 0.35f, 0.4f), "ground"));
  ground->set_centered(false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    layers.clear();
    const auto texture = sheet(c.soft_rims);
    SpriteStack* near = figure(texture, {100, 100});
    SpriteStack* far = figure(texture, {160.5, 90});  // between pixels
    for (SpriteStack* stack : {near, far}) {
      stack->set_modulate(c.stack_tint);
      Sprite* top = static_cast<Sprite*>(stack->get_child(3));
      top->set_self_modulate(top->get_self_modulate().with_alpha(c.top_layer_alpha));
    }
    EXPECT_LE(largest_difference({near, far}), c.tolerance);
    tree.get_root()->remove_child(near);
    tree.get_root()->remove_child(far);
  }
}

TEST_F(SpriteStackTest, CompositesAreSharedAndRemadeOnlyOnChange) {
  const auto hard = sheet(false);
  SpriteStack* first = figure(hard, {100, 100});
  SpriteStack* second = figure(hard, {200, 100});
  FigureCompositeCache& cache = FigureCompositeCache::instance();
  const uint64_t before = cache.get_made_count();
  draw_frame(tree, renderer);
  draw_frame(tree, renderer);
  EXPECT_EQ(cache.get_made_count(), before + 1);
  EXPECT_EQ(first->get_composite(), second->get_composite());

  layers[0]->set_frame(7);  // a frame
  draw_frame(tree, renderer);
  layers[1]->set_self_modulate(Color(0.2f, 0.2f, 0.2f));  // a tint
  draw_frame(tree, renderer);
  layers[2]->set_flip_h(true);  // a flip
  draw_frame(tree, renderer);
  layers[3]->hide();  // a layer
  draw_frame(tree, renderer);
  EXPECT_EQ(cache.get_made_count(), before + 5);
  EXPECT_NE(first->get_composite(), second->get_composite());

  // The first figure takes the second's look again: the kept composite serves.
  layers[0]->set_frame(0);
  layers[1]->set_self_modulate(layers[5]->get_self_modulate());
  layers[2]->set_flip_h(false);
  layers[3]->show();
  draw_frame(tree, renderer);
  EXPECT_EQ(cache.get_made_count(), before + 5);
  EXPECT_EQ(first->get_composite(), second->get_composite());

  // Over its budget the cache keeps only the newest; figures keep what they show.
  EXPECT_EQ(cache.get_kept_count(), 5u);
  cache.set_budget_bytes(1);
  EXPECT_EQ(cache.get_kept_count(), 1u);
  layers[0]->set_frame(5);
  draw_frame(tree, renderer);
  EXPECT_EQ(cache.get_kept_count(), 1u);
  EXPECT_NE(second->get_composite(), nullptr);
}

TEST_F(SpriteStackTest, LayersThatCannotJoinAreDrawnOneByOne) {
  SpriteStack* stack = figure(sheet(false), {100, 100});
  draw_frame(tree, renderer);
  ASSERT_TRUE(stack->is_composited());
  layers[2]->set_rotation_degrees(10);
  draw_frame(tree, renderer);
  EXPECT_FALSE(stack->is_composited());
  layers[2]->set_rotation(0);
  layers[2]->set_self_modulate(Color(2, 1, 1));  // brighter than the composite can hold
  draw_frame(tree, renderer);
  EXPECT_FALSE(stack->is_composited());
  layers[2]->set_self_modulate(Color());
  layers[2]->create_child<Sprite>();
  draw_frame(tree, renderer);
  EXPECT_FALSE(stack->is_composited());
}
