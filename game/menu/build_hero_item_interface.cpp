/*
 * Fills a pressable card with a portrait, a name and the numbers a build depends on. There are two
 * ways in: init_data starts from a hero uid and looks the hero up, while init_data_extra_hero
 * takes its numbers straight from the given record. Both store the numbers in the public fields
 * first and then call show_attributes, which reads those fields, as engineer() does. A press emits
 * the card itself and changes nothing on it; the highlight follows select and select_cancel.
 */
#include "game/menu/build_hero_item_interface.h"

#include "engine/render/texture.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/menu/character_and_values_interface.h"
#include "game/menu/menu_parts.h"
#include "game/ui/widget_support.h"
#include "game/unit/hero_utils.h"
#include "game/unit/unit_utils.h"

namespace sandtable {

BuildHeroItemInterface::BuildHeroItemInterface() {
  set_name("BuildHeroItemInterface");
  set_size(SIZE);
  set_custom_minimum_size(SIZE);
  avatar_node = create_child<Avatar02>();
  avatar_node->set_position({4, 4});
  extra_hero_avatar_node = MenuParts::add_fitted_picture(*this, "ExtraHeroAvatar", {4, 4, 24, 24});
  extra_hero_avatar_node->set_texture(engine::load_texture(EXTRA_HERO_AVATAR));
  extra_hero_avatar_node->set_visible(false);
  hero_name_node = MenuParts::add_text(*this, "HeroName", {30, 4, SIZE.x - 32, 24});
  hero_name_node->set_font_size(9);
  // Ends at x 84 (6 + 78), as the name does (30 + 54), which leaves 2 free before the card's width
  // of 86.
  attribute_node = MenuParts::add_text(*this, "Attribute", {6, 28, SIZE.x - 8, 32});
  attribute_node->set_font_size(8);
  attribute_node->set_valign(engine::VAlign::TOP);
  selected_effect_node = WidgetSupport::add_picture(*this, "SelectedEffect", "select_effect", false);
  selected_effect_node->set_rect({{0, 0}, SIZE});
  selected_effect_node->set_expand(true);
  pressed.connect(this, &BuildHeroItemInterface::_on_BuildHeroItemInterface_pressed);
}

void BuildHeroItemInterface::init_data(const engine::Dictionary& hero_item) {
  hero_uid = hero_item.get("hero_uid", "").as_string();
  // An unknown uid falls back to an empty dictionary. The deep copy keeps whatever
  // handle_defalut_props changes out of the record that was looked up.
  engine::Dictionary hero = HeroUtils::get_hero_json(hero_uid).value_or(engine::Dictionary()).duplicate(true);
  UnitUtils::handle_defalut_props(hero);
  skill_engineer = hero.get("skill_engineer", 0).as_int();
  skill_trade = hero.get("skill_trade", 0).as_int();
  base_intellect = hero.get("base_intellect", 0).as_int();
  avatar_node->init_data(hero);
  show_attributes(hero.get("hero_name", "").as_string());
}

void BuildHeroItemInterface::init_data_extra_hero(const engine::Dictionary& engineer) {
  skill_engineer = engineer.get("skill_engineer", 0).as_int();
  skill_trade = engineer.get("skill_trade", 0).as_int();
  base_intellect = engineer.get("base_intellect", 0).as_int();
  extra_price_percent = engineer.get("extra_price_percent", 0).as_int();
  // Must be set before show_attributes, which picks its text by this flag. hero_uid is not written
  // on this path.
  is_extra_hero = true;
  avatar_node->set_visible(false);
  extra_hero_avatar_node->set_visible(true);
  show_attributes(engineer.get("hero_name", "").as_string());
}

void BuildHeroItemInterface::show_attributes(const engine::String& hero_name) {
  hero_name_node->set_text(hero_name);
  std::string text = "工程:" + std::to_string(skill_engineer) + "\n";
  if (is_extra_hero) {
    // With skill_engineer 5 and extra_price_percent 20 the text is "工程:5" and, below it,
    // "额外收费:20%".
    text += "额外收费:" + std::to_string(extra_price_percent) + "%\n";
  } else {
    text += "交易:" + std::to_string(skill_trade) + "\n智力:" + std::to_string(base_intellect) + "\n";
  }
  attribute_node->set_text(text);
}

void BuildHeroItemInterface::select() { selected_effect_node->set_visible(true); }

void BuildHeroItemInterface::select_cancel() { selected_effect_node->set_visible(false); }

}  // namespace sandtable
