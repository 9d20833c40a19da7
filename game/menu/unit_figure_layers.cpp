/*
 * Creates the sprites of a unit figure and fills them from a unit's values, both by walking
 * LAYERS. Sprite i belongs to layer i throughout, so the table's order decides the drawing order
 * as well as which record a sprite gets.
 */
#include "game/menu/unit_figure_layers.h"

#include "engine/render/sprite.h"
#include "game/equipment/weapon_utils.h"

namespace sandtable::UnitFigureLayers {

namespace {

// The sheet and tint of an item layer; an empty uid leaves the layer blank.
void draw_item(engine::Sprite& sprite, const engine::Dictionary& record, int64_t arms_type) {
  const WeaponUtils::ItemLook look = WeaponUtils::get_item_look(record, arms_type);
  sprite.set_texture_path(look.texture_path);
  // A look without a colour resets the tint to white, so a sprite drawn again does not keep the
  // tint of its last item.
  sprite.set_self_modulate(look.color.is_color() ? look.color.as_color() : engine::Color(1, 1, 1));
}

}  // namespace

Sprites add_layers(engine::Node& parent) {
  Sprites sprites{};
  for (size_t i = 0; i < LAYERS.size(); ++i) {
    sprites[i] = parent.create_child<engine::Sprite>();
    sprites[i]->set_name(LAYERS[i].name);
  }
  return sprites;
}

bool is_mounted(const UnitAttributeValues& values) {
  return values.arms_type == UnitConstant::ARMS_TYPE_ENUM::CAVALRY;
}

void draw_layers(const Sprites& sprites, const UnitAttributeValues& values) {
  const int64_t arms_type = values.arms_type;
  for (size_t i = 0; i < LAYERS.size(); ++i) {
    engine::Sprite& sprite = *sprites[i];
    // The layer holds a pointer to a member, which picks this unit's own record for the part.
    const engine::Dictionary& record = values.*LAYERS[i].record;
    switch (LAYERS[i].part) {
      case Part::BSHIELD: {
        const engine::String uid = record.get("uid", "").as_string();
        // Set both ways, so a shield hidden for one unit returns for the next that carries one.
        sprite.set_visible(!uid.empty());
        sprite.set_texture_path(WeaponUtils::get_b_shield_texture_path(uid, arms_type));
        break;
      }
      case Part::HORSE:
        sprite.set_visible(is_mounted(values));
        draw_item(sprite, record, arms_type);
        break;
      default:
        draw_item(sprite, record, arms_type);
        break;
    }
  }
}

}  // namespace sandtable::UnitFigureLayers
