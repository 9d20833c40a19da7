/*
 * Builds one list row with its avatar, labels and markers, then fills it from the record of a hero
 * or from the records of one soldier kind. Both fills take the same path: clear_shown wipes the
 * last unit, the values are looked up, show_common draws what the two kinds share, and the fill
 * then shows either the hero box or the soldier box, which lie on the same spot. Without values a
 * fill stops early and drops the figure. The getters answer from what the last fill left in the
 * fields.
 */
#include "game/menu/team_menu_soldier_item.h"

#include "engine/render/texture.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/menu/character_whole_module.h"
#include "game/menu/soldier_kind_summary.h"
#include "game/state/global_common_data.h"
#include "game/state/global_user_setting.h"
#include "game/ui/widget_support.h"
#include "game/unit/unit_utils.h"

namespace sandtable {

namespace {

namespace Living = UnitConstant::LIVING_STATUS_ENUM;

constexpr const char* kHeroUpgradeIcon = "resource/ws/icon/hero_allow_upgrade_icon.png";
constexpr const char* kSoldierUpgradeIcon = "resource/ws/icon/allow_upgrade_icon.png";
// The name and both info boxes start 30 left of this, at x 42.
constexpr double kInfoLeft = 72.0;
constexpr double kMarkerSide = 12.0;

// The box only groups its children, so it ignores the mouse and leaves presses to the row beneath.
engine::Control* add_box(engine::Control& parent, const char* name, const engine::Rect2& rect) {
  auto* box = parent.create_child<engine::Control>(name);
  box->set_rect(rect);
  box->set_mouse_filter(engine::MouseFilter::IGNORE);
  return box;
}

// The cast cuts the fraction off: 199 of 200 gives 99, and 1 of 200 gives 0 although some hp is
// left. A maximum of zero or less gives 0 rather than a division by zero.
int64_t percent_of(double hp, double hp_max) { return hp_max > 0 ? static_cast<int64_t>(hp * 100 / hp_max) : 0; }

}  // namespace

TeamMenuSoldierItem::TeamMenuSoldierItem() {
  set_name("TeamMenuSoldierItem");
  set_size(SIZE);
  set_custom_minimum_size(SIZE);
  soldier_hero_tag_node = MenuParts::add_fitted_picture(*this, "SoldierHeroTag", {2, 2, 4, SIZE.y - 4});
  soldier_hero_tag_node->set_texture(engine::load_texture(WidgetSupport::widget_image("progress_fill")));
  soldier_hero_tag_node->set_stretch_mode(engine::TextureRect::StretchMode::SCALE);
  tag_avatar_node = create_child<TagAvatar>();
  tag_avatar_node->set_position({8, 2});
  name_node = MenuParts::add_text(*this, "Name", {kInfoLeft - 30, 0, 96, 20});
  organize_num_node = MenuParts::add_text(*this, "OrganizeNum", {SIZE.x - 20, 0, 16, 20}, "?");

  hero_info_node = add_box(*this, "HeroInfo", {kInfoLeft - 30, 20, 150, 20});
  hero_hp_node = MenuParts::add_text(*hero_info_node, "HP", {0, 0, 60, 20});
  level_node = MenuParts::add_text(*hero_info_node, "Level", {64, 0, 60, 20});

  soldier_info_node = add_box(*this, "SoldierInfo", {kInfoLeft - 30, 20, 150, 20});
  soldier_hp_node = MenuParts::add_text(*soldier_info_node, "HP", {0, 0, 40, 20});
  living_count_node = MenuParts::add_text(*soldier_info_node, "LivingCount", {42, 0, 30, 20});
  auto* injured_box = add_box(*soldier_info_node, "SoldierCountInjuredBox", {72, 0, 40, 20});
  plus_icon_node = MenuParts::add_fitted_picture(*injured_box, "PlusIcon", {0, 4, 12, 12});
  plus_icon_node->set_texture(engine::load_texture(WidgetSupport::widget_image("plus")));
  injured_count_node = MenuParts::add_text(*injured_box, "InjuredCount", {14, 0, 26, 20});
  star_node = MenuParts::add_text(*soldier_info_node, "Star", {116, 0, 30, 20});

  allow_upgrade_icon_ = MenuParts::add_marker(*this, "AllowUpgradeIcon", {SIZE.x - 36, 2, kMarkerSide, kMarkerSide},
                                              kSoldierUpgradeIcon);
  injury_icon_ = MenuParts::add_marker(*this, "InjuryIcon", {SIZE.x - 36, SIZE.y - 14, kMarkerSide, kMarkerSide},
                                       WidgetSupport::widget_image("bar_fill_red"));
  // Has to come last, since it writes to the labels, boxes and markers created above.
  clear_shown();
}

std::string TeamMenuSoldierItem::shortcut_text(int64_t number) { return number == 0 ? "?" : std::to_string(number); }

void TeamMenuSoldierItem::init_hero_data(const engine::Dictionary& record) {
  clear_shown();
  json = record;
  // Set before the values are looked up, so the row knows its record and shortcut number even when
  // the lookup fails and the label still reads "?".
  shortcut_num = GlobalUserSetting::instance().get_soldier_shortcut(record.get("hero_uid", "").as_string());
  values = UnitAttributeValuesUtils::instance_by_json(record);
  if (!values) return drop_figure();
  // The percent goes only to the label; hp_percent keeps the -1 of clear_shown for a hero.
  hero_hp_node->set_text(std::to_string(percent_of(values->hp, static_cast<double>(values->hp_max))) + "%");
  show_common(HERO_TAG_COLOR);
  hero_info_node->set_visible(true);
  soldier_info_node->set_visible(false);
  level_node->set_text("LV" + std::to_string(values->other_level));
  // The player's own points are offered in every mode, those of other heroes only in campaign
  // mode.
  const bool offers_points = values->is_player || GlobalCommonData::instance().current_game_mode ==
                                                      CommonConstants::GAME_MODE_ENUM::CAMPAIGN_MODE;
  if (offers_points && values->unallocated_attribute_point > 0) {
    // Stored only when offered; otherwise the getter reports the 0 set by clear_shown.
    player_unallocated_attribute_point = values->unallocated_attribute_point;
    // The marker is shared with soldier rows, so the hero picture replaces theirs here and
    // clear_shown puts theirs back before the next fill.
    allow_upgrade_icon_.picture->set_texture(engine::load_texture(kHeroUpgradeIcon));
    allow_upgrade_icon_.show();
  }
  if (values->living_status == Living::SERIOUS_INJURY) injury_icon_.show();
}

void TeamMenuSoldierItem::init_soldier_data(const engine::Array& records, SoldierRowValues& known_values) {
  clear_shown();
  if (records.is_empty()) return drop_figure();
  json = records[0].as_dictionary();
  shortcut_num = GlobalUserSetting::instance().get_soldier_shortcut(json.get("soldier_uid", "").as_string());
  // The first record stands for the kind: name, star and figure come from its values, while hp and
  // upgrades come from the summary of all records.
  values = known_values.of(json);
  if (!values) return drop_figure();
  const SoldierKindSummary summary = known_values.summary_of(records);
  hp_percent = percent_of(summary.hp, summary.hp_max);
  // Counts every record whatever its status, so it can exceed the living and injured numbers
  // together.
  count = records.size();
  show_common(SOLDIER_TAG_COLOR);
  star_node->set_text("★" + std::to_string(values->star));
  int64_t living = 0;
  int64_t injured = 0;
  for (const engine::Variant& record : records) {
    // Each comparison adds 0 or 1, and a unit with any other status adds to neither. Of five
    // records with three living, one seriously injured and one otherwise, the row shows 3 and 1
    // while count is 5.
    const int64_t status = UnitUtils::get_living_status_by_json(record.as_dictionary());
    living += status == Living::LIVING;
    injured += status == Living::SERIOUS_INJURY;
  }
  living_count_node->set_text(std::to_string(living));
  injured_count_node->set_text(std::to_string(injured));
  // Set both ways on each fill, because clear_shown does not touch the visibility of these two
  // nodes.
  plus_icon_node->set_visible(injured > 0);
  injured_count_node->set_visible(injured > 0);
  soldier_hp_node->set_text(std::to_string(hp_percent) + "%");
  hero_info_node->set_visible(false);
  soldier_info_node->set_visible(true);
  allow_upgrade_team_data_index_list = summary.upgradable_team_indexes;
  if (!allow_upgrade_team_data_index_list.is_empty()) allow_upgrade_icon_.show();
}

// A refilled row keeps nothing of the unit it showed before, apart from its figure, which a
// row asked to show the same values again need not draw anew.
void TeamMenuSoldierItem::clear_shown() {
  // figure_values_ is left alone here, as show_common needs it to tell whether the drawn figure
  // still fits.
  values = nullptr;
  json = engine::Dictionary();
  count = 1;
  hp_percent = -1;
  allow_upgrade_team_data_index_list = engine::Array();
  player_unallocated_attribute_point = 0;
  shortcut_num = 0;
  for (engine::Label* label : {name_node, hero_hp_node, level_node, soldier_hp_node, living_count_node,
                               injured_count_node, star_node}) {
    label->set_text("");
  }
  organize_num_node->set_text(shortcut_text(0));
  hero_info_node->set_visible(false);
  soldier_info_node->set_visible(false);
  allow_upgrade_icon_.picture->set_texture(engine::load_texture(kSoldierUpgradeIcon));
  allow_upgrade_icon_.hide();
  injury_icon_.hide();
}

// Both steps belong together: if figure_values_ were kept, a later fill with those same values
// would skip the drawing and leave the avatar empty.
void TeamMenuSoldierItem::drop_figure() {
  tag_avatar_node->clear_figure();
  figure_values_ = nullptr;
}

void TeamMenuSoldierItem::show_common(engine::Color tag_color) {
  // Compares the pointers, not their contents: the same values object counts as already drawn.
  if (values != figure_values_) {
    tag_avatar_node->init_data_by_values(*values);
    figure_values_ = values;
  }
  // Outside the check above, because clear_shown has emptied the texts even when the figure stays.
  name_node->set_text(values->hero_name);
  soldier_hero_tag_node->set_self_modulate(tag_color);
  organize_num_node->set_text(shortcut_text(shortcut_num));
}

// Changes the number alone, without a refill, and keeps field and label in step.
void TeamMenuSoldierItem::update_shortcut(int64_t number) {
  shortcut_num = number;
  organize_num_node->set_text(shortcut_text(number));
}

// Empty without values; unlike get_uid, it does not fall back to the record.
engine::String TeamMenuSoldierItem::get_soldier_uid() const { return values ? values->soldier_uid : engine::String(); }

// A row without values (a hero without a record) still answers from the record it was given.
engine::String TeamMenuSoldierItem::get_uid() const { return values ? values->uid : UnitUtils::get_uid(json); }

UnitConstant::UNIT_TYPE_ENUM::Value TeamMenuSoldierItem::get_unit_type() const {
  if (values) return values->unit_type;
  // A record that names no type counts as a soldier.
  return static_cast<UnitConstant::UNIT_TYPE_ENUM::Value>(json.get("unit_type", UnitConstant::UNIT_TYPE_ENUM::SOLDIER).as_int());
}

}  // namespace sandtable
