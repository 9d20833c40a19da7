/*
 * Turns an item's uid and name into the values that drawing code reads. The uid gives the kind and
 * the shape variant, while words found in the name give material, features and colours.
 * describe_item works in layers, later steps overwriting earlier ones, so the order of its
 * assignments decides the result.
 */
#include "tools/artgen/item_look.h"

#include <array>
#include <string_view>

#include "tools/artgen/noise.h"
#include "tools/artgen/palette.h"

namespace artgen {

namespace {

bool has(const std::string& text, std::string_view word) { return text.find(word) != std::string::npos; }

struct ColourWord {
  std::string_view word;
  Rgba colour;
};

// Earlier words win: "黑铁" is dark iron before it is iron.
constexpr std::array<ColourWord, 10> kColourWords{{
    {"玄铁", Rgba::hex(0x4a4e58)},
    {"黑", Rgba::hex(0x45444a)},
    {"白", Rgba::hex(0xeae6dc)},
    {"红", Rgba::hex(0xb8402c)},
    {"蓝", Rgba::hex(0x4a70a8)},
    {"金", Rgba::hex(0xd8a838)},
    {"棕", Rgba::hex(0x8a5c34)},
    {"绿", Rgba::hex(0x5a8a44)},
    {"灰", Rgba::hex(0x8c9098)},
    {"铁", Rgba::hex(0xa8b0b8)},
}};

// The first match wins, so the order matters: "铁链甲" is MAIL because "链甲" is tested before "铁".
// With no matching word, clothing kinds are CLOTH and other kinds PLATE.
Material material_of(const std::string& kind, const std::string& name) {
  if (has(name, "石")) return Material::STONE;
  if (has(name, "链甲")) return Material::MAIL;
  if (has(name, "板甲") || has(name, "盔甲") || has(name, "铁") || has(name, "头盔") || has(name, "角盔")) {
    return Material::PLATE;
  }
  if (has(name, "皮") || has(name, "靴")) return Material::LEATHER;
  if (has(name, "木") || kind == "th_bow" || kind == "th_crossbow") return Material::WOOD;
  if (kind == "armour" || kind == "helmet" || kind == "shoes") return Material::CLOTH;
  return Material::PLATE;
}

Rgba default_colour(Material material) {
  switch (material) {
    case Material::CLOTH: return palette::CLOTH;
    case Material::LEATHER: return palette::LEATHER;
    case Material::MAIL: return palette::STEEL.shade(0.9);
    case Material::PLATE: return palette::STEEL;
    case Material::WOOD: return palette::WOOD;
    case Material::STONE: return palette::STONE;
  }
  return palette::STEEL;
}

}  // namespace

// A uid without "_" is its own kind.
std::string kind_of(const std::string& uid) {
  const size_t last = uid.rfind('_');
  return last == std::string::npos ? uid : uid.substr(0, last);
}

ItemLook describe_item(const std::string& uid, const std::string& name, bool tinted) {
  ItemLook look;
  look.uid = uid;
  look.kind = kind_of(uid);
  look.name = name;
  look.tinted = tinted;
  look.material = material_of(look.kind, name);
  look.royal = has(name, "皇家") || has(name, "镶金") || has(name, "骑士");
  look.winged = has(name, "翼");
  look.horned = has(name, "角");
  look.hooded = has(name, "兜帽") || has(name, "头巾");
  look.maid = has(name, "女仆");
  look.cross = has(name, "十字");
  look.variant = static_cast<int>(hash_text(uid) % 4);
  look.main = default_colour(look.material);
  for (const ColourWord& word : kColourWords) {
    if (has(name, word.word)) {
      look.main = word.colour;
      break;
    }
  }
  // These adjust the colour already chosen: "深蓝" is the table's blue shaded by 0.7. They must
  // follow the table, and the maid and winged colours then replace the result.
  if (has(name, "浅")) look.main = look.main.shade(1.35);
  if (has(name, "深")) look.main = look.main.shade(0.7);
  if (look.maid) look.main = Rgba::hex(0x34343c);
  if (look.winged) look.main = Rgba::hex(0xb03a2c);
  // Derived only once the main colour is final, or the trim would match an older tone.
  look.trim = look.royal || look.winged ? palette::GOLD : look.main.shade(0.75);
  if (look.maid) look.trim = Rgba::hex(0xf4f0e8);
  // Comes last so that the greys replace every colour above; material, variant and feature flags
  // stay as read.
  if (tinted) {
    look.main = palette::TINT_LIGHT;
    look.trim = palette::TINT_MID;
  }
  return look;
}

}  // namespace artgen
