/*
 * Draws weapons, shields and missiles from an item's look. Weapons are written as fixed
 * coordinates in a frame whose origin is the grip and whose x axis runs along the weapon, and the
 * caller's grip, angle and scale place that frame. The kind picks the shape, while the look's
 * flags and material pick colours and details; tinted items take greys for their main parts. Parts
 * are painted back to front, so the order inside each shape matters. The context's state is
 * restored after each public drawing call.
 */
#include "tools/artgen/gear_shapes.h"

#include <cmath>

#include "tools/artgen/palette.h"
#include "tools/artgen/shapes.h"

namespace artgen::gear_shapes {

namespace {

using namespace shapes;

// Measured in the weapon's frame, so outlines thicken with the scale.
constexpr double kOutline = 1.0;

// The weapon's own frame: x along the weapon from the grip, y across it.
class WeaponFrame {
 public:
  // The state is saved in the initialiser, before the body changes it. A point is scaled first,
  // then turned, then moved: with grip (10, 10), angle 0 and scale 2, the point (15, 0) lands at
  // (40, 10).
  WeaponFrame(cairo_t* cr, Point grip, double angle, double scale) : saved_(cr) {
    cairo_translate(cr, grip.x, grip.y);
    cairo_rotate(cr, angle);
    cairo_scale(cr, scale, scale);
  }

 private:
  Saved saved_;
};

Rgba blade_of(const ItemLook& look) {
  if (look.tinted) return palette::TINT_LIGHT;
  // Dark items get a dark blade. Blue is not tested, so a deep blue main colour counts as dark as
  // well.
  if (look.main.r < 0.35 && look.main.g < 0.35) return palette::DARK_IRON.shade(1.2);
  return palette::STEEL.shade(1.1);
}

Rgba haft_of(const ItemLook& look) {
  if (look.tinted) return palette::TINT_MID;
  // The item's main colour reaches the haft just when the item is made of wood; for other
  // materials that colour belongs to the metal.
  return look.material == Material::WOOD ? look.main : palette::WOOD;
}

void shaft(cairo_t* cr, double from, double to, double width, const Rgba& colour) {
  limb_path(cr, {from, 0.0}, {to, 0.0}, width);
  fill_outlined(cr, colour, palette::OUTLINE, kOutline);
}

void sword(cairo_t* cr, const ItemLook& look, double length, double width) {
  shaft(cr, -4.0, 1.5, 2.2, look.tinted ? palette::TINT_DARK : palette::LEATHER);
  // With length 15 and width 2.6 the edges run straight from x 2 to 12.5 and then close to the
  // point at 15.
  polygon_path(cr, {{2.0, -width / 2}, {length - 2.5, -width / 2}, {length, 0.0}, {length - 2.5, width / 2}, {2.0, width / 2}});
  fill_shaded(cr, blade_of(look), palette::OUTLINE, kOutline, 0.8);
  // The guard comes last, to cover the joint of blade and grip. For width 2.6 it reaches 3.6 to
  // either side.
  rounded_rect_path(cr, 1.0, -width - 1.0, 2.0, width * 2 + 2.0, 0.8);
  fill_outlined(cr, look.royal || look.winged ? palette::GOLD : look.trim, palette::OUTLINE, kOutline);
}

void axe(cairo_t* cr, const ItemLook& look, double length, double head) {
  shaft(cr, -3.0, length, 2.2, haft_of(look));
  // The blade sits mostly on the negative y side. With length 12 and head 5 it spans x 7 to 13 and
  // y -4.5 to 1.5, overlapping the end of the shaft.
  polygon_path(cr, {{length - head * 0.8, -1.0}, {length - head, -head * 0.9}, {length + 1.0, -head * 0.7},
                    {length + 1.0, head * 0.3}, {length - head * 0.4, 1.0}});
  fill_shaded(cr, blade_of(look), palette::OUTLINE, kOutline, 0.8);
}

void spear(cairo_t* cr, const ItemLook& look, double back, double length, double head) {
  shaft(cr, -back, length, 2.0, haft_of(look));
  // The head starts one unit before the shaft ends, so no gap shows. Its tip lies at length +
  // head: 18 and 4.5 reach 22.5.
  polygon_path(cr, {{length - 1.0, -head * 0.35}, {length + head, 0.0}, {length - 1.0, head * 0.35}});
  fill_shaded(cr, blade_of(look), palette::OUTLINE, kOutline, 0.6);
}

void lance(cairo_t* cr, const ItemLook& look) {
  const Rgba body = look.tinted ? palette::TINT_LIGHT : look.main.shade(1.1);
  // Thin at the butt, widest at x 2 and tapering to the tip at 29. The hand guard is painted over
  // the widest place at the end.
  polygon_path(cr, {{-6.0, -1.2}, {2.0, -3.2}, {26.0, -0.8}, {29.0, 0.0}, {26.0, 0.8}, {2.0, 3.2}, {-6.0, 1.2}});
  fill_shaded(cr, body, palette::OUTLINE, kOutline, 0.8);
  if (look.royal || look.kind == "oh_lance") {
    line(cr, {6.0, -2.4}, {9.0, 2.4}, 1.0, look.tinted ? palette::TINT_DARK : look.trim);
  }
  ellipse_path(cr, 2.0, 0.0, 1.6, 3.6);
  fill_outlined(cr, look.tinted ? palette::TINT_MID : palette::GOLD, palette::OUTLINE, kOutline);
}

void bow(cairo_t* cr, const ItemLook& look, double pull) {
  // The bow stands across the arrow line; its string comes back with the pull.
  const double reach = 12.0;
  cairo_move_to(cr, -1.0, -reach);
  cairo_curve_to(cr, 5.0, -reach * 0.6, 5.0, reach * 0.6, -1.0, reach);
  set_color(cr, palette::OUTLINE);
  cairo_set_line_width(cr, 3.4);
  // The path is kept for the second, narrower stroke, which leaves 0.8 of outline on either side.
  cairo_stroke_preserve(cr);
  set_color(cr, haft_of(look));
  cairo_set_line_width(cr, 1.8);
  cairo_stroke(cr);
  // At pull 0 the string is straight at x -1; at pull 1 its middle is drawn back to -10.
  const double string_x = -1.0 - pull * 9.0;
  line(cr, {-1.0, -reach}, {string_x, 0.0}, 0.7, Rgba::hex(0xeeeadc));
  line(cr, {string_x, 0.0}, {-1.0, reach}, 0.7, Rgba::hex(0xeeeadc));
  // An almost slack bow shows no arrow. The arrow's tip stays at 13 and its tail follows the
  // string, so it grows longer with the pull.
  if (pull > 0.05) {
    line(cr, {string_x, 0.0}, {10.0, 0.0}, 1.0, palette::DARK_WOOD);
    polygon_path(cr, {{10.0, -1.5}, {13.0, 0.0}, {10.0, 1.5}});
    fill_outlined(cr, palette::STEEL, palette::OUTLINE, 0.6);
  }
}

void crossbow(cairo_t* cr, const ItemLook& look) {
  rounded_rect_path(cr, -6.0, -1.6, 18.0, 3.2, 1.0);
  fill_shaded(cr, haft_of(look), palette::OUTLINE, kOutline, 0.6);
  cairo_move_to(cr, 10.0, -8.0);
  cairo_curve_to(cr, 14.0, -4.0, 14.0, 4.0, 10.0, 8.0);
  set_color(cr, palette::OUTLINE);
  cairo_set_line_width(cr, 3.2);
  cairo_stroke_preserve(cr);
  set_color(cr, look.tinted ? palette::TINT_LIGHT : palette::STEEL);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  // The string is drawn in its cocked position, whatever pull the caller passes.
  line(cr, {10.0, -8.0}, {4.0, 0.0}, 0.6, Rgba::hex(0xeeeadc));
  line(cr, {4.0, 0.0}, {10.0, 8.0}, 0.6, Rgba::hex(0xeeeadc));
}

void firelock(cairo_t* cr, const ItemLook& look) {
  polygon_path(cr, {{-7.0, -1.0}, {-2.0, -1.6}, {-2.0, 1.6}, {-7.5, 3.4}});
  fill_shaded(cr, haft_of(look), palette::OUTLINE, kOutline, 0.6);
  // The barrel covers the front of the butt, and the fore-end painted next covers the lower edge
  // of the barrel.
  rounded_rect_path(cr, -2.5, -1.8, 21.0, 2.4, 0.8);
  fill_shaded(cr, look.tinted ? palette::TINT_LIGHT : palette::DARK_IRON.shade(1.3), palette::OUTLINE, kOutline, 0.5);
  rounded_rect_path(cr, -2.0, -0.6, 8.0, 2.6, 0.8);
  fill_outlined(cr, haft_of(look), palette::OUTLINE, 0.8);
}

void javelin(cairo_t* cr, const ItemLook& look) {
  // A throwing item of stone is a bare stone near the grip, with no shaft.
  if (look.material == Material::STONE) {
    ellipse_path(cr, 2.0, 0.0, 3.2, 2.8);
    fill_shaded(cr, palette::STONE, palette::OUTLINE, kOutline, 0.8);
    return;
  }
  spear(cr, look, 7.0, 12.0, 4.0);
}

}  // namespace

// Angles in radians for holding a weapon at rest. Cairo's y axis points down, so negative angles
// raise the tip: -1.45 is nearly upright, the default -1.0 about 57 degrees up, and the crossbow's
// 0.5 points about 29 degrees down.
double rest_angle(const std::string& kind) {
  if (kind == "oh_lance" || kind == "oh_pole" || kind == "th_pole") return -1.45;
  if (kind == "th_bow") return -0.2;
  if (kind == "th_crossbow") return 0.5;
  if (kind == "oh_firelock") return -1.2;
  if (kind == "oh_throw") return -1.3;
  return -1.0;
}

void weapon(cairo_t* cr, const ItemLook& look, Point grip, double angle, double scale, double pull) {
  // Must stay a named local: it holds the transform until the function ends, and then puts the
  // context back.
  WeaponFrame frame(cr, grip, angle, scale);
  const std::string& kind = look.kind;
  if (kind == "oh_sword") {
    sword(cr, look, 15.0, 2.6);
  } else if (kind == "th_sword") {
    sword(cr, look, 20.0, 3.2);
  } else if (kind == "oh_axe") {
    axe(cr, look, 12.0, 5.0);
  } else if (kind == "th_axe") {
    axe(cr, look, 17.0, 7.0);
  } else if (kind == "oh_lance") {
    lance(cr, look);
  } else if (kind == "oh_pole") {
    spear(cr, look, 6.0, 18.0, 4.5);
  } else if (kind == "th_pole") {
    spear(cr, look, 8.0, 22.0, 5.0);
  } else if (kind == "th_bow") {
    bow(cr, look, pull);
  } else if (kind == "th_crossbow") {
    crossbow(cr, look);
  } else if (kind == "oh_firelock") {
    firelock(cr, look);
  } else if (kind == "oh_throw") {
    javelin(cr, look);
  } else {
    // An unlisted kind is drawn as a short sword, so it still gets a picture.
    sword(cr, look, 14.0, 2.6);
  }
}

void shield(cairo_t* cr, const ItemLook& look, Point center, double scale) {
  Saved saved(cr);
  cairo_translate(cr, center.x, center.y);
  cairo_scale(cr, scale, scale);
  const Rgba face = look.tinted ? palette::TINT_LIGHT : look.main;
  // Tinted is tested first, so a royal shield that takes a colour gets a grey rim, not gold.
  const Rgba rim = look.tinted ? palette::TINT_DARK : (look.royal ? palette::GOLD : palette::STEEL.shade(0.85));
  if (look.kind == "h_shield") {
    // A great shield (pavise): tall, straight sides, a ridge down the middle.
    rounded_rect_path(cr, -6.0, -11.0, 12.0, 22.0, 2.0);
    fill_shaded(cr, face, palette::OUTLINE, 1.0, 1.5);
    line(cr, {0.0, -9.0}, {0.0, 9.0}, 1.6, rim);
    // The outline is traced again, and the rim colour is stroked over the dark edge and the ends
    // of the ridge.
    rounded_rect_path(cr, -6.0, -11.0, 12.0, 22.0, 2.0);
    set_color(cr, rim);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    return;
  }
  // The name or variant 0 makes a shield round. This is tested before the kite name below, so a
  // kite shield of variant 0 is round too.
  if (look.name.find("圆") != std::string::npos || look.variant == 0) {
    ellipse_path(cr, 0.0, 0.0, 6.5, 7.0);
    fill_shaded(cr, face, palette::OUTLINE, 1.0, 1.2);
    ellipse_path(cr, 0.0, 0.0, 2.0, 2.0);
    fill_outlined(cr, rim, palette::OUTLINE, 0.8);
    return;
  }
  // A heater or kite shield.
  const double tail = look.name.find("风筝") != std::string::npos ? 11.0 : 8.0;
  // Straight sides down to y 0, then a point at the tail: 11 for a kite shield, 8 for a heater.
  polygon_path(cr, {{-6.0, -7.0}, {6.0, -7.0}, {6.0, 0.0}, {0.0, tail}, {-6.0, 0.0}});
  fill_shaded(cr, face, palette::OUTLINE, 1.0, 1.2);
  if (look.royal || look.variant == 2) {
    // The upright bar of the cross stops two units short of the point, at 9 or 6, to stay within
    // the face.
    line(cr, {0.0, -6.0}, {0.0, tail - 2.0}, 1.4, rim);
    line(cr, {-5.0, -2.0}, {5.0, -2.0}, 1.4, rim);
  }
}

// Drawn flying toward positive x around the centre; any turn must already be on the context. Kinds
// other than the throwing one and the crossbow get an arrow.
void missile(cairo_t* cr, const ItemLook& look, Point center, double scale) {
  Saved saved(cr);
  cairo_translate(cr, center.x, center.y);
  cairo_scale(cr, scale, scale);
  if (look.kind == "oh_throw") {
    // The javelin is laid out from its grip, from -7 to 16. Moving it back by 6 gives -13 to 10,
    // closer to the centre.
    cairo_translate(cr, -6.0, 0.0);
    javelin(cr, look);
    return;
  }
  const bool bolt = look.kind == "th_crossbow";
  // A bolt's shaft runs from -5 to 5 with its tip at 7.5, an arrow's from -6.5 to 6.5 with its tip
  // at 9.
  const double length = bolt ? 10.0 : 13.0;
  line(cr, {-length / 2, 0.0}, {length / 2, 0.0}, 1.2, palette::DARK_WOOD);
  polygon_path(cr, {{length / 2 - 1.0, -1.6}, {length / 2 + 2.5, 0.0}, {length / 2 - 1.0, 1.6}});
  fill_outlined(cr, palette::STEEL, palette::OUTLINE, 0.5);
  polygon_path(cr, {{-length / 2, 0.0}, {-length / 2 + 3.0, -1.8}, {-length / 2 + 4.0, 0.0}, {-length / 2 + 3.0, 1.8}});
  fill_outlined(cr, bolt ? palette::DARK_IRON : Rgba::hex(0xe8e0d0), palette::OUTLINE, 0.4);
}

}  // namespace artgen::gear_shapes
