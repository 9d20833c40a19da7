/*
 * Draws textured rectangles and triangle meshes through an SDL renderer, keeping a GPU copy of
 * each texture in use. Rectangles whose axes stay perpendicular go through SDL's copy calls;
 * skewed ones become two triangles. Either way, colour above 1 is drawn as a second, additive
 * pass. Each submitted draw is counted, and present() closes the frame: it publishes the counts,
 * starts new ones and now and then drops GPU copies that have gone unused.
 */
#include "engine/render/render_backend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/texture.h"

namespace engine {

namespace {

// Clamps first so the cast cannot overflow, then rounds to nearest: 0.5 becomes 128.
Uint8 to_byte(float v) { return static_cast<Uint8>(clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// The part of a colour up to 1, and the part above it that a second, added pass supplies.
struct SplitColor {
  SDL_Color base;
  SDL_Color excess;
  bool has_excess;
};

// A red of 1.5 splits into base 255 and excess 128. Both halves carry the same alpha, so the added
// pass is weighted like the first. The excess is clamped as well, so nothing above 2 gets any
// brighter.
SplitColor split_color(Color c) {
  SplitColor s;
  s.base = {to_byte(c.r), to_byte(c.g), to_byte(c.b), to_byte(c.a)};
  s.excess = {to_byte(c.r - 1.0f), to_byte(c.g - 1.0f), to_byte(c.b - 1.0f), to_byte(c.a)};
  s.has_excess = (c.r > 1.0f || c.g > 1.0f || c.b > 1.0f) && s.base.a > 0;
  return s;
}

SDL_BlendMode to_sdl(BlendMode blend) { return blend == BlendMode::ADD ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND; }

// SDL keeps these settings on the texture between draws, so they must be set before every use.
void set_texture_state(SDL_Texture* texture, SDL_Color color, SDL_BlendMode blend) {
  SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(texture, color.a);
  SDL_SetTextureBlendMode(texture, blend);
}

// Rotations by whole quarter turns and mirrors keep a rectangle a rectangle on screen.
bool is_orthogonal(const Transform2D& xform) {
  // Tests only that the two axes are perpendicular, so any rotation angle passes. The tolerance is
  // scaled by the axis lengths to work at every zoom; an axis of zero length fails.
  const double scale = xform.x.length() * xform.y.length();
  return scale > 0.0 && std::fabs(xform.x.dot(xform.y)) <= 1e-9 * scale;
}

// Along the screen's axes: no rotation, or a whole quarter turn, mirrored or not.
bool is_axis_aligned(const Transform2D& xform) {
  // Looks at the x axis alone, which is enough once is_orthogonal has passed.
  return std::min(std::fabs(xform.x.x), std::fabs(xform.x.y)) <= 1e-9 * xform.x.length();
}

// A quad whose edges fall between device pixels is smeared by the filtering; on whole pixels
// text and pixel art stay crisp at any window scale. `width` and `height` are before the
// quarter turn, if any, as SDL takes them.
SDL_FRect snap_to_pixels(Vector2 center, double width, double height, bool quarter_turn) {
  // Snapping has to use the extents as seen on screen, so they are swapped for a quarter turn and
  // swapped back afterwards.
  if (quarter_turn) std::swap(width, height);
  auto snap = [](double middle, double extent) {
    // Rounds both edges, not the size: middle 50.3 and extent 10 give edges 45 and 55. A thin quad
    // keeps at least one pixel: middle 5.2 and extent 0.4 round to 5 and 5, and the upper edge
    // becomes 6.
    const double low = std::round(middle - extent * 0.5);
    const double high = std::max(std::round(middle + extent * 0.5), extent > 0.0 ? low + 1.0 : low);
    return std::pair{(low + high) * 0.5, high - low};
  };
  auto [x, snapped_width] = snap(center.x, width);
  auto [y, snapped_height] = snap(center.y, height);
  if (quarter_turn) std::swap(snapped_width, snapped_height);
  return {static_cast<float>(x - snapped_width * 0.5), static_cast<float>(y - snapped_height * 0.5),
          static_cast<float>(snapped_width), static_cast<float>(snapped_height)};
}

double triangles_area(const std::vector<SDL_Vertex>& vertices, std::span<const int> indices) {
  double twice_area = 0.0;
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const SDL_FPoint a = vertices[static_cast<size_t>(indices[i])].position;
    const SDL_FPoint b = vertices[static_cast<size_t>(indices[i + 1])].position;
    const SDL_FPoint c = vertices[static_cast<size_t>(indices[i + 2])].position;
    // The absolute value makes winding irrelevant, so mirrored triangles do not cancel others out.
    twice_area += std::fabs(static_cast<double>((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)));
  }
  return twice_area * 0.5;
}

}  // namespace

// Takes ownership of the renderer, which the destructor destroys.
RenderBackend::RenderBackend(SDL_Renderer* renderer, bool vsync) : renderer_(renderer), vsync_(vsync) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) == 0) driver_name_ = info.name;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  output_size_ = get_output_size();
}

RenderBackend::~RenderBackend() {
  // Textures go before the renderer, since SDL_DestroyRenderer frees its remaining textures and
  // would leave these pointers dangling.
  for (auto& [id, gpu] : gpu_textures_) SDL_DestroyTexture(gpu.texture);
  SDL_DestroyRenderer(renderer_);
}

std::unique_ptr<RenderBackend> RenderBackend::for_window(SDL_Window* window, bool vsync, std::string& error) {
  // Batching is on by default, but only while no render driver is named.
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  // SDL reads this hint when a texture is created, so it must be set before the first upload.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  const Uint32 vsync_flag = vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | vsync_flag);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    error = SDL_GetError();
    return nullptr;
  }
  SDL_RendererInfo info;
  // Asks the renderer what it really got, because vsync may be refused and the software fallback
  // does not request it.
  const bool has_vsync = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
  return std::unique_ptr<RenderBackend>(new RenderBackend(renderer, has_vsync));
}

std::unique_ptr<RenderBackend> RenderBackend::for_surface(SDL_Surface* surface, std::string& error) {
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (!renderer) {
    error = SDL_GetError();
    return nullptr;
  }
  return std::unique_ptr<RenderBackend>(new RenderBackend(renderer, false));
}

Vector2 RenderBackend::get_output_size() const {
  int w = 0;
  int h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return {static_cast<double>(w), static_cast<double>(h)};
}

void RenderBackend::clear(Color color) {
  SDL_SetRenderDrawColor(renderer_, to_byte(color.r), to_byte(color.g), to_byte(color.b), to_byte(color.a));
  SDL_RenderClear(renderer_);
}

void RenderBackend::set_clip(const std::optional<Rect2>& rect) {
  if (!rect) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  // Rounds outwards so partly covered pixels stay visible: from 10.4 to 20.2 gives left 10 and
  // width 11. The std::max keeps an inverted rectangle from getting a negative size.
  const int left = static_cast<int>(std::floor(rect->position.x));
  const int top = static_cast<int>(std::floor(rect->position.y));
  const SDL_Rect clip{left, top, std::max(0, static_cast<int>(std::ceil(rect->end().x)) - left),
                      std::max(0, static_cast<int>(std::ceil(rect->end().y)) - top)};
  SDL_RenderSetClipRect(renderer_, &clip);
}

// Uploads a texture on its first draw and finds it by id afterwards, so later changes to the
// surface do not reach an existing copy. A failed upload is not remembered and is tried again on
// the next draw. Each call renews last_used_frame, which keeps the copy from being dropped.
SDL_Texture* RenderBackend::gpu_texture(const Texture& texture) {
  auto it = gpu_textures_.find(texture.get_id());
  if (it == gpu_textures_.end()) {
    SDL_Texture* uploaded = SDL_CreateTextureFromSurface(renderer_, texture.surface());
    if (!uploaded) return nullptr;
    it = gpu_textures_.emplace(texture.get_id(), GpuTexture{uploaded, frame_}).first;
  }
  it->second.last_used_frame = frame_;
  return it->second.texture;
}

void RenderBackend::draw_texture_rect(const Texture& texture, const Rect2& source, const Rect2& rect,
                                      const Transform2D& xform, Color color, bool flip_h, bool flip_v,
                                      BlendMode blend) {
  SDL_Texture* gpu = gpu_texture(texture);
  if (!gpu) return;
  const SplitColor split = split_color(color);
  if (split.base.a == 0) return;

  if (is_orthogonal(xform)) {
    const double width = rect.size.x * xform.x.length();
    const double height = rect.size.y * xform.y.length();
    // SDL turns the destination about its own centre, so only the centre is transformed; width and
    // height stay those before rotation.
    const Vector2 center = xform.xform(rect.get_center());
    const SDL_Rect src{static_cast<int>(source.position.x), static_cast<int>(source.position.y),
                       static_cast<int>(source.size.x), static_cast<int>(source.size.y)};
    const SDL_FRect dst =
        is_axis_aligned(xform) ? snap_to_pixels(center, width, height, std::fabs(xform.x.y) > std::fabs(xform.x.x))
                               : SDL_FRect{static_cast<float>(center.x - width * 0.5),
                                           static_cast<float>(center.y - height * 0.5), static_cast<float>(width),
                                           static_cast<float>(height)};
    const double angle = rad2deg(std::atan2(xform.x.y, xform.x.x));
    // The angle comes from the x axis alone, so a mirror shows up as a reversed y axis, which a
    // vertical flip reproduces. Mirroring x, for example, gives 180 degrees plus a vertical flip.
    // A requested flip_v and a mirror cancel out, hence the comparison below.
    const bool mirrored = xform.determinant() < 0.0;
    const auto flip = static_cast<SDL_RendererFlip>((flip_h ? SDL_FLIP_HORIZONTAL : 0) |
                                                    ((flip_v != mirrored) ? SDL_FLIP_VERTICAL : 0));
    auto copy = [&] {
      count_draw(gpu, visible_area(dst));
      if (flip == SDL_FLIP_NONE && angle == 0.0) {
        SDL_RenderCopyF(renderer_, gpu, &src, &dst);
      } else {
        SDL_RenderCopyExF(renderer_, gpu, &src, &dst, angle, nullptr, flip);
      }
    };
    set_texture_state(gpu, split.base, to_sdl(blend));
    copy();
    if (split.has_excess) {
      // The excess is added whatever blend mode was asked for, on top of what the first copy drew.
      set_texture_state(gpu, split.excess, SDL_BLENDMODE_ADD);
      copy();
    }
    return;
  }

  // Skewed: two textured triangles.
  const Vector2 size = texture.get_size();
  // SDL_RenderGeometry takes texture coordinates from 0 to 1, so source pixels are divided by the
  // texture size. Flips just swap the coordinates.
  double u0 = source.position.x / size.x, u1 = source.end().x / size.x;
  double v0 = source.position.y / size.y, v1 = source.end().y / size.y;
  if (flip_h) std::swap(u0, u1);
  if (flip_v) std::swap(v0, v1);
  const Vertex corners[4] = {
      {xform.xform(rect.position), color, {u0, v0}},
      {xform.xform({rect.end().x, rect.position.y}), color, {u1, v0}},
      {xform.xform(rect.end()), color, {u1, v1}},
      {xform.xform({rect.position.x, rect.end().y}), color, {u0, v1}},
  };
  // The two triangles share the diagonal from corner 0 to corner 2.
  constexpr int indices[6] = {0, 1, 2, 0, 2, 3};
  draw_triangles(&texture, corners, indices, blend);
}

void RenderBackend::draw_triangles(const Texture* texture, std::span<const Vertex> vertices,
                                   std::span<const int> indices, BlendMode blend) {
  if (vertices.empty() || indices.empty()) return;
  SDL_Texture* gpu = texture ? gpu_texture(*texture) : nullptr;
  // A mesh whose texture cannot be uploaded is skipped rather than drawn in plain colours.
  if (texture && !gpu) return;
  scratch_vertices_.clear();
  scratch_excess_.clear();
  bool any_excess = false;
  for (const Vertex& v : vertices) {
    const SplitColor split = split_color(v.color);
    const SDL_FPoint position{static_cast<float>(v.position.x), static_cast<float>(v.position.y)};
    const SDL_FPoint uv{static_cast<float>(v.uv.x), static_cast<float>(v.uv.y)};
    scratch_vertices_.push_back({position, split.base, uv});
    // Vertices without excess get a zero colour, so both arrays keep the same length and the same
    // indices fit both passes.
    scratch_excess_.push_back({position, split.has_excess ? split.excess : SDL_Color{0, 0, 0, 0}, uv});
    any_excess = any_excess || split.has_excess;
  }
  submit_triangles(gpu, scratch_vertices_, indices, blend);
  if (any_excess) submit_triangles(gpu, scratch_excess_, indices, BlendMode::ADD);
}

void RenderBackend::submit_triangles(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices,
                                     std::span<const int> indices, BlendMode blend) {
  if (texture) {
    // The tint is already in the vertices, so the texture's own is reset to white; an earlier
    // draw_texture_rect may have left another.
    set_texture_state(texture, {255, 255, 255, 255}, to_sdl(blend));
  } else {
    // Untextured geometry takes its blend mode from the renderer, which is put back to BLEND after
    // the draw.
    SDL_SetRenderDrawBlendMode(renderer_, to_sdl(blend));
  }
  count_draw(texture, triangles_area(vertices, indices));
  SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                     static_cast<int>(indices.size()));
  if (!texture) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

double RenderBackend::visible_area(const SDL_FRect& rect) const {
  // Counts only the part inside the output: x of -10 and width 30 leave 20 columns. Rotation is
  // ignored, so for turned quads this is an estimate.
  const double width = std::min<double>(rect.x + rect.w, output_size_.x) - std::max<double>(rect.x, 0.0);
  const double height = std::min<double>(rect.y + rect.h, output_size_.y) - std::max<double>(rect.y, 0.0);
  return width > 0.0 && height > 0.0 ? width * height : 0.0;
}

void RenderBackend::count_draw(const SDL_Texture* texture, double covered_pixels) {
  ++frame_counts_.draw_calls;
  frame_counts_.covered_pixels += covered_pixels;
  // Untextured draws count as a null texture. Since a frame starts with null, a first textured
  // draw is a switch and a first untextured one is not.
  if (texture != last_drawn_texture_) ++frame_counts_.texture_switches;
  last_drawn_texture_ = texture;
}

void RenderBackend::flush() { SDL_RenderFlush(renderer_); }

void RenderBackend::present() {
  SDL_RenderPresent(renderer_);
  last_frame_counts_ = frame_counts_;
  frame_counts_ = {};
  last_drawn_texture_ = nullptr;
  // Read once per frame, so visible_area does not have to query the renderer for each draw; a
  // resize shows up in the counts from the next frame.
  output_size_ = get_output_size();
  ++frame_;
  if (frame_ % 120 == 0) forget_unused_textures();
}

// Call it before present(), since SDL leaves the back buffer's contents undefined after
// presenting. The pitch is four bytes per ARGB pixel.
std::shared_ptr<Texture> RenderBackend::read_output() const {
  const Vector2 size = get_output_size();
  const int width = static_cast<int>(size.x);
  const int height = static_cast<int>(size.y);
  if (width <= 0 || height <= 0) return nullptr;
  std::vector<uint32_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4) != 0) {
    return nullptr;
  }
  return Texture::from_pixels(width, height, pixels.data(), "<frame>");
}

void RenderBackend::forget_unused_textures() {
  std::erase_if(gpu_textures_, [this](auto& entry) {
    if (frame_ - entry.second.last_used_frame < kUnusedTextureFrames) return false;
    // The map holds plain pointers, so the texture is destroyed by hand before its entry goes.
    // Only the GPU copy is lost; drawing the texture again uploads it anew.
    SDL_DestroyTexture(entry.second.texture);
    return true;
  });
}

}  // namespace engine
