#include "game/menu/soldier_kind_summary.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "game/unit/soldier_units.h"
#include "game/unit/unit_attribute_values_utils.h"

namespace sandtable {

namespace {

// A unit's own state: neither its hit-point maximum nor its upgrade depends on these.
constexpr std::array<std::string_view, 8> kUnitStateFields{"hp",           "team_index", "living_status", "team_num",
                                                           "shortcut_num", "hair",       "body",          "unit_index"};
// Its experience decides the upgrade but not the hit-point maximum.
constexpr std::string_view kExperienceField = "other_base_exps";

using FieldFilter = bool (*)(std::string_view);

bool is_unit_state(std::string_view field) {
  return std::find(kUnitStateFields.begin(), kUnitStateFields.end(), field) != kUnitStateFields.end();
}
bool is_unit_state_or_experience(std::string_view field) { return field == kExperienceField || is_unit_state(field); }

bool is_left_out(const engine::Variant& key, FieldFilter left_out) { return key.is_string() && left_out(key.as_string()); }

// Whether two records agree on every field but those left out, read in place: a kind's
// records are many and this runs for each of them.
bool agree_outside(const engine::Dictionary& a, const engine::Dictionary& b, FieldFilter left_out) {
  const auto kept = [left_out](const engine::Dictionary& record) {
    return std::count_if(record.begin(), record.end(),
                         [left_out](const engine::DictionaryEntry& entry) { return !is_left_out(entry.key, left_out); });
  };
  if (kept(a) != kept(b)) return false;
  return std::all_of(a.begin(), a.end(), [&b, left_out](const engine::DictionaryEntry& entry) {
    return is_left_out(entry.key, left_out) || (b.has(entry.key) && b[entry.key] == entry.value);
  });
}

// Results by record, records that agree outside the left-out fields sharing one.
template <typename T>
class Memo {
 public:
  explicit Memo(FieldFilter left_out) : left_out_(left_out) {}

  template <typename Compute>
  std::optional<T> get(const engine::Dictionary& record, Compute compute) {
    const auto known = std::find_if(entries_.begin(), entries_.end(),
                                    [this, &record](const auto& entry) { return agree_outside(entry.first, record, left_out_); });
    if (known != entries_.end()) return known->second;
    const std::optional<T> value = compute();
    if (value) entries_.emplace_back(record, *value);
    return value;
  }

 private:
  FieldFilter left_out_;
  std::vector<std::pair<engine::Dictionary, T>> entries_;
};

}  // namespace

SoldierKindSummary SoldierKindSummary::of(const engine::Array& records) {
  SoldierKindSummary summary;
  if (records.is_empty()) return summary;
  // A kind without targets has no upgradable unit, whatever their experience.
  const bool kind_upgrades =
      !SoldierUnits::get_upgrade_list(records[0].as_dictionary().get("soldier_uid", "").as_string()).is_empty();
  Memo<double> maxima(is_unit_state_or_experience);
  Memo<bool> upgrades(is_unit_state);
  for (const engine::Variant& item : records) {
    engine::Dictionary record = item.as_dictionary();
    UnitAttributeValuesUtils::_handle_defalut_skin(record);
    const std::optional<double> hp_max = maxima.get(record, [&record]() -> std::optional<double> {
      const std::optional<int64_t> computed = UnitAttributeValuesUtils::get_hp_max_by_json(record);
      return computed ? std::optional<double>(static_cast<double>(*computed)) : std::nullopt;
    });
    if (!hp_max) continue;
    const engine::Variant hp = record.get("hp", -1);
    summary.hp_max += *hp_max;
    summary.hp += hp.is_number() && hp.as_float() >= 0 ? std::min(hp.as_float(), *hp_max) : *hp_max;
    if (kind_upgrades &&
        upgrades.get(record, [&record] { return std::optional<bool>(SoldierUnits::get_is_allow_upgrade_by_json(record)); })
            .value_or(false)) {
      summary.upgradable_team_indexes.append(record.get("team_index"));
    }
  }
  return summary;
}

}  // namespace sandtable
