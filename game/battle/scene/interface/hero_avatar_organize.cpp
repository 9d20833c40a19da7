/*
 * Stacks three sprites into a small portrait and lays a bar of lost hit points over its lower
 * edge. The constructor builds the nodes once; init_data dresses them from a hero's record and
 * sets the bar, and update_current_hp moves the bar alone afterwards.
 */
#include "game/battle/scene/interface/hero_avatar_organize.h"

#include "engine/render/node2d.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/texture_progress.h"
#include "game/battle/scene/interface/battle_interface_art.h"
#include "game/unit/unit_sheet_layout.h"
#include "game/equipment/weapon_utils.h"
#include "game/state/common_utils.h"
#include "game/unit/unit_utils.h"

namespace sandtable {

namespace {

namespace Art = BattleInterfaceArt;

constexpr engine::Rect2 kHpBarRect{1.0, 20.0, 22.0, 4.0};

// Each layer cuts the same square out of its sheet, which keeps body, clothes and hair lined up.
engine::Sprite* add_layer(engine::Node2D& figure, const char* name) {
  auto* sprite = figure.create_child<engine::Sprite>();
  sprite->set_name(name);
  const UnitSheetLayout::Square square = UnitSheetLayout::AVATAR_SQUARE;
  sprite->set_region_enabled(true);
  sprite->set_region_rect(engine::Rect2(square.x, square.y, square.size, square.size));
  return sprite;
}

// A slot without a colour gets white, which leaves the texture untinted.
void dress(engine::Sprite& sprite, const engine::Variant& slot) {
  const engine::Dictionary resolved = WeaponUtils::get_weapon_json(slot.as_dictionary());
  const engine::Variant color = resolved.get("color");
  CommonUtils::update_texture(sprite, WeaponUtils::get_texture_path(resolved),
                              color.is_color() ? color.as_color() : engine::Color(1, 1, 1));
}

}  // namespace

HeroAvatarOrganize::HeroAvatarOrganize() : Control("HeroAvatarOrganize") {
  set_custom_minimum_size(SIZE);
  set_size(SIZE);
  set_mouse_filter(engine::MouseFilter::IGNORE);
  // Cuts off whatever part of the figure reaches beyond the 24 by 24 square.
  set_clip_contents(true);
  auto* figure = create_child<engine::Node2D>();
  figure->set_name("Figure");
  figure->set_position(SIZE / 2.0);
  // The order of creation is the order of drawing: clothes over the body, hair over both.
  body_node = add_layer(*figure, "Body");
  clothes_node = add_layer(*figure, "Clothes");
  hair_node = add_layer(*figure, "Hair");
  hp_progress_node = create_child<engine::TextureProgress>();
  hp_progress_node->set_name("HPProgress");
  hp_progress_node->set_under_texture(engine::load_texture(Art::image("hero_hp_lost_under")));
  hp_progress_node->set_progress_texture(engine::load_texture(Art::image("hero_hp_lost_fill")));
  hp_progress_node->set_rect(kHpBarRect);
  hp_progress_node->set_mouse_filter(engine::MouseFilter::IGNORE);
}

void HeroAvatarOrganize::init_data(const engine::Dictionary& hero_json) {
  dress(*body_node, hero_json.get("body"));
  dress(*hair_node, hero_json.get("hair"));
  dress(*clothes_node, hero_json.get("armour"));
  // The maximum must be set first, because update_current_hp divides by it.
  hp_max = UnitUtils::get_hp_max_by_json(hero_json);
  update_current_hp(UnitUtils::get_hp_by_json(hero_json));
}

// The bar takes the percentage lost, in whole numbers: 45 of 120 hit points give 45 * 100 / 120 =
// 37, so the value is 63. Full health gives 0 and no hit points give 100.
void HeroAvatarOrganize::update_current_hp(int64_t hp) {
  current_hp = hp;
  // A record without a maximum shows nothing lost rather than dividing by it.
  hp_progress_node->set_value(hp_max == 0 ? 0.0 : static_cast<double>(100 - hp * 100 / hp_max));
}

}  // namespace sandtable
