/*
 * Reads and writes the annex slots kept in GlobalLocationData, by location name and slot index.
 * Each location record holds two tables: the slots, and for each building type how many may still
 * be built. The dictionaries handed out are the stored ones, so a write through them changes the
 * game state directly. Building and deleting must keep slot and count in step.
 */
#include "game/world/location_utils.h"

#include "engine/core/log.h"
#include "game/state/global_location_data.h"

namespace sandtable::LocationUtils {

namespace {

// Length of the number that ends a location name, as in "City0001".
constexpr size_t kNumberLength = 4;

}  // namespace

engine::String get_ysort_node_name_by_location_name(const engine::String& location_name) {
  const std::string& name = location_name;
  // "City0001" has 8 characters, so 4 remain and the result is "CityList". The check keeps the
  // unsigned subtraction from wrapping: a name of three characters would otherwise stay whole,
  // where now it gives just "List".
  const size_t kind_length = name.size() > kNumberLength ? name.size() - kNumberLength : 0;
  return name.substr(0, kind_length) + "List";
}

namespace {

// The slot record itself, or an empty one that belongs to nobody.
engine::Dictionary slot_json(const engine::String& location_name, int64_t position_index) {
  // A write to the empty fallback is lost, so updating an unknown location or slot leaves the
  // stored state as it was.
  return get_build_annex_info_json(location_name).get(position_index, engine::Dictionary()).as_dictionary();
}

void add_active_count(const engine::String& location_name, int64_t build_type, int64_t change) {
  engine::Dictionary active = get_active_build_json(location_name).get(build_type, engine::Dictionary()).as_dictionary();
  // A type without a count does not gain one; a bare write would create an entry that the table
  // never had.
  if (active.has("active_count")) active["active_count"] = active.get("active_count").as_int() + change;
}

}  // namespace

void update_annex_data(const engine::String& location_name, int64_t position_index, BuildType build_type, int64_t star,
                       AnnexStatus status, int64_t progress_percent, bool is_upgrade) {
  engine::Dictionary slot = slot_json(location_name, position_index);
  slot["build_status"] = static_cast<int64_t>(status);
  slot["build_type"] = static_cast<int64_t>(build_type);
  slot["star"] = star;
  slot["progress_percent"] = progress_percent;
  // An upgrade stays on a slot that was counted when first built. With 3 left, a build makes it 2,
  // an upgrade keeps 2 and a deletion returns it to 3.
  if (!is_upgrade) add_active_count(location_name, build_type, -1);
  engine::print_debug(GlobalLocationData::instance().all_location_data_json);
}

int64_t get_builded_annex_count(const engine::String& location_name) {
  int64_t count = 0;
  for (const engine::DictionaryEntry& entry : get_build_annex_info_json(location_name)) {
    const AnnexStatus status = get_build_status(entry.value.as_dictionary());
    if (status == BuildConstants::ANNEX_STATUS_ENUM::BUILDING || status == BuildConstants::ANNEX_STATUS_ENUM::FINISH) {
      ++count;
    }
  }
  return count;
}

AnnexStatus get_build_status(const engine::Dictionary& slot) {
  // The default matters: delete_build leaves a record without a status, and that is what makes the
  // slot free again.
  return static_cast<AnnexStatus>(slot.get("build_status", BuildConstants::ANNEX_STATUS_ENUM::ACTIVE).as_int());
}

int64_t get_max_build_annex_count(const engine::String& location_name) {
  // Counts free and used slots alike, so the limit is simply how many slots the location has.
  return get_build_annex_info_json(location_name).size();
}

engine::Dictionary get_build_annex_info(const engine::String& location_name) {
  // An unknown name yields an empty dictionary, which lets the look-ups built on this one fall
  // through to empty tables.
  return GlobalLocationData::instance().all_location_data_json.get(location_name, engine::Dictionary()).as_dictionary();
}

engine::Dictionary get_build_annex_info_json(const engine::String& location_name) {
  return get_build_annex_info(location_name).get("build_annex_info_json", engine::Dictionary()).as_dictionary();
}

engine::Dictionary get_active_build_json(const engine::String& location_name) {
  return get_build_annex_info(location_name).get("active_build_json", engine::Dictionary()).as_dictionary();
}

engine::Variant get_annex_position_json(const engine::String& location_name, int64_t position_index) {
  return get_build_annex_info_json(location_name).get(position_index);
}

engine::Dictionary get_active_annex_position_json(const engine::String& location_name) {
  for (const engine::DictionaryEntry& entry : get_build_annex_info_json(location_name)) {
    const engine::Dictionary slot = entry.value.as_dictionary();
    // Returns the stored record, position fields included, without reserving it: the slot stays
    // free until update_annex_data marks it.
    if (get_build_status(slot) == BuildConstants::ANNEX_STATUS_ENUM::ACTIVE) return slot;
  }
  return engine::Dictionary();
}

void update_annex_build_status(const engine::String& location_name, int64_t position_index, AnnexStatus status) {
  // Changes the status alone; the buildable counts are left to update_annex_data and delete_build.
  slot_json(location_name, position_index)["build_status"] = static_cast<int64_t>(status);
}

void update_build_progress(const engine::String& location_name, int64_t position_index, int64_t percent) {
  slot_json(location_name, position_index)["progress_percent"] = percent;
}

void delete_build(const engine::String& location_name, int64_t position_index) {
  engine::Dictionary slots = get_build_annex_info_json(location_name);
  const engine::Dictionary slot = slots.get(position_index, engine::Dictionary()).as_dictionary();
  if (slot.is_empty()) return;
  // A new record with just the position replaces the old one, which drops status, type, star and
  // progress together.
  slots[position_index] = engine::Dictionary{{"position_index", slot.get("position_index")},
                                             {"position_x", slot.get("position_x")},
                                             {"position_y", slot.get("position_y")}};
  // slot still refers to the replaced record, so the type can be read here. A second deletion
  // finds no build_type and gives nothing back.
  if (slot.has("build_type")) add_active_count(location_name, slot.get("build_type").as_int(), 1);
}

}  // namespace sandtable::LocationUtils
