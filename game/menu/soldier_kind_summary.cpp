#include "game/menu/soldier_kind_summary.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "game/unit/soldier_units.h"
#include "game/unit/unit_attribute_values_utils.h"

namespace sandtable {

namespace {

// A unit's own state: neither its hit-point maximum nor its upgrade depends on these.
constexpr std::array<const char*, 8> kUnitStateFields{"hp",           "team_index", "living_status", "team_num",
                                                      "shortcut_num", "hair",       "body",          "unit_index"};
// Its experience decides the upgrade but not the hit-point maximum.
constexpr const char* kExperienceField = "other_base_exps";

template <typename T>
class Memo {
 public:
  template <typename Compute>
  std::optional<T> get(const engine::Dictionary& key, Compute compute) {
    const auto known = std::find_if(entries_.begin(), entries_.end(), [&key](const auto& entry) { return entry.first == key; });
    if (known != entries_.end()) return known->second;
    const std::optional<T> value = compute();
    if (value) entries_.emplace_back(key, *value);
    return value;
  }

 private:
  std::vector<std::pair<engine::Dictionary, T>> entries_;
};

}  // namespace

SoldierKindSummary SoldierKindSummary::of(const engine::Array& records) {
  SoldierKindSummary summary;
  if (records.is_empty()) return summary;
  // A kind without targets has no upgradable unit, whatever their experience.
  const bool kind_upgrades =
      !SoldierUnits::get_upgrade_list(records[0].as_dictionary().get("soldier_uid", "").as_string()).is_empty();
  Memo<double> maxima;
  Memo<bool> upgrades;
  for (const engine::Variant& item : records) {
    engine::Dictionary record = item.as_dictionary();
    UnitAttributeValuesUtils::_handle_defalut_skin(record);
    engine::Dictionary with_experience = record.duplicate();
    for (const char* field : kUnitStateFields) with_experience.erase(field);
    engine::Dictionary gear = with_experience.duplicate();
    gear.erase(kExperienceField);
    const std::optional<double> hp_max = maxima.get(gear, [&record]() -> std::optional<double> {
      const std::optional<int64_t> computed = UnitAttributeValuesUtils::get_hp_max_by_json(record);
      return computed ? std::optional<double>(static_cast<double>(*computed)) : std::nullopt;
    });
    if (!hp_max) continue;
    const engine::Variant hp = record.get("hp", -1);
    summary.hp_max += *hp_max;
    summary.hp += hp.is_number() && hp.as_float() >= 0 ? std::min(hp.as_float(), *hp_max) : *hp_max;
    if (kind_upgrades &&
        upgrades.get(with_experience, [&record] { return std::optional<bool>(SoldierUnits::get_is_allow_upgrade_by_json(record)); })
            .value_or(false)) {
      summary.upgradable_team_indexes.append(record.get("team_index"));
    }
  }
  return summary;
}

}  // namespace sandtable
