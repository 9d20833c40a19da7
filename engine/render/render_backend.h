#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_Window;
struct SDL_Vertex;
struct SDL_FRect;

namespace engine {

class Texture;

enum class BlendMode : uint8_t { MIX, ADD };

// What one frame asked of the renderer: the draws handed to SDL, how many of them used
// another texture than the draw before (each such change ends SDL's batch), and the output
// pixels they cover together (overdraw counts each layer again; a picture's part off the
// output is not counted, a triangle's is).
struct FrameCounts {
  int draw_calls = 0;
  int texture_switches = 0;
  double covered_pixels = 0.0;
};

// The SDL renderer the canvas is drawn with: a window's (accelerated where the machine
// allows) or the software renderer on a surface. Colours may exceed 1; the excess is added
// in a second pass, so a bright tint really brightens.
class RenderBackend {
 public:
  // Null, with the reason in `error`, when SDL cannot make the renderer.
  static std::unique_ptr<RenderBackend> for_window(SDL_Window* window, bool vsync, std::string& error);
  static std::unique_ptr<RenderBackend> for_surface(SDL_Surface* surface, std::string& error);
  ~RenderBackend();
  RenderBackend(const RenderBackend&) = delete;
  RenderBackend& operator=(const RenderBackend&) = delete;

  Vector2 get_output_size() const;
  bool has_vsync() const { return vsync_; }
  const std::string& get_driver_name() const { return driver_name_; }

  void clear(Color color);
  // Later drawing shows only inside `rect` (output pixels); none lifts the cut.
  void set_clip(const std::optional<Rect2>& rect);
  // The `source` region of the texture over `rect`, both carried to the output by `xform`.
  void draw_texture_rect(const Texture& texture, const Rect2& source, const Rect2& rect, const Transform2D& xform,
                         Color color, bool flip_h, bool flip_v, BlendMode blend = BlendMode::MIX);
  // Triangles already in output pixels; uv spans 0..1 of the texture when there is one.
  void draw_triangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                      BlendMode blend = BlendMode::MIX);
  // Hands the drawing queued so far to the driver (present does so too); lets a measurement
  // tell the submitting of a frame from its showing.
  void flush();
  // Shows the frame (a window) or finishes it into the surface.
  void present();
  // The counts of the last presented frame.
  const FrameCounts& get_last_frame_counts() const { return last_frame_counts_; }
  // What has been drawn of this frame so far, as the output shows it; null when the
  // renderer cannot read it back.
  std::shared_ptr<Texture> read_output() const;

  // Frames a graphics-card copy of a texture survives unused.
  static constexpr uint64_t kUnusedTextureFrames = 600;

 private:
  RenderBackend(SDL_Renderer* renderer, bool vsync);
  SDL_Texture* gpu_texture(const Texture& texture);
  void forget_unused_textures();
  void count_draw(const SDL_Texture* texture, double covered_pixels);
  double visible_area(const SDL_FRect& rect) const;
  void submit_triangles(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices, std::span<const int> indices,
                        BlendMode blend);

  struct GpuTexture {
    SDL_Texture* texture;
    uint64_t last_used_frame;
  };
  SDL_Renderer* renderer_;
  bool vsync_;
  std::string driver_name_;
  uint64_t frame_ = 0;
  std::unordered_map<uint64_t, GpuTexture> gpu_textures_;
  std::vector<SDL_Vertex> scratch_vertices_;
  std::vector<SDL_Vertex> scratch_excess_;
  FrameCounts frame_counts_;
  FrameCounts last_frame_counts_;
  const SDL_Texture* last_drawn_texture_ = nullptr;
  Vector2 output_size_;  // as at the frame's start
};

}  // namespace engine
