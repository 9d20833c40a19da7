/*
 * Spends a sum of money on random soldiers and returns the purchase as a table of kinds. A few
 * campaign kinds are drawn first and those without a usable price dropped; then one soldier at a
 * time is bought until the money left pays for none of them. The price is that of the drawn kind,
 * while the table lists its enemy variant where one is mapped.
 */
#include "game/campaign/cm_soldier_purchase.h"

#include <vector>

#include "engine/core/log.h"
#include "game/state/common_utils.h"
#include "game/state/global_army_data.h"
#include "game/unit/soldier_value_constants.h"
#include "game/unit/unit_attribute_values_utils.h"

namespace sandtable::CMSoldierPurchase {

using engine::String;

namespace {

constexpr int64_t kMoneyPerExtraDraw = 30000;
constexpr int64_t kExtraDrawSpread = 2;

struct DrawnKind {
  String soldier_uid;
  int64_t price = 0;
};

std::vector<DrawnKind> priced_kinds(const engine::Array& soldier_uids) {
  std::vector<DrawnKind> kinds;
  for (const engine::Variant& uid : soldier_uids) {
    const String soldier_uid = uid.as_string();
    const std::optional<int64_t> price = get_soldier_price(soldier_uid);
    // A price of zero or less would never use up the money, and the buying loop in random_soldier
    // would not end.
    if (!price || *price <= 0) {
      engine::print_error("战役士兵价格无效, 不参与随机购买: ", soldier_uid, " ", price.value_or(0));
      continue;
    }
    kinds.push_back({soldier_uid, *price});
  }
  return kinds;
}

template <typename T>
const T& random_element(const std::vector<T>& list) {
  // The list must not be empty: the upper bound is the last index, which would be -1.
  return list[static_cast<size_t>(CommonUtils::random_num(0, static_cast<int64_t>(list.size()) - 1))];
}

// One of the drawn kinds; when it is too dear, one of those the money still pays for.
const DrawnKind* next_kind(const std::vector<DrawnKind>& kinds, int64_t money_left) {
  const DrawnKind& drawn = random_element(kinds);
  if (drawn.price <= money_left) return &drawn;
  std::vector<const DrawnKind*> affordable;
  for (const DrawnKind& kind : kinds) {
    if (kind.price <= money_left) affordable.push_back(&kind);
  }
  // Null tells the caller to stop buying. With kinds at 40 and 70 and 50 left, a drawn 70 falls
  // back to the 40; with 30 left there is nothing to fall back on.
  return affordable.empty() ? nullptr : random_element(affordable);
}

}  // namespace

std::optional<int64_t> get_soldier_price(const String& soldier_uid) {
  const UnitAttributeValuesUtils::ValuesPtr values = UnitAttributeValuesUtils::instance_by_soldier_uid(soldier_uid);
  if (!values) return std::nullopt;
  return values->money_spend;
}

engine::Array draw_soldier_kinds(int64_t money) {
  // The division drops the remainder: 70000 gives 2 + 1 = 3, so three to five draws, and a sum
  // below 30000 still gives one to three.
  const int64_t least = money / kMoneyPerExtraDraw + 1;
  const int64_t count = CommonUtils::random_num(least, least + kExtraDrawSpread);
  const engine::Array campaign_kinds = SoldierValueConstants::CM_SOLDIER_UID_DIC().keys();
  engine::Array drawn;
  // A drawn kind is not taken out of the pool, so it can come up again; each repeat stays in the
  // list and raises its chance of being bought.
  for (int64_t index = 0; index < count; ++index) drawn.append(CommonUtils::random(campaign_kinds));
  return drawn;
}

SoldierKindTable random_soldier(int64_t money) {
  const std::vector<DrawnKind> kinds = priced_kinds(draw_soldier_kinds(money));
  const engine::Dictionary& enemy_variants = GlobalArmyData::instance().enemy_skin_soldier_uid_mapping_dic;
  SoldierKindTable table;
  int64_t money_left = money;
  // next_kind draws from the list before it looks at prices, so it must not be called with an
  // empty one.
  if (kinds.empty()) return table;
  while (const DrawnKind* kind = next_kind(kinds, money_left)) {
    money_left -= kind->price;
    table.add_soldier(enemy_variants.get(kind->soldier_uid, kind->soldier_uid).as_string(), 1);
  }
  return table;
}

}  // namespace sandtable::CMSoldierPurchase
