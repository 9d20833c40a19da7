#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

namespace engine {

class Texture;

// One layer of a figure: a region of a texture at whole pixels, unscaled, tinted (0xAARRGGBB
// bytes, as the renderer rounds a tint) and mirrored.
struct FigurePiece {
  uint64_t texture_id = 0;
  int source_x = 0, source_y = 0;
  int width = 0, height = 0;
  int x = 0, y = 0;  // the top-left corner in the figure's space
  uint32_t tint = 0xFFFFFFFFu;
  bool flip_h = false;
  bool flip_v = false;
  bool operator==(const FigurePiece&) const = default;
};

// What a figure shows: its pieces from the bottom up.
struct FigureLook {
  std::vector<FigurePiece> pieces;
  bool operator==(const FigureLook&) const = default;
  // The pixel box the pieces cover: left, top, width, height.
  struct Box {
    int x = 0, y = 0, width = 0, height = 0;
  };
  Box box() const;
};

struct FigureLookHash {
  size_t operator()(const FigureLook& look) const;
};

// The layers of a look painted into one picture, as drawing them one by one over a
// background would leave them (a layer's tint multiplies its pixels, then each covers
// those below by its alpha). `textures` holds each piece's texture.
std::shared_ptr<Texture> compose_figure(const FigureLook& look, std::span<const Texture* const> textures);

// Composites by look, shared by every figure that shows the same; the least recently asked
// for go once they take more than the budget.
class FigureCompositeCache {
 public:
  static FigureCompositeCache& instance();

  std::shared_ptr<Texture> get(const FigureLook& look, std::span<const Texture* const> textures);
  void set_budget_bytes(size_t bytes);
  size_t get_kept_bytes() const { return kept_bytes_; }
  size_t get_kept_count() const { return by_look_.size(); }
  // How many composites have been painted since the start.
  uint64_t get_made_count() const { return made_; }
  void clear();

  // About 2,000 figures of 64 x 64.
  static constexpr size_t kDefaultBudgetBytes = size_t{32} << 20;

 private:
  using Entry = std::pair<FigureLook, std::shared_ptr<Texture>>;
  void trim();

  std::list<Entry> entries_;  // most recently asked for first
  std::unordered_map<FigureLook, std::list<Entry>::iterator, FigureLookHash> by_look_;
  size_t budget_bytes_ = kDefaultBudgetBytes;
  size_t kept_bytes_ = 0;
  uint64_t made_ = 0;
};

}  // namespace engine
