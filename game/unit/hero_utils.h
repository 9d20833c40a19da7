#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/variant.h"

// The hero registry (hero_data_dic of the army state): every hero record of the running game
// under its hero_uid. What a caller gets from it is the registered record itself.
namespace sandtable::HeroUtils {

// The campaign state's list of the heroes the player created in campaign mode.
class CampaignHeroList {
 public:
  virtual ~CampaignHeroList() = default;
  // Keeps the record object itself, not a copy.
  virtual void create_hero(const engine::Dictionary& hero_json) = 0;
};

// Names longer than this are cut; counted in characters.
inline constexpr int64_t HERO_NAME_MAX_LENGTH = 12;

// Fills the unit-record defaults into the record in place, then registers that same object
// under its hero_uid, replacing whatever the uid held.
void add_hero_data(engine::Dictionary hero_json);
// Gives the record a new "cm_hero_" uid, hands it to the campaign's list, registers it and
// returns the same record.
engine::Dictionary create_cm_hero(engine::Dictionary hero_json, CampaignHeroList& campaign_heroes);
std::optional<engine::Dictionary> get_hero_json(const engine::String& hero_uid);
// The registered record of each item's hero_uid, in order; null where none is registered.
engine::Array get_hero_json_list(const engine::Array& hero_items);
// Nothing but an error print for a hero that is not registered.
void update_current_learn_skill(const engine::String& hero_uid, const engine::String& skill_field);
// The non-empty weapon uids of all the heroes (weapon1 to weapon3), then their armour, helmet,
// shoes and horse; duplicates kept. A hero that is not registered is skipped with an error print.
engine::Array list_equipment_uid(const engine::Array& hero_uids);

// The name to store for a typed one: trimmed and cut to HERO_NAME_MAX_LENGTH; nothing for an
// empty one, which the screen refuses with its NEED_HERO_NAME notice.
std::optional<engine::String> normalize_hero_name(const engine::String& typed_name);

}  // namespace sandtable::HeroUtils
