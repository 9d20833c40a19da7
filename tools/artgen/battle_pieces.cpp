/*
 * Registers the battlefield's pictures: each add_ function hands the registry paths, sizes and
 * painters that draw with cairo once the job runs. Moving things go through add_strip, which lays
 * frames side by side by time, and turning things through add_heading_sheet, which lays out 32
 * headings in a grid. Painters that scatter shapes build their random source afresh from a fixed
 * seed, which holds the shapes together from frame to frame. Coordinates are written for the
 * picture or cell size at the point of registration and do not scale with it.
 */
#include <cmath>
#include <map>
#include <string>

#include "game/battle/unit/hit_feedback_art.h"
#include "tools/artgen/catalogue_walk.h"
#include "tools/artgen/frame_style.h"
#include "tools/artgen/gear_shapes.h"
#include "tools/artgen/generators.h"
#include "tools/artgen/noise.h"
#include "tools/artgen/palette.h"
#include "tools/artgen/shapes.h"
#include "tools/artgen/symbols.h"

// The battlefield: unit rings and shadows, wounds and hit effects, missiles, the forest map
// with its trees and rain, city walls and gate, siege machines, boats and the battle's icons.
namespace artgen {

namespace {

using namespace shapes;
using symbols::Symbol;

constexpr double kOutline = 1.5;
constexpr Rgba kViolet{0.76, 0.32, 0.92, 1.0};

// A strip of `frames` square cells, each drawn by `draw(cr, t)` with t from 0 to 1.
template <typename DrawFrame>
void add_strip(JobRegistry& jobs, std::string path, int cell, int frames, DrawFrame draw) {
  // The painter owns copies of the cell size, the frame count and the drawing function, because it
  // runs after this call has returned.
  jobs.add_picture(std::move(path), cell * frames, cell, [cell, frames, draw](Canvas& canvas) {
    for (int i = 0; i < frames; ++i) {
      // Restores the transform and the clip after each frame. Without it the shifts would add up,
      // putting frame 2 at three cells instead of two, and the clips would shrink to nothing.
      Saved saved(canvas.cr());
      cairo_translate(canvas.cr(), i * cell, 0);
      cairo_rectangle(canvas.cr(), 0, 0, cell, cell);
      cairo_clip(canvas.cr());
      // Both ends are included: 4 frames get t = 0, 1/3, 2/3 and 1. A single frame gets 0, which
      // also avoids dividing by zero.
      draw(canvas.cr(), frames > 1 ? static_cast<double>(i) / (frames - 1) : 0.0);
    }
  });
}

void ellipse_ring(cairo_t* cr, double w, double h, const Rgba& colour, double width, bool hero) {
  // Two passes over one ellipse: a dark line two pixels wider, then the colour on top, which
  // leaves a one-pixel border on either side. The radii are cut by width + 1 to keep the wider
  // line inside. At 36 by 16 with width 1.6 the radii are 15.4 and 5.4, and the dark line reaches
  // 17.2 and 7.2 of the 18 and 8 available.
  for (const auto& [line_width, c] : {std::pair{width + 2.0, palette::OUTLINE.with_alpha(0.55)}, std::pair{width, colour}}) {
    ellipse_path(cr, w / 2, h / 2, w / 2 - width - 1, h / 2 - width - 1);
    set_color(cr, c);
    cairo_set_line_width(cr, line_width);
    cairo_stroke(cr);
  }
  if (!hero) return;
  // A hero's ring carries four small diamonds.
  for (int i = 0; i < 4; ++i) {
    // Steps of a quarter turn on the ring's own radii; with y growing downwards the order is
    // right, bottom, left, top.
    const Point p = {w / 2 + std::cos(i * M_PI / 2) * (w / 2 - width - 1), h / 2 + std::sin(i * M_PI / 2) * (h / 2 - width - 1)};
    polygon_path(cr, {{p.x, p.y - 3}, {p.x + 3, p.y}, {p.x, p.y + 3}, {p.x - 3, p.y}});
    fill_outlined(cr, colour, palette::OUTLINE, 1.0);
  }
}

// Fills a soft dark ellipse that fades towards its rim, then strokes the accent just inside it. An
// accent with zero alpha gives the plain shadow alone.
void shadow(cairo_t* cr, double w, double h, const Rgba& accent) {
  ellipse_path(cr, w / 2, h / 2, w / 2 - 1, h / 2 - 1);
  fill_radial(cr, {w / 2, h / 2}, w / 2, Rgba{0.05, 0.05, 0.05, 0.5}, Rgba{0.05, 0.05, 0.05, 0.15});
  if (accent.a <= 0.0) return;
  // The side's ring, full strength: with the figure's own mark it names the side in a crowd.
  ellipse_path(cr, w / 2, h / 2, w / 2 - 2.0, h / 2 - 2.0);
  set_color(cr, accent);
  cairo_set_line_width(cr, 2.2);
  cairo_stroke(cr);
}

void add_unit_marks(JobRegistry& jobs) {
  struct Ring {
    const char* name;
    int w;
    int h;
    bool hero;
  };
  for (const Ring& ring : {Ring{"unit_selected_effect", 36, 16, false}, Ring{"unit_horse_selected_effect", 56, 22, false},
                           Ring{"hero_selected_effect", 44, 20, true}, Ring{"hero_horse_selected_effect", 64, 26, true}}) {
    // The painter copies the ring, since the loop's list is gone by the time it runs; the name
    // inside is a string literal and stays valid.
    jobs.add_picture(std::string("resource/bs/unit/") + ring.name + ".png", ring.w, ring.h, [ring](Canvas& c) {
      ellipse_ring(c.cr(), ring.w, ring.h, ring.hero ? palette::SELECT_GOLD : Rgba::hex(0x8ae070), 1.6, ring.hero);
    });
  }
  struct Shadow {
    const char* name;
    Rgba accent;
  };
  for (const Shadow& s : {Shadow{"unit_shadow_player", palette::TEAM_BLUE}, Shadow{"unit_shadow_teammate", kViolet},
                          Shadow{"unit_shadow_enemy", palette::TEAM_RED}}) {
    jobs.add_picture(std::string("resource/bs/unit/") + s.name + ".png", 28, 10, [s](Canvas& c) { shadow(c.cr(), 28, 10, s.accent); });
  }
  for (int i = 0; i < 3; ++i) {
    jobs.add_picture("resource/bs/unit/die_blood_animation_" + std::to_string(i) + ".png", 40, 20, [i](Canvas& c) {
      // Seeding by picture number gives the three pictures different blots that stay the same on
      // each run. The six ellipses form one path filled once, so overlaps do not add up to darker
      // patches in the translucent colour.
      Random random(static_cast<uint64_t>(100 + i));
      for (int blot = 0; blot < 6; ++blot) {
        ellipse_path(c.cr(), 20 + random.range(-10, 10), 10 + random.range(-3, 3), random.range(3, 8), random.range(2, 4));
      }
      fill(c.cr(), palette::BLOOD.shade(0.8).with_alpha(0.85));
    });
  }
  // The hero marker's looping run: a chevron that bobs, drawn light for the side's tint.
  const sandtable::HitFeedbackArt::Strip& tag = sandtable::HitFeedbackArt::HERO_TAG_STRIP;
  // Path, cell and frame count come from the game's own header, which keeps the sheet in step with
  // what the game reads. The coordinates in the painter are fixed numbers, so a new cell size
  // there needs a new drawing here.
  add_strip(jobs, tag.path, tag.cell, tag.frames, [](cairo_t* cr, double t) {
    // One full sine turn over the strip: the first and last frames both have y = 7, so the loop
    // closes without a jump.
    const double y = 7 + std::sin(t * 2 * M_PI) * 1.5;
    polygon_path(cr, {{3, y - 3}, {8, y + 2}, {13, y - 3}, {13, y + 1}, {8, y + 6}, {3, y + 1}});
    fill_shaded(cr, palette::TINT_LIGHT, palette::OUTLINE, 1.0, 1.0);
  });
  const sandtable::HitFeedbackArt::Strip& debuff = sandtable::HitFeedbackArt::DEBUFF_TAG_STRIP;
  add_strip(jobs, debuff.path, debuff.cell, debuff.frames, [](cairo_t* cr, double t) {
    symbols::draw(cr, Symbol::LEAF, {8, 8 - t * 2}, 12, Rgba::hex(0x9a7ac8));
  });
  const sandtable::HitFeedbackArt::Strip& focus = sandtable::HitFeedbackArt::ATTACK_SELECTED_STRIP;
  add_strip(jobs, focus.path, focus.cell, focus.frames, [](cairo_t* cr, double t) {
    // Four arrowheads closing in on the target, large enough to read over a figure.
    const double r = 10 - t * 4;
    for (int i = 0; i < 4; ++i) {
      // The extra eighth of a turn puts the four heads on the diagonals, while their radius
      // shrinks from 10 to 6 over the strip.
      const double a = i * M_PI / 2 + M_PI / 4;
      const Point p = polar({12, 12}, r, a);
      polygon_path(cr, {p, polar(p, 7, a + 2.7), polar(p, 7, a - 2.7)});
      fill_outlined(cr, palette::TEAM_RED, palette::OUTLINE, 1.0);
    }
  });
  // A great shield planted in the ground: frame 0 upright, 1 turned down or level, 2 turned up.
  add_strip(jobs, "resource/bs/unit/h_shield_place.png", 40, 3, [](cairo_t* cr, double t) {
    const ItemLook look = describe_item("h_shield_0000", "", false);
    // Recovers the frame number from t: three frames give t = 0, 0.5 and 1, hence 0, 1 and 2.
    const int frame = static_cast<int>(std::lround(t * 2));
    Saved saved(cr);
    cairo_translate(cr, 20, 22);
    // Frames 1 and 2 are both squeezed to 0.6 of the width. Since cairo applies the latest
    // transform to the shape first, frame 2 is tilted and then squeezed.
    if (frame > 0) cairo_scale(cr, 0.6, 1.0);
    if (frame == 2) cairo_rotate(cr, -0.25);
    gear_shapes::shield(cr, look, {0, 0}, 1.4);
  });
  jobs.add_picture("resource/bs/unit/h_shield_place_effect.png", 40, 20,
                   [](Canvas& c) { ellipse_ring(c.cr(), 40, 20, palette::SELECT_GOLD.with_alpha(0.8), 2.0, false); });
}

// One hurt effect frame at t from 0 to 1, by its animation name.
void draw_hurt_effect(cairo_t* cr, const std::string& animation, double t) {
  // Names are matched exactly, and one that no branch knows leaves its cells transparent, so a new
  // strip in the game's list needs a branch here. The two slashes mirror each other: hurt_0 runs
  // from (6, 6) to (28, 26), hurt_1 from (6, 26) to (28, 6). At t = 1 the alpha is 0, so their
  // last frame is blank.
  if (animation == "hurt_0" || animation == "hurt_1") {
    const double sweep = animation == "hurt_0" ? 1.0 : -1.0;
    cairo_move_to(cr, 6, 16 - sweep * 10);
    cairo_curve_to(cr, 12, 16, 20, 18, 28, 16 + sweep * 10);
    set_color(cr, Rgba{1.0, 1.0, 0.95, 1.0 - t});
    cairo_set_line_width(cr, 4.0 * (1.0 - t) + 0.5);
    cairo_stroke(cr);
  } else if (animation == "hurt_bow_0" || animation == "hurt_bow_1") {
    const int rays = animation == "hurt_bow_0" ? 5 : 6;
    for (int i = 0; i < rays; ++i) {
      const double a = i * 2 * M_PI / rays;
      // Each ray moves outwards and grows, from radii 2 to 4 at the start to 8 to 12 at the end.
      // These rays are centred on (12, 12) and the shield effects below on (16, 16), whatever cell
      // size the strip gives.
      line(cr, polar({12, 12}, 2 + t * 6, a), polar({12, 12}, 4 + t * 8, a), 1.6, palette::BLOOD.with_alpha(1.0 - t * 0.8));
    }
  } else if (animation == "hurt_def_0") {
    ellipse_path(cr, 16, 16, 6 + t * 8, 6 + t * 8);
    set_color(cr, Rgba{0.7, 0.85, 1.0, 1.0 - t});
    cairo_set_line_width(cr, 3.0);
    cairo_stroke(cr);
  } else if (animation == "hurt_shield_break_0") {
    // Built anew for each frame with the same seed, so every splinter keeps its direction and
    // shape and only its distance grows, from 3 to 15.
    Random random(7);
    for (int i = 0; i < 7; ++i) {
      const double a = random.range(0, 2 * M_PI);
      const Point p = polar({16, 16}, 3 + t * 12, a);
      polygon_path(cr, {p, polar(p, 4, a + 1.2), polar(p, 3, a + 2.6)});
      fill_outlined(cr, palette::WOOD.with_alpha(1.0 - t * 0.7), palette::OUTLINE.with_alpha(1.0 - t * 0.7), 0.8);
    }
  } else if (animation == "scare") {
    // Three exclamation marks, each a stroke with a dot under it, at x 6, 12 and 18; they slide
    // down three pixels over the strip.
    for (int i = 0; i < 3; ++i) {
      line(cr, {6.0 + i * 6, 4 + t * 3}, {6.0 + i * 6, 12 + t * 3}, 2.0, Rgba::hex(0x6a9ae0));
      ellipse_path(cr, 6.0 + i * 6, 16 + t * 3, 1.3, 1.3);
      fill(cr, Rgba::hex(0x6a9ae0));
    }
  }
}

void add_hit_effects(JobRegistry& jobs) {
  for (const sandtable::HitFeedbackArt::Strip& strip : sandtable::HitFeedbackArt::HURT_EFFECT_STRIPS) {
    const std::string animation = strip.animation;
    add_strip(jobs, strip.path, strip.cell, strip.frames,
              [animation](cairo_t* cr, double t) { draw_hurt_effect(cr, animation, t); });
  }
  add_strip(jobs, "resource/bs/effect/firelock_flash.png", 24, 4, [](cairo_t* cr, double t) {
    // The flash shrinks from radii 12 by 7 to 2 by 1 while its centre fades out, so the last frame
    // is empty.
    ellipse_path(cr, 12, 12, 10 * (1 - t) + 2, 6 * (1 - t) + 1);
    fill_radial(cr, {12, 12}, 12, Rgba{1.0, 0.95, 0.6, 1.0 - t}, Rgba{1.0, 0.5, 0.1, 0.0});
  });
  add_strip(jobs, "resource/bs/machine/catapult/boom.png", 64, 6, [](cairo_t* cr, double t) {
    // The seed is set inside the painter so that each puff keeps its direction and speed in all
    // six frames; one source shared by the frames would make the puffs jump about. They spread by
    // up to 18 pixels, rise by 6 and shrink to half size.
    Random random(11);
    for (int i = 0; i < 8; ++i) {
      const Point p = polar({32, 36}, t * 18 * random.range(0.5, 1.0), random.range(0, 2 * M_PI));
      ellipse_path(cr, p.x, p.y - t * 6, 10 * (1 - t * 0.5), 8 * (1 - t * 0.5));
    }
    fill(cr, Rgba{0.55, 0.5, 0.44, 0.9 * (1.0 - t)});
  });
}

// Every missile picture a weapon row names, drawn by its kind.
void add_missiles(JobRegistry& jobs) {
  // Keyed by path so that a picture shared by several weapons is registered once. try_emplace
  // keeps the first row that names a path, so that row alone decides the look; rows with no path
  // are skipped.
  std::map<std::string, CatalogueRow> missiles;
  for (const CatalogueRow& item : catalogue_rows()) {
    const std::string path = item.row.get("throw_texture_path", "").as_string();
    if (!path.empty()) missiles.try_emplace(path, item);
  }
  for (const auto& [path, item] : missiles) {
    const ItemLook look = describe_item(item.uid, item.name, false);
    // The ballista's bolt is a great spear.
    const bool bolt = item.uid.find("special") != std::string::npos;
    const int width = bolt ? 48 : 24;
    jobs.add_picture(path, width, bolt ? 12 : 8, [look, width, bolt](Canvas& c) {
      gear_shapes::missile(c.cr(), look, {width / 2.0, c.height() / 2.0}, bolt ? 3.0 : 1.4);
    });
  }
  // A flyer whose shooter names no missile: a plain arrow pointing right.
  jobs.add_picture("resource/bs/flyer/arrow.png", 14, 3, [](Canvas& c) {
    // y 1.5 is the middle of the second of three pixel rows, so the one-pixel shaft fills that row
    // exactly. The two steel lines meet at (14, 1.5) to form the point.
    line(c.cr(), {1, 1.5}, {11, 1.5}, 1.0, palette::WOOD);
    line(c.cr(), {0, 0.5}, {3, 1.5}, 0.8, Rgba::hex(0xe8e0d0));
    line(c.cr(), {0, 2.5}, {3, 1.5}, 0.8, Rgba::hex(0xe8e0d0));
    line(c.cr(), {10, 0.3}, {14, 1.5}, 1.0, palette::STEEL);
    line(c.cr(), {10, 2.7}, {14, 1.5}, 1.0, palette::STEEL);
  });
  jobs.add_picture("resource/bs/machine/catapult/stone.png", 16, 16, [](Canvas& c) {
    ellipse_path(c.cr(), 8, 8, 6.5, 6);
    fill_shaded(c.cr(), palette::STONE, palette::OUTLINE, 1.2, 2.0);
  });
}

// The forest map: ground at half size (the map scales it by 2), trees whose tops the scene
// makes see-through over units, rain and splash overlays.
void forest_ground(Canvas& canvas) {
  // The loop writes pixels straight into the surface's memory. Cairo must first be flushed, so
  // that no pending drawing lands later, and afterwards be told by cairo_surface_mark_dirty that
  // the pixels changed, before the tufts are drawn over them.
  cairo_surface_flush(canvas.surface());
  unsigned char* data = cairo_image_surface_get_data(canvas.surface());
  const int stride = cairo_image_surface_get_stride(canvas.surface());
  for (int y = 0; y < canvas.height(); ++y) {
    // Rows are found by the stride, which cairo may make longer than the width times four bytes.
    auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
    for (int x = 0; x < canvas.width(); ++x) {
      // The broad noise varies over about 180 pixels and chooses the kind of ground; the fine one
      // varies over 6 and only shifts the brightness a little.
      const double broad = fractal_noise(0xf0e57, x / 180.0, y / 180.0, 3);
      const double fine = value_noise(0xf0e58, x / 6.0, y / 6.0);
      // Above 0.4 the broad noise blends towards dark grass: 0.6 gives 0.4 of it, and 0.9 or more
      // all of it. Below 0.36 it blends towards the bare colour instead: 0.2 gives 0.48, with 0.7
      // as the cap. Between the two limits the grass stays plain.
      Rgba c = palette::GRASS.mix(palette::GRASS_DARK, std::clamp((broad - 0.4) * 2.0, 0.0, 1.0));
      c = c.mix(Rgba::hex(0xa8965c), std::clamp((0.36 - broad) * 3.0, 0.0, 0.7)).shade(0.94 + fine * 0.1);
      const auto ch = [](double v) { return static_cast<uint32_t>(std::clamp(v, 0.0, 1.0) * 255.0 + 0.5); };
      // Alpha is full, so cairo's premultiplied colour equals the plain one and needs no further
      // step. Channels are clamped and rounded beforehand, which keeps a brightened value from
      // spilling into its neighbour.
      row[x] = 0xff000000u | ch(c.r) << 16 | ch(c.g) << 8 | ch(c.b);
    }
  }
  cairo_surface_mark_dirty(canvas.surface());
  // Tufts and stones scattered over the ground.
  Random random(0xf0e59);
  cairo_t* cr = canvas.cr();
  for (int i = 0; i < 900; ++i) {
    const Point p{random.range(0, canvas.width()), random.range(0, canvas.height())};
    // About 765 of the 900 spots become tufts, three blades fanning out from one root, and the
    // rest small stones.
    if (random.unit() < 0.85) {
      for (int blade = -1; blade <= 1; ++blade) line(cr, p, {p.x + blade * 2.0, p.y - 4}, 1.0, palette::GRASS_DARK.shade(0.8));
    } else {
      ellipse_path(cr, p.x, p.y, 2.5, 1.6);
      fill_outlined(cr, palette::STONE, palette::OUTLINE_SOFT, 0.8);
    }
  }
}

// Draws either the trunk with its ground shadow or the crown, as two pictures that share the axis
// x = 50. The trunk ends at y 70, under a crown centred on y 48, so the pieces join when their top
// left corners coincide. The seed depends on the kind, which gives each kind its own crown.
void tree(cairo_t* cr, int kind, bool top) {
  Random random(static_cast<uint64_t>(kind) * 313);
  if (!top) {
    polygon_path(cr, {{44, 118}, {47, 70}, {53, 70}, {56, 118}});
    fill_shaded(cr, palette::DARK_WOOD, palette::OUTLINE, kOutline, 2.0);
    ellipse_path(cr, 50, 118, 22, 6);
    fill(cr, Rgba{0.05, 0.08, 0.02, 0.3});
    return;
  }
  const int lobes = 5 + kind;
  for (int i = 0; i < lobes; ++i) {
    // A lobe's centre lies at most 22 from the middle and its radius is at most 24, so the crown
    // spans 4 to 96 at the widest and fits the 100 pixel picture.
    const Point p = polar({50, 48}, random.range(8, 22), random.range(0, 2 * M_PI));
    const double r = random.range(16, 24);
    ellipse_path(cr, p.x, p.y, r, r * 0.9);
    fill_shaded(cr, palette::FOREST.shade(random.range(0.9, 1.1)), palette::FOREST_DARK.shade(0.7), kOutline, 4.0);
  }
}

// The cell is tiled over the whole field: a drop that crosses an edge goes on at the opposite
// edge, so no seam shows between tiles.
void rain(cairo_t* cr, double t, bool splash, int size) {
  // Every frame starts from the same seed, so a drop keeps its column and starting height, and t
  // alone moves it down, wrapping at the cell's lower edge.
  Random random(splash ? 91u : 90u);
  for (int i = 0; i < (splash ? 40 : 120); ++i) {
    const double x0 = random.range(0, size);
    const double y0 = std::fmod(random.range(0, size) + t * size, size);
    // Draws each drop in nine places, one cell apart, and leaves it to the strip's clip to drop
    // what falls outside. In a 128 cell a drop from (1, 120) ends at (-2, 132); its copy one cell
    // right and one up ends at (126, 4), which supplies the missing part.
    for (const double dx : {-1.0, 0.0, 1.0}) {
      for (const double dy : {-1.0, 0.0, 1.0}) {
        const double x = x0 + dx * size;
        const double y = y0 + dy * size;
        if (splash) {
          ellipse_path(cr, x, y, 3 * (0.5 + t), 1.2 * (0.5 + t));
          set_color(cr, Rgba{0.85, 0.9, 1.0, 0.7 * (1.0 - t)});
          cairo_set_line_width(cr, 1.0);
          cairo_stroke(cr);
        } else {
          line(cr, {x, y}, {x - 3, y + 12}, 1.0, Rgba{0.8, 0.85, 1.0, 0.45});
        }
      }
    }
  }
}

void add_forest_map(JobRegistry& jobs) {
  const std::string folder = "resource/bs/map/forest200001/";
  jobs.add_picture(folder + "ground.png", 2000, 1200, forest_ground);
  for (int kind = 1; kind <= 3; ++kind) {
    const std::string name = folder + "tree_000" + std::to_string(kind);
    jobs.add_picture(name + "_trunk.png", 100, 128, [kind](Canvas& c) { tree(c.cr(), kind, false); });
    jobs.add_picture(name + "_top.png", 100, 100, [kind](Canvas& c) { tree(c.cr(), kind, true); });
  }
  // A boulder that turns see-through when units stand behind it.
  jobs.add_picture(folder + "rock_0001.png", 72, 52, [](Canvas& c) {
    ellipse_path(c.cr(), 36, 30, 33, 20);
    fill_shaded(c.cr(), palette::STONE, palette::OUTLINE, 1.6, 4.0);
    ellipse_path(c.cr(), 26, 22, 12, 6);
    fill(c.cr(), palette::STONE.shade(1.25));
  });
  // A compile-time constant, so the painters below can use it without capturing it.
  constexpr int kRainCell = 128;
  // Scaled by 0.75, the four frames stand at 0, 1/4, 1/2 and 3/4 of the cell, and the step back to
  // frame 0 is another quarter, 32 pixels. Unscaled, the last frame would wrap onto the first and
  // the rain would pause there.
  add_strip(jobs, folder + "rain.png", kRainCell, 4, [](cairo_t* cr, double t) { rain(cr, t * 0.75, false, kRainCell); });
  add_strip(jobs, folder + "splash.png", kRainCell, 4, [](cairo_t* cr, double t) { rain(cr, t, true, kRainCell); });
}

// City walls: a straight piece, a tower, and the gate's 6 frames from shut to broken.
void add_walls(JobRegistry& jobs) {
  const std::string folder = "resource/bs/map/wall/";
  auto stones = [](cairo_t* cr, double x, double y, double w, double h) {
    rounded_rect_path(cr, x, y, w, h, 2);
    fill_shaded(cr, palette::STONE.shade(1.1), palette::OUTLINE, kOutline, 3.0);
    // Courses of blocks, their joints staggered.
    int course = 0;
    // Each pass draws the line under a course and then the joints within that course, which start
    // 16 or 8 pixels in by turns. For the wall, at y 12 and 52 high, the lines fall at 22, 32, 42
    // and 52, and the strip below the last one has no joints.
    for (double row = y + 10; row < y + h - 2; row += 10, ++course) {
      line(cr, {x + 2, row}, {x + w - 2, row}, 0.8, palette::STONE.shade(0.75));
      for (double joint = x + (course % 2 ? 8 : 16); joint < x + w - 4; joint += 16) {
        line(cr, {joint, row - 10 + 1}, {joint, row - 1}, 0.8, palette::STONE.shade(0.75));
      }
    }
  };
  jobs.add_picture(folder + "wall.png", 128, 64, [stones](Canvas& c) {
    stones(c.cr(), 0, 12, 128, 52);
    // Nine battlements, 9 wide with gaps of 5, from x 2 to 123. They are drawn after the wall and
    // reach two pixels into it, hiding its top outline.
    for (double x = 2; x < 124; x += 14) {
      rounded_rect_path(c.cr(), x, 4, 9, 10, 1);
      fill_outlined(c.cr(), palette::STONE.shade(1.1), palette::OUTLINE, 1.0);
    }
  });
  jobs.add_picture(folder + "tower.png", 64, 96, [stones](Canvas& c) {
    stones(c.cr(), 4, 24, 56, 72);
    // The roof's base at y 26 lies two pixels below the top of the stonework, so it has to be
    // drawn second to cover the edge.
    polygon_path(c.cr(), {{0, 26}, {32, 0}, {64, 26}});
    fill_shaded(c.cr(), palette::ROOF, palette::OUTLINE, kOutline, 3.0);
  });
  add_strip(jobs, folder + "gate.png", 96, 6, [stones](cairo_t* cr, double t) {
    stones(cr, 0, 8, 96, 88);
    rounded_rect_path(cr, 24, 36, 48, 60, 20);
    fill(cr, palette::OUTLINE);
    // The doors crack and sag as the ram works; the last frame is broken open.
    Random random(5);
    for (const double side : {-1.0, 1.0}) {
      Saved saved(cr);
      // Moves the origin to the door's outer lower corner, x 24 or 72, which acts as its hinge.
      // The left door then spans 0 to 24 and the right one -24 to 0, so they meet at x 48 when
      // shut.
      cairo_translate(cr, 48 + side * 24, 96);
      // The sign turns each door outwards, up to 0.35 radians or about 20 degrees, opening a gap
      // at the top through which the dark gateway shows.
      cairo_rotate(cr, side * t * 0.35);
      rounded_rect_path(cr, side < 0 ? 0 : -24, -58, 24, 58, 2);
      fill_shaded(cr, palette::WOOD, palette::OUTLINE, kOutline, 2.0);
      // Truncation gives 0, 1, 2, 3, 4 and 6 cracks for the six frames, so the shut gate is whole
      // and the last frame gains two at once.
      for (int crack = 0; crack < static_cast<int>(t * 6); ++crack) {
        const double x = (side < 0 ? 4 : -20) + random.range(0, 16);
        line(cr, {x, -50 + crack * 8.0}, {x + random.range(-4, 4), -44 + crack * 8.0}, 1.0, palette::OUTLINE);
      }
    }
  });
}

void wheel(cairo_t* cr, Point c, double r) {
  // Turns a radius into the size the symbol takes: 9 becomes 19.8, a little over the diameter.
  symbols::draw(cr, Symbol::WHEEL, c, r * 2.2, palette::WOOD);
}

void add_machines(JobRegistry& jobs) {
  const std::string ballista = "resource/bs/machine/ballista/ballista0001/";
  jobs.add_picture(ballista + "bottom.png", 64, 40, [](Canvas& c) {
    rounded_rect_path(c.cr(), 8, 18, 48, 10, 2);
    fill_shaded(c.cr(), palette::WOOD, palette::OUTLINE, kOutline, 2.0);
    polygon_path(c.cr(), {{28, 18}, {32, 4}, {36, 18}});
    fill_shaded(c.cr(), palette::DARK_WOOD, palette::OUTLINE, kOutline, 1.5);
  });
  jobs.add_picture(ballista + "wheel.png", 20, 20, [](Canvas& c) { wheel(c.cr(), {10, 10}, 8); });
  jobs.add_picture(ballista + "rotate_main.png", 64, 48, [](Canvas& c) {
    rounded_rect_path(c.cr(), 4, 20, 56, 8, 2);
    fill_shaded(c.cr(), palette::WOOD, palette::OUTLINE, kOutline, 2.0);
    for (const double side : {-1.0, 1.0}) {
      cairo_move_to(c.cr(), 44, 24);
      cairo_curve_to(c.cr(), 50, 24 + side * 8, 52, 24 + side * 16, 46, 24 + side * 22);
      set_color(c.cr(), palette::OUTLINE);
      cairo_set_line_width(c.cr(), 4.5);
      // Keeps the path for the second, thinner stroke; a plain stroke would clear it. The
      // difference between 4.5 and 2.5 leaves a one-pixel dark edge on each side of the bow arm.
      cairo_stroke_preserve(c.cr());
      set_color(c.cr(), palette::DARK_WOOD);
      cairo_set_line_width(c.cr(), 2.5);
      cairo_stroke(c.cr());
    }
  });
  jobs.add_picture(ballista + "shade.png", 64, 24, [](Canvas& c) { shadow(c.cr(), 64, 24, Rgba{}); });

  const std::string ram = "resource/bs/machine/batteringRam/";
  jobs.add_picture(ram + "body.png", 112, 64, [](Canvas& c) {
    rounded_rect_path(c.cr(), 8, 40, 96, 10, 2);
    fill_shaded(c.cr(), palette::WOOD, palette::OUTLINE, kOutline, 2.0);
    // Drawn after the beam so that the wheels cover it; centred on y 52 with radius 9, they stay
    // within the 64 pixel height.
    for (const double x : {20.0, 56.0, 92.0}) wheel(c.cr(), {x, 52}, 9);
  });
  jobs.add_picture(ram + "ram.png", 112, 24, [](Canvas& c) {
    rounded_rect_path(c.cr(), 4, 8, 92, 9, 4);
    fill_shaded(c.cr(), palette::DARK_WOOD, palette::OUTLINE, kOutline, 2.0);
    // The iron head starts at x 92, four pixels before the shaft ends at 96, so no gap shows
    // between them.
    rounded_rect_path(c.cr(), 92, 5, 16, 15, 4);
    fill_shaded(c.cr(), palette::DARK_IRON.shade(1.3), palette::OUTLINE, kOutline, 2.0);
  });
  jobs.add_picture(ram + "top.png", 112, 56, [](Canvas& c) {
    polygon_path(c.cr(), {{4, 52}, {20, 6}, {92, 6}, {108, 52}});
    fill_shaded(c.cr(), Rgba::hex(0x8a6a4a), palette::OUTLINE, kOutline, 3.0);
    for (double x = 24; x < 92; x += 12) line(c.cr(), {x, 8}, {x - 8, 50}, 1.0, palette::DARK_WOOD);
  });

  const std::string catapult = "resource/bs/machine/catapult/";
  jobs.add_picture(catapult + "body.png", 96, 64, [](Canvas& c) {
    rounded_rect_path(c.cr(), 8, 40, 80, 10, 2);
    fill_shaded(c.cr(), palette::WOOD, palette::OUTLINE, kOutline, 2.0);
    polygon_path(c.cr(), {{40, 42}, {50, 14}, {58, 14}, {66, 42}});
    fill_shaded(c.cr(), palette::DARK_WOOD, palette::OUTLINE, kOutline, 2.0);
    for (const double x : {22.0, 74.0}) wheel(c.cr(), {x, 52}, 9);
  });
  add_strip(jobs, catapult + "arm.png", 96, 6, [](cairo_t* cr, double t) {
    const double angle = -0.3 - t * 1.6;
    const Point pivot{54, 18};
    // The tip lies half a turn from the short end, so the arm is one straight line through the
    // pivot, 12 pixels long on one side and 40 on the other.
    const Point tip = polar(pivot, 40, M_PI + angle);
    line(cr, polar(pivot, 12, angle), tip, 4.5, palette::OUTLINE);
    line(cr, polar(pivot, 12, angle), tip, 2.8, palette::WOOD);
    ellipse_path(cr, tip.x, tip.y, 5, 3.5);
    fill_outlined(cr, palette::LEATHER, palette::OUTLINE, 1.0);
  });
  jobs.add_picture("resource/bs/machine/select_effect.png", 96, 40,
                   [](Canvas& c) { ellipse_ring(c.cr(), 96, 40, Rgba::hex(0x8ae070), 2.0, false); });
}

// A boat from above seen at a slant, turned to each of 32 headings (frame 0 east, clockwise).
void boat_hull(cairo_t* cr, double heading) {
  Saved saved(cr);
  // Order matters: the last transform acts first, so the hull is turned and then flattened on the
  // screen. Rotating before scaling here would squash the boat along its own length instead. The
  // bow at (40, 0) lands at (88, 48) for heading 0 and at (48, 72) after a quarter turn.
  cairo_translate(cr, 48, 48);
  cairo_scale(cr, 1.0, 0.6);
  cairo_rotate(cr, heading);
  polygon_path(cr, {{-34, -11}, {24, -11}, {40, 0}, {24, 11}, {-34, 11}, {-38, 0}});
  fill_shaded(cr, palette::WOOD, palette::OUTLINE, 2.0 / 0.8, 3.0);
  for (double x = -28; x < 24; x += 10) line(cr, {x, -9}, {x, 9}, 1.0, palette::DARK_WOOD);
  ellipse_path(cr, 0, 0, 3, 3);
  fill(cr, palette::DARK_WOOD);
}

// Lays the 32 headings out row by row, eight to a row. Frame 10 sits in column 2 of row 1 and
// shows 112.5 degrees. The angle is divided by 32, not 31, so the last frame stops one step short
// of a full turn and does not repeat the first. Unlike add_strip, nothing clips the cells, so a
// painter that leaves its cell marks the one beside it.
template <typename DrawHeading>
void add_heading_sheet(JobRegistry& jobs, std::string path, int cell, DrawHeading draw) {
  constexpr int kColumns = 8;
  constexpr int kFrames = 32;
  jobs.add_picture(std::move(path), cell * kColumns, cell * (kFrames / kColumns), [cell, draw](Canvas& canvas) {
    for (int frame = 0; frame < kFrames; ++frame) {
      Saved saved(canvas.cr());
      cairo_translate(canvas.cr(), frame % kColumns * cell, frame / kColumns * cell);
      draw(canvas.cr(), frame * 2 * M_PI / kFrames);
    }
  });
}

// Draws a deck-level shape centred in its cell, seen at the hull's slant and turned to the heading.
template <typename Draw>
void on_deck(cairo_t* cr, double heading, double centre, Draw draw) {
  // The drawing function works around (0, 0), and centre must be half the cell: 16 for a 32 pixel
  // cell, 24 for 48. The flattening of 0.6 has to match boat_hull, or the parts would not lie in
  // the plane of its deck.
  Saved saved(cr);
  cairo_translate(cr, centre, centre);
  cairo_scale(cr, 1.0, 0.6);
  cairo_rotate(cr, heading);
  draw(cr);
}

// The pieces drawn among the soldiers aboard, seen like the hull and turned to each heading.
void boat_part_cabin(cairo_t* cr, double heading) {
  on_deck(cr, heading, 16, [](cairo_t* c) {
    polygon_path(c, {{-8, -6}, {6, -6}, {6, 6}, {-8, 6}});
    fill_shaded(c, palette::DARK_WOOD, palette::OUTLINE, 2.0, 2.0);
  });
  // Drawn outside on_deck, so this post stays upright on the screen while the cabin under it
  // turns.
  line(cr, {16, 16}, {16, 9}, 4.0, palette::WOOD);
}

// Tall enough to stand above the soldiers aboard: the yard and its sail swing across the heading.
void boat_part_mast(cairo_t* cr, double heading) {
  line(cr, {24, 26}, {24, 2}, 2.4, palette::DARK_WOOD);
  Saved saved(cr);
  // Lifts the sail 12 pixels up the pole, to a centre of (24, 12). Saved undoes this shift, and
  // the pole above is drawn before it because it must not move.
  cairo_translate(cr, 0, -12);
  on_deck(cr, heading, 24, [](cairo_t* c) {
    polygon_path(c, {{-3, -16}, {3, -16}, {3, 16}, {-3, 16}});
    fill_outlined(c, palette::CLOTH, palette::OUTLINE, 1.0);
  });
}

void boat_part_cargo(cairo_t* cr, double heading, const Rgba& colour, double half) {
  // Capturing the colour by reference works because on_deck calls the function before it returns;
  // a painter handed to the registry would need a copy.
  on_deck(cr, heading, 16, [&colour, half](cairo_t* c) {
    polygon_path(c, {{-half, -half}, {half, -half}, {half, half}, {-half, half}});
    fill_shaded(c, colour, palette::OUTLINE, 1.2, 1.5);
  });
}

// Round, so the heading changes nothing and all 32 frames look alike. The parameter keeps the call
// in line with the other parts, and the sheet has the same layout as theirs.
void boat_part_barrel(cairo_t* cr, double /*heading*/, const Rgba& colour, double radius) {
  ellipse_path(cr, 16, 16, radius, radius * 0.7);
  fill_shaded(cr, colour, palette::OUTLINE, 1.2, 1.5);
}

void add_boat_parts(JobRegistry& jobs, const std::string& folder) {
  add_heading_sheet(jobs, folder + "boat_part_0003.png", 32, boat_part_cabin);
  add_heading_sheet(jobs, folder + "boat_part_0004.png", 48, boat_part_mast);
  add_heading_sheet(jobs, folder + "boat_part_0005.png", 32,
                    [](cairo_t* cr, double heading) { boat_part_barrel(cr, heading, palette::WOOD, 4.0); });
  add_heading_sheet(jobs, folder + "boat_part_0006.png", 32,
                    [](cairo_t* cr, double heading) { boat_part_barrel(cr, heading, palette::SELECT_GOLD, 2.5); });
  add_heading_sheet(jobs, folder + "boat_part_0007.png", 32,
                    [](cairo_t* cr, double heading) { boat_part_cargo(cr, heading, palette::LEATHER, 4.0); });
  add_heading_sheet(jobs, folder + "boat_part_0008.png", 32,
                    [](cairo_t* cr, double heading) { boat_part_cargo(cr, heading, palette::CLOTH, 3.0); });
}

void add_boats(JobRegistry& jobs) {
  const std::string folder = "resource/bs/boat/";
  add_heading_sheet(jobs, folder + "boat_0001.png", 96, boat_hull);
  add_boat_parts(jobs, folder);
  add_heading_sheet(jobs, folder + "boat_flag.png", 24, [](cairo_t* cr, double heading) {
    // Half a turn is added so that the flag trails behind the heading. At heading 0 its tip is at
    // x 3; after a quarter turn the tip reaches the pole at x 12 and the flag is seen edge-on. Its
    // height moves by only two pixels either way.
    const Point tip = polar({12, 12}, 9, heading + M_PI);
    line(cr, {12, 22}, {12, 3}, 1.4, palette::DARK_WOOD);
    polygon_path(cr, {{12, 3}, {tip.x, 6 + std::sin(heading) * 2}, {12, 10}});
    fill_outlined(cr, palette::TINT_LIGHT, palette::OUTLINE, 1.0);
  });
  for (const auto& [name, face] : {std::pair{"boat_count_background", palette::TEAM_BLUE},
                                   std::pair{"boat_count_background_enemy", palette::TEAM_RED}}) {
    // A named copy, because C++17 does not let a lambda capture a structured binding.
    const Rgba c = face;
    jobs.add_picture(folder + name + ".png", 24, 24, [c](Canvas& canvas) {
      ellipse_path(canvas.cr(), 12, 12, 10.5, 10.5);
      fill_shaded(canvas.cr(), c.shade(0.8), palette::OUTLINE, 1.4, 2.0);
    });
  }
  jobs.add_picture(folder + "boat_stop_icon.png", 24, 24,
                   [](Canvas& c) { symbols::badge(c.cr(), Symbol::ANCHOR, {12, 12}, 24, palette::PANEL_SLATE, palette::SELECT_GOLD); });
  jobs.add_picture(folder + "boat_chain.png", 16, 8, [](Canvas& c) {
    ellipse_path(c.cr(), 5, 4, 4, 2.5);
    ellipse_path(c.cr(), 12, 4, 4, 2.5);
    set_color(c.cr(), palette::DARK_IRON.shade(1.3));
    cairo_set_line_width(c.cr(), 1.6);
    cairo_stroke(c.cr());
  });
  jobs.add_picture(folder + "boat_hook.png", 16, 16, [](Canvas& c) {
    // cairo_arc runs clockwise on the screen, from about 11 degrees to 234, which leaves the upper
    // right of the circle open as the hook's mouth.
    cairo_arc(c.cr(), 8, 8, 5, 0.2, M_PI * 1.3);
    set_color(c.cr(), palette::DARK_IRON.shade(1.3));
    cairo_set_line_width(c.cr(), 2.2);
    cairo_stroke(c.cr());
  });
  jobs.add_picture(folder + "boat_deck.png", 64, 32, [](Canvas& c) {
    for (int plank = 0; plank < 4; ++plank) {
      // Planks 7 high at steps of 7.5, at y 1, 8.5, 16 and 23.5, end at 30.5 in the 32 pixel
      // picture.
      rounded_rect_path(c.cr(), 1, 1 + plank * 7.5, 62, 7, 1);
      fill_shaded(c.cr(), palette::WOOD.shade(plank % 2 ? 0.92 : 1.0), palette::OUTLINE, 1.0, 1.0);
    }
  });
}

void add_battle_icons(JobRegistry& jobs) {
  const std::string buttons = "resource/bs/interface/button/";
  // The registry is captured by reference, which is enough because badge is called only within
  // this function. The painter inside copies its values, since it runs later.
  auto badge = [&jobs](std::string path, int size, Symbol symbol, Rgba face, Rgba colour) {
    jobs.add_picture(std::move(path), size, size,
                     [=](Canvas& c) { symbols::badge(c.cr(), symbol, {size / 2.0, size / 2.0}, size, face, colour); });
  };
  badge(buttons + "need_worker_icon.png", 24, Symbol::PERSON, palette::PANEL_SLATE, palette::SELECT_GOLD);
  badge(buttons + "no_need_worker_icon.png", 24, Symbol::CHECK, palette::PANEL_SLATE, palette::TEAM_GREEN);
  badge(buttons + "allow_kite_icon_small.png", 20, Symbol::BOW, palette::TEAM_GREEN.shade(0.6), palette::SELECT_GOLD);
  badge(buttons + "forbid_kite_icon_small.png", 20, Symbol::STOP, palette::TEAM_RED.shade(0.6), palette::TINT_LIGHT);
  const std::string interface = "resource/bs/interface/";
  badge(interface + "weather_day.png", 32, Symbol::SUN, palette::PANEL_SLATE, palette::SELECT_GOLD);
  badge(interface + "weather_night.png", 32, Symbol::MOON, palette::PANEL_SLATE, Rgba::hex(0xc8d4f0));
  badge(interface + "weather_rain.png", 32, Symbol::RAIN, palette::PANEL_SLATE, Rgba::hex(0x8ab4e0));
  badge(interface + "move_type_formation.png", 32, Symbol::SHIELD, palette::PANEL_SLATE, palette::STEEL);
  badge(interface + "move_type_free.png", 32, Symbol::BOOT, palette::PANEL_SLATE, palette::STEEL);
  badge(interface + "charge_icon.png", 32, Symbol::CROSSED_SWORDS, palette::TEAM_RED.shade(0.6), palette::STEEL);
  jobs.add_picture(interface + "strength_bar_background.png", 200, 12, [](Canvas& c) {
    frame_style::panel(c.cr(), 0, 0, 200, 12, frame_style::Face::SLATE, 5);
  });
}

}  // namespace

// Each group only adds jobs and reads nothing from another, so the order here decides no more than
// the order in which they are registered.
void add_battle_pieces(JobRegistry& jobs) {
  add_unit_marks(jobs);
  add_hit_effects(jobs);
  add_missiles(jobs);
  add_forest_map(jobs);
  add_walls(jobs);
  add_machines(jobs);
  add_boats(jobs);
  add_battle_icons(jobs);
}

}  // namespace artgen
