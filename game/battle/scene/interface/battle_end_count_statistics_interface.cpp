/*
 * Builds a team's loss card and the rows inside it. The card's init_data sends the seriously
 * injured to the left column and the dead to the right one through fill_list. That groups equal
 * units, writes the total into the column's heading, makes the card tall enough and adds one
 * StatisticsSoldierInterface row per group. The constructors only lay out empty labels and lists,
 * so a card or row means nothing until its init_data has run.
 */
#include "game/battle/scene/interface/battle_end_count_statistics_interface.h"

#include <string>

#include "engine/scene/scene_library.h"
#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/theme.h"
#include "game/battle/scene/interface/battle_interface_art.h"

namespace sandtable {

namespace {

namespace Art = BattleInterfaceArt;

constexpr double kColumnWidth = StatisticsSoldierInterface::SIZE.x;
constexpr double kLeftColumn = 4.0;
// 280 - 136 - 4 = 140, which is where the left column ends (4 + 136), so the two columns meet
// without overlapping. A wider row needs a wider card.
constexpr double kRightColumn = BattleEndCountStatisticsInterface::WIDTH - kColumnWidth - 4.0;
constexpr double kListTop = 56.0;
// 60 - 56 = 4 units between rows, so that a row and its gap together take the ROW_HEIGHT that
// fill_list reckons with.
constexpr double kRowGap = BattleEndCountStatisticsInterface::ROW_HEIGHT - StatisticsSoldierInterface::SIZE.y;

// The text ends in "x" because the count stands right after it in a label of its own. Any other
// status gives an empty text and leaves the bare number.
engine::String status_text(UnitConstant::LIVING_STATUS_ENUM::Value status) {
  switch (status) {
    case UnitConstant::LIVING_STATUS_ENUM::DEATH:
      return "死亡 x";
    case UnitConstant::LIVING_STATUS_ENUM::SERIOUS_INJURY:
      return "重伤 x";
    default:
      return "";
  }
}

// A column's heading, an icon with the count beside it.
engine::Label* add_count_heading(engine::Control& card, const char* name, double x, const char* icon,
                                 const char* caption) {
  // The icon and the caption stay fixed; only the number's label is returned, since fill_list
  // rewrites nothing else in the heading.
  auto* heading = card.create_child<engine::Control>(name);
  heading->set_rect({x, 28.0, kColumnWidth, 24.0});
  heading->set_mouse_filter(engine::MouseFilter::IGNORE);
  Art::add_picture(*heading, "Icon", Art::image(icon), {0.0, 2.0, 20.0, 20.0});
  auto* title = Art::add_label(*heading, "Caption", {24.0, 0.0, 40.0, 24.0}, 11, caption);
  title->set_align(engine::HAlign::LEFT);
  auto* count = Art::add_label(*heading, "Label", {64.0, 0.0, kColumnWidth - 64.0, 24.0}, 12, "0");
  count->set_align(engine::HAlign::LEFT);
  return count;
}

engine::VBoxContainer* add_list(engine::Control& card, const char* name, double x) {
  auto* container = card.create_child<engine::Control>(name);
  // The holder fixes the column's place and width only. Its height stays 0, and the room for the
  // rows comes from the card's minimum height set in fill_list.
  container->set_rect({x, kListTop, kColumnWidth, 0.0});
  container->set_mouse_filter(engine::MouseFilter::IGNORE);
  auto* list = container->create_child<engine::VBoxContainer>();
  list->set_name("List");
  list->set_separation(kRowGap);
  list->set_mouse_filter(engine::MouseFilter::IGNORE);
  return list;
}

}  // namespace

StatisticsSoldierInterface::StatisticsSoldierInterface() : Control("StatisticsSoldierInterface") {
  set_custom_minimum_size(SIZE);
  set_size(SIZE);
  set_mouse_filter(engine::MouseFilter::IGNORE);
  Art::add_picture(*this, "Background", Art::image("statistics_row_background"), {{}, SIZE});
  tag_avatar_node = SceneDoor::open<UnitPortrait>(*this, UnitPortrait::SCENE_PATH);
  tag_avatar_node.node().set_position({6.0, (SIZE.y - 32.0) / 2.0});
  name_node = Art::add_label(*this, "Name", {42.0, 6.0, SIZE.x - 46.0, 20.0}, 11);
  name_node->set_align(engine::HAlign::LEFT);
  count_area_node = Art::add_label(*this, "CountArea", {42.0, 30.0, SIZE.x - 46.0, 20.0}, 11);
  count_area_node->set_align(engine::HAlign::LEFT);
  // A child of CountArea, so its x of 40 is counted from there: it starts at 42 + 40 = 82 in the
  // row, past the status text, and ends at 132, inside the row's 136.
  count_node = Art::add_label(*count_area_node, "Count", {40.0, 0.0, SIZE.x - 86.0, 20.0}, 12, "0");
  count_node->set_align(engine::HAlign::LEFT);
  count_node->set_font_color(engine::Color(0.96f, 0.78f, 0.31f));
}

// Every changing part of the row is written here, so a second call fully replaces the first.
void StatisticsSoldierInterface::init_data(const UnitAttributeValues& values, int64_t count,
                                           UnitConstant::LIVING_STATUS_ENUM::Value living_status) {
  tag_avatar_node->init_data_by_values(values);
  name_node->set_text(values.hero_name);
  count_node->set_text(std::to_string(count));
  count_area_node->set_text(status_text(living_status));
}

BattleEndCountStatisticsInterface::BattleEndCountStatisticsInterface() : Control("BattleEndCountStatisticsInterface") {
  set_custom_minimum_size({WIDTH, BASE_HEIGHT});
  set_size({WIDTH, BASE_HEIGHT});
  set_mouse_filter(engine::MouseFilter::IGNORE);
  auto* background = create_child<engine::Panel>();
  background->set_name("Background");
  background->set_anchors_preset(engine::LayoutPreset::FULL_RECT);
  background->set_style(
      engine::StyleBox::flat(engine::Color(0.16f, 0.14f, 0.12f, 0.9f), engine::Color(0.72f, 0.6f, 0.36f), 1.0));
  background->set_mouse_filter(engine::MouseFilter::IGNORE);
  team_name_node = Art::add_label(*this, "TeamName", {0.0, 2.0, WIDTH, 24.0}, 13);
  team_name_node->set_font_color(engine::Color(0.95f, 0.85f, 0.55f));
  serious_injury_count_node =
      add_count_heading(*this, "SeriousInjuryCount", kLeftColumn, "serious_injury_icon", "重伤");
  death_count_node = add_count_heading(*this, "DeathCount", kRightColumn, "death_icon", "死亡");
  serious_injury_list_node = add_list(*this, "SeriousInjuryContainer", kLeftColumn);
  death_list_node = add_list(*this, "DeathContainer", kRightColumn);
}

// The left list must hold the seriously injured and the right one the dead. Rows are added to what
// the lists already hold, so a card takes this call once.
void BattleEndCountStatisticsInterface::init_data(
    const std::vector<UnitAttributeValuesUtils::ValuesPtr>& left_values_list,
    const std::vector<UnitAttributeValuesUtils::ValuesPtr>& right_values_list, const engine::String& team_name) {
  fill_list(LIST_BOX_FLAG_ENUM::LEFT, left_values_list);
  fill_list(LIST_BOX_FLAG_ENUM::RIGHT, right_values_list);
  // The name is put together in two steps: "甲" becomes "甲的" here and "甲的部队" in update_team_name. A
  // caller that passes "我方" straight to update_team_name gets "我方部队".
  update_team_name(team_name + "的");
}

void BattleEndCountStatisticsInterface::update_team_name(const engine::String& team_name) {
  team_name_node->set_text(team_name + "部队");
}

void BattleEndCountStatisticsInterface::fill_list(LIST_BOX_FLAG_ENUM flag,
                                                  const std::vector<UnitAttributeValuesUtils::ValuesPtr>& values_list) {
  // The heading counts units while the rows count groups: five dead of two kinds show 5 above two
  // rows. An empty list shows 0 and adds no row.
  const bool left = flag == LIST_BOX_FLAG_ENUM::LEFT;
  (left ? serious_injury_count_node : death_count_node)->set_text(std::to_string(values_list.size()));
  const auto status = left ? UnitConstant::LIVING_STATUS_ENUM::SERIOUS_INJURY : UnitConstant::LIVING_STATUS_ENUM::DEATH;
  const std::vector<UnitAttributeValuesUtils::ValuesCount> groups =
      UnitAttributeValuesUtils::get_values_count_dic(values_list);
  // Three groups need 92 + 60 * 3 = 272. If the other list then has one group, its 152 is smaller
  // and the card stays at 272.
  const double height = BASE_HEIGHT + ROW_HEIGHT * static_cast<double>(groups.size());
  // The larger list decides; the card never shrinks.
  if (height > get_custom_minimum_size().y) set_custom_minimum_size({WIDTH, height});
  engine::VBoxContainer* list = left ? serious_injury_list_node : death_list_node;
  for (const UnitAttributeValuesUtils::ValuesCount& group : groups) {
    // The row is made from its scene path, the one that register_battle_interface_scenes enters
    // into the library.
    auto* row =
        list->add_child(engine::instance_scene_as<StatisticsSoldierInterface>(StatisticsSoldierInterface::SCENE_PATH));
    // `group.values` is dereferenced unchecked, so a group must carry a non-null pointer.
    row->init_data(*group.values, group.count, status);
  }
}

}  // namespace sandtable
