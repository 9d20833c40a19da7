#pragma once

#include <cstdint>

#include "game/state/unit_constant.h"
#include "game/world/world_collision_layers.h"

// The collision layers of the battlefield; bits count from 0.
namespace sandtable::BattleCollisionLayers {

// Unit bodies and the obstacles that stop them.
inline constexpr uint32_t UNIT_BODY = 1u << 0;
// The layer armed flyers detect: units' hurt areas and placed shields.
inline constexpr uint32_t FLYER_TARGET = 1u << 4;
inline constexpr uint32_t BLOCK_VIEW = 1u << 5;
inline constexpr int GROUND_FLOOR_BIT = 6;
inline constexpr int WALL_TOP_BIT = 7;
inline constexpr uint32_t PLAYER_SIDE_HURT = static_cast<uint32_t>(UnitConstant::SELECT_MT_LAYER);
inline constexpr uint32_t ENEMY_SIDE_HURT = static_cast<uint32_t>(UnitConstant::SELECT_ET_LAYER);
// Hit areas of flying missiles.
inline constexpr uint32_t FLYER_HIT = 1u << 21;
// Boats' hook and finish areas, which see each other.
inline constexpr uint32_t BOAT_AREA = 1u << 22;

// A unit body stops at bodies and obstacles on the ground floor.
inline constexpr uint32_t UNIT_BODY_MASK = UNIT_BODY | (1u << GROUND_FLOOR_BIT);
// Forest areas see only unit hurt boxes.
inline constexpr uint32_t FOREST_MASK = PLAYER_SIDE_HURT | ENEMY_SIDE_HURT;
// Trees' see-through areas count hurt boxes too; a see-through object counts unit bodies.
inline constexpr uint32_t TREE_SEE_THROUGH_MASK = PLAYER_SIDE_HURT | ENEMY_SIDE_HURT;
inline constexpr uint32_t OBJECT_SEE_THROUGH_MASK = UNIT_BODY;
// Trees catch flyers by their hit areas, armed or not.
inline constexpr uint32_t TREE_FLYER_CATCH_MASK = FLYER_HIT;

// World and battle may share a physics space: their layers stay apart.
inline constexpr uint32_t ALL_BATTLE_LAYERS = UNIT_BODY | FLYER_TARGET | BLOCK_VIEW | (1u << GROUND_FLOOR_BIT) |
                                              (1u << WALL_TOP_BIT) | PLAYER_SIDE_HURT | ENEMY_SIDE_HURT | FLYER_HIT | BOAT_AREA;
static_assert((ALL_BATTLE_LAYERS & (WorldCollisionLayers::TEAM_BODY | WorldCollisionLayers::MEET_AREA |
                                    WorldCollisionLayers::CHECKED_AREA | WorldCollisionLayers::MOUSE_AREA)) == 0);

}  // namespace sandtable::BattleCollisionLayers
