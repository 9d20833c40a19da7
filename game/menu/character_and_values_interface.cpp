/*
 * Holds a layered portrait and a preview panel that ties several child widgets together. The
 * portrait stacks sprites that cut the same square out of different sheets, chosen from the hero
 * record. The panel passes one set of values to both the figure and the attribute list, so the two
 * stay in step, and hands the team's skills to a separate box worked by its own button.
 */
#include "game/menu/character_and_values_interface.h"

#include "engine/render/sprite.h"
#include "game/unit/unit_sheet_layout.h"
#include "engine/ui/scroll_container.h"
#include "game/equipment/weapon_utils.h"
#include "game/menu/character_attribute_interface.h"
#include "game/menu/character_menu.h"
#include "game/menu/team_info_box.h"
#include "game/ui/click_sound_buttons.h"

namespace sandtable {

namespace {

constexpr double kAttributesTop = CharacterMenu::SIZE.y + 4;

engine::Sprite* add_layer(engine::Control& parent, const char* name) {
  auto* layer = parent.create_child<engine::Sprite>();
  layer->set_name(name);
  layer->set_region_enabled(true);
  constexpr UnitSheetLayout::Square square = UnitSheetLayout::AVATAR_SQUARE;
  layer->set_region_rect({square.x, square.y, square.size, square.size});
  // The middle of the portrait, (12, 12) for a size of 24 by 24; all layers share it so that the
  // parts line up.
  layer->set_position(Avatar02::SIZE / 2.0);
  return layer;
}

}  // namespace

Avatar02::Avatar02() : Control("Avatar02") {
  set_size(SIZE);
  set_mouse_filter(engine::MouseFilter::IGNORE);
  body_node = add_layer(*this, "Body");
  armour_node = add_layer(*this, "Armour");
  hair_node = add_layer(*this, "Hair");
}

void Avatar02::init_data(const engine::Dictionary& hero_json) {
  for (auto [layer, field] : {std::pair{body_node, "body"}, std::pair{hair_node, "hair"}, std::pair{armour_node, "armour"}}) {
    const engine::Variant item = hero_json.get(field);
    // A field that holds no dictionary still sets a path, an empty one, so a portrait filled again
    // does not keep the previous hero's part.
    const engine::String path =
        item.is_dictionary() ? WeaponUtils::get_texture_path(WeaponUtils::get_weapon_json(item.as_dictionary())) : "";
    layer->set_texture_path(path);
  }
}

CharacterAndValuesInterface::CharacterAndValuesInterface() : Control("CharacterAndValuesInterface") {
  set_size(SIZE);
  character_menu_node = create_child<CharacterMenu>();
  auto* scroll = create_child<engine::ScrollContainer>();
  scroll->set_name("ScrollContainer");
  // The list takes the height left under the figure and scrolls, since its four boxes can be
  // taller than that.
  scroll->set_rect({0, kAttributesTop, SIZE.x, SIZE.y - kAttributesTop});
  character_attribute_interface_node = scroll->create_child<CharacterAttributeInterface>();
  auto* button = create_child<Button>("队伍技能");
  button->set_name("Button");
  // The column right of the figure's slots holds the button and, under it, its box.
  constexpr double kColumnLeft = CharacterMenu::SIZE.x + 4;
  // The button ends at 40 + 26 = 66 and the box starts at 70, a gap of 4.
  button->set_rect({kColumnLeft, 40, SIZE.x - kColumnLeft, 26});
  button->pressed.connect(this, &CharacterAndValuesInterface::_on_Button_pressed);
  team_info_box_node = create_child<TeamInfoBox>();
  team_info_box_node->set_width(SIZE.x - kColumnLeft);
  team_info_box_node->set_position({kColumnLeft, 70});
}

// The flag is copied once, here, so an owner has to set it before this node becomes ready; a later
// change does not reach the menu through this class.
void CharacterAndValuesInterface::_ready() { character_menu_node->is_show_equipment_detail = is_show_equipment_detail; }

void CharacterAndValuesInterface::refresh_character_detail(const UnitAttributeValuesUtils::ValuesPtr& values,
                                                           int64_t hp_percent, int64_t count) {
  // values may be null: get() then passes a null pointer on, and both children answer it by
  // showing their empty state.
  character_menu_node->init_data_by_values(values.get());
  character_attribute_interface_node->init_data(values.get(), hp_percent, count);
}

void CharacterAndValuesInterface::hide_equipment_detail() { character_menu_node->_hide_equipment_detail(); }

void CharacterAndValuesInterface::init_team_skill_info(const GroupSkillBean& group_skills) {
  team_info_box_node->init_data(group_skills);
}

void CharacterAndValuesInterface::close_team_skill_box() { team_info_box_node->colse(); }

void CharacterAndValuesInterface::_on_Button_pressed() { team_info_box_node->hide_or_show_box(); }

}  // namespace sandtable
