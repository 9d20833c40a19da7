/*
 * Builds the tuning tables that need engine containers. Each accessor fills a function-local
 * static on its first call and returns a const reference to that one object, so every caller reads
 * the same table and later calls cost no rebuilding.
 */
#include "game/unit/unit_config.h"

namespace sandtable::UnitConfig {

namespace {

// The three hired grades share this shape and differ only in skill, price percentage and name; the
// two zero entries are written out so a reader finds both keys.
engine::Dictionary hired_engineer(int64_t skill_engineer, int64_t extra_price_percent, const char* hero_name) {
  return engine::Dictionary{
      {"skill_engineer", skill_engineer},           {"skill_trade", 0},       {"base_intellect", 0},
      {"extra_price_percent", extra_price_percent}, {"hero_name", hero_name},
  };
}

// Gives both keys equal bounds in separate arrays.
engine::Dictionary star_ranges(int64_t low, int64_t high) {
  return engine::Dictionary{{"base", engine::Array{low, high}}, {"practise", engine::Array{low, high}}};
}

}  // namespace

const engine::Dictionary& DEFALUT_MELEE_WEAPON_JSON() {
  static const engine::Dictionary weapon{{"uid", "oh_sword_0001"}};
  return weapon;
}

const engine::Array& RANDOM_HAIR_LIST() {
  static const engine::Array hair{"hair_0001", "hair_0002", "hair_0003", "hair_0004", "hair_0005"};
  return hair;
}

const engine::Array& RANDOM_BODY_LIST() {
  static const engine::Array body{"body_0001"};
  return body;
}

const engine::Dictionary& BUILD_EXTRA_HERO_JSON() {
  static const engine::Dictionary engineer = hired_engineer(3, 10, "普通的工程师");
  return engineer;
}

const engine::Dictionary& BUILD_EXTRA_SKILLED_HERO_JSON() {
  static const engine::Dictionary engineer = hired_engineer(6, 30, "熟练的工程师");
  return engineer;
}

const engine::Dictionary& BUILD_EXTRA_ELITE_HERO_JSON() {
  static const engine::Dictionary engineer = hired_engineer(9, 60, "精英的工程师");
  return engineer;
}

const engine::Dictionary& SOLDIER_STAR_REL_ATTRIBUTE_DIC() {
  // Keys are the integers 1 to 7. Neighbouring grades overlap: 70 lies in both 40 to 80 and 60 to
  // 100.
  static const engine::Dictionary ranges{
      {1, star_ranges(40, 80)},   {2, star_ranges(60, 100)},  {3, star_ranges(80, 120)},  {4, star_ranges(120, 160)},
      {5, star_ranges(140, 180)}, {6, star_ranges(160, 200)}, {7, star_ranges(180, 220)},
  };
  return ranges;
}

}  // namespace sandtable::UnitConfig
