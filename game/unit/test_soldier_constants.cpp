/*
 * Expands a compact table of soldier kinds into full catalogue rows. The first SOLDIER_LIST call
 * runs row_of over the table in order and keeps the resulting array; later calls return that same
 * array. row_of starts from a kind's own numbers, then merges in the common skills, the
 * proficiencies, the worn items and the weapons. Proficiencies come in two steps: a base set
 * picked by troop, then a value written over it for the weapons the kind carries.
 */
#include "game/unit/test_soldier_constants.h"

#include "game/equipment/weapon_utils.h"
#include "game/state/common_utils.h"
#include "game/unit/soldier_row.h"

namespace sandtable::TestSoldierConstants {

using engine::Dictionary;
using soldier_row::slot;
using soldier_row::WeaponUids;

namespace {

// Values of our own choosing (the rest is the campaign's table):
// - Proficiencies follow the three kinds of troops, each raising its own weapons (shields
//   aside) above the rest:
//     infantry melee: sword, axe, pole and throwing weapon 20, the rest 0; own weapons 40.
//     ranged:         sword, axe and pole 10, bow and crossbow 20, the rest 0; own ranged
//                     weapon 30, own melee weapon 10.
//     cavalry melee:  sword and axe 30, throwing weapon 10, the rest 0 (two-handed pole
//                     included); own weapons 30.
// - The free-equipment test kind (test_soldier_0008) counts as infantry melee.
// These reproduce the three rows the table gives in full (test_soldier_0001, _0002, _0005).

enum class Troop { INFANTRY_MELEE, RANGED, CAVALRY_MELEE };

struct Outfit {
  std::string_view armour;
  std::string_view helmet;
  std::string_view horse;
};

constexpr Outfit kMelee{INFANTRY_MELEE_ARMOUR_UID, INFANTRY_MELEE_HELMET_UID, ""};
constexpr Outfit kRanged{INFANTRY_REMOTE_ARMOUR_UID, INFANTRY_REMOTE_HELMET_UID, ""};
constexpr Outfit kCavalry{CAVALRY_MELEE_ARMOUR_UID, CAVALRY_MELEE_HELMET_UID, "horse_0002"};
// Ranged armour and helmet on the cavalry horse. Its one user, test_soldier_0018, keeps
// Troop::RANGED, so the horse brings no cavalry proficiencies.
constexpr Outfit kHorseArcher{INFANTRY_REMOTE_ARMOUR_UID, INFANTRY_REMOTE_HELMET_UID, "horse_0002"};
constexpr Outfit kFreeEquipment{"armour_0018", "helmet_0017", ""};

// Filled by position in kKinds, so the member order is part of the table's format: strength, agile
// and physical share a type, and swapping two of them would compile and silently change the rows.
struct Kind {
  std::string_view uid;
  std::string_view name;
  // Infantry and ranged kinds cost 1200, cavalry melee 1500, or 1700 with a lance.
  // test_soldier_0008 has -1, which row_of copies unchanged.
  int64_t money_spend;
  Troop troop;
  Outfit outfit;
  // Among melee kinds, strength and agile are 5 lower when a throwing weapon is carried: 25
  // instead of 30 for infantry, 30 instead of 35 for cavalry. Lancers also have 30.
  int64_t strength;
  int64_t agile;
  // Ranged kinds have 25, or 20 when they carry h_shield_0001 in place of the common shield. Melee
  // kinds use kPure or kThrow, except test_soldier_0008 with a plain 30.
  int64_t physical;
  WeaponUids weapons;
};

// For melee kinds without a throwing weapon; kThrow goes with oh_throw_0003. A row that gains or
// loses that weapon needs the other constant, as nothing here checks the pairing.
constexpr int64_t kPure = MELEE_PURE_BASE_PHYSICAL;
constexpr int64_t kThrow = MELEE_THROW_BASE_PHYSICAL;
constexpr std::string_view kShield = SHIELD_UID;
constexpr std::string_view kLance = OH_LANCE_UID;
constexpr Troop kIM = Troop::INFANTRY_MELEE;
constexpr Troop kR = Troop::RANGED;
constexpr Troop kCM = Troop::CAVALRY_MELEE;

// A row added here enters SOLDIER_LIST at the same position. Nothing in this table or in the loop
// over it looks for a repeated uid, so keep them unique.
constexpr Kind kKinds[] = {
    {"test_soldier_0001", "长矛战士", 1200, kIM, kMelee, 30, 30, kPure, {"oh_pole_0001", kShield, ""}},
    {"test_soldier_0002", "弩手(配长矛)", 1200, kR, kRanged, 30, 20, 25, {"oh_pole_0001", kShield, "th_crossbow_0001"}},
    {"test_soldier_000201",
     "弩手(配剑)",
     1200,
     kR,
     kRanged,
     30,
     20,
     25,
     {"oh_sword_0003", kShield, "th_crossbow_0001"}},
    {"test_soldier_000202", "弩手(配斧)", 1200, kR, kRanged, 30, 20, 25, {"oh_axe_0002", kShield, "th_crossbow_0001"}},
    {"test_soldier_000203",
     "弩手(配双手剑)",
     1200,
     kR,
     kRanged,
     30,
     20,
     25,
     {"th_sword_0001", kShield, "th_crossbow_0001"}},
    {"test_soldier_000204",
     "弩手(配双手斧)",
     1200,
     kR,
     kRanged,
     30,
     20,
     25,
     {"th_axe_0001", kShield, "th_crossbow_0001"}},
    {"test_soldier_0003", "弓箭手(配长矛)", 1200, kR, kRanged, 30, 20, 25, {"oh_pole_0001", kShield, "th_bow_0002"}},
    {"test_soldier_000301", "弓箭手(配剑)", 1200, kR, kRanged, 30, 20, 25, {"oh_sword_0003", kShield, "th_bow_0002"}},
    {"test_soldier_000302", "弓箭手(配斧)", 1200, kR, kRanged, 30, 20, 25, {"oh_axe_0002", kShield, "th_bow_0002"}},
    {"test_soldier_000303",
     "弓箭手(配双手剑)",
     1200,
     kR,
     kRanged,
     30,
     20,
     25,
     {"th_sword_0001", kShield, "th_bow_0002"}},
    {"test_soldier_000304", "弓箭手(配双手斧)", 1200, kR, kRanged, 30, 20, 25, {"th_axe_0001", kShield, "th_bow_0002"}},
    {"test_soldier_0004",
     "双手长矛战士(配斧)",
     1200,
     kIM,
     kMelee,
     30,
     30,
     kPure,
     {"oh_axe_0002", kShield, "th_pole_0001"}},
    {"test_soldier_000401",
     "双手长矛战士(配剑)",
     1200,
     kIM,
     kMelee,
     30,
     30,
     kPure,
     {"oh_sword_0003", kShield, "th_pole_0001"}},
    {"test_soldier_000402",
     "双手长矛战士(配长矛)",
     1200,
     kIM,
     kMelee,
     30,
     30,
     kPure,
     {"oh_pole_0001", kShield, "th_pole_0001"}},
    {"test_soldier_0005", "枪骑兵(配斧)", 1700, kCM, kCavalry, 30, 30, kPure, {"oh_axe_0002", kShield, kLance}},
    {"test_soldier_000502", "单手斧骑兵", 1500, kCM, kCavalry, 35, 35, kPure, {"oh_axe_0002", kShield, ""}},
    {"test_soldier_000503",
     "单手斧骑兵(配投掷武器)",
     1500,
     kCM,
     kCavalry,
     30,
     30,
     kThrow,
     {"oh_axe_0002", kShield, "oh_throw_0003"}},
    {"test_soldier_000504", "单手剑骑兵", 1500, kCM, kCavalry, 35, 35, kPure, {"oh_sword_0003", kShield, ""}},
    {"test_soldier_000505",
     "单手剑骑兵(配投掷武器)",
     1500,
     kCM,
     kCavalry,
     30,
     30,
     kThrow,
     {"oh_sword_0003", kShield, "oh_throw_0003"}},
    {"test_soldier_000506", "长矛骑兵", 1500, kCM, kCavalry, 35, 35, kPure, {"oh_pole_0001", kShield, ""}},
    {"test_soldier_000507", "枪骑兵(配剑)", 1700, kCM, kCavalry, 30, 30, kPure, {"oh_sword_0003", kShield, kLance}},
    {"test_soldier_000508", "枪骑兵(配长矛)", 1700, kCM, kCavalry, 30, 30, kPure, {"oh_pole_0001", kShield, kLance}},
    {"test_soldier_000509", "枪骑兵(配双手剑)", 1700, kCM, kCavalry, 30, 30, kPure, {"th_sword_0001", kShield, kLance}},
    {"test_soldier_000510", "枪骑兵(配双手斧)", 1700, kCM, kCavalry, 30, 30, kPure, {"th_axe_0001", kShield, kLance}},
    {"test_soldier_000511",
     "长矛骑兵(配投掷武器)",
     1500,
     kCM,
     kCavalry,
     30,
     30,
     kThrow,
     {"oh_pole_0001", kShield, "oh_throw_0003"}},
    {"test_soldier_0006", "单手斧战士", 1200, kIM, kMelee, 30, 30, kPure, {"oh_axe_0002", kShield, ""}},
    {"test_soldier_0007", "单手剑战士", 1200, kIM, kMelee, 30, 30, kPure, {"oh_sword_0003", kShield, ""}},
    {"test_soldier_0008",
     "测试兵(随意换装备)",
     -1,
     kIM,
     kFreeEquipment,
     30,
     30,
     30,
     {"th_sword_0004", kShield, "th_bow_0002"}},
    {"test_soldier_0009",
     "巨盾弩手(配长矛)",
     1200,
     kR,
     kRanged,
     30,
     20,
     20,
     {"oh_pole_0001", "h_shield_0001", "th_crossbow_0001"}},
    {"test_soldier_000901",
     "巨盾弩手(配双手剑)",
     1200,
     kR,
     kRanged,
     30,
     20,
     20,
     {"th_sword_0001", "h_shield_0001", "th_crossbow_0001"}},
    {"test_soldier_000902",
     "巨盾弩手(配双手斧)",
     1200,
     kR,
     kRanged,
     30,
     20,
     20,
     {"th_axe_0001", "h_shield_0001", "th_crossbow_0001"}},
    {"test_soldier_0010",
     "巨盾弓箭手(配长矛)",
     1200,
     kR,
     kRanged,
     30,
     20,
     20,
     {"oh_pole_0001", "h_shield_0001", "th_bow_0002"}},
    {"test_soldier_001001",
     "巨盾弓箭手(配双手剑)",
     1200,
     kR,
     kRanged,
     30,
     20,
     20,
     {"th_sword_0001", "h_shield_0001", "th_bow_0002"}},
    {"test_soldier_001002",
     "巨盾弓箭手(配双手斧)",
     1200,
     kR,
     kRanged,
     30,
     20,
     20,
     {"th_axe_0001", "h_shield_0001", "th_bow_0002"}},
    {"test_soldier_0011", "双手剑战士", 1200, kIM, kMelee, 30, 30, kPure, {"th_sword_0001", kShield, ""}},
    {"test_soldier_0012", "双手斧战士", 1200, kIM, kMelee, 30, 30, kPure, {"th_axe_0001", kShield, ""}},
    {"test_soldier_0013",
     "单手剑战士(配投掷武器)",
     1200,
     kIM,
     kMelee,
     25,
     25,
     kThrow,
     {"oh_sword_0003", kShield, "oh_throw_0003"}},
    {"test_soldier_0014",
     "单手斧战士(配投掷武器)",
     1200,
     kIM,
     kMelee,
     25,
     25,
     kThrow,
     {"oh_axe_0002", kShield, "oh_throw_0003"}},
    {"test_soldier_0015", "双手剑骑兵", 1500, kCM, kCavalry, 35, 35, kPure, {"th_sword_0001", kShield, ""}},
    {"test_soldier_0016", "双手斧骑兵", 1500, kCM, kCavalry, 35, 35, kPure, {"th_axe_0001", kShield, ""}},
    {"test_soldier_0017",
     "长矛战士(配投掷武器)",
     1200,
     kIM,
     kMelee,
     25,
     25,
     kThrow,
     {"oh_pole_0001", kShield, "oh_throw_0003"}},
    {"test_soldier_0018",
     "骑射手(弓箭配长矛)",
     1200,
     kR,
     kHorseArcher,
     30,
     20,
     25,
     {"oh_pole_0001", kShield, "th_bow_0002"}},
};

// Skills shared by every campaign kind.
Dictionary shared_skills() {
  return soldier_row::catalogue_skills(Dictionary{
      {"skill_medical", 2},
      {"skill_investigation", 2},
      {"skill_motility", 4},
      {"skill_trade", 1},
      {"skill_manage", 2},
      {"skill_bonus_infantry", 1},
      {"skill_bonus_infantry_remote", 1},
  });
}

// Returns a new dictionary on each call, which practise_of then changes for one kind without
// touching another. A weapon kind not listed for a troop gets its key only when carried:
// test_soldier_0012 gains practise_th_axe 40 this way.
Dictionary base_practise(Troop troop) {
  switch (troop) {
    case Troop::INFANTRY_MELEE:
      return Dictionary{{"practise_oh_sword", 20},   {"practise_oh_axe", 20},     {"practise_oh_lance", 0},
                        {"practise_th_bow", 0},      {"practise_oh_pole", 20},    {"practise_th_sword", 0},
                        {"practise_oh_firelock", 0}, {"practise_th_crossbow", 0}, {"practise_oh_throw", 20}};
    case Troop::RANGED:
      return Dictionary{{"practise_oh_sword", 10},   {"practise_oh_axe", 10},      {"practise_oh_lance", 0},
                        {"practise_th_bow", 20},     {"practise_oh_pole", 10},     {"practise_th_sword", 0},
                        {"practise_oh_firelock", 0}, {"practise_th_crossbow", 20}, {"practise_oh_throw", 0}};
    case Troop::CAVALRY_MELEE:
      return Dictionary{{"practise_oh_sword", 30}, {"practise_oh_axe", 30},     {"practise_oh_lance", 0},
                        {"practise_th_bow", 0},    {"practise_oh_pole", 0},     {"practise_th_pole", 0},
                        {"practise_th_sword", 0},  {"practise_oh_firelock", 0}, {"practise_th_crossbow", 0},
                        {"practise_oh_throw", 10}};
  }
  // Reached only by a value outside the three enumerators. The switch has no default, which lets a
  // compiler warn when a new Troop is added without a case.
  return Dictionary();
}

// The result replaces the base value, so it must not fall below it, or carrying a weapon would
// lower its proficiency. The tightest cases are equal: for oh_sword, 10 against 10 for RANGED and
// 30 against 30 for CAVALRY_MELEE.
int64_t own_weapon_practise(Troop troop, std::string_view uid) {
  switch (troop) {
    case Troop::INFANTRY_MELEE:
      return 40;
    case Troop::RANGED:
      // Only ranged troops look at the uid: test_soldier_000203 gets 30 for its crossbow and 10
      // for its th_sword, up from 20 and 0.
      return soldier_row::is_ranged_weapon(uid) ? 30 : 10;
    case Troop::CAVALRY_MELEE:
      return 30;
  }
  return 0;
}

// Example, test_soldier_000511 (cavalry): the base has oh_pole 0, oh_throw 10, oh_sword 30. Its
// pole and throwing weapon both become 30, the shield is passed over, and oh_sword stays 30.
Dictionary practise_of(const Kind& kind) {
  Dictionary practise = base_practise(kind.troop);
  for (std::string_view uid : kind.weapons) {
    const engine::String weapon_kind = WeaponUtils::get_name_prefix(uid);
    // An empty kind would otherwise write a bare "practise_" key. Both shield kinds are skipped,
    // so carrying a shield adds no proficiency to the row.
    if (weapon_kind.empty() || weapon_kind == "shield" || weapon_kind == "h_shield") continue;
    // Assigned, not added: an infantry oh_sword goes from 20 to 40, not 60. Two weapons of one
    // kind would therefore just write the same number twice.
    practise["practise_" + weapon_kind] = own_weapon_practise(kind.troop, uid);
  }
  return practise;
}

Dictionary row_of(const Kind& kind) {
  // Only uid, name, price and the first three attributes differ between kinds; the other values
  // here are the same for every row.
  Dictionary row{
      {"uid", kind.uid},
      {"hero_name", kind.name},
      {"hp_max", -1},
      {"star", 3},
      {"money_spend", kind.money_spend},
      {"base_strength", kind.strength},
      {"base_agile", kind.agile},
      {"base_physical", kind.physical},
      {"base_intellect", 20},
      {"base_charm", 10},
  };
  CommonUtils::json_merge(row, shared_skills());
  CommonUtils::json_merge(row, practise_of(kind));
  // Worn items go in through slot, not as bare uids. Shoes are fixed, the rest follow the outfit.
  CommonUtils::json_merge(row, Dictionary{
                                   {"armour", slot(kind.outfit.armour)},
                                   {"helmet", slot(kind.outfit.helmet)},
                                   {"shoes", slot("shoes_0006")},
                                   {"horse", slot(kind.outfit.horse)},
                               });
  CommonUtils::json_merge(row, soldier_row::weapon_slots(kind.weapons));
  return row;
}

}  // namespace

const engine::Array& SOLDIER_LIST() {
  // Built on first use rather than at program start, and C++ runs the initialiser once even if
  // several threads arrive together.
  static const engine::Array rows = [] {
    engine::Array list;
    for (const Kind& kind : kKinds) list.append(row_of(kind));
    return list;
  }();
  return rows;
}

}  // namespace sandtable::TestSoldierConstants
