/*
 * Flattens the pieces of a figure into one texture on the CPU and caches the result by look.
 * compose_figure() sizes a buffer from the look's box and paints the pieces in order, later ones
 * on top. The cache keeps a list with the most recently used entry in front and a map from look to
 * list position; the two must change together, and trim() drops entries from the back when the
 * byte budget is exceeded.
 */
#include "engine/render/figure_composite.h"

#include <SDL.h>

#include <algorithm>
#include <climits>

#include "engine/render/texture.h"

namespace engine {

namespace {

constexpr uint32_t channel(uint32_t argb, int shift) { return (argb >> shift) & 0xFFu; }

size_t bytes_of(const Texture& texture) {
  return static_cast<size_t>(texture.get_width()) * static_cast<size_t>(texture.get_height()) * 4;
}

// `top` (straight alpha) laid over `below`, as alpha blending on a screen would combine them.
uint32_t over(uint32_t top, uint32_t below) {
  const uint32_t ta = channel(top, 24);
  const uint32_t ba = channel(below, 24);
  // Besides being a shortcut, this leaves alpha255 above zero for the division: past it, ba is not
  // 0 and ta is below 255.
  if (ta == 255 || ba == 0) return top;
  const uint32_t below_weight = ba * (255 - ta);  // in 255ths of 255ths
  const uint32_t alpha255 = ta * 255 + below_weight;
  auto mix = [&](int shift) {
    const uint32_t sum = channel(top, shift) * ta * 255 + channel(below, shift) * below_weight;
    // Half the divisor is added to round. Red 255 at alpha 128 over opaque black gives (8323200 +
    // 32512) / 65025 = 128, with alpha 255.
    return (sum + alpha255 / 2) / alpha255;
  };
  const uint32_t alpha = (alpha255 + 127) / 255;
  return alpha << 24 | mix(16) << 16 | mix(8) << 8 | mix(0);
}

// A texel tinted the way the renderer modulates it: each channel times the tint's, over 255.
uint32_t tinted(uint32_t texel, uint32_t tint) {
  auto mod = [&](int shift) { return channel(texel, shift) * channel(tint, shift) / 255; };
  return mod(24) << 24 | mod(16) << 16 | mod(8) << 8 | mod(0);
}

// Source texels outside the surface are skipped, but the target is not checked, so the box must
// enclose the piece. Pixels are read as 32-bit values with alpha in the top byte.
void paint(const FigurePiece& piece, const Texture& texture, const FigureLook::Box& box, std::vector<uint32_t>& out) {
  const SDL_Surface& surface = *texture.surface();
  for (int v = 0; v < piece.height; ++v) {
    // Flipped with height 4, row v = 0 reads source_y + 3.
    const int sy = piece.source_y + (piece.flip_v ? piece.height - 1 - v : v);
    if (sy < 0 || sy >= surface.h) continue;
    // The pitch counts bytes, so the row is found on a byte pointer before the cast.
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface.pixels) +
                                                        static_cast<ptrdiff_t>(sy) * surface.pitch);
    // Pieces may lie at negative positions: with a box at (-3, -2) of width 10, a piece at (0, 0)
    // starts at index 2 * 10 + 3 = 23.
    uint32_t* target = out.data() + static_cast<ptrdiff_t>(piece.y - box.y + v) * box.width + (piece.x - box.x);
    for (int u = 0; u < piece.width; ++u) {
      const int sx = piece.source_x + (piece.flip_h ? piece.width - 1 - u : u);
      if (sx < 0 || sx >= surface.w || channel(row[sx], 24) == 0) continue;
      const uint32_t texel = tinted(row[sx], piece.tint);
      if (channel(texel, 24) != 0) target[u] = over(texel, target[u]);
    }
  }
}

}  // namespace

FigureLook::Box FigureLook::box() const {
  // Without this the starting extremes would be subtracted from each other and overflow.
  if (pieces.empty()) return {};
  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
  for (const FigurePiece& p : pieces) {
    left = std::min(left, p.x);
    top = std::min(top, p.y);
    right = std::max(right, p.x + p.width);
    bottom = std::max(bottom, p.y + p.height);
  }
  return {left, top, right - left, bottom - top};
}

size_t FigureLookHash::operator()(const FigureLook& look) const {
  uint64_t h = 1469598103934665603ull;
  // Multiplying after each xor makes the order of the pieces count, as it does for the picture.
  auto mix = [&h](uint64_t v) { h = (h ^ v) * 1099511628211ull; };
  for (const FigurePiece& p : look.pieces) {
    mix(p.texture_id);
    // The step through uint32_t stops a negative low half from extending its sign over the high
    // half.
    mix(static_cast<uint64_t>(static_cast<uint32_t>(p.source_x)) << 32 | static_cast<uint32_t>(p.source_y));
    mix(static_cast<uint64_t>(static_cast<uint32_t>(p.x)) << 32 | static_cast<uint32_t>(p.y));
    mix(static_cast<uint64_t>(static_cast<uint32_t>(p.width)) << 32 | static_cast<uint32_t>(p.height));
    // The shift frees two low bits for the flips.
    mix(static_cast<uint64_t>(p.tint) << 2 | (p.flip_h ? 1u : 0u) | (p.flip_v ? 2u : 0u));
  }
  return static_cast<size_t>(h);
}

std::shared_ptr<Texture> compose_figure(const FigureLook& look, std::span<const Texture* const> textures) {
  const FigureLook::Box box = look.box();
  if (box.width <= 0 || box.height <= 0) return nullptr;
  std::vector<uint32_t> pixels(static_cast<size_t>(box.width) * static_cast<size_t>(box.height), 0u);
  // textures[i] belongs to pieces[i]; pieces without a texture at their index are left out.
  for (size_t i = 0; i < look.pieces.size() && i < textures.size(); ++i) paint(look.pieces[i], *textures[i], box, pixels);
  return Texture::from_pixels(box.width, box.height, pixels.data(), "<figure>");
}

FigureCompositeCache& FigureCompositeCache::instance() {
  static FigureCompositeCache cache;
  return cache;
}

std::shared_ptr<Texture> FigureCompositeCache::get(const FigureLook& look, std::span<const Texture* const> textures) {
  if (auto it = by_look_.find(look); it != by_look_.end()) {
    // Splicing moves the entry to the front without invalidating the iterators held in by_look_. A
    // hit ignores `textures`, so the look alone must identify the picture.
    entries_.splice(entries_.begin(), entries_, it->second);
    return it->second->second;
  }
  std::shared_ptr<Texture> made = compose_figure(look, textures);
  // A look with an empty box is not cached.
  if (!made) return nullptr;
  ++made_;
  entries_.emplace_front(look, made);
  by_look_.emplace(look, entries_.begin());
  kept_bytes_ += bytes_of(*made);
  trim();
  return made;
}

void FigureCompositeCache::set_budget_bytes(size_t bytes) {
  budget_bytes_ = bytes;
  trim();
}

void FigureCompositeCache::trim() {
  // The newest stays, whatever its size: a figure on screen needs it.
  while (kept_bytes_ > budget_bytes_ && entries_.size() > 1) {
    kept_bytes_ -= bytes_of(*entries_.back().second);
    // The key is read from the list entry, so the map is cleared of it before the entry is popped.
    // Holders of the shared texture keep it alive after that.
    by_look_.erase(entries_.back().first);
    entries_.pop_back();
  }
}

void FigureCompositeCache::clear() {
  by_look_.clear();
  entries_.clear();
  kept_bytes_ = 0;
}

}  // namespace engine
