/*
 * Shows a team's name, head count, speed and scouting text in a framed box on the map. The
 * constructor lays out the fixed top part once and leaves the box hidden; show_box then fills the
 * labels from ArmyDetailText, measures the text and sizes the frame around it. The team is read
 * only during that call and not kept, so a visible box does not follow later changes until
 * show_box is called again.
 */
#include "game/menu/army_detail_box.h"

#include "engine/render/texture.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/theme.h"
#include "game/menu/army_detail_text.h"
#include "game/ui/widget_support.h"
#include "game/world/ws_team_unit.h"

namespace sandtable {

namespace {

constexpr double kWidth = 170;
constexpr double kMargin = 7;
constexpr double kInnerWidth = kWidth - 2 * kMargin;
constexpr double kNameHeight = 16;
constexpr double kRowHeight = 14;
// 7 + 16 + 14 + 2 = 39: the margin, the name line, the count row and a small gap.
constexpr double kContentY = kMargin + kNameHeight + kRowHeight + 2;
constexpr double kCaptionWidth = 26;
// Count and speed share one row, each with 78: 26 for the caption and 52 for the value.
constexpr double kHalf = kInnerWidth / 2;

engine::Label* add_label(engine::Control& parent, const char* name, const engine::Rect2& rect, int font_size,
                         const std::string& text = "") {
  auto* label = parent.create_child<engine::Label>(text);
  label->set_name(name);
  label->set_rect(rect);
  label->set_font_size(font_size);
  // The panel and the content area ignore the mouse too, so the box does not take it from the map
  // beneath.
  label->set_mouse_filter(engine::MouseFilter::IGNORE);
  return label;
}

}  // namespace

ArmyDetailBox::ArmyDetailBox() : Node2D("ArmyDetailBox") {
  panel_node = create_child<engine::Panel>();
  panel_node->set_name("Panel");
  engine::StyleBox frame;
  frame.texture = engine::load_texture(WidgetSupport::widget_image("army_detail_box"));
  // Matches the margin the labels keep, so they stay inside the border, which holds its thickness
  // while the panel's height changes.
  frame.texture_margins = {kMargin, kMargin, kMargin, kMargin};
  panel_node->set_style(frame);
  panel_node->set_mouse_filter(engine::MouseFilter::IGNORE);
  name_node = add_label(*panel_node, "TeamName", {kMargin, kMargin, kInnerWidth, kNameHeight}, 12);
  name_node->set_align(engine::HAlign::CENTER);
  name_node->set_font_color(engine::Color(0.95, 0.85, 0.55));
  const double row_y = kMargin + kNameHeight;
  const engine::Color caption_colour(0.72, 0.6, 0.36);
  add_label(*panel_node, "CountTitle", {kMargin, row_y, kCaptionWidth, kRowHeight}, 10, "兵力")->set_font_color(caption_colour);
  count_node = add_label(*panel_node, "UnitCount", {kMargin + kCaptionWidth, row_y, kHalf - kCaptionWidth, kRowHeight}, 10);
  add_label(*panel_node, "SpeedTitle", {kMargin + kHalf, row_y, kCaptionWidth, kRowHeight}, 10, "速度")
      ->set_font_color(caption_colour);
  speed_node = add_label(*panel_node, "Speed", {kMargin + kHalf + kCaptionWidth, row_y, kHalf - kCaptionWidth, kRowHeight}, 10);
  // The section rules run out at the frame.
  content_area_node = panel_node->create_child<engine::Control>();
  content_area_node->set_name("ContentArea");
  content_area_node->set_position({kMargin, kContentY});
  content_area_node->set_clip_contents(true);
  content_area_node->set_mouse_filter(engine::MouseFilter::IGNORE);
  // Twice as wide as the visible area, 312 against 156, so the long title rules run on and are cut
  // at its edge. The height is set with the text in show_box.
  content_node = add_label(*content_area_node, "Content", {0, 0, kInnerWidth * 2, 0}, 10);
  set_visible(false);
}

void ArmyDetailBox::show_box(WSTeamUnit* team, SkillConstants::INVESTIGATION_LEVEL_ENUM::Value level,
                             engine::Vector2 position) {
  // Without a team the box stays exactly as it was, shown or hidden.
  if (!team) return;
  set_global_position(position);
  const ArmyDetailText::Shown shown = ArmyDetailText::fill(team->team_info_bean, team->speed, level);
  name_node->set_text(shown.team_name);
  count_node->set_text(shown.unit_count);
  speed_node->set_text(shown.speed);
  // Has to be set before the line count is read, since the height below comes from this text.
  content_node->set_text(shown.content);
  // The box grows with the lines and stands on its anchor.
  const double content_height = content_node->get_line_count() * content_node->get_line_height();
  content_node->set_size({kInnerWidth * 2, content_height});
  content_area_node->set_size({kInnerWidth, content_height});
  const double height = kContentY + content_height + kMargin;
  // Content 120 high gives 39 + 120 + 7 = 166 and the rectangle -85, -166, 170, 166. The node's
  // origin is thus the bottom centre, and update_scale grows the box away from that point without
  // moving it.
  panel_node->set_rect({-kWidth / 2, -height, kWidth, height});
  set_visible(true);
}

}  // namespace sandtable
