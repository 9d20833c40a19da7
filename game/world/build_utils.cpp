/*
 * Reads the annex catalogue by building type and derives value ranges and the upgrade price from
 * it, keeping no state of its own.
 */
#include "game/world/build_utils.h"

#include <string>

namespace sandtable::BuildUtils {

engine::Dictionary get_build_json(BuildConstants::BUILDING_TYPE_ENUM::Value build_type) {
  // A type without a catalogue entry yields an empty dictionary, and the range function then
  // returns no ranges.
  return BuildConstants::BUILDING_TYPE_DIC().get(static_cast<int64_t>(build_type), engine::Dictionary()).as_dictionary();
}

engine::Dictionary get_build_attribute_json(BuildConstants::BUILDING_TYPE_ENUM::Value build_type, int64_t star) {
  const engine::Dictionary build = get_build_json(build_type);
  // A star of 3 reads star_3 alone, so min and max are equal; 0 or less walks star_1 to star_5. A
  // star above 5 finds no row and gives an empty result.
  const int64_t first = star > 0 ? star : 1;
  const int64_t last = star > 0 ? star : BuildConstants::STAR_MAX;
  engine::Dictionary ranges;
  for (int64_t s = first; s <= last; ++s) {
    const engine::Dictionary row = build.get("star_" + std::to_string(s), engine::Dictionary()).as_dictionary();
    for (const engine::DictionaryEntry& entry : row) {
      if (!ranges.has(entry.key)) {
        ranges[entry.key] = engine::Dictionary{{"min", entry.value}, {"max", entry.value}};
        continue;
      }
      engine::Dictionary range = ranges.get(entry.key).as_dictionary();
      if (entry.value.as_float() < range.get("min").as_float()) range["min"] = entry.value;
      if (entry.value.as_float() > range.get("max").as_float()) range["max"] = entry.value;
    }
  }
  return ranges;
}

// Integer division drops the remainder: 3000 gives 600, and 3004 would too.
int64_t get_upgrade_price(int64_t build_price) { return build_price / BuildConstants::STAR_MAX; }

}  // namespace sandtable::BuildUtils
