/*
 * Paints a unit in cairo as separate layers, each placed by joint positions from a solved pose;
 * where an item look is passed, it supplies colours and traits. The figure layers first enter the
 * pose's fall transform through a scoped frame, so layers painted by separate calls stay aligned
 * when the figure topples, while the horse has its own pose and skips that step. Within a layer a
 * path helper lays down a shape and the fill or stroke after it paints it, so statement order is
 * also depth order.
 */
#include "tools/artgen/unit_layers.h"

#include <cmath>
#include <tuple>

#include "tools/artgen/gear_shapes.h"
#include "tools/artgen/noise.h"
#include "tools/artgen/palette.h"
#include "tools/artgen/shapes.h"

namespace artgen::unit_layers {

namespace {

using namespace shapes;

// The head, hair and helmet all build on this radius, but many offsets beside it are plain numbers
// that do not scale with it.
constexpr double kHeadRadius = 6.5;
constexpr double kOutline = 1.0;

// The figure's own frame for a pose: a fall turns everything together.
class FigureFrame {
 public:
  // The guard member is constructed before this body runs, so it already holds the context when
  // apply_fall changes the transform. Its destruction at the end of the layer's scope keeps one
  // layer's fall from piling onto the next.
  FigureFrame(cairo_t* cr, const Pose& pose) : saved_(cr) { apply_fall(cr, pose); }

 private:
  Saved saved_;
};

// Draws a limb from root a over joint b to end c. The lower piece is 0.9 as wide and painted over
// the upper one, so its outline crosses the joint until the disc at the end covers it.
void limb(cairo_t* cr, Point a, Point b, Point c, double width, const Rgba& colour) {
  limb_path(cr, a, b, width);
  fill_outlined(cr, colour, palette::OUTLINE, kOutline);
  limb_path(cr, b, c, width * 0.9);
  fill_outlined(cr, colour, palette::OUTLINE, kOutline);
  // The joint without its outline, so the two halves read as one limb.
  ellipse_path(cr, b.x, b.y, width * 0.45 - 0.5, width * 0.45 - 0.5);
  // The disc's radius is half the lower piece's width less half the outline: at width 4.4 it is
  // 1.98 - 0.5 = 1.48, which keeps it off the outer edges.
  fill(cr, colour);
}

// The widen argument moves only the two sides, each by that amount, and leaves the top and bottom
// edges alone. The body uses 0, the armour 1 and the clip for mail rings 0.5, so the three nest
// inside each other.
void torso_path(cairo_t* cr, const Pose& pose, double widen) {
  const Point n = pose.neck;
  const Point h = pose.hip;
  polygon_path(cr, {{n.x - 4.0 - widen, n.y + 1.0}, {n.x + 4.0 + widen, n.y + 1.0}, {h.x + 4.0 + widen, h.y + 1.0},
                    {h.x - 4.5 - widen, h.y + 1.0}});
}

Point head_point(const Pose& pose, double dx, double dy) { return {pose.head.x + dx, pose.head.y + dy}; }

}  // namespace

// Works from back to front: far leg, far arm, torso, near leg, neck, head, face, near arm, hand.
// Moving a step changes what covers what; the near arm has to come after the torso and head to
// pass in front of them.
void body(cairo_t* cr, const Pose& pose, const ItemLook& look) {
  FigureFrame frame(cr, pose);
  // Clothing and the far limbs are shades of this one tone, so choosing the tint tone here carries
  // through the whole body.
  const Rgba skin = look.tinted ? palette::TINT_LIGHT : Rgba::hex(0xf0d0b0);
  const Rgba cloth = skin.shade(0.78);
  limb(cr, pose.hip, pose.knee_back, pose.foot_back, 4.4, cloth.shade(0.9));
  limb(cr, pose.shoulder_back, pose.elbow_back, pose.hand_back, 3.4, skin.shade(0.9));
  torso_path(cr, pose, 0.0);
  fill_shaded(cr, cloth, palette::OUTLINE, kOutline, 1.5);
  limb(cr, pose.hip, pose.knee_front, pose.foot_front, 4.6, cloth);
  // The neck has no outline and is painted before the head, so the head's own outline closes it
  // off at the top.
  limb_path(cr, pose.neck, head_point(pose, 0.0, 3.0), 4.0);
  fill(cr, skin);
  ellipse_path(cr, pose.head.x, pose.head.y, kHeadRadius, kHeadRadius);
  fill_shaded(cr, skin, palette::OUTLINE, kOutline, 1.5);
  // Nose and eye: the face looks right.
  ellipse_path(cr, pose.head.x + kHeadRadius - 0.2, pose.head.y + 1.0, 1.2, 1.1);
  fill_outlined(cr, skin, palette::OUTLINE, 0.7);
  ellipse_path(cr, pose.head.x + 3.2, pose.head.y + 0.2, 0.9, 1.2);
  fill(cr, palette::EYE);
  limb(cr, pose.shoulder_front, pose.elbow_front, pose.hand_front, 3.6, skin);
  ellipse_path(cr, pose.hand_front.x, pose.hand_front.y, 1.9, 1.9);
  fill_outlined(cr, skin, palette::OUTLINE, kOutline);
}

// A style that breaks out of the switch leaves its last shape as an unpainted path for the shared
// fill at the end; a style that returns has already painted everything.
void hair(cairo_t* cr, const Pose& pose, const ItemLook& look, int style) {
  FigureFrame frame(cr, pose);
  const Rgba colour = look.tinted ? palette::TINT_MID : Rgba::hex(0x3c3434);
  const double r = kHeadRadius;
  const Point c = pose.head;
  switch (style) {
    case 6: {
      // Bald: a shine on the scalp and the brow, untinted.
      ellipse_path(cr, c.x - 1.5, c.y - 3.5, 2.0, 1.0);
      fill(cr, Rgba{1.0, 1.0, 1.0, 0.55});
      line(cr, head_point(pose, 2.0, -2.6), head_point(pose, 4.5, -2.4), 0.9, palette::OUTLINE_SOFT);
      return;
    }
    case 1:
    case 5: {
      // Long hair down the back (5 stops at the shoulders).
      const double length = style == 1 ? 13.0 : 8.0;
      polygon_path(cr, {{c.x - r - 0.8, c.y - 1.0}, {c.x - 1.0, c.y - r - 0.8}, {c.x + r * 0.7, c.y - r * 0.7},
                        {c.x + r * 0.4, c.y - 2.0}, {c.x - 2.0, c.y - 1.0}, {c.x - 2.5, c.y + length},
                        {c.x - r - 1.5, c.y + length - 1.0}});
      break;
    }
    case 3: {
      // A ponytail tied high at the back.
      ellipse_path(cr, c.x - 0.5, c.y - 2.5, r + 0.6, r * 0.75);
      // The cap must be painted before the tail's path is built, since the tail is left for the
      // final fill and gets its own outline over the cap.
      fill_shaded(cr, colour, palette::OUTLINE, kOutline, 1.0);
      tapered_path(cr, {{c.x - r, c.y - 3.0}, {c.x - r - 4.0, c.y + 1.0}, {c.x - r - 3.0, c.y + 7.0}}, 4.0, 1.5);
      break;
    }
    case 4: {
      // Slicked back.
      ellipse_path(cr, c.x - 1.2, c.y - 2.2, r + 0.4, r * 0.78);
      fill_shaded(cr, colour, palette::OUTLINE, kOutline, 1.0);
      // The single shape is already painted, so breaking here would reach the final fill with no
      // new path.
      return;
    }
    case 7: {
      // A topknot.
      ellipse_path(cr, c.x - 0.5, c.y - 2.8, r + 0.3, r * 0.65);
      fill_shaded(cr, colour, palette::OUTLINE, kOutline, 1.0);
      ellipse_path(cr, c.x - 1.0, c.y - r - 2.0, 2.4, 2.0);
      break;
    }
    // Any number without a case of its own also lands here, so an unknown style still gets hair.
    default: {
      // 2: short hair and a full beard.
      ellipse_path(cr, c.x - 0.6, c.y - 2.6, r + 0.3, r * 0.7);
      fill_shaded(cr, colour, palette::OUTLINE, kOutline, 1.0);
      polygon_path(cr, {{c.x - 1.5, c.y + 2.0}, {c.x + 1.5, c.y + 3.2}, {c.x + r - 1.2, c.y + 3.0},
                        {c.x + r - 2.0, c.y + r + 0.6}, {c.x + 1.0, c.y + r + 0.8}, {c.x - 2.5, c.y + 4.5}});
      break;
    }
  }
  // Paints the pending shape: long hair, ponytail, topknot or beard, according to the style.
  fill_shaded(cr, colour, palette::OUTLINE, kOutline, 1.0);
}

// Starts with the far sleeve and ends with the near sleeve and pauldron, so belt, emblems and
// panels lie on the torso but under the near arm. Material picks the surface detail, while the
// cross, maid and winged flags are independent and can add up.
void armour(cairo_t* cr, const Pose& pose, const ItemLook& look) {
  FigureFrame frame(cr, pose);
  const Rgba main = look.main;
  const Rgba trim = look.trim;
  // Sleeves of the far arm, the body, skirts to mid-thigh, the near sleeve.
  limb_path(cr, pose.shoulder_back, along(pose.shoulder_back, pose.elbow_back, 0.9), 4.4);
  fill_outlined(cr, main.shade(0.85), palette::OUTLINE, kOutline);
  const Point hip = pose.hip;
  polygon_path(cr, {{hip.x - 5.0, hip.y - 1.0}, {hip.x + 4.5, hip.y - 1.0}, {hip.x + 6.0, hip.y + 5.0},
                    {hip.x - 6.5, hip.y + 5.0}});
  // The skirt goes down before the torso, whose lower edge then covers its top.
  fill_shaded(cr, main.shade(0.92), palette::OUTLINE, kOutline, 1.0);
  torso_path(cr, pose, 1.0);
  fill_shaded(cr, main, palette::OUTLINE, kOutline, 1.8);
  if (look.material == Material::MAIL) {
    // This scope confines the clip to the mail rings; without it the belt, wing and near sleeve
    // would be cut to the torso as well.
    Saved saved(cr);
    // The clip is half a unit narrower per side than the painted torso, which keeps the rings off
    // its outline. Clipping also consumes the path, so the rings start from an empty one.
    torso_path(cr, pose, 0.5);
    cairo_clip(cr);
    for (double y = pose.neck.y + 3.0; y < hip.y + 2.0; y += 2.5) {
      for (double x = hip.x - 6.0; x < hip.x + 7.0; x += 2.5) {
        // Rows are 2.5 apart, so y modulo 5 switches between two values and shifts alternate rows
        // by half a column. With the neck at 34, row 37 moves by 1.0, row 39.5 by 2.25 and row 42
        // by 1.0 again.
        ellipse_path(cr, x + std::fmod(y, 5.0) * 0.5, y, 0.6, 0.6);
      }
    }
    // All rings are gathered in one path and painted by this single fill.
    fill(cr, main.shade(0.6));
  }
  if (look.material == Material::PLATE) {
    line(cr, {pose.neck.x + 2.0, pose.neck.y + 3.0}, {hip.x + 2.5, hip.y - 2.0}, 1.0, main.shade(1.4));
  }
  // Belt and collar in the trim tone.
  line(cr, {hip.x - 5.0, hip.y - 0.5}, {hip.x + 4.5, hip.y - 0.5}, 1.6, trim);
  line(cr, {pose.neck.x - 3.5, pose.neck.y + 1.6}, {pose.neck.x + 3.5, pose.neck.y + 1.6}, 1.4, trim);
  if (look.cross) {
    line(cr, {pose.neck.x, pose.neck.y + 4.0}, {hip.x, hip.y - 3.0}, 1.6, Rgba::hex(0xc03028));
    line(cr, {pose.neck.x - 3.0, pose.neck.y + 6.5}, {pose.neck.x + 3.5, pose.neck.y + 6.5}, 1.6, Rgba::hex(0xc03028));
  }
  // The panel covers the front half only and stops at 4.5 below the hip, just above the skirt's
  // hem at 5.
  if (look.maid) {
    polygon_path(cr, {{pose.neck.x + 0.5, pose.neck.y + 5.0}, {pose.neck.x + 4.5, pose.neck.y + 5.0},
                      {hip.x + 6.0, hip.y + 4.5}, {hip.x + 1.0, hip.y + 4.5}});
    fill_outlined(cr, trim, palette::OUTLINE, 0.8);
  }
  if (look.winged) {
    // The hussar's wing frame rising behind the back.
    cairo_move_to(cr, pose.neck.x - 4.0, hip.y - 2.0);
    cairo_curve_to(cr, pose.neck.x - 9.0, pose.neck.y, pose.neck.x - 8.0, pose.neck.y - 12.0, pose.neck.x - 3.0,
                   pose.neck.y - 16.0);
    set_color(cr, palette::OUTLINE);
    cairo_set_line_width(cr, 2.6);
    // Preserving the path lets the same curve be stroked twice: 2.6 wide in the outline colour,
    // then 1.4 wide in the light one, which leaves a dark edge of 0.6 on each side.
    cairo_stroke_preserve(cr);
    set_color(cr, Rgba::hex(0xf4f0e8));
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
  }
  if (look.material == Material::LEATHER) {
    // Stitched panels down the front.
    for (const double dx : {-1.5, 2.0}) {
      line(cr, {pose.neck.x + dx, pose.neck.y + 3.5}, {hip.x + dx, hip.y - 1.5}, 0.7, main.shade(0.7));
    }
  }
  // Odd variants of cloth get a diagonal sash, so neighbouring variants differ by more than
  // colour.
  if (look.material == Material::CLOTH && look.variant % 2 == 1) {
    line(cr, {pose.neck.x - 3.5, pose.neck.y + 2.5}, {hip.x + 3.5, hip.y - 1.5}, 1.4, trim);
  }
  // The sleeve stops at 0.9 of the way to the elbow, like the far one, so the forearm of the body
  // layer stays visible.
  limb_path(cr, pose.shoulder_front, along(pose.shoulder_front, pose.elbow_front, 0.9), 4.6);
  fill_shaded(cr, main, palette::OUTLINE, kOutline, 1.0);
  if (look.material == Material::PLATE || look.material == Material::MAIL) {
    // A pauldron over the near shoulder.
    ellipse_path(cr, pose.shoulder_front.x, pose.shoulder_front.y + 0.5, 3.2, 2.6);
    fill_shaded(cr, look.material == Material::PLATE ? main.shade(1.12) : trim, palette::OUTLINE, kOutline, 0.8);
  }
}

// The hood is a complete look of its own and returns early, so brim, guards, horns, plume and
// stripes apply only to caps.
void helmet(cairo_t* cr, const Pose& pose, const ItemLook& look) {
  FigureFrame frame(cr, pose);
  const double r = kHeadRadius;
  const Point c = pose.head;
  const Rgba main = look.main;
  if (look.hooded) {
    // A hood wraps the back of the head and falls to the shoulders; the face stays open.
    polygon_path(cr, {{c.x + 2.5, c.y - r - 1.0}, {c.x - 3.0, c.y - r - 1.5}, {c.x - r - 1.5, c.y - 2.0},
                      {c.x - r - 1.0, c.y + r + 2.5}, {c.x - 3.0, c.y + r + 3.5}, {c.x + 2.0, c.y + r + 1.5},
                      {c.x + 1.0, c.y + 2.0}, {c.x + r - 1.0, c.y - 2.5}});
    fill_shaded(cr, main, palette::OUTLINE, kOutline, 1.5);
    return;
  }
  // A cap of metal or leather over the top half of the head, with a brim line.
  cairo_new_sub_path(cr);
  // Angles grow clockwise on screen, so this runs from the left over the top to the right. The
  // extra 0.03 of pi at each end drops the closing edge about 0.7 below the centre, where the brim
  // line covers it.
  cairo_arc(cr, c.x - 0.3, c.y - 2.2, r + 1.2, M_PI * 0.97, M_PI * 2.03);
  cairo_close_path(cr);
  fill_shaded(cr, main, palette::OUTLINE, kOutline, 1.2);
  line(cr, {c.x - r - 1.5, c.y - 2.2}, {c.x + r + 1.0, c.y - 2.2}, 1.6, look.trim);
  if (look.variant % 2 == 1 && look.material == Material::PLATE) {
    // Nasal guard and neck guard.
    line(cr, {c.x + r - 0.5, c.y - 0.5}, {c.x + r - 0.5, c.y + 3.0}, 1.4, main.shade(0.85));
    polygon_path(cr, {{c.x - r - 1.2, c.y - 0.5}, {c.x - r + 2.5, c.y - 0.5}, {c.x - r + 1.5, c.y + 4.0},
                      {c.x - r - 1.6, c.y + 3.0}});
    fill_outlined(cr, main.shade(0.9), palette::OUTLINE, kOutline);
  }
  if (look.horned) {
    // The sign mirrors the horn about the head's centre line.
    for (const double side : {-1.0, 1.0}) {
      tapered_path(cr, {{c.x + side * 3.0, c.y - r + 0.5}, {c.x + side * 6.0, c.y - r - 3.0}, {c.x + side * 5.0, c.y - r - 7.0}},
                   2.6, 0.6);
      fill_outlined(cr, Rgba::hex(0xeee4c8), palette::OUTLINE, 0.8);
    }
  }
  if (look.winged || look.royal) {
    tapered_path(cr, {{c.x - 1.0, c.y - r - 0.5}, {c.x - 3.0, c.y - r - 4.0}, {c.x - 7.0, c.y - r - 5.0}}, 2.4, 0.8);
    // When both flags are set, winged decides the colour and the plume is off-white rather than
    // red.
    fill_outlined(cr, look.winged ? Rgba::hex(0xf4f0e8) : Rgba::hex(0xc83828), palette::OUTLINE, 0.8);
  }
  // The stripes depend on text in the item's name instead of a flag, so renaming the item or
  // storing the name in another encoding drops them.
  if (look.name.find("竖条纹") != std::string::npos) {
    for (const double dx : {-3.0, 0.0, 3.0}) line(cr, {c.x + dx, c.y - r + 0.5}, {c.x + dx, c.y - 1.5}, 0.8, main.shade(0.7));
  }
}

// The far foot comes first and in a darker tone. Both tuples need the same type to form one list,
// so the tone has to be a double in each.
void shoes(cairo_t* cr, const Pose& pose, const ItemLook& look) {
  FigureFrame frame(cr, pose);
  const bool tall = look.material == Material::PLATE || look.material == Material::LEATHER;
  for (const auto& [knee, foot, tone] : {std::tuple{pose.knee_back, pose.foot_back, 0.85},
                                         std::tuple{pose.knee_front, pose.foot_front, 1.0}}) {
    const Rgba colour = look.main.shade(tone);
    if (tall) {
      // The shaft begins 0.35 of the way down from the knee and is drawn before the shoe, which
      // covers its lower end.
      limb_path(cr, along(knee, foot, 0.35), foot, 4.8);
      fill_outlined(cr, colour, palette::OUTLINE, kOutline);
    }
    // The shoe reaches 1.0 below the foot point and further forward than back, 3.5 against 2.5,
    // which makes it point right.
    rounded_rect_path(cr, foot.x - 2.5, foot.y - 2.2, 6.0, 3.2, 1.4);
    fill_shaded(cr, colour, palette::OUTLINE, kOutline, 0.8);
  }
}

// A thrown weapon has left the hand, so nothing is drawn in that phase. At rest the angle depends
// on the kind of weapon; in the other grips the pose sets it, along with the string pull for a
// bow.
void main_weapon(cairo_t* cr, const Pose& pose, const ItemLook& look) {
  if (pose.grip == Grip::THROWN) return;
  FigureFrame frame(cr, pose);
  const double angle = pose.grip == Grip::REST ? gear_shapes::rest_angle(look.kind) : pose.weapon_angle;
  gear_shapes::weapon(cr, look, pose.hand_front, angle, 1.0, pose.string_pull);
}

void offhand(cairo_t* cr, const Pose& pose, const ItemLook& look) {
  FigureFrame frame(cr, pose);
  const double scale = look.kind == "h_shield" ? 1.0 : 0.95;
  // The shield is centred a little in front of and above the far hand, so it follows that arm
  // through each action.
  gear_shapes::shield(cr, look, offset(pose.hand_back, 3.5, -1.0), scale);
}

void back_shield(cairo_t* cr, const Pose& pose, const ItemLook& look) {
  FigureFrame frame(cr, pose);
  Saved saved(cr);
  const Point center = along(pose.neck, pose.hip, 0.45);
  // Slung on the back: behind the shoulders, seen edge-on.
  cairo_translate(cr, center.x - 6.0, center.y);
  // Squeezing comes after moving the origin to the shield's centre, and the shield is then drawn
  // at zero. Passing the centre as a position instead would halve its x as well.
  cairo_scale(cr, 0.5, 1.0);
  gear_shapes::shield(cr, look, {0.0, 0.0}, 0.95);
}

void blood(cairo_t* cr, const Pose& pose, int level, int variant) {
  FigureFrame frame(cr, pose);
  // A fixed seed gives the same stains in each animation frame, so they do not flicker. Levels 1
  // to 3 with variants 0 and 1 give six different seeds: 7, 8, 14, 15, 21 and 22. An added or
  // reordered draw changes the stains after it.
  Random random(static_cast<uint64_t>(level * 7 + variant));
  const int stains = level == 1 ? 2 : (level == 2 ? 4 : 7);
  for (int i = 0; i < stains; ++i) {
    // Stains are placed along the neck-to-hip line, so they travel with the torso as it leans.
    const Point spot = along(pose.neck, pose.hip, random.range(0.1, 0.95));
    const double radius = random.range(0.9, 1.4) + 0.3 * level;
    ellipse_path(cr, spot.x + random.range(-3.5, 3.5), spot.y, radius, radius * 0.8);
  }
  if (level == 3) {
    ellipse_path(cr, pose.head.x + random.range(-3.0, 2.0), pose.head.y + random.range(-2.0, 2.0), 1.4, 1.1);
    tapered_path(cr, {pose.shoulder_front, pose.elbow_front}, 1.8, 0.6);
  }
  // One fill for the whole path applies the transparency once, so overlapping stains do not darken
  // each other.
  fill(cr, palette::BLOOD.with_alpha(0.85));
}

// The hem hangs 6 below the hip, one unit past the armour's skirt.
void side_mark(cairo_t* cr, const Pose& pose) {
  FigureFrame frame(cr, pose);
  const Point n = pose.neck;
  const Point h = pose.hip;
  // The tabard is narrower than the armour, so sleeves, pauldrons and mail still show.
  polygon_path(cr, {{n.x - 2.5, n.y + 1.5}, {n.x + 3.0, n.y + 1.5}, {h.x + 3.5, h.y + 6.0}, {h.x - 3.5, h.y + 6.0}});
  fill_shaded(cr, palette::TINT_LIGHT, palette::OUTLINE, kOutline, 1.5);
  // The pennant rides above the crowd: its pole rises behind the head, the cloth trails back.
  const Point pole_foot{pose.shoulder_back.x - 2.5, along(n, h, 0.6).y};
  const Point top{pose.head.x - 5.5, pose.head.y - 14.0};
  // The wide dark line under the narrow one leaves a 0.7 edge on each side of the pole.
  line(cr, pole_foot, top, 2.4, palette::OUTLINE);
  line(cr, pole_foot, top, 1.0, palette::TINT_DARK);
  // The middle point sits 2.5 nearer the pole than the two tips, cutting a notch into the trailing
  // end.
  polygon_path(cr, {{top.x, top.y + 0.5}, {top.x - 9.0, top.y + 1.5}, {top.x - 6.5, top.y + 5.0},
                    {top.x - 9.0, top.y + 8.5}, {top.x, top.y + 9.0}});
  fill_shaded(cr, palette::TINT_LIGHT, palette::OUTLINE, kOutline, 1.2);
}

// Coordinates are fixed within the cell instead of coming from joints; the pose adds only the gait
// phase or the breath.
void horse(cairo_t* cr, const HorsePose& pose, const ItemLook& look) {
  const Rgba coat = look.main;
  const Rgba mane = look.tinted ? palette::TINT_DARK : coat.shade(0.55);
  const double phase = pose.gait_phase * 2.0 * M_PI;
  // The back rises and falls twice per gait cycle when moving, and only by the breath when
  // standing.
  const double bob = pose.moving ? std::sin(phase * 2.0) * 1.2 : pose.breath * 0.4;
  const double ground = 63.0;
  const double back = 46.0 - bob;
  // Legs: far pair first, then body, then near pair.
  auto leg = [&](double hip_x, double offset_phase, double tone) {
    // A hoof lifts only while the cosine is positive, which is when the sine carries it forward;
    // on the way back it stays on the ground. At angle 0 it is under the hip and 3 up, at a
    // quarter turn 5.5 ahead and down.
    const double swing = pose.moving ? std::sin(phase + offset_phase) : 0.0;
    const double lift = pose.moving ? std::max(0.0, std::cos(phase + offset_phase)) * 3.0 : 0.0;
    const Point top{hip_x, back + 6.0};
    const Point knee{hip_x + swing * 3.0, back + 11.0 - lift * 0.4};
    const Point hoof{hip_x + swing * 5.5, ground - lift};
    limb_path(cr, top, knee, 3.6);
    fill_outlined(cr, coat.shade(tone), palette::OUTLINE, kOutline);
    limb_path(cr, knee, hoof, 2.8);
    fill_outlined(cr, coat.shade(tone), palette::OUTLINE, kOutline);
    rounded_rect_path(cr, hoof.x - 1.6, hoof.y - 1.8, 3.4, 2.2, 0.6);
    fill(cr, palette::OUTLINE);
  };
  // The four legs are a quarter cycle apart: near hind 0, far hind a quarter, near fore a half,
  // far fore three quarters.
  leg(18.0, M_PI * 0.5, 0.78);
  leg(43.0, M_PI * 1.5, 0.78);
  // Tail, body, neck and head.
  tapered_path(cr, {{14.0, back + 1.0}, {9.0, back + 5.0}, {8.0, back + 13.0 + bob}}, 4.0, 1.5);
  fill_outlined(cr, mane, palette::OUTLINE, kOutline);
  ellipse_path(cr, 30.0, back + 4.0, 17.0, 6.5);
  fill_shaded(cr, coat, palette::OUTLINE, kOutline, 2.0);
  polygon_path(cr, {{41.0, back + 1.0}, {47.0, back - 10.0 + bob * 0.5}, {53.0, back - 8.0 + bob * 0.5}, {49.0, back + 6.0}});
  fill_shaded(cr, coat, palette::OUTLINE, kOutline, 1.5);
  // The head uses the same half bob as the top of the neck; with different terms the two would
  // drift apart.
  const Point head{54.0, back - 8.0 + bob * 0.5};
  polygon_path(cr, {{head.x - 5.0, head.y - 3.0}, {head.x + 1.0, head.y - 3.5}, {head.x + 7.5, head.y + 3.5},
                    {head.x + 6.0, head.y + 6.0}, {head.x - 2.0, head.y + 3.0}});
  fill_shaded(cr, coat, palette::OUTLINE, kOutline, 1.2);
  polygon_path(cr, {{head.x - 3.0, head.y - 3.0}, {head.x - 1.5, head.y - 6.5}, {head.x, head.y - 3.2}});
  fill_outlined(cr, coat, palette::OUTLINE, 0.8);
  ellipse_path(cr, head.x + 1.0, head.y, 0.8, 0.8);
  fill(cr, palette::EYE);
  tapered_path(cr, {{head.x - 4.0, head.y - 3.0}, {45.0, back - 6.0}, {40.0, back + 0.5}}, 2.8, 2.2);
  fill_outlined(cr, mane, palette::OUTLINE, 0.8);
  // Saddle and cloth in the trim tone.
  rounded_rect_path(cr, 25.0, back - 2.5, 13.0, 6.0, 2.0);
  fill_shaded(cr, look.tinted ? palette::TINT_MID : palette::LEATHER, palette::OUTLINE, kOutline, 1.0);
  // The near legs come last so that their tops lie over the belly and saddle cloth.
  leg(22.0, 0.0, 1.0);
  leg(46.0, M_PI, 1.0);
}

}  // namespace artgen::unit_layers
