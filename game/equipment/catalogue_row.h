#pragma once

#include <string_view>

#include "engine/core/math.h"
#include "engine/core/variant.h"

// Small helpers that keep the catalogue rows short and their paths uniform.
//
// How every catalogue row is written:
// - Keys come in one fixed order per kind (names, battle values, weight, price, pictures,
//   colour, flavour text); the detail text lists lines of equal rank in that order.
// - Whole numbers stay whole (defence, attack, ranges, ammunition, shield strength, price,
//   speed); weights, chances, ratios and times are reals even where they are round (25.0).
// - `en_name` is "" in every row: no English names exist and nothing shows them.
// - Designers' `remark` notes are not carried: nothing reads them.
// - The ballista's bolt row holds only its names and its missile picture.
namespace sandtable::catalogue_row {

// Opaque colour from the red, green and blue the tables give.
constexpr engine::Color rgb(double r, double g, double b) {
  return {static_cast<float>(r), static_cast<float>(g), static_cast<float>(b), 1.0f};
}

// A folder of item pictures below resource/human/skin/; file names come without ".png".
class SkinFolder {
 public:
  explicit constexpr SkinFolder(std::string_view name) : name_(name) {}

  // The sprite drawn on a figure on foot.
  engine::String sprite(std::string_view file) const { return path("", file); }
  // The icon on the goods screens.
  engine::String icon(std::string_view file) const { return path("surface/", file); }
  // The picture of a missile in flight.
  engine::String missile(std::string_view file) const { return path("throw/", file); }

 private:
  engine::String path(std::string_view subfolder, std::string_view file) const {
    engine::String out = "resource/human/skin/";
    out.append(name_).append("/").append(subfolder).append(file).append(".png");
    return out;
  }

  std::string_view name_;
};

}  // namespace sandtable::catalogue_row
