#pragma once

#include <array>
#include <cstdint>

#include "engine/core/variant.h"
#include "game/unit/unit_attribute_values.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

// The picture layers a unit figure is stacked from, one per part of its look and gear.
namespace sandtable::UnitFigureLayers {

enum class Part { BSHIELD, HORSE, BODY, SHOES, ARMOUR, HAIR, HELMET, OFFHAND_WEAPON, MAIN_WEAPON };

struct Layer {
  Part part;
  const char* name;
  engine::Dictionary UnitAttributeValues::*record;
};

// In drawing order, back to front: the back shield behind the body, the horse under the rider.
inline constexpr std::array<Layer, 9> LAYERS{{
    {Part::BSHIELD, "BShield", &UnitAttributeValues::b_shield_json},
    {Part::HORSE, "Horse", &UnitAttributeValues::horse},
    {Part::BODY, "Body", &UnitAttributeValues::body},
    {Part::SHOES, "Shoes", &UnitAttributeValues::shoes},
    {Part::ARMOUR, "Armour", &UnitAttributeValues::armour},
    {Part::HAIR, "Hair", &UnitAttributeValues::hair},
    {Part::HELMET, "Helmet", &UnitAttributeValues::helmet},
    {Part::OFFHAND_WEAPON, "OffhandWeapon", &UnitAttributeValues::offhand_weapon},
    {Part::MAIN_WEAPON, "MainWeapon", &UnitAttributeValues::main_weapon},
}};

using Sprites = std::array<engine::Sprite*, LAYERS.size()>;

// One sprite child per layer, named after it, in drawing order.
Sprites add_layers(engine::Node& parent);

bool is_mounted(const UnitAttributeValues& values);

// Draws every layer from the values' records for their arms type: sheet and tint. The horse
// shows only for a rider, the back shield only when one is carried.
void draw_layers(const Sprites& sprites, const UnitAttributeValues& values);

}  // namespace sandtable::UnitFigureLayers
