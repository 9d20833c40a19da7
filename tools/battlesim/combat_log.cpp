/*
 * Turns what happens to the watched units into printed lines, counters and a final hash. Hits,
 * status changes and weapon switches arrive by callback at the moment they happen, while targets,
 * charges and lance breaks are found by poll, which compares each unit with what was remembered
 * for it. The two routes share the list of watched units, so units are registered with watch
 * before the fight and poll follows each step. Quiet mode drops the event lines, but the counting,
 * the summary and the hash stay the same.
 */
#include "tools/battlesim/combat_log.h"

#include <algorithm>
#include <bit>
#include <cstdio>

#include "game/unit/unit_attribute_values.h"

namespace battlesim {

namespace {

namespace Status = sandtable::UnitConstant::ACTION_STATUS_ENUM;
using Kind = sandtable::HurtOutcome::Kind;

const char* kind_name(Kind kind) {
  switch (kind) {
    case Kind::MISS: return "miss";
    case Kind::COMMON: return "common";
    case Kind::CRIT: return "crit";
    case Kind::BLOCK: return "block";
  }
  // Reached only by a value outside the enum.
  return "?";
}

// Six significant digits without trailing zeros: 12.50 prints as 12.5.
std::string number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

// FNV-1a over 64-bit words.
class Hash {
 public:
  // Takes the bytes from the lowest up by shifting, so the result does not depend on the machine's
  // byte order; the product wraps at 64 bits.
  void add(uint64_t word) {
    for (int i = 0; i < 8; ++i) {
      value_ ^= (word >> (8 * i)) & 0xFF;
      value_ *= 1099511628211ull;
    }
  }
  // Hashes the exact bits, so even a difference in the last digit of a position shows.
  void add(double value) { add(std::bit_cast<uint64_t>(value)); }
  uint64_t value() const { return value_; }

 private:
  uint64_t value_ = 14695981039346656037ull;
};

}  // namespace

// To be called once per unit, since a second entry would count its death twice. The unit keeps
// pointers to this log, which must therefore stay in place while units run.
void CombatLog::watch(sandtable::BSTeamUnit& unit, Side side) {
  unit.set_hurt_observer(this);
  watched_.push_back({engine::Ref<sandtable::BSTeamUnit>(unit), side});
  // The handler holds an index and not a reference, because a later push_back can move the
  // entries.
  const size_t index = watched_.size() - 1;
  unit.action_status_changed.connect(unit, [this, index](sandtable::BSTeamUnit*, int64_t, int64_t to) {
    on_status(watched_[index], to);
  });
  unit.weapon_changed.connect(unit, [this](sandtable::BSTeamUnit* who) {
    if (!quiet_) say(*who, " takes " + who->values->main_weapon.get("uid", "").as_string());
  });
}

void CombatLog::line(const std::string& text) const {
  if (quiet_) return;
  std::printf("step %04lld %s\n", static_cast<long long>(session_.step_count()), text.c_str());
}

void CombatLog::say(const sandtable::BSTeamUnit& unit, std::string_view what) const {
  if (!quiet_) line(session_.label_of(unit) + std::string(what));
}

std::string CombatLog::label_of(const engine::Node2D* node) const {
  if (!node) return "nobody";
  const auto* unit = dynamic_cast<const sandtable::BSTeamUnit*>(node);
  return unit ? session_.label_of(*unit) : node->get_name();
}

void CombatLog::on_status(Watched& watched, int64_t to) {
  const sandtable::BSTeamUnit& who = *watched.unit.get();
  switch (to) {
    case Status::UP_LANCH: say(who, " lowers the lance"); break;
    case Status::LANCE_SPRINT_STOP: say(who, " is stopped by pikes"); break;
    case Status::PLACE_H_SHIELD: say(who, " plants the great shield"); break;
    case Status::TAKE_BACK_H_SHIELD: say(who, " takes back the great shield"); break;
    case Status::DIE:
      // A unit can enter DIE more than once; the flag makes it count as one death.
      if (watched.dead) break;
      watched.dead = true;
      ++deaths_[static_cast<size_t>(watched.side)];
      say(who, " dies");
      break;
    default: break;
  }
}

void CombatLog::poll() {
  for (Watched& watched : watched_) {
    sandtable::BSTeamUnit* unit = watched.unit.get();
    // Units that are gone or dead are no longer compared.
    if (!unit || watched.dead) continue;
    // The remembered pointer is only compared, never followed, so it may outlive its node.
    // Switches between two polls show as one.
    if (const engine::Node2D* target = unit->get_hate_attack_target(); target != watched.target) {
      watched.target = target;
      if (!quiet_) say(*unit, " targets " + label_of(target));
    }
    if (const bool sprint = unit->is_lance_sprint(); sprint != watched.lance_sprint) {
      watched.lance_sprint = sprint;
      say(*unit, sprint ? " charges" : " ends the charge");
    }
    // The reset is stored silently, so that a later break is reported again.
    if (unit->is_lance_break != watched.lance_break) {
      watched.lance_break = unit->is_lance_break;
      if (watched.lance_break) say(*unit, " breaks the lance");
    }
  }
}

void CombatLog::on_hurt(const sandtable::BSTeamUnit& unit, const sandtable::HurtOutcome& outcome) {
  const auto* attacker = dynamic_cast<const sandtable::BSTeamUnit*>(outcome.attacker);
  // A charging attacker makes the hit an impact whatever its attack type, so a critical melee hit
  // from a charge counts as "impact crit".
  const bool impact = attacker && attacker->is_lance_sprint();
  const bool melee = outcome.attack_type == sandtable::UnitConstant::ATTACK_BIG_TYPE_ENUM::MELEE;
  const std::string kind = std::string(impact ? "impact" : melee ? "melee" : "ranged") + " " + kind_name(outcome.kind);
  // Counted before the quiet check, because the summary needs it in both modes.
  ++hits_by_kind_[kind];
  if (quiet_) return;
  std::string text = label_of(outcome.attacker) + " hits " + session_.label_of(unit) + ": " + kind;
  if (outcome.kind != Kind::MISS) {
    text += " " + std::to_string(outcome.damage) + ", hp " + std::to_string(outcome.hp_before) + " -> " +
            std::to_string(outcome.hp_after);
  }
  if (outcome.shield_e_hp_before) {
    text += ", shield " + number(*outcome.shield_e_hp_before) + " -> " + number(outcome.shield_e_hp_after.value_or(0));
    if (outcome.shield_broke) text += " breaks";
  }
  line(text);
}

// Compares deaths with the watched units of each side: with three on each side, deaths of 1 and 3
// give true. A side without watched units counts as fallen, 0 being equal to 0.
bool CombatLog::side_fallen() const {
  std::array<int64_t, 2> counts{};
  for (const Watched& watched : watched_) ++counts[static_cast<size_t>(watched.side)];
  return deaths_[0] == counts[0] || deaths_[1] == counts[1];
}

void CombatLog::print_summary() const {
  std::printf("steps %lld\n", static_cast<long long>(session_.step_count()));
  std::printf("deaths player %lld enemy %lld\n", static_cast<long long>(deaths_[0]),
              static_cast<long long>(deaths_[1]));
  for (const auto& [kind, count] : hits_by_kind_) std::printf("hits %s %lld\n", kind.c_str(), static_cast<long long>(count));
  std::printf("end-state hash %016llx\n", static_cast<unsigned long long>(end_state_hash()));
}

// Entries are hashed in the order they were watched, so two runs compare only when they add their
// units in the same order.
uint64_t CombatLog::end_state_hash() const {
  Hash hash;
  hash.add(static_cast<uint64_t>(session_.step_count()));
  for (const Watched& watched : watched_) {
    const sandtable::BSTeamUnit* unit = watched.unit.get();
    // Both flags go in before the skip, so a unit that is gone still leaves its mark.
    hash.add(static_cast<uint64_t>(unit != nullptr));
    hash.add(static_cast<uint64_t>(watched.dead));
    if (!unit) continue;
    hash.add(static_cast<uint64_t>(unit->hp));
    hash.add(static_cast<uint64_t>(unit->action_status));
    hash.add(unit->get_global_position().x);
    hash.add(unit->get_global_position().y);
    const auto* target = dynamic_cast<const sandtable::BSTeamUnit*>(unit->get_hate_attack_target());
    // The label stands in the hash because a pointer would differ between runs. std::hash varies
    // by standard library, so compare hashes from the same one.
    hash.add(std::hash<std::string>{}(target ? session_.label_of(*target) : std::string()));
  }
  return hash.value();
}

}  // namespace battlesim
