/*
 * Controls how much of a team can be seen on the map. The investigation level drives it: a change
 * is stored, the count text and icons are rebuilt, and then the parts allowed at that level are
 * shown. View distance follows day and night, and pointing at a scouted team asks for its detail
 * box through signals.
 */
#include "engine/animation/animation_player.h"
#include "engine/physics/shape_2d.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_library.h"
#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "game/state/common_constants.h"
#include "game/state/common_utils.h"
#include "game/state/global_common_data.h"
#include "game/state/ws_constant.h"
#include "game/world/unit_count_icon.h"
#include "game/world/ws_team_ai_execute.h"
#include "game/world/ws_team_unit.h"
#include "game/world/ws_team_unit_checked_box.h"

namespace sandtable {

namespace {

namespace Level = SkillConstants::INVESTIGATION_LEVEL_ENUM;

}  // namespace

// Null when the box does not sit directly under a team; callers have to check.
WSTeamUnit* WSTeamUnitCheckedBox::get_real_node() const { return dynamic_cast<WSTeamUnit*>(get_parent()); }

void WSTeamUnit::update_view_distance_by_day_and_night() {
  const bool night = GlobalCommonData::instance().day_and_night_type == WSConstant::DAY_AND_NIGHT_TYPE_ENUM::NIGHT;
  // The member, the collision circle and the AI each hold the distance, so all three are updated
  // together.
  view_distance = night ? group_skill_bean.view_distance_night : group_skill_bean.view_distance;
  check_circle->set_radius(view_distance);
  ws_team_ai_execute_node->update_view_distance(view_distance);
}

void WSTeamUnit::be_checked_by_player() { animation_player_node->play("appear"); }

void WSTeamUnit::checked_cancel_by_player() { animation_player_node->play("disappear"); }

void WSTeamUnit::mark_as_enemy() {
  army_name_node->set_font_color(CommonConstants::COLOR_RED);
  army_count_label_node->set_font_color(CommonConstants::COLOR_RED);
}

engine::String WSTeamUnit::get_count_text(InvestigationLevel level, int64_t living_count) {
  switch (level) {
    case Level::DETAIL_COUNT:
    case Level::AFFILIATION: {
      // Rounded down to a step. If the step were 10, 37 living units would read 30+, and 7 would
      // read 1+ instead of 0+.
      const int64_t tens = living_count / SkillConstants::DETAIL_COUNT_PRE;
      return tens == 0 ? engine::String("1+") : std::to_string(tens * SkillConstants::DETAIL_COUNT_PRE) + "+";
    }
    case Level::ACCURACY:
      return std::to_string(living_count);
    default:
      // Reached for NONE and SKETCHY_COUNT, where refresh_investigation_display hides this label.
      return "0";
  }
}

int64_t WSTeamUnit::get_count_icon_number(int64_t living_count) {
  // The extra one keeps at least one icon. If the step were 20, 19 units would give 1 icon, and 20
  // as well as 39 would give 2.
  return living_count / SkillConstants::SKETCHY_COUNT_PRE + 1;
}

void WSTeamUnit::refresh_count_display() {
  const int64_t living = team_info_bean.unit_living_count;
  army_count_label_node->set_text(get_count_text(be_investigation_level, living));
  // Without clearing first, the new icons would be added to the old ones.
  CommonUtils::clear_child(*army_count_pic_list_node);
  for (int64_t i = get_count_icon_number(living); i > 0; --i) {
    army_count_pic_list_node->add_child(engine::instance_scene(UnitCountIcon::SCENE_PATH));
  }
}

void WSTeamUnit::update_be_investigation_level(InvestigationLevel level) {
  // The player's scouting timer calls this repeatedly; without the check each call would rebuild
  // the icons and emit the signal again.
  if (level == be_investigation_level) return;
  // Stored before the refreshes, because they read the member.
  be_investigation_level = level;
  investigation_level_node->set_text(std::to_string(static_cast<int>(level)));
  refresh_count_display();
  refresh_investigation_display();
  investigation_level_changed.emit(this, level);
}

void WSTeamUnit::refresh_investigation_display() {
  if (be_investigation_level == Level::NONE) {
    info_node->set_visible(false);
    return;
  }
  info_node->set_visible(true);
  const bool sketchy = be_investigation_level == Level::SKETCHY_COUNT;
  // Relies on the order of the enum: AFFILIATION and the levels above it reveal the name.
  play_name_shown(be_investigation_level >= Level::AFFILIATION);
  play_count_shown(true);
  // Either icons or a number is shown, not both.
  army_count_pic_list_node->set_visible(sketchy);
  army_count_label_node->set_visible(!sketchy);
}

void WSTeamUnit::play_name_shown(bool shown) {
  // Plays only on a change, so repeated refreshes do not restart the animation.
  if (shown == army_name_node_show_or_hide) return;
  army_name_node_show_or_hide = shown;
  army_name_animation_node->play(shown ? "show" : "hide");
}

void WSTeamUnit::play_count_shown(bool shown) {
  if (shown == army_count_node_show_or_hide) return;
  army_count_node_show_or_hide = shown;
  army_count_animation_node->play(shown ? "show" : "hide");
}

void WSTeamUnit::_on_ShowDetailCheckBox_area_entered(engine::Area2D* /*area*/) {
  if (be_investigation_level == Level::NONE) return;
  // Remembered so that the exit handler hides only a box that was opened.
  detail_box_shown_ = true;
  show_team_detail_sign.emit(this, be_investigation_level, show_detail_position_node->get_global_position());
  check_effect_node->set_visible(true);
}

// The box goes away whenever it was shown, even if the level fell to NONE since.
void WSTeamUnit::_on_ShowDetailCheckBox_area_exited(engine::Area2D* /*area*/) {
  if (!detail_box_shown_) return;
  detail_box_shown_ = false;
  hide_team_detail_sign.emit();
  check_effect_node->set_visible(false);
}

}  // namespace sandtable
