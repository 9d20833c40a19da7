/*
 * Registers the inventory icons: one per distinct item picture path, one per weapon or shield
 * kind, and a pale silhouette for empty equipment slots. add_item_icons gathers the catalogue rows
 * by path, and each job then draws from its own copy of a row or look. item_icon chooses the
 * drawing by kind: hand weapons and shields come from gear_shapes, worn gear from the figure's
 * layers enlarged around a focus point, and other goods from shapes drawn here. The slot
 * silhouettes go through item_icon too, so a change there reaches them as well.
 */
#include <cmath>
#include <functional>
#include <map>

#include "game/equipment/weapon_utils.h"
#include "tools/artgen/catalogue_walk.h"
#include "tools/artgen/gear_shapes.h"
#include "tools/artgen/generators.h"
#include "tools/artgen/palette.h"
#include "tools/artgen/shapes.h"
#include "tools/artgen/unit_layers.h"

namespace artgen {

namespace {

using namespace shapes;
namespace Layout = sandtable::UnitSheetLayout;

constexpr int kIconSize = 64;
constexpr int kKindIconSize = 48;

// Icons are the item in its own colours: each row has its own icon file.
ItemLook icon_look(const CatalogueRow& item) {
  ItemLook look = describe_item(item.uid, item.name, false);
  // A single "color" wins over "color_list", of which only the first entry is used. With neither,
  // the colours describe_item read from the name stay.
  engine::Variant colour = item.row.get("color", engine::Variant());
  const engine::Array colours = item.row.get("color_list", engine::Array()).as_array();
  if (colour.is_nil() && !colours.is_empty()) colour = colours.front();
  if (!colour.is_nil()) {
    const engine::Color c = colour.as_color();
    look.main = {c.r, c.g, c.b, 1.0};
    // The trim is derived again from the new main colour, so a catalogue colour also replaces the
    // gold trim of a royal or winged item.
    look.trim = look.main.shade(0.75);
  }
  return look;
}

// A figure layer shown large: the part of the standing pose around `focus`.
template <typename DrawLayer>
void zoomed_layer(cairo_t* cr, Point focus, double scale, DrawLayer draw_layer) {
  Saved saved(cr);
  // Cairo applies the last transform first: the focus moves to the origin, is scaled, then lands
  // at (32, 34). For armour, with focus (33, 41) and scale 2.1, the figure point (33, 31) is drawn
  // at y 34 - 21 = 13.
  cairo_translate(cr, kIconSize / 2.0, kIconSize / 2.0 + 2.0);
  cairo_scale(cr, scale, scale);
  cairo_translate(cr, -focus.x, -focus.y);
  // The focus points in item_icon are coordinates in this pose; another pose or frame would need
  // them set again.
  draw_layer(pose_for(Layout::Sheet::FOOT, "idle", 0, 6));
}

// Multiplies the figure size used by gear_shapes::weapon. A kind not named here gets 2.4, so a new
// long weapon needs its own line to stay inside the icon.
double weapon_icon_scale(const std::string& kind) {
  if (kind == "oh_lance" || kind == "th_pole") return 1.45;
  if (kind == "oh_pole" || kind == "th_sword" || kind == "th_axe") return 1.8;
  if (kind == "oh_firelock") return 1.9;
  return 2.4;
}

void hand_weapon_icon(cairo_t* cr, const ItemLook& look, double size) {
  // The positions below are written for a 64 px icon and scaled to the size asked for. At 48, k is
  // 0.75 and the grip (14, 50) lands at (10.5, 37.5).
  const double k = size / kIconSize;
  Saved saved(cr);
  cairo_scale(cr, k, k);
  const std::string& kind = look.kind;
  if (kind == "th_bow") {
    gear_shapes::weapon(cr, look, {26.0, 32.0}, -0.2, 2.2, 0.0);
  } else if (kind == "th_crossbow") {
    // The stone case below depends on the item's name, through its material. A kind icon has an
    // empty name, so "oh_throw" takes the general branch there.
    gear_shapes::weapon(cr, look, {20.0, 36.0}, -0.35, 2.0);
  } else if (kind == "oh_throw" && look.material == Material::STONE) {
    gear_shapes::weapon(cr, look, {26.0, 32.0}, 0.0, 3.5);
  } else {
    const double scale = weapon_icon_scale(kind);
    // Y grows downwards, so the negative angle points from the grip at lower left towards the
    // upper right.
    gear_shapes::weapon(cr, look, {14.0, 50.0}, -M_PI / 4.0, scale);
  }
}

// The name is tested before the kind, so a food whose name holds "麦" becomes a sheaf and not a
// loaf. Whatever matches no test ends as the book.
void goods_icon(cairo_t* cr, const ItemLook& look) {
  const std::string& name = look.name;
  if (name.find("麦") != std::string::npos) {
    // A sheaf of wheat.
    for (int i = -2; i <= 2; ++i) {
      // The tops fan out and droop at the sides: i = -2 gives (22, 20), 0 gives (32, 14) and 2
      // gives (42, 20).
      const Point top{32.0 + i * 5.0, 14.0 + std::abs(i) * 3.0};
      line(cr, {32.0, 54.0}, top, 2.6, palette::OUTLINE);
      line(cr, {32.0, 54.0}, top, 1.4, Rgba::hex(0xc8a040));
      ellipse_path(cr, top.x, top.y, 2.6, 5.0);
      fill_shaded(cr, Rgba::hex(0xe8c060), palette::OUTLINE, 1.0, 1.0);
    }
    line(cr, {24.0, 42.0}, {40.0, 42.0}, 3.0, palette::LEATHER);
    return;
  }
  if (look.kind == "food") {
    // A round loaf with scored top.
    ellipse_path(cr, 32.0, 36.0, 22.0, 14.0);
    fill_shaded(cr, Rgba::hex(0xd09050), palette::OUTLINE, 1.4, 3.0);
    for (int i = -1; i <= 1; ++i) line(cr, {26.0 + i * 9.0, 28.0}, {32.0 + i * 9.0, 38.0}, 1.6, Rgba::hex(0xf0d0a0));
    return;
  }
  if (look.kind == "medicine") {
    // A medicinal flower with its leaves.
    line(cr, {32.0, 56.0}, {32.0, 30.0}, 2.4, palette::FOREST_DARK);
    for (int i = 0; i < 5; ++i) {
      // Five petals, 72 degrees apart; taking off a quarter turn puts the first straight above the
      // centre, at (32, 17).
      const Point petal = polar({32.0, 24.0}, 7.0, i * 2.0 * M_PI / 5.0 - M_PI / 2.0);
      ellipse_path(cr, petal.x, petal.y, 5.0, 5.0);
      fill_shaded(cr, Rgba::hex(0xe06a80), palette::OUTLINE, 1.0, 1.0);
    }
    ellipse_path(cr, 32.0, 24.0, 3.6, 3.6);
    fill_outlined(cr, palette::GOLD, palette::OUTLINE, 1.0);
    ellipse_path(cr, 24.0, 44.0, 6.0, 3.0);
    fill_outlined(cr, palette::GRASS, palette::OUTLINE, 1.0);
    return;
  }
  // A treasure: a bound book of learning.
  polygon_path(cr, {{14.0, 16.0}, {46.0, 12.0}, {50.0, 48.0}, {18.0, 52.0}});
  fill_shaded(cr, Rgba::hex(0x7a3428), palette::OUTLINE, 1.4, 3.0);
  polygon_path(cr, {{18.0, 52.0}, {50.0, 48.0}, {50.0, 51.0}, {18.0, 55.0}});
  fill_outlined(cr, Rgba::hex(0xf0e8d0), palette::OUTLINE, 1.0);
  ellipse_path(cr, 32.0, 32.0, 7.0, 7.0);
  fill_outlined(cr, palette::GOLD, palette::OUTLINE, 1.0);
}

void item_icon(cairo_t* cr, const CatalogueRow& item) {
  const ItemLook look = icon_look(item);
  const std::string& kind = item.kind;
  if (is_hand_weapon_kind(kind)) return hand_weapon_icon(cr, look, kIconSize);
  if (is_shield_kind(kind)) return gear_shapes::shield(cr, look, {32.0, 32.0}, kind == "h_shield" ? 2.4 : 3.6);
  if (kind == "armour") {
    return zoomed_layer(cr, {33.0, 41.0}, 2.1, [&](const Pose& p) { unit_layers::armour(cr, p, look); });
  }
  if (kind == "helmet") {
    return zoomed_layer(cr, {33.5, 24.0}, 3.2, [&](const Pose& p) { unit_layers::helmet(cr, p, look); });
  }
  if (kind == "shoes") {
    return zoomed_layer(cr, {33.0, 57.0}, 3.4, [&](const Pose& p) { unit_layers::shoes(cr, p, look); });
  }
  if (kind == "hair") {
    // Hair needs a head beneath it, so a plain body is painted first. The style number is the text
    // after the last "_" ("hair_0012" gives 12); std::stoi throws if that text does not start with
    // a number.
    return zoomed_layer(cr, {33.5, 28.0}, 3.0, [&](const Pose& p) {
      unit_layers::body(cr, p, describe_item("body_0001", "", false));
      unit_layers::hair(cr, p, look, std::stoi(item.uid.substr(item.uid.rfind('_') + 1)));
    });
  }
  if (kind == "body") {
    return zoomed_layer(cr, {33.0, 36.0}, 1.6, [&](const Pose& p) { unit_layers::body(cr, p, look); });
  }
  if (kind == "horse") {
    Saved saved(cr);
    cairo_translate(cr, 0.0, -10.0);
    return unit_layers::horse(cr, HorsePose{}, look);
  }
  goods_icon(cr, look);
}

// The empty slot: the slot's kind of item as a pale silhouette.
void default_slot_icon(cairo_t* cr, const std::function<void(cairo_t*)>& draw_item) {
  // The item is painted on its own canvas and used as a mask, so only its alpha counts and its
  // colours are lost. A fully opaque pixel becomes white at 0.32, a half-covered one at 0.16.
  Canvas item(kIconSize, kIconSize);
  draw_item(item.cr());
  cairo_surface_flush(item.surface());
  set_color(cr, Rgba{1.0, 1.0, 1.0, 0.32});
  cairo_mask_surface(cr, item.surface(), 0, 0);
}

void add_default_slot_icons(JobRegistry& jobs) {
  struct Slot {
    const char* slot;
    const char* uid;
    const char* name;
  };
  const Slot slots[] = {{"weapon1", "oh_sword_0001", ""},  {"armour", "armour_0001", "链甲"},
                        {"helmet", "helmet_0001", "铁帽"}, {"horse_armour", "horse_0001", ""},
                        {"horse", "horse_0001", ""},       {"shoes", "shoes_0001", "靴"},
                        {"treasure", "treasure_0001", ""}};
  for (const Slot& slot : slots) {
    // This row is made by hand with no colour entries, so the look comes from uid and name alone:
    // "链甲" makes the armour mail and "靴" makes the shoes leather.
    CatalogueRow item;
    item.uid = slot.uid;
    item.kind = kind_of(slot.uid);
    item.name = slot.name;
    const bool armoured_horse = std::string(slot.slot) == "horse_armour";
    jobs.add_picture(sandtable::WeaponUtils::get_equipment_default_icon(slot.slot), kIconSize, kIconSize,
                     [item, armoured_horse](Canvas& canvas) {
                       default_slot_icon(canvas.cr(), [&](cairo_t* cr) {
                         item_icon(cr, item);
                         // The horse armour's slot shows a barded horse: a cloth over its back.
                         if (armoured_horse) {
                           rounded_rect_path(cr, 14.0, 30.0, 34.0, 14.0, 4.0);
                           fill_outlined(cr, palette::STEEL, palette::OUTLINE, 1.0);
                         }
                       });
                     });
  }
}

}  // namespace

// Maps keyed by path give each file a single job: when several rows share a path, try_emplace
// keeps the first. They also make the jobs follow path order, not catalogue order.
void add_item_icons(JobRegistry& jobs) {
  std::map<std::string, CatalogueRow> icons;
  std::map<std::string, CatalogueRow> kind_icons;
  for (const CatalogueRow& item : catalogue_rows()) {
    icons.try_emplace(sandtable::WeaponUtils::get_surface_pic_path(engine::Dictionary{{"uid", item.uid}}), item);
    if (is_hand_weapon_kind(item.kind) || is_shield_kind(item.kind)) {
      kind_icons.try_emplace(sandtable::WeaponUtils::get_weapon_type_pic_path(item.uid), item);
    }
  }
  for (const auto& [path, item] : icons) {
    // Rows with an empty path all fall under one key, which gets no job.
    if (path.empty()) continue;
    jobs.add_picture(path, kIconSize, kIconSize, [item](Canvas& canvas) { item_icon(canvas.cr(), item); });
  }
  // The "_0000" ending lets kind_of cut back to the kind. The empty name matches no word, so the
  // material is PLATE, or WOOD for bows and crossbows.
  for (const auto& [path, item] : kind_icons) {
    // A kind is shown by a plain iron piece of it.
    const ItemLook look = describe_item(item.kind + "_0000", "", false);
    jobs.add_picture(path, kKindIconSize, kKindIconSize, [look](Canvas& canvas) {
      if (is_shield_kind(look.kind)) {
        gear_shapes::shield(canvas.cr(), look, {24.0, 24.0}, look.kind == "h_shield" ? 1.8 : 2.6);
      } else {
        hand_weapon_icon(canvas.cr(), look, kKindIconSize);
      }
    });
  }
  add_default_slot_icons(jobs);
}

}  // namespace artgen
