/*
 * Turns a list of unit records into rows, giving a hero record its own row and gathering soldiers
 * that share a soldier_uid into one. Building runs in two passes: records are first grouped into
 * team_data_format, then a pooled row is filled from each group. A row's choose_soldier_sign leads
 * to select_node, which remembers the choice, passes its details to the detail target and emits
 * select_other_team_soldier_sign. The remembered choice outlives the rows, so a rebuild can select
 * the same unit again.
 */
#include "game/menu/team_menu_idle_interface.h"

#include "engine/ui/box_container.h"
#include "engine/ui/scroll_container.h"
#include "game/menu/team_menu_soldier_item.h"
#include "game/menu/unit_detail_target.h"
#include "game/unit/unit_utils.h"

namespace sandtable {

namespace {

namespace UnitType = UnitConstant::UNIT_TYPE_ENUM;

constexpr engine::Vector2 kSize{TeamMenuSoldierItem::SIZE.x + 12, 120};

}  // namespace

TeamMenuIdleInterface::TeamMenuIdleInterface() : Control("TeamMenuIdleInterface") {
  set_size(kSize);
  // Until a row is chosen, a rebuild that keeps the selection compares against this hero with uid
  // -1.
  selected_node_json = engine::Dictionary{
      {"unit_type", UnitType::HERO}, {"hero_uid", -1}, {"soldier_uid", ""}, {"team_num", -1}};
  auto* scroll = create_child<engine::ScrollContainer>();
  scroll->set_name("ScrollContainer");
  scroll->set_anchors_preset(engine::LayoutPreset::FULL_RECT);
  rows_node = scroll->create_child<engine::VBoxContainer>();
  rows_node->set_name("VBoxContainer");
  rows_.emplace(*rows_node, [this](TeamMenuSoldierItem& row) {
    row.choose_soldier_sign.connect(this, &TeamMenuIdleInterface::select_node);
  });
}

void TeamMenuIdleInterface::init_data(engine::Array records, bool keep_selection) {
  idle_team_data = records;
  clear_data();
  for (const engine::Variant& item : idle_team_data) {
    const engine::Dictionary record = item.as_dictionary();
    if (UnitUtils::is_hero_by_json(record)) {
      team_data_format.append(engine::Dictionary{{"unit_type", UnitType::HERO},
                                                 {"hero", record},
                                                 {"hero_uid", record.get("hero_uid", -1)},
                                                 {"soldier_uid", ""},
                                                 {"team", engine::Array()}});
      continue;
    }
    const engine::String kind = record.get("soldier_uid", "").as_string();
    // The index maps a soldier kind to its place in team_data_format. With records A, hero, A, the
    // first A opens group 0, the hero takes group 1, and the second A is appended to the team of
    // group 0.
    if (const engine::Variant at = soldier_uid_index_dic.get(kind); !at.is_nil()) {
      team_data_format[at.as_int()].as_dictionary().get("team").as_array().append(record);
      continue;
    }
    soldier_uid_index_dic[kind] = team_data_format.size();
    team_data_format.append(engine::Dictionary{{"unit_type", UnitType::SOLDIER},
                                               {"hero", engine::Dictionary()},
                                               {"hero_uid", -1},
                                               {"soldier_uid", kind},
                                               {"team", engine::Array{record}}});
  }
  for (const engine::Variant& item : team_data_format) {
    const engine::Dictionary row_record = item.as_dictionary();
    TeamMenuSoldierItem* row = &rows_->take();
    if (row_record.get("unit_type").as_int() == UnitType::HERO) {
      row->init_hero_data(row_record.get("hero").as_dictionary());
    } else {
      row->init_soldier_data(row_record.get("team").as_array(), row_values_);
    }
    if (keep_selection && matches_remembered(row_record)) row->select();
  }
  row_values_.end_rebuild();
}

bool TeamMenuIdleInterface::matches_remembered(const engine::Dictionary& row_record) const {
  const int64_t unit_type = selected_node_json.get("unit_type", UnitType::HERO).as_int();
  // The type decides which uid field counts, so a hero and a soldier kind with equal uids are not
  // confused.
  if (row_record.get("unit_type").as_int() != unit_type) return false;
  const char* field = unit_type == UnitType::HERO ? "hero_uid" : "soldier_uid";
  return row_record.get(field, "").as_string() == selected_node_json.get(field, "").as_string();
}

// Leaves idle_team_data and selected_node_json alone: init_data reads the records right after this
// call, and the memory is needed to restore the selection.
void TeamMenuIdleInterface::clear_data() {
  team_data_format = engine::Array();
  soldier_uid_index_dic = engine::Dictionary();
  selected_node = nullptr;
  rows_->put_away();
}

void TeamMenuIdleInterface::select_first_node() {
  if (!get_rows().empty()) get_rows().front()->select();
}

void TeamMenuIdleInterface::select_node(TeamMenuSoldierItem* row) {
  // Choosing the current row again must not unselect it.
  if (TeamMenuSoldierItem* before = selected_node.get(); before && before != row) before->unselect();
  selected_node = row;
  if (const UnitAttributeValuesUtils::ValuesPtr& values = row->get_values()) {
    selected_node_json = engine::Dictionary{{"unit_type", values->unit_type},
                                            {"hero_uid", values->hero_uid},
                                            {"soldier_uid", values->soldier_uid},
                                            {"team_num", values->team_num}};
  }
  if (detail_target_) detail_target_->refresh_character_detail(row->get_values(), row->get_hp_percent(), row->get_count());
  select_other_team_soldier_sign.emit();
}

// Drops the row but not selected_node_json, so a later rebuild with keep_selection can select the
// unit again.
void TeamMenuIdleInterface::unselect() {
  if (TeamMenuSoldierItem* row = selected_node.get()) row->unselect();
  selected_node = nullptr;
}

void TeamMenuIdleInterface::add(const engine::Array& records) {
  for (const engine::Variant& item : records) {
    engine::Dictionary record = item.as_dictionary();
    // Written before the rebuild, so the rows are filled from records that already carry -1 for
    // both numbers.
    record["team_num"] = -1;
    record["shortcut_num"] = -1;
    idle_team_data.append(record);
  }
  init_data(idle_team_data, true);
}

}  // namespace sandtable
