/*
 * Shows a hero's skills and lets the player set which one the hero is learning. Picking a hero in
 * the list refreshes the figure and every skill box, then selects the box of the skill being
 * learnt. A selected box leads to on_skill_chosen, which fills the left side and stores the choice
 * at once, with no confirming step. Hero records are looked up again by uid at each step; the page
 * itself keeps only the uid and the marked box.
 */
#include "game/menu/skill_learn_interface.h"

#include <cstdio>

#include "engine/core/log.h"
#include "engine/render/display.h"
#include "engine/render/texture.h"
#include "engine/ui/box_container.h"
#include "engine/ui/grid_container.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/texture_rect.h"
#include "game/equipment/weapon_utils.h"
#include "game/menu/character_whole_module.h"
#include "game/menu/hero_select_list_interface.h"
#include "game/menu/menu_parts.h"
#include "game/ui/click_sound_buttons.h"
#include "game/ui/widget_support.h"
#include "game/unit/base_utils.h"
#include "game/unit/hero_utils.h"
#include "game/unit/skill_constants.h"
#include "game/unit/skill_utils.h"

namespace sandtable {

namespace {

// The scroll area's width is computed from this, so changing the number of columns widens or
// narrows it as well.
constexpr int kGridColumns = 3;
// The progress bar and the remark box take their width from this less 16, which is 174, and the
// skill grid starts 8 to the right of it.
constexpr double kLeftWidth = 190.0;
constexpr double kFigureScale = 2.0;

// A percentage as a plain decimal without trailing zeros: 10, 12.5.
std::string percent_text(double ratio) {
  char text[32];
  // Ten significant digits hide the tail that binary fractions can leave after the multiplication,
  // and %g drops trailing zeros: 0.125 gives 12.5 and 0.1 gives 10.
  std::snprintf(text, sizeof text, "%.10g", ratio * 100.0);
  return text;
}

}  // namespace

SkillLearnItemBox::SkillLearnItemBox() {
  set_name("SkillLearnItemBox");
  set_size(SIZE);
  set_custom_minimum_size(SIZE);
  icon_node = MenuParts::add_fitted_picture(*this, "Icon", {4, 4, 32, 32});
  skill_name_node = MenuParts::add_text(*this, "SkillName", {40, 2, SIZE.x - 42, 18});
  skill_level_node = MenuParts::add_text(*this, "SkillLevel", {SIZE.x - 38, 20, 34, 18});
  skill_level_node->set_align(engine::HAlign::RIGHT);
  talent_icon_node = MenuParts::add_fitted_picture(*this, "SkillTalentIcon", {40, 22, 14, 14});
  talent_icon_node->set_texture(engine::load_texture(WidgetSupport::widget_image("star_full")));
  talent_name_node = MenuParts::add_text(*this, "SkillTalentName", {56, 20, 44, 18});
}

void SkillLearnItemBox::init_data(const engine::Dictionary& skill_info_json) {
  const engine::String icon = skill_info_json.get("icon_path", "").as_string();
  // A record without an icon clears the picture, so a reused box does not keep the icon of its
  // former skill.
  icon_node->set_texture(icon.empty() ? nullptr : engine::load_texture(icon));
  skill_name_node->set_text(skill_info_json.get("zh_name", "").as_string());
  key = skill_info_json.get("key", "").as_string();
}

void SkillLearnItemBox::init_data_by_key(const engine::String& skill_key) {
  init_data(SkillUtils::get_skill_info(skill_key));
  // Set again after init_data, which takes the key from the skill's record and would leave it
  // empty if the record had none. The box therefore keeps the key that was asked for.
  key = skill_key;
}

void SkillLearnItemBox::update_talent_and_skill_level(const engine::Dictionary& hero_json) {
  // Talent and level are looked up under the box's key, so the box must have been given its skill
  // first.
  const int64_t talent = SkillUtils::get_talent_value(hero_json, key);
  // A talent value that belongs to no grade is shown as VERY_LOW.
  update_talent_by_enum(SkillUtils::get_skill_talent_enum(talent).value_or(SkillConstants::SKILL_TALENT_ENUM::VERY_LOW));
  skill_level_node->set_text("LV" + std::to_string(SkillUtils::get_skill_level(hero_json, key)));
}

void SkillLearnItemBox::update_talent_by_enum(int64_t grade) {
  skill_talent_enum = grade;
  const std::optional<engine::Dictionary> info = SkillUtils::get_skill_talent_info_json(grade);
  // The grade is already stored at this point; without a record for it, the former name and colour
  // stay on show.
  if (!info) return;
  const engine::Color colour = info->get("color").as_color();
  talent_name_node->set_text(info->get("zh_name", "").as_string());
  talent_name_node->set_self_modulate(colour);
  talent_icon_node->set_self_modulate(colour);
}

SkillLearnProgress::SkillLearnProgress() {
  set_name("SkillLearnProgress");
  set_size({kLeftWidth - 16, 16});
  set_min(0);
  set_max(100);
  set_under_texture(engine::load_texture(WidgetSupport::widget_image("bar_background")));
  set_progress_texture(engine::load_texture(WidgetSupport::widget_image("bar_fill_blue")));
  pre_level_node = MenuParts::add_text(*this, "PreLevel", {0, 16, 60, 16});
  next_level_node = MenuParts::add_text(*this, "NextLevel", {get_size().x - 40, 16, 40, 16});
  next_level_node->set_align(engine::HAlign::RIGHT);
}

void SkillLearnProgress::init_data(const engine::String& hero_uid, const engine::String& skill_field) {
  const std::optional<engine::Dictionary> hero_json = HeroUtils::get_hero_json(hero_uid);
  // For an unknown hero the bar and both labels keep what they showed before.
  if (!hero_json) return;
  const int64_t level = SkillUtils::get_skill_level(*hero_json, skill_field);
  const double progress = SkillUtils::get_skill_learn_progress_value(*hero_json, skill_field);
  pre_level_node->set_text("LV" + std::to_string(level));
  next_level_node->set_text("LV" + std::to_string(level + 1));
  // The bar runs from 0 to 100, so the progress is scaled by what the present level requires: 30
  // out of 120 gives 25.
  set_value(progress * 100.0 / static_cast<double>(SkillUtils::get_skill_learn_progress_value_max(level)));
}

RemarkBox::RemarkBox() : Control("RemarkBox") {
  set_size({kLeftWidth - 16, 96});
  set_mouse_filter(engine::MouseFilter::IGNORE);
  // Each text gets a parent of its own, so both can be named Content and still be told apart by
  // path.
  auto* bonus_box = create_child<engine::Control>("SpeedRemark");
  bonus_box->set_rect({0, 0, get_size().x, 36});
  bonus_node = MenuParts::add_text(*bonus_box, "Content", {0, 0, get_size().x, 36});
  auto* skill_box = create_child<engine::Control>("SkillRemark");
  skill_box->set_rect({0, 40, get_size().x, 56});
  skill_node = MenuParts::add_text(*skill_box, "Content", {0, 0, get_size().x, 56});
  // The remark can run over several lines, so it starts at the top and wraps instead of being
  // centred like other labels from add_text.
  skill_node->set_valign(engine::VAlign::TOP);
  skill_node->set_autowrap(true);
}

void RemarkBox::init_data(const engine::Dictionary& hero_json) {
  // The skill comes from the hero's record and not from the page's marked box, so the record has
  // to name the new skill before this is called.
  const engine::String skill = SkillUtils::get_current_learn_skill_field(hero_json);
  const UnitAttributeValuesUtils::ValuesPtr values = UnitAttributeValuesUtils::instance_by_json(hero_json);
  // If no values can be made from the record, the intellect counts as 0 and the rest of the box is
  // still filled.
  const double intellect = BaseUtils::get_base_intellect_plus_ratio(values ? values->base_intellect : 0);
  const double item = WeaponUtils::get_learn_skill_equipment_plus_ratio(hero_json, skill);
  bonus_node->set_text("智力加成: +" + percent_text(intellect) + "%\n物品加成: +" + percent_text(item) + "%");
  skill_node->set_text(SkillUtils::get_skill_info(skill).get("remark", "").as_string());
}

const std::string& RemarkBox::get_bonus_text() const { return bonus_node->get_text(); }

const std::string& RemarkBox::get_skill_text() const { return skill_node->get_text(); }

SkillLearnInterface::SkillLearnInterface() : Control("SkillLearnInterface") {
  set_size(engine::Display::get_design_size());
  MenuParts::add_page_background(*this);
  character_whole_module_node = create_child<CharacterWholeModule>();
  character_whole_module_node->set_position({kLeftWidth / 2, 128});
  character_whole_module_node->set_scale({kFigureScale, kFigureScale});
  current_learn_skill_box_node = create_child<SkillLearnItemBox>();
  current_learn_skill_box_node->set_name("CurrentLearnSkillBox");
  current_learn_skill_box_node->set_position({8, 166});
  // This box only displays the chosen skill, so it ignores the mouse, unlike the boxes of the same
  // class in the grid.
  current_learn_skill_box_node->set_mouse_filter(engine::MouseFilter::IGNORE);
  skill_learn_progress_node = create_child<SkillLearnProgress>();
  skill_learn_progress_node->set_position({8, 206});
  remark_box_node = create_child<RemarkBox>();
  remark_box_node->set_position({8, 244});
  auto* scroll = create_child<engine::ScrollContainer>();
  scroll->set_name("ScrollContainer");
  // The width covers three boxes with 4 added to each, and 12 more beside them.
  scroll->set_rect({kLeftWidth + 8, 40, kGridColumns * (SkillLearnItemBox::SIZE.x + 4) + 12, 312});
  grid_node = scroll->create_child<engine::GridContainer>();
  grid_node->set_name("GridContainer");
  grid_node->set_columns(kGridColumns);
  // Above the figure, so its list drops over the page.
  hero_select_list_interface_node = create_child<HeroSelectListInterface>();
  hero_select_list_interface_node->set_position({8, 6});
  hero_select_list_interface_node->change_hero_sign.connect(
      *this, [this](UnitAttributeValuesUtils::ValuesPtr values, int64_t index) {
        _on_HeroSelectListInterface_change_hero_sign(values, index);
      });
  CloseButton* close_button = MenuParts::add_close_button(*this, 6);
  close_button->pressed.connect(this, &SkillLearnInterface::_on_CloseButton_pressed);
  set_visible(false);
}

void SkillLearnInterface::_ready() {
  // The old boxes are dropped before new ones are made, so running this again does not double the
  // grid. The list is cleared at once because queue_free leaves the actual deletion for later.
  for (SkillLearnItemBox* box : boxes_) box->queue_free();
  boxes_.clear();
  for (const engine::Variant& key : SkillConstants::SKILL_INFO_DIC().keys()) {
    auto* box = grid_node->create_child<SkillLearnItemBox>();
    box->init_data_by_key(key.as_string());
    // The cast holds because the signal is connected only on boxes created in this loop, and they
    // are SkillLearnItemBox objects.
    box->pressed_button.connect(*this, [this](ButtonSelect* pressed) { on_skill_chosen(static_cast<SkillLearnItemBox*>(pressed)); });
    boxes_.push_back(box);
  }
}

void SkillLearnInterface::init_data(const engine::Array& heroes, const engine::String& hero_uid) {
  hero_json_list = heroes;
  // Index 0 stands when no hero has the given uid, so the first hero is shown. If several records
  // share the uid, the last one wins.
  int64_t index = 0;
  for (int64_t i = 0; i < heroes.size(); ++i) {
    if (heroes[i].as_dictionary().get("hero_uid", "").as_string() == hero_uid) index = i;
  }
  // Given to the list before its init_data, so that the wanted hero is already set when the list
  // is filled.
  hero_select_list_interface_node->current_index = index;
  hero_select_list_interface_node->init_data(heroes, true);
}

void SkillLearnInterface::_on_HeroSelectListInterface_change_hero_sign(const UnitAttributeValuesUtils::ValuesPtr& values,
                                                                      int64_t /*index*/) {
  // Nothing on the page changes when there are no values for the chosen entry.
  if (!values) return;
  character_whole_module_node->init_data_by_values(*values);
  selected_hero_uid = values->hero_uid.as_string();
  const std::optional<engine::Dictionary> hero = HeroUtils::get_hero_json(selected_hero_uid);
  if (!hero) {
    engine::print_error("no hero record for ", selected_hero_uid, ": no skills to show");
    return;
  }
  for (SkillLearnItemBox* box : boxes_) box->update_talent_and_skill_level(*hero);
  // The former hero's mark goes before the new hero's skill is looked for. If no box matches
  // below, none stays marked.
  unselect_skill();
  const engine::String current = SkillUtils::get_current_learn_skill_field(*hero);
  for (SkillLearnItemBox* box : boxes_) {
    if (box->key == current) {
      // Selecting the box is enough here, since its pressed_button signal is what brings
      // on_skill_chosen to fill the left side. The direct calls after the loop serve only a skill
      // that has no box.
      box->select();
      return;
    }
  }
  // A skill the table does not know (save input): shown by name only, nothing written.
  current_learn_skill_box_node->init_data_by_key(current);
  current_learn_skill_box_node->update_talent_and_skill_level(*hero);
  skill_learn_progress_node->init_data(selected_hero_uid, current);
  remark_box_node->init_data(*hero);
}

void SkillLearnInterface::on_skill_chosen(SkillLearnItemBox* box) {
  // Only one box stays marked. The comparison keeps the box that was just pressed from being
  // unmarked by its own press.
  if (SkillLearnItemBox* before = selected_skill_node.get(); before && before != box) before->unselect();
  selected_skill_node = box;
  const std::optional<engine::Dictionary> hero = HeroUtils::get_hero_json(selected_hero_uid);
  if (!hero) return;
  current_learn_skill_box_node->init_data_by_key(box->key);
  current_learn_skill_box_node->update_talent_and_skill_level(*hero);
  skill_learn_progress_node->init_data(selected_hero_uid, box->key);
  // Stored before the remark box is filled, because RemarkBox reads the skill being learnt from
  // the hero's record.
  HeroUtils::update_current_learn_skill(selected_hero_uid, box->key);
  remark_box_node->init_data(*hero);
}

void SkillLearnInterface::unselect_skill() {
  // This removes the mark only; the skill stored for the hero is not touched.
  if (SkillLearnItemBox* box = selected_skill_node.get()) box->unselect();
  selected_skill_node = nullptr;
}

void SkillLearnInterface::close_interface() {
  // The signal goes out before the page is hidden. The mark is not cleared here, so the close
  // button's handler does that first.
  skill_learn_interface_close_sign.emit();
  set_visible(false);
}

void SkillLearnInterface::_on_CloseButton_pressed() {
  unselect_skill();
  close_interface();
}

}  // namespace sandtable
