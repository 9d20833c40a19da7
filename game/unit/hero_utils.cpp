/*
 * Registers hero records, finds them again and derives equipment lists and names. Records travel
 * as shared handles: add_hero_data stores the caller's own object, get_hero_json hands that object
 * out, and a field written through it is changed for every holder. The list functions use the same
 * look-up but differ on an unknown uid, one keeping a null in its place and the other leaving it
 * out. Cleaning a typed name touches no registry.
 */
#include "game/unit/hero_utils.h"

#include <array>
#include <string_view>

#include "engine/core/log.h"
#include "game/state/common_utils.h"
#include "game/state/global_army_data.h"
#include "game/state/string_utils.h"
#include "game/unit/base_utils.h"
#include "game/unit/unit_utils.h"

namespace sandtable::HeroUtils {

using engine::Array;
using engine::Dictionary;
using engine::String;
using engine::Variant;

namespace {

// The order here and in kWornSlots is the order of each hero's uids in list_equipment_uid.
constexpr std::array<std::string_view, 3> kWeaponSlots = {"weapon1", "weapon2", "weapon3"};
constexpr std::array<std::string_view, 4> kWornSlots = {"armour", "helmet", "shoes", "horse"};

template <size_t N>
void append_uids(Array& uids, const Dictionary& hero, const std::array<std::string_view, N>& slots) {
  for (std::string_view slot : slots) {
    const Variant uid = hero[slot].as_dictionary().get("uid");
    // A slot without a uid gives null and an empty slot gives an empty string; neither is listed.
    if (!uid.is_nil() && uid != Variant("")) uids.append(uid);
  }
}

// Blanks around a typed name: ASCII white space and the ideographic space of Chinese input.
constexpr std::string_view kIdeographicSpace = "\xE3\x80\x80";

bool is_ascii_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Width in bytes of the one blank at the front, 0 when there is none, so trimmed can use it both
// as loop condition and as step. The ideographic space is three bytes and must go as a whole, or
// part of a character would be left.
size_t leading_blank(std::string_view text) {
  if (text.starts_with(kIdeographicSpace)) return kIdeographicSpace.size();
  return !text.empty() && is_ascii_blank(text.front()) ? 1 : 0;
}

size_t trailing_blank(std::string_view text) {
  if (text.ends_with(kIdeographicSpace)) return kIdeographicSpace.size();
  return !text.empty() && is_ascii_blank(text.back()) ? 1 : 0;
}

String trimmed(std::string_view text) {
  while (const size_t width = leading_blank(text)) text.remove_prefix(width);
  while (const size_t width = trailing_blank(text)) text.remove_suffix(width);
  return String(text);
}

}  // namespace

void add_hero_data(Dictionary hero_json) {
  UnitUtils::handle_defalut_props(hero_json);
  GlobalArmyData::instance().hero_data_dic.set(hero_json["hero_uid"], hero_json);
}

Dictionary create_cm_hero(Dictionary hero_json, CampaignHeroList& campaign_heroes) {
  // The uid comes first because add_hero_data registers under it. The campaign's list keeps this
  // same object, so the defaults filled in afterwards appear there too.
  hero_json["hero_uid"] = CommonUtils::generate_uuid("cm_hero_");
  campaign_heroes.create_hero(hero_json);
  add_hero_data(hero_json);
  return hero_json;
}

std::optional<Dictionary> get_hero_json(const String& hero_uid) { return BaseUtils::get_hero_json(hero_uid); }

Array get_hero_json_list(const Array& hero_items) {
  Array heroes;
  for (const Variant& item : hero_items) {
    const std::optional<Dictionary> hero = get_hero_json(item.as_dictionary().get("hero_uid").as_string());
    // The null keeps result and hero_items matched index by index.
    heroes.append(hero ? Variant(*hero) : Variant());
  }
  return heroes;
}

void update_current_learn_skill(const String& hero_uid, const String& skill_field) {
  std::optional<Dictionary> hero = get_hero_json(hero_uid);
  if (!hero) {
    engine::print_error("英雄未注册, 无法设置学习技能, hero_uid = ", hero_uid);
    return;
  }
  (*hero)["current_learn_skill"] = skill_field;
}

Array list_equipment_uid(const Array& hero_uids) {
  // Two lists, so that all weapons come before all worn items: heroes A and B give A's weapons,
  // B's weapons, A's worn items, B's worn items.
  Array weapons;
  Array equipment;
  for (const Variant& hero_uid : hero_uids) {
    const std::optional<Dictionary> hero = get_hero_json(hero_uid.as_string());
    if (!hero) {
      engine::print_error("英雄未注册, 不列出其装备, hero_uid = ", hero_uid);
      continue;
    }
    append_uids(weapons, *hero, kWeaponSlots);
    append_uids(equipment, *hero, kWornSlots);
  }
  weapons.append_array(equipment);
  return weapons;
}

std::optional<String> normalize_hero_name(const String& typed_name) {
  const String name = trimmed(typed_name);
  if (name.empty()) return std::nullopt;
  // Measured after trimming, so blanks around the name do not use up the limit. A name of 12
  // characters stays whole; one of 13 loses its last.
  if (StringUtils::length(name) <= HERO_NAME_MAX_LENGTH) return name;
  return StringUtils::substring(name, 0, HERO_NAME_MAX_LENGTH);
}

}  // namespace sandtable::HeroUtils
