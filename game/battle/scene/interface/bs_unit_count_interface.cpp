/*
 * Draws a bar in which two sides share a fixed width around a middle piece that carries their
 * counts. init_data records the starting totals, divides the width between the sides in whole
 * pixels and places the middle piece where they meet. The update methods then take new absolute
 * counts, not differences, and scale each segment against those starting totals. They depend on
 * init_data having run, since until then the totals and pixel widths are zero and every segment
 * comes out empty.
 */
#include "game/battle/scene/interface/bs_unit_count_interface.h"

#include <string>

#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/battle/scene/interface/battle_interface_art.h"
#include "game/battle/scene/interface/weather_icon.h"

namespace sandtable {

namespace {

namespace Art = BattleInterfaceArt;

constexpr double kBarHeight = 16.0;
constexpr double kSegmentTop = 3.0;
constexpr double kSegmentHeight = 10.0;
// The box is as wide as the player's side can ever be, so its segments always fit.
constexpr double kAlliedBoxWidth = 594.0 - 64.0;
constexpr engine::Vector2 kWeatherIconAt{574.0, kBarHeight + 2.0};
constexpr engine::Rect2 kTimeSlowTagRect{265.0, kBarHeight + 2.0, 64.0, 18.0};

// The allied segments sit in a box container, so their width is given as a minimum size for its
// layout; the enemy segment stands outside the box and is sized directly.
void set_segment_width(engine::TextureRect& segment, int64_t width) {
  segment.set_custom_minimum_size({static_cast<double>(width), kSegmentHeight});
}

}  // namespace

BSUnitCountInterface::BSUnitCountInterface() : Control("BSUnitCountInterface") {
  set_rect({POSITION, {static_cast<double>(total_hp_pixel_count), kBarHeight}});
  set_mouse_filter(engine::MouseFilter::IGNORE);
  Art::add_picture(*this, "Background", Art::image("strength_bar_frame"),
                   {0.0, 0.0, static_cast<double>(total_hp_pixel_count), kBarHeight});

  my_team_full_box_node = create_child<engine::HBoxContainer>();
  my_team_full_box_node->set_name("MyTeamFullBox");
  // Packing towards the end keeps the allied segments against the middle piece, so a loss opens
  // the gap at the outer left.
  my_team_full_box_node->set_alignment(engine::BoxContainer::Alignment::END);
  my_team_full_box_node->set_separation(0.0);
  my_team_full_box_node->set_rect({0.0, kSegmentTop, kAlliedBoxWidth, kSegmentHeight});
  my_team_full_box_node->set_mouse_filter(engine::MouseFilter::IGNORE);
  my_team_full_node = Art::add_picture(*my_team_full_box_node, "MyTeamFull", Art::image("strength_bar_own"), {});
  teammate_full_node = Art::add_picture(*my_team_full_box_node, "TeammateFull", Art::image("strength_bar_ally"), {});
  enemy_full_node =
      Art::add_picture(*this, "EnemyFull", Art::image("strength_bar_enemy"), {0.0, kSegmentTop, 0.0, kSegmentHeight});

  // Created after the segments so that it is drawn over them and hides the small overlap at the
  // seam.
  const double mid_width = static_cast<double>(mid_pixel_count);
  mid_node = Art::add_picture(*this, "Mid", Art::image("strength_bar_mid"), {0.0, 0.0, mid_width, kBarHeight});
  my_and_teammate_unit_count_node =
      Art::add_label(*mid_node, "MyAndTeammateUnitCount", {0.0, 0.0, mid_width / 2.0, kBarHeight}, 10, "0");
  enemy_count_label_node =
      Art::add_label(*mid_node, "EnemyCount", {mid_width / 2.0, 0.0, mid_width / 2.0, kBarHeight}, 10, "0");

  time_slow_tag_node = Art::add_label(*this, "TimeSlowTag", kTimeSlowTagRect, 11, "慢速");
  // Hidden until a caller shows it through get_time_slow_tag.
  time_slow_tag_node->set_visible(false);
  weather_icon_node = create_child<WeatherIcon>();
  weather_icon_node->set_position(kWeatherIconAt);
}

void BSUnitCountInterface::init_data(int64_t my_unit_count, int64_t enemy_unit_count, int64_t teammate_unit_count) {
  // The totals go in before the update calls, which divide by them. Those first calls set the
  // counts and labels; the widths they set still rest on the previous pixel shares and are
  // replaced below.
  my_unit_count_total = my_unit_count;
  teammate_unit_total = teammate_unit_count;
  enemy_count_total = enemy_unit_count;
  update_my_unit_count(my_unit_count);
  update_teammate_count(teammate_unit_count);
  update_enemy_unit_count(enemy_unit_count);

  const int64_t allied_total = my_unit_count + teammate_unit_count;
  // This is 594 - 64 = 530, the same figure as kAlliedBoxWidth, so the two must change together.
  const int64_t room = total_hp_pixel_count - mid_pixel_count;
  // With 30 own units, 20 allied and 50 enemies, the player's side gets 530 * 50 / 100 = 265
  // pixels and the enemies the other 265. The test for zero also avoids dividing by zero when
  // there are no units at all.
  my_and_teammate_count_pixel_count = allied_total == 0 ? 0 : room * allied_total / (allied_total + enemy_unit_count);
  enemy_count_pixel_count = room - my_and_teammate_count_pixel_count;

  const int64_t offset = mid_pixel_count_2 / 2;
  const auto allied_width = static_cast<double>(my_and_teammate_count_pixel_count);
  // Aligns the box by its right edge: in the same example x is 265 - 530 + 2 = -263, so the box
  // ends at 267, two pixels under the middle piece that starts at 265.
  my_team_full_box_node->set_position(
      {allied_width - my_team_full_box_node->get_size().x + static_cast<double>(offset), kSegmentTop});
  // Own units take 265 * 30 / 50 = 159 pixels and the allies the remaining 106. Giving the allies
  // the remainder means no pixel is lost to rounding.
  const int64_t own_width = allied_total == 0 ? 0 : my_and_teammate_count_pixel_count * my_unit_count / allied_total;
  set_segment_width(*my_team_full_node, own_width);
  set_segment_width(*teammate_full_node, my_and_teammate_count_pixel_count - own_width);

  mid_node->set_position({allied_width, 0.0});
  enemy_full_node->set_position(
      {static_cast<double>(my_and_teammate_count_pixel_count + mid_pixel_count + offset), kSegmentTop});
  // The full enemy width, unless there are no enemies at all: then nothing, as after a death.
  update_enemy_unit_count(enemy_unit_count);
}

void BSUnitCountInterface::update_my_unit_count(int64_t total) {
  my_team_count = total;
  update_allied_label();
  set_segment_width(*my_team_full_node, allied_segment_width(total));
}

void BSUnitCountInterface::update_teammate_count(int64_t total) {
  teammate_count = total;
  update_allied_label();
  set_segment_width(*teammate_full_node, allied_segment_width(total));
}

void BSUnitCountInterface::update_enemy_unit_count(int64_t total) {
  enemy_count = total;
  enemy_count_label_node->set_text(std::to_string(total));
  // Multiplying before dividing keeps the fraction: 25 of 50 enemies on 265 pixels give 132. The
  // left edge stays put, so the segment shrinks towards the middle.
  const int64_t width = enemy_count_total == 0 ? 0 : enemy_count_pixel_count * total / enemy_count_total;
  enemy_full_node->set_size({static_cast<double>(width), kSegmentHeight});
}

// Own and allied units are both measured against the combined starting total, so each unit is
// worth the same width: 20 units left out of a side of 50 give 265 * 20 / 50 = 106 pixels.
int64_t BSUnitCountInterface::allied_segment_width(int64_t n) const {
  const int64_t allied_total = my_unit_count_total + teammate_unit_total;
  if (n == 0 || allied_total == 0) return 0;
  return my_and_teammate_count_pixel_count * n / allied_total;
}

void BSUnitCountInterface::update_allied_label() {
  my_and_teammate_unit_count_node->set_text(std::to_string(my_team_count + teammate_count));
}

}  // namespace sandtable
