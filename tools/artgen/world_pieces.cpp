/*
 * Queues the pictures of the world map as drawing jobs, giving a path, a size in pixels and a
 * function that paints on a canvas. Small cairo helpers build a path and then fill or stroke it,
 * which uses the path up. Later paint covers earlier paint, so the order of calls runs from back
 * to front. Places are put together from shared houses, towers and walls in design units, which
 * add_location enlarges. Birds and annexes are sheets of frames. Some icon paths come from the
 * game's own dictionaries, with a symbol chosen by words in a key or file name.
 */
#include <cmath>
#include <string>

#include "game/unit/create_character_data.h"
#include "game/world/build_constants.h"
#include "game/world/world_map_data.h"
#include "game/unit/skill_constants.h"
#include "tools/artgen/frame_style.h"
#include "tools/artgen/generators.h"
#include "tools/artgen/noise.h"
#include "tools/artgen/palette.h"
#include "tools/artgen/shapes.h"
#include "tools/artgen/symbols.h"

// The world map's own pictures: the locations, team markers, clouds, birds, annex buildings
// and the world's icons.
namespace artgen {

namespace {

using namespace shapes;
using symbols::Symbol;

constexpr double kOutline = 1.5;

// A house seen from the south: wall, door, roof. `ground` is the y of its foot.
void house(cairo_t* cr, double x, double ground, double width, double height, const Rgba& roof) {
  // The wall's top is at ground - height. For house(24, 74, 22, 16) that is y 58, with the wall
  // from x 24 to 46.
  rounded_rect_path(cr, x, ground - height, width, height, 1.0);
  fill_shaded(cr, palette::WALL, palette::OUTLINE, kOutline, 2.0);
  rounded_rect_path(cr, x + width * 0.4, ground - height * 0.55, width * 0.2, height * 0.55, 1.0);
  fill(cr, palette::DARK_WOOD);
  // The roof is painted last and starts 1 px below the wall's top, so it covers the wall's upper
  // outline. The eaves stand out 3 px whatever the width, while the peak rises with it: a wall 22
  // wide with its top at y 58 gets a peak at x 35, y 48.1.
  polygon_path(cr, {{x - 3.0, ground - height + 1.0}, {x + width / 2.0, ground - height - width * 0.45},
                    {x + width + 3.0, ground - height + 1.0}});
  fill_shaded(cr, roof, palette::OUTLINE, kOutline, 2.5);
}

// Built like a house, but its roof is twice as steep for the width, 0.9 against 0.45. tower(8, 98,
// 20, 44) has its wall top at y 54 and its peak at y 36.
void tower(cairo_t* cr, double x, double ground, double width, double height, const Rgba& roof) {
  rounded_rect_path(cr, x, ground - height, width, height, 1.0);
  fill_shaded(cr, palette::STONE.shade(1.15), palette::OUTLINE, kOutline, 2.5);
  rounded_rect_path(cr, x + width * 0.35, ground - height * 0.7, width * 0.3, height * 0.18, 1.0);
  fill(cr, palette::OUTLINE_SOFT);
  polygon_path(cr, {{x - 3.0, ground - height}, {x + width / 2.0, ground - height - width * 0.9}, {x + width + 3.0, ground - height}});
  fill_shaded(cr, roof, palette::OUTLINE, kOutline, 2.5);
}

// A crenellated wall from x0 to x1.
void wall(cairo_t* cr, double x0, double x1, double ground, double height) {
  rounded_rect_path(cr, x0, ground - height, x1 - x0, height, 1.0);
  fill_shaded(cr, palette::STONE.shade(1.1), palette::OUTLINE, kOutline, 2.0);
  // Battlements 5 px wide, one per 9 px, which leaves gaps of 4. The test drops one that would
  // reach x1: from 16 to 112 they start at 18, 27 and so on to 99, since the next, at 108, would
  // end at 113. They reach 1 px down into the wall, so they join it.
  for (double x = x0 + 2.0; x + 5.0 < x1; x += 9.0) {
    rounded_rect_path(cr, x, ground - height - 4.0, 5.0, 5.0, 0.5);
    fill_outlined(cr, palette::STONE.shade(1.1), palette::OUTLINE, 1.0);
  }
}

// Partly transparent, so the map shows through. It has to be painted before a place's buildings,
// or it would tint their feet.
void ground_patch(cairo_t* cr, double cx, double cy, double rx, double ry) {
  ellipse_path(cr, cx, cy, rx, ry);
  fill(cr, Rgba::hex(0xb8a070, 0.55));
}

// The corner towers come after the wall and cover its ends at x 16 and 112. Their foot at y 98 is
// the `ground` that add_location is given for the castle.
void castle(cairo_t* cr) {
  ground_patch(cr, 64, 92, 60, 16);
  wall(cr, 16, 112, 96, 20);
  tower(cr, 44, 70, 40, 40, palette::TEAM_BLUE.shade(0.8));
  tower(cr, 8, 98, 20, 44, palette::TEAM_BLUE.shade(0.8));
  tower(cr, 100, 98, 20, 44, palette::TEAM_BLUE.shade(0.8));
  // The gate's foot at y 96 is the wall's ground line, and its middle at x 64 is the middle of the
  // 128 wide design.
  rounded_rect_path(cr, 56, 80, 16, 16, 7.0);
  fill_outlined(cr, palette::DARK_WOOD, palette::OUTLINE, kOutline);
  symbols::draw(cr, Symbol::FLAG, {70, 16}, 22, palette::TEAM_RED);
}

void city(cairo_t* cr) {
  ground_patch(cr, 72, 94, 66, 16);
  house(cr, 24, 74, 22, 16, palette::ROOF);
  house(cr, 56, 70, 30, 22, palette::ROOF.shade(0.85));
  house(cr, 96, 76, 22, 16, palette::ROOF);
  tower(cr, 64, 56, 14, 30, palette::ROOF.shade(0.7));
  // The wall comes after the houses because its foot at y 100 is nearer to the viewer than theirs
  // at 70 to 76.
  wall(cr, 12, 132, 100, 14);
  rounded_rect_path(cr, 64, 88, 16, 12, 6.0);
  fill_outlined(cr, palette::DARK_WOOD, palette::OUTLINE, kOutline);
}

void village(cairo_t* cr) {
  ground_patch(cr, 56, 74, 50, 12);
  house(cr, 16, 72, 24, 18, Rgba::hex(0xc89a50));
  house(cr, 52, 66, 28, 20, Rgba::hex(0xb8843c));
  house(cr, 80, 78, 20, 14, Rgba::hex(0xc89a50));
  // A fence around the fields.
  for (double x = 8; x < 106; x += 8) line(cr, {x, 84}, {x, 78}, 1.6, palette::DARK_WOOD);
  // The posts stand from x 8 to 104, so the rail sticks out 2 px at both ends. It crosses them at
  // half their height.
  line(cr, {6, 81}, {106, 81}, 1.4, palette::DARK_WOOD);
}

void wharf(cairo_t* cr) {
  // The pier reaches north into the water.
  rounded_rect_path(cr, 70, 8, 18, 60, 2.0);
  fill_shaded(cr, palette::WOOD, palette::OUTLINE, kOutline, 2.0);
  for (double y = 14; y < 66; y += 7) line(cr, {71, y}, {87, y}, 1.0, palette::DARK_WOOD);
  // The top of this patch, at y 68, is where the pier ends, so pier and shore meet there.
  ground_patch(cr, 56, 80, 50, 12);
  house(cr, 18, 80, 30, 20, palette::ROOF);
  house(cr, 92, 84, 22, 16, palette::ROOF.shade(0.85));
  symbols::draw(cr, Symbol::ANCHOR, {60, 72}, 18, palette::DARK_IRON);
  // A small boat at the pier.
  polygon_path(cr, {{92, 24}, {116, 24}, {110, 34}, {96, 34}});
  fill_shaded(cr, palette::DARK_WOOD, palette::OUTLINE, kOutline, 1.5);
  polygon_path(cr, {{104, 4}, {104, 22}, {114, 20}});
  fill_outlined(cr, Rgba::hex(0xf0ead8), palette::OUTLINE, 1.0);
}

// A location's picture is drawn on a design of `width` whose buildings stand on `ground`,
// enlarged so that it reads as a place at the world's start zoom. The picture is centred on
// the location, so it reaches below the centre just to the foot of the buildings, where the
// gate is; the rest of its lower half stays clear.
template <typename DrawPlace>
void add_location(JobRegistry& jobs, std::string path, double width, double ground, DrawPlace draw_place) {
  constexpr double kEnlarge = 1.75;
  constexpr double kFootBelowCentre = sandtable::WorldMapData::GATE_OFFSET_Y - 6.0;
  const int w = static_cast<int>(std::ceil(width * kEnlarge));
  // Solves for the height that puts the enlarged ground line kFootBelowCentre below the middle.
  // The castle's ground of 98 lands at 171.5 px; were the offset 20, the height would be 303, its
  // middle 151.5, and the foot 20 below that.
  const int h = static_cast<int>(std::ceil(2.0 * (ground * kEnlarge - kFootBelowCentre)));
  jobs.add_picture(std::move(path), w, h, [draw_place](Canvas& canvas) {
    // Scaling the matrix lets the place functions keep their small design coordinates, so kEnlarge
    // can change without touching them.
    cairo_scale(canvas.cr(), kEnlarge, kEnlarge);
    draw_place(canvas.cr());
  });
}

// Strokes one ellipse twice, first dark and 2 px wider, so a dark edge of 1 px shows on both sides
// of the colour. The radii leave room for this: at width 3 the dark stroke reaches 2.5 px beyond
// the ellipse, and the border is 3 px away. The dark edge takes its alpha from `colour`, so a
// fainter ring has a fainter edge.
void ring(cairo_t* cr, double w, double h, const Rgba& colour, double width) {
  ellipse_path(cr, w / 2, h / 2, w / 2 - width, h / 2 - width);
  set_color(cr, palette::OUTLINE.with_alpha(colour.a * 0.6));
  cairo_set_line_width(cr, width + 2.0);
  cairo_stroke(cr);
  // cairo_stroke has used up the path, so the ellipse is built again.
  ellipse_path(cr, w / 2, h / 2, w / 2 - width, h / 2 - width);
  set_color(cr, colour);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

// The radius and both centre coordinates come from the width, so the canvas has to be square for
// the glow to sit in its middle. The outer colour has alpha 0, which lets the light fade out
// instead of ending in a hard edge.
void glow(Canvas& canvas) {
  const double r = canvas.width() / 2.0;
  cairo_rectangle(canvas.cr(), 0, 0, canvas.width(), canvas.height());
  fill_radial(canvas.cr(), {r, r}, r, Rgba{1.0, 0.92, 0.7, 1.0}, Rgba{1.0, 0.85, 0.5, 0.0});
}

// Puffs of a cloud, the same for the cloud and its shade.
void cloud_shape(cairo_t* cr, int which, double w, double h) {
  // The seed depends on `which` alone, so two separate jobs get the same puffs. Changing the
  // number or order of the random draws reshapes the cloud and its shade together.
  Random random(static_cast<uint64_t>(which) * 77);
  const int puffs = 6 + which;
  for (int i = 0; i < puffs; ++i) {
    // t steps from left to right through the middles of equal parts, and the sine makes the middle
    // puffs the largest. Cloud 1 has 7 puffs and is 112 px high: for i = 3, t is 0.5 and r is 112
    // * 0.38, about 42.6, before the random factor.
    const double t = (i + 0.5) / puffs;
    const double r = h * (0.22 + 0.16 * std::sin(M_PI * t)) * random.range(0.85, 1.1);
    // Apart from the random shift, a puff rises 1.2 r above the line at 0.6 h and hangs 0.5 r
    // below it, so the cloud bulges upwards and has a flatter base.
    ellipse_path(cr, w * (0.14 + 0.72 * t), h * 0.6 - r * 0.35 + random.range(-4.0, 4.0), r, r * 0.85);
  }
}

void cloud(Canvas& canvas, int which, bool shade) {
  cairo_t* cr = canvas.cr();
  cloud_shape(cr, which, canvas.width(), canvas.height());
  if (shade) {
    fill(cr, Rgba{0.1, 0.12, 0.2, 0.28});
    return;
  }
  // This copy belongs to the function and must be freed here. The fill uses up the current path,
  // and the shape is needed twice more, as a clip and as a raised cut-out.
  cairo_path_t* path = cairo_copy_path(cr);
  fill(cr, Rgba{0.96, 0.97, 1.0, 0.92});
  Saved saved(cr);
  cairo_append_path(cr, path);
  // Keeps the second fill inside the cloud's outline. The clip uses up the path as well, which is
  // why the copy is appended again below.
  cairo_clip(cr);
  // The copied points are read in the coordinates in force when they are appended, so after this
  // move the shape lands 6 px higher.
  cairo_translate(cr, 0, -6);
  cairo_append_path(cr, path);
  cairo_path_destroy(path);
  cairo_identity_matrix(cr);
  cairo_rectangle(cr, 0, 0, canvas.width(), canvas.height());
  // By the even-odd rule, a spot covered by the rectangle and one raised puff counts twice and
  // stays unpainted, so the lighter first fill remains visible there.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  fill(cr, Rgba{0.78, 0.82, 0.9, 0.9});
}

// A gull from above, flying right: two long wings swept back from the shoulders, a slim body,
// a wedge of tail and the head, as one path.
void gull_path(cairo_t* cr, double cx, double cy, double span) {
  // Both wings share their x offsets, and `side` flips the y offsets, so the wings mirror each
  // other across the body's axis.
  for (const double side : {-1.0, 1.0}) {
    // The arm reaches straight out to the wrist, the hand sweeps back to a pointed tip; the
    // trailing edge comes back broad to the body.
    cairo_move_to(cr, cx + 2.5, cy + side * 1.5);
    cairo_curve_to(cr, cx + 3.0, cy + side * span * 0.3, cx + 2.5, cy + side * span * 0.45, cx + 1.5, cy + side * span * 0.6);
    cairo_line_to(cr, cx - 5.5, cy + side * span);
    cairo_curve_to(cr, cx - 4.0, cy + side * span * 0.75, cx - 4.0, cy + side * span * 0.55, cx - 4.5, cy + side * span * 0.4);
    cairo_line_to(cr, cx - 4.0, cy + side * 1.5);
    cairo_close_path(cr);
  }
  // A fanned tail behind the body.
  cairo_move_to(cr, cx - 5.0, cy - 1.2);
  cairo_line_to(cr, cx - 10.0, cy - 2.6);
  cairo_line_to(cr, cx - 10.5, cy);
  cairo_line_to(cr, cx - 10.0, cy + 2.6);
  cairo_line_to(cr, cx - 5.0, cy + 1.2);
  cairo_close_path(cr);
  // Without a new sub path, cairo_arc would first draw a line from the tail to the start of the
  // body.
  cairo_new_sub_path(cr);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // Turns the unit circle into a body with half axes of 6 and 2.3. The matrix is restored before
  // the caller strokes the path, as the pen would otherwise be stretched too.
  cairo_scale(cr, 6.0, 2.3);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx + 6.2, cy, 2.2, 0, 2 * M_PI);
}

// Four wing beats in a row of 32 px frames: the span shortens as the wings beat up and down.
void bird(Canvas& canvas, bool shade) {
  cairo_t* cr = canvas.cr();
  for (int frame = 0; frame < 4; ++frame) {
    const double cx = frame * 32 + 16;
    const double cy = 16;
    // The sine's absolute value is 0, 1, 0, 1 over the four frames, giving spans of 13, 7.15, 13
    // and 7.15. The widest still fits the 32 px frame around its middle at 16.
    const double span = 13.0 * (1.0 - 0.45 * std::abs(std::sin(frame * M_PI / 2.0)));
    gull_path(cr, cx, cy, span);
    if (shade) {
      fill(cr, Rgba{0.1, 0.1, 0.15, 0.3});
      continue;
    }
    // Outlined as one silhouette: the outline under the fill, so no seam shows where the parts meet.
    cairo_path_t* silhouette = cairo_copy_path(cr);
    set_color(cr, palette::OUTLINE);
    // The fill that follows covers the inner half of this stroke, so about 0.8 px of it stays
    // visible around the bird.
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    cairo_append_path(cr, silhouette);
    cairo_path_destroy(silhouette);
    fill(cr, Rgba::hex(0xf4f1ea));
    // Dark wing tips, as a gull's, and a yellow bill.
    for (const double side : {-1.0, 1.0}) ellipse_path(cr, cx - 4.6, cy + side * (span - 1.4), 1.6, 1.6);
    // Both tip ellipses are in the current path, so one fill paints the pair. Their distance is
    // taken from `span`, so they follow the wings as these shorten.
    fill(cr, Rgba::hex(0x4a4a52));
    polygon_path(cr, {{cx + 8.0, cy - 0.7}, {cx + 10.5, cy}, {cx + 8.0, cy + 0.7}});
    fill(cr, palette::GOLD);
  }
}

// Annex buildings: one row per star, the building larger and richer with each star, four
// frames of its life across the row.
void cattle_farm(cairo_t* cr, int star, int frame) {
  // One star draws the farm at 0.775 of its design size, four stars at 1.0. Moving before scaling
  // keeps the design's origin at (32, 52) of the cell, whatever the size.
  const double grow = 0.7 + 0.075 * star;
  Saved saved(cr);
  cairo_translate(cr, 32, 52);
  cairo_scale(cr, grow, grow);
  rounded_rect_path(cr, -26, -10, 52, 18, 3.0);
  fill(cr, palette::GRASS.shade(1.1));
  for (double x = -26; x <= 26; x += 6.5) line(cr, {x, 8}, {x, 1}, 1.4, palette::DARK_WOOD);
  line(cr, {-27, 4}, {27, 4}, 1.2, palette::DARK_WOOD);
  house(cr, -24, -4, 18, 14, Rgba::hex(0xa04030));
  // One cow per star, up to three. Neighbouring cows are a quarter turn apart in the sine, so they
  // do not sway in step: cow 1 stands at x 11.5, 10, 8.5 and 10 over the four frames.
  for (int cow = 0; cow < std::min(star, 3); ++cow) {
    const double x = 2.0 + cow * 8.0 + std::sin((frame + cow) * M_PI / 2.0) * 1.5;
    ellipse_path(cr, x, -1.0 + cow % 2 * 3.0, 4.0, 2.4);
    fill_outlined(cr, Rgba::hex(0xf4f0e8), palette::OUTLINE, 1.0);
    ellipse_path(cr, x + 1.0, -1.5 + cow % 2 * 3.0, 1.4, 1.0);
    fill(cr, palette::OUTLINE);
  }
  if (star >= 4) symbols::draw(cr, Symbol::FLAG, {-15, -28}, 12, palette::GOLD);
}

void windmill(cairo_t* cr, int star, int frame) {
  const double grow = 0.7 + 0.075 * star;
  Saved saved(cr);
  cairo_translate(cr, 32, 58);
  cairo_scale(cr, grow, grow);
  polygon_path(cr, {{-9, 0}, {-6, -30}, {6, -30}, {9, 0}});
  fill_shaded(cr, palette::WALL, palette::OUTLINE, kOutline, 2.0);
  polygon_path(cr, {{-8, -29}, {0, -38}, {8, -29}});
  fill_shaded(cr, palette::ROOF, palette::OUTLINE, kOutline, 1.5);
  const Point hub{0, -31};
  for (int i = 0; i < 4; ++i) {
    // A frame turns the sails by 22.5 degrees. After four frames that makes 90 degrees, the angle
    // between two sails, so the step from the last frame back to the first looks like any other.
    const double a = frame * M_PI / 8.0 + i * M_PI / 2.0;
    const Point tip = polar(hub, 22.0, a);
    const Point side = polar(along(hub, tip, 0.6), 4.0, a + M_PI / 2.0);
    polygon_path(cr, {hub, tip, polar(tip, 4.0, a + M_PI / 2.0), side});
    fill_outlined(cr, Rgba::hex(0xf0e8d0), palette::OUTLINE, 1.0);
  }
  // Painted after the sails to cover the point where they meet.
  ellipse_path(cr, hub.x, hub.y, 2.0, 2.0);
  fill(cr, palette::OUTLINE);
  if (star >= 3) {
    rounded_rect_path(cr, 10, -8, 12, 8, 1.0);
    fill_outlined(cr, Rgba::hex(0xe0c070), palette::OUTLINE, 1.0);
  }
}

// Paints the whole sheet in one job. Stars count from 1 but rows from 0, so two stars in frame 3
// start at x 192, y 64. No clip is set here, so a drawing that leaves its 64 px cell would run
// into the next one.
template <typename DrawBuilding>
void add_annex(JobRegistry& jobs, const std::string& path, DrawBuilding draw_building) {
  constexpr int kCell = 64;
  constexpr int kColumns = sandtable::BuildConstants::ANNEX_SHEET_COLUMNS;
  constexpr int kRows = static_cast<int>(sandtable::BuildConstants::STAR_MAX);
  jobs.add_picture(path, kCell * kColumns, kCell * kRows, [draw_building](Canvas& canvas) {
    for (int star = 1; star <= kRows; ++star) {
      for (int frame = 0; frame < kColumns; ++frame) {
        // Undoes the move to this cell before the next one, or the offsets would add up.
        Saved saved(canvas.cr());
        cairo_translate(canvas.cr(), frame * kCell, (star - 1) * kCell);
        draw_building(canvas.cr(), star, frame);
      }
    }
  });
}

Symbol skill_symbol(const std::string& key) {
  struct Word {
    const char* word;
    Symbol symbol;
  };
  // The first word found anywhere in the key wins, so longer or more telling words must stand
  // before the ones they contain or appear with. A key with "cavalry_remote" gets the bow; with
  // "cavalry" listed earlier it would get the horse head.
  constexpr Word kWords[] = {{"medical", Symbol::CROSS},         {"operation", Symbol::BLADE},
                             {"investigation", Symbol::EYE},     {"motility", Symbol::BOOT},
                             {"engineer", Symbol::HAMMER},       {"trade", Symbol::COINS},
                             {"plunder", Symbol::SACK},          {"manage", Symbol::SCROLL},
                             {"cavalry_remote", Symbol::BOW},    {"infantry_remote", Symbol::BOW},
                             {"melee", Symbol::SWORD},           {"cavalry", Symbol::HORSE_HEAD},
                             {"infantry", Symbol::SHIELD},       {"hunter", Symbol::BOW},
                             {"knight", Symbol::HORSE_HEAD},     {"prairie", Symbol::LEAF},
                             {"doctor", Symbol::CROSS},          {"merchant", Symbol::COINS}};
  for (const Word& word : kWords) {
    if (key.find(word.word) != std::string::npos) return word.symbol;
  }
  return Symbol::STAR;
}

// The symbol is 2 px smaller than the picture, so 14 px in a 16 px icon. The lambda copies its
// values and so does not rely on the caller's colour still existing when it runs.
void add_icon(JobRegistry& jobs, const std::string& path, int size, Symbol symbol, const Rgba& colour) {
  jobs.add_picture(path, size, size, [size, symbol, colour](Canvas& canvas) {
    symbols::draw(canvas.cr(), symbol, {size / 2.0, size / 2.0}, size - 2.0, colour);
  });
}

void add_badge(JobRegistry& jobs, const std::string& path, int size, Symbol symbol, const Rgba& colour) {
  jobs.add_picture(path, size, size, [size, symbol, colour](Canvas& canvas) {
    symbols::badge(canvas.cr(), symbol, {size / 2.0, size / 2.0}, size, palette::PANEL_SLATE, colour);
  });
}

void add_icons(JobRegistry& jobs) {
  add_icon(jobs, "resource/ws/icon/unit_count_icon.png", 12, Symbol::PERSON, palette::WALL);
  add_badge(jobs, "resource/ws/icon/team_rest_icon.png", 24, Symbol::TENT, palette::CLOTH);
  add_badge(jobs, "resource/ws/icon/team_battle_icon.png", 24, Symbol::CROSSED_SWORDS, palette::STEEL);
  add_badge(jobs, "resource/ws/icon/run_icon.png", 32, Symbol::PLAY, palette::TEAM_GREEN);
  add_badge(jobs, "resource/ws/icon/stop_icon.png", 32, Symbol::PAUSE, palette::SELECT_GOLD);
  add_icon(jobs, "resource/ws/icon/build_num_active.png", 16, Symbol::HAMMER, palette::GOLD);
  add_icon(jobs, "resource/ws/icon/build_num_used.png", 16, Symbol::HAMMER, palette::TINT_DARK);
  add_icon(jobs, "resource/ws/icon/hero_allow_upgrade_icon.png", 16, Symbol::ARROW_UP, palette::TEAM_GREEN);
  add_icon(jobs, "resource/ws/icon/allow_upgrade_icon.png", 16, Symbol::ARROW_UP, palette::TEAM_GREEN);
  add_icon(jobs, "resource/ws/icon/cm_ stuff_icon.png", 32, Symbol::CRATE, palette::WOOD);
  // The dotted line of a planned route: one dash, repeated along the line.
  jobs.add_picture("resource/ws/icon/line2d_texture.png", 16, 8, [](Canvas& canvas) {
    // The dash covers x 2 to 11 of a 16 px tile, so repeated tiles show 9 px dashes with gaps of
    // 7.
    rounded_rect_path(canvas.cr(), 2, 2, 9, 4, 2);
    fill_outlined(canvas.cr(), Rgba::hex(0xf4ecd0), palette::OUTLINE.with_alpha(0.6), 1.0);
  });
  for (const engine::DictionaryEntry& skill : sandtable::SkillConstants::SKILL_INFO_DIC()) {
    // An entry without an icon path yields the empty default and gets no picture.
    const std::string path = skill.value.as_dictionary().get("icon_path", "").as_string();
    if (!path.empty()) add_badge(jobs, path, 48, skill_symbol(skill.key.as_string()), palette::SELECT_GOLD);
  }
  for (const engine::DictionaryEntry& story : sandtable::CreateCharacterData::INIT_STORY_BACKGROUND_CHOOSE_JSON()) {
    const std::string path = story.value.as_dictionary().get("logo_path", "").as_string();
    // Matches on the file name alone, so a folder's name cannot decide the symbol. Without a
    // slash, rfind gives npos, and npos + 1 wraps to 0, which keeps the whole path.
    const std::string file = path.substr(path.rfind('/') + 1);
    if (!path.empty()) add_badge(jobs, path, 64, skill_symbol(file), palette::SELECT_GOLD);
  }
}

// The world screen's own controls: the bottom bar, its corner buttons and the day clock.
void add_world_interface(JobRegistry& jobs) {
  jobs.add_picture("resource/ws/interface/bottom_bar.png", 228, 30,
                   [](Canvas& c) { frame_style::panel(c.cr(), 0, 0, 228, 30, frame_style::Face::WOOD, 6); });
  add_badge(jobs, "resource/ws/interface/my_goods_button.png", 40, Symbol::SACK, palette::SELECT_GOLD);
  add_badge(jobs, "resource/ws/interface/my_team_button.png", 40, Symbol::PERSON, palette::SELECT_GOLD);
  add_badge(jobs, "resource/ws/interface/main_menu_button.png", 32, Symbol::GEAR, palette::SELECT_GOLD);
  // The face shows the sun on top and the moon below; the hand turns over it.
  jobs.add_picture("resource/ws/interface/clock_face.png", 44, 44, [](Canvas& c) {
    symbols::badge(c.cr(), Symbol::SUN, {22, 22}, 44, palette::PANEL_SLATE, palette::SELECT_GOLD);
    symbols::draw(c.cr(), Symbol::MOON, {22, 33}, 10, Rgba::hex(0xd8dcf0));
  });
  jobs.add_picture("resource/ws/interface/clock_hand.png", 44, 44, [](Canvas& c) {
    // The hand starts at the middle of a picture as large as the face, so turning it about its
    // centre keeps its foot in place. The light line is thinner and ends 1 px sooner, which leaves
    // a dark edge at the tip.
    shapes::line(c.cr(), {22, 22}, {22, 6}, 2.5, palette::OUTLINE);
    shapes::line(c.cr(), {22, 22}, {22, 7}, 1.2, Rgba::hex(0xf4ecd0));
  });
}

}  // namespace

void add_world_pieces(JobRegistry& jobs) {
  add_location(jobs, "resource/ws/location/castle.png", 128, 98, castle);
  add_location(jobs, "resource/ws/location/city.png", 144, 102, city);
  add_location(jobs, "resource/ws/location/village.png", 112, 86, village);
  add_location(jobs, "resource/ws/location/wharf.png", 128, 90, wharf);
  jobs.add_picture("resource/ws/location/light.png", 128, 128, glow);
  jobs.add_picture("resource/ws/location/selected_effect.png", 160, 64,
                   [](Canvas& c) { ring(c.cr(), c.width(), c.height(), palette::SELECT_GOLD, 3.0); });
  jobs.add_picture("resource/ws/team/select_effect.png", 48, 24,
                   [](Canvas& c) { ring(c.cr(), c.width(), c.height(), palette::SELECT_GOLD, 2.0); });
  jobs.add_picture("resource/ws/team/check_effect.png", 48, 24,
                   [](Canvas& c) { ring(c.cr(), c.width(), c.height(), Rgba{1.0, 1.0, 1.0, 0.8}, 1.6); });
  for (const int which : {1, 2}) {
    // A cloud and its shade need the same size as well as the same `which`, since the puffs are
    // scaled to the canvas.
    const int width = which == 1 ? 256 : 192;
    const int height = which == 1 ? 112 : 96;
    const std::string base = "resource/background/cloud/cloud_" + std::to_string(which);
    jobs.add_picture(base + ".png", width, height, [which](Canvas& c) { cloud(c, which, false); });
    jobs.add_picture(base + "_shade.png", width, height, [which](Canvas& c) { cloud(c, which, true); });
  }
  jobs.add_picture("resource/ws/bird/bird.png", 128, 32, [](Canvas& c) { bird(c, false); });
  jobs.add_picture("resource/ws/bird/bird_shade.png", 128, 32, [](Canvas& c) { bird(c, true); });
  add_annex(jobs, "resource/ws/buildAnnex/cow_build_0001.png", cattle_farm);
  add_annex(jobs, "resource/ws/buildAnnex/windmill_0001.png", windmill);
  add_world_interface(jobs);
  // Shown over an annex while it is being built.
  add_badge(jobs, "resource/ws/buildAnnex/build_clock.png", 24, Symbol::GEAR, palette::SELECT_GOLD);
  add_icons(jobs);
}

}  // namespace artgen
