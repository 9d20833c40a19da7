/*
 * Expands a compact table of ten elite kinds into full catalogue rows and adds one more row that
 * is written out by hand. elite_row lays down the fields in a fixed order and takes what the table
 * leaves out from simple rules: intellect and charm from the star, speed from the horse,
 * proficiencies from the star and the weapons carried. SOLDIER_LIST runs this once, on its first
 * call, and hands out the same array from then on. SoldierUnits registers those very rows, so a
 * change to one would show wherever the kind is used.
 */
#include "game/unit/soldier_constant.h"

#include <cstdint>
#include <optional>
#include <string_view>

#include "game/equipment/weapon_utils.h"
#include "game/state/common_utils.h"
#include "game/state/unit_constant.h"
#include "game/unit/soldier_row.h"

namespace sandtable::SoldierConstant {

using engine::Dictionary;
using soldier_row::slot;
using soldier_row::WeaponUids;

namespace {

// Values of our own choosing (the rest is the catalogue's table):
// - soldier_0003's shown name begins with the given name "爱丽丝", the name her equipment
//   carries.
// - Intellect and charm: 30 and 30 at star 4, 40 and 40 at star 6 (as soldier_0003), 60 and
//   60 for soldier_0008.
// - Proficiencies of the first ten rows (as soldier_0003): one-handed sword, axe and lance 60
//   at star 4 and 80 at star 6, bow 10, and every weapon the kind carries (shields aside) 80.
// - soldier_0008 holds every skill and proficiency: medical, operation, investigation and
//   management 2, motility 5, cavalry and cavalry melee bonus 2, horsemanship 4, the other
//   skills 0; sword and lance 90, axe 80, shield 50, bow 10, the rest 0.

struct Elite {
  // Key under which the row is registered; it must be unique, since a later row with the same uid
  // would replace this one in the registry.
  std::string_view uid;
  std::string_view name;
  // Besides being stored, the star sets intellect, charm and the basic melee proficiencies. Speed
  // does not depend on it.
  int64_t star;
  int64_t strength;
  int64_t agile;
  int64_t physical;
  // 0: the row carries none.
  int64_t hp_max;
  // The equipment fields hold bare uids; elite_row wraps each one in a slot record.
  std::string_view armour;
  std::string_view helmet;
  std::string_view shoes;
  // Nothing: the row has no horse slot.
  std::optional<std::string_view> horse;
  // Position matters, as the first entry becomes `weapon1`; "" leaves a slot empty. The same list
  // decides which proficiencies are raised to 80.
  WeaponUids weapons;
};

// The order here is the catalogue order. These kinds have star 4 or 6 only, so the star tests
// below, which split at 6, separate exactly two groups.
constexpr Elite kElites[] = {
    {"soldier_0001",
     "十字重甲军士",
     4,
     25,
     25,
     25,
     800,
     "armour_0001",
     "helmet_0001",
     "shoes_0001",
     std::nullopt,
     {"oh_axe_0001", "shield_0002", ""}},
    {"soldier_000102",
     "十字重甲军士(双手剑)",
     4,
     25,
     25,
     25,
     800,
     "armour_0001",
     "helmet_0001",
     "shoes_0001",
     std::nullopt,
     {"th_sword_0001", "shield_0003", ""}},
    {"soldier_000103",
     "十字重甲军士(双手长矛)",
     4,
     25,
     25,
     25,
     800,
     "armour_0001",
     "helmet_0001",
     "shoes_0001",
     std::nullopt,
     {"th_sword_0001", "th_pole_0001", ""}},
    {"soldier_0002",
     "十字长弓手",
     4,
     25,
     25,
     25,
     800,
     "armour_0001",
     "helmet_0001",
     "shoes_0001",
     std::nullopt,
     {"th_bow_0001", "oh_axe_0001", "shield_0002"}},
    {"soldier_000202",
     "十字长弩手(巨盾)",
     4,
     25,
     25,
     25,
     800,
     "armour_0001",
     "helmet_0001",
     "shoes_0001",
     std::nullopt,
     {"th_crossbow_0001", "oh_axe_0001", "h_shield_0001"}},
    {"soldier_0003",
     "爱丽丝战斗女仆骑士",
     6,
     25,
     40,
     40,
     0,
     "armour_0003",
     "helmet_0004",
     "shoes_0003",
     "horse_0001",
     {"shield_0004", "oh_lance_0002", "oh_axe_0001"}},
    {"soldier_0004",
     "十字重甲军士",
     4,
     50,
     50,
     50,
     2000,
     "armour_0001",
     "helmet_0001",
     "shoes_0001",
     std::nullopt,
     {"oh_axe_0001", "shield_0002", "oh_throw_0001"}},
    {"soldier_0005",
     "十字火枪手",
     4,
     25,
     25,
     25,
     1500,
     "armour_0001",
     "helmet_0001",
     "shoes_0001",
     std::nullopt,
     {"oh_firelock_0001", "oh_axe_0001", "shield_0002"}},
    {"soldier_0006",
     "审判者",
     6,
     25,
     40,
     40,
     0,
     "armour_0001",
     "helmet_0003",
     "shoes_0001",
     "horse_0001",
     {"shield_0002", "oh_lance_0001", "oh_axe_0001"}},
    {"soldier_0007",
     "审判游击射手",
     6,
     25,
     40,
     40,
     0,
     "armour_0001",
     "helmet_0003",
     "shoes_0001",
     "horse_0001",
     {"shield_0002", "th_bow_0001", "oh_axe_0001"}},
};

// Serves intellect and charm alike. Any star below 6 gets the lower value, so a star 5 kind added
// to the table would get 30.
int64_t mind_of_star(int64_t star) { return star >= 6 ? 40 : 30; }

// Starts from four basic proficiencies and then writes 80 for what the kind carries, so the loop
// has to come second. For soldier_0002 the bow goes from 10 to 80 and the one-handed axe from 60
// to 80, while sword and lance stay at 60. A weapon outside the basic four, such as the two-handed
// sword of soldier_000102, adds a new field.
Dictionary elite_practise(const Elite& elite) {
  const int64_t melee = elite.star >= 6 ? 80 : 60;
  Dictionary practise{
      {"practise_oh_sword", melee}, {"practise_oh_axe", melee}, {"practise_oh_lance", melee}, {"practise_th_bow", 10}};
  for (std::string_view uid : elite.weapons) {
    const engine::String kind = WeaponUtils::get_name_prefix(uid);
    // An empty slot has no kind and would otherwise produce a field named just "practise_". Both
    // shield kinds are passed over, so these rows carry no shield proficiency.
    if (kind.empty() || kind == "shield" || kind == "h_shield") continue;
    practise["practise_" + kind] = 80;
  }
  return practise;
}

// The merged blocks share no key with each other or with the fields set directly, so their order
// decides where a field stands in the row and not its value. A field added to two blocks would
// break that.
Dictionary elite_row(const Elite& elite) {
  // Having a horse is the only mark of cavalry here; it selects the speed and decides whether the
  // `horse` field exists.
  const bool cavalry = elite.horse.has_value();
  Dictionary row{{"uid", elite.uid}, {"hero_name", elite.name}};
  // A zero in the table leaves the field out altogether instead of storing 0; this applies to the
  // three mounted kinds.
  if (elite.hp_max > 0) row["hp_max"] = elite.hp_max;
  row["speed"] = cavalry ? 140 : 70;
  row["star"] = elite.star;
  // The other rows of this list have no `gender` field, and SoldierUnits::get_gender answers
  // nothing for them.
  if (elite.uid == "soldier_0003") row["gender"] = UnitConstant::GENDER_ENUM::FEMALE;
  // All ten kinds get the same six skills at 5. Other skill fields are absent, and
  // SkillUtils::get_skill_level reads an absent field as 0.
  CommonUtils::json_merge(row, Dictionary{
                                   {"base_strength", elite.strength},
                                   {"base_agile", elite.agile},
                                   {"base_physical", elite.physical},
                                   {"base_intellect", mind_of_star(elite.star)},
                                   {"base_charm", mind_of_star(elite.star)},
                                   {"skill_motility", 5},
                                   {"skill_team_bonus_oh_melee", 5},
                                   {"skill_team_bonus_th_melee", 5},
                                   {"skill_team_bonus_remote", 5},
                                   {"skill_team_bonus_throw", 5},
                                   {"skill_team_bonus_pole", 5},
                               });
  CommonUtils::json_merge(row, elite_practise(elite));
  CommonUtils::json_merge(row, Dictionary{
                                   {"armour", slot(elite.armour)},
                                   {"helmet", slot(elite.helmet)},
                                   {"shoes", slot(elite.shoes)},
                               });
  // Foot soldiers get no `horse` field at all, which differs from a slot holding an empty uid.
  if (cavalry) row["horse"] = slot(*elite.horse);
  CommonUtils::json_merge(row, soldier_row::weapon_slots(elite.weapons));
  return row;
}

// This kind follows none of the rules in elite_row: it has no `speed` or `hp_max` field, sets its
// own intellect and charm, and lists its proficiencies one by one, zeros included.
Dictionary soldier_0008_row() {
  Dictionary row{
      {"uid", "soldier_0008"}, {"hero_name", "斯瓦罗格翼骑兵"}, {"star", 7},
      {"money_spend", -1},     {"base_strength", 70},           {"base_agile", 70},
      {"base_physical", 60},   {"base_intellect", 60},          {"base_charm", 60},
  };
  // catalogue_skills adds the seven skills not named here at 0. It reads only the names it knows,
  // so a misspelt key would vanish without a message and leave that skill at 0.
  CommonUtils::json_merge(row, soldier_row::catalogue_skills(Dictionary{
                                   {"skill_medical", 2},
                                   {"skill_operation", 2},
                                   {"skill_investigation", 2},
                                   {"skill_motility", 5},
                                   {"skill_manage", 2},
                                   {"skill_bonus_cavalry", 2},
                                   {"skill_bonus_cavalry_melee", 2},
                                   {"skill_horsemanship", 4},
                               }));
  // Unlike the rows from elite_practise, this one does carry a shield proficiency, and its values
  // do not follow from the weapons: a change of weapon below needs a matching change here.
  CommonUtils::json_merge(row, Dictionary{
                                   {"practise_oh_sword", 90},
                                   {"practise_oh_axe", 80},
                                   {"practise_th_axe", 0},
                                   {"practise_oh_lance", 90},
                                   {"practise_shield", 50},
                                   {"practise_th_bow", 10},
                                   {"practise_oh_pole", 0},
                                   {"practise_th_pole", 0},
                                   {"practise_th_sword", 0},
                                   {"practise_oh_firelock", 0},
                                   {"practise_th_crossbow", 0},
                                   {"practise_oh_throw", 0},
                                   {"armour", slot("armour_0009")},
                                   {"helmet", slot("helmet_0008")},
                                   {"shoes", slot("shoes_0008")},
                                   {"horse", slot("horse_0003")},
                                   {"weapon1", slot("oh_sword_0004")},
                                   {"weapon2", slot("shield_0004")},
                                   {"weapon3", slot("oh_lance_0004")},
                               });
  return row;
}

}  // namespace

// The array is complete before the static is set, so callers see all eleven rows: the table's ten
// in order, then soldier_0008.
const engine::Array& SOLDIER_LIST() {
  static const engine::Array rows = [] {
    engine::Array list;
    for (const Elite& elite : kElites) list.append(elite_row(elite));
    list.append(soldier_0008_row());
    return list;
  }();
  return rows;
}

}  // namespace sandtable::SoldierConstant
