// The damage rules: every blow, shot and stone that reaches a battle unit passes through hurt.
#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "game/battle/unit/bs_team_unit.h"
#include "game/state/common_utils.h"
#include "game/state/global_user_setting.h"
#include "game/unit/unit_attribute_values_utils.h"
#include "game/unit/unit_config.h"
#include "game/unit/unit_utils.h"

namespace sandtable {

namespace {

namespace Living = UnitConstant::LIVING_STATUS_ENUM;
namespace Attack = UnitConstant::ATTACK_BIG_TYPE_ENUM;
namespace Damage = UnitConstant::DAMAGE_TYPE_ENUM;

// Callers passing two different ratios pass a positive greatest distance.
double hit_chance(double distance, double distance_max, double hit_ratio_min, double hit_ratio_max) {
  // A sure hit returns before the division, so callers may then pass zero for both distances.
  if (hit_ratio_min >= 1.0) return 1.0;
  if (hit_ratio_min == hit_ratio_max) return hit_ratio_min;
  // Falls in a straight line from hit_ratio_max at distance 0 to hit_ratio_min at distance_max.
  // With ratios 0.4 and 0.8, a distance of 50 out of 200 gives 0.8 - 50 * 0.4 / 200 = 0.7.
  return hit_ratio_max - distance * (hit_ratio_max - hit_ratio_min) / distance_max;
}

// The attack stays whole: every multiple is cut toward zero before the next step.
int64_t scaled(int64_t atk, double multiple) { return static_cast<int64_t>(static_cast<double>(atk) * multiple); }

// A missing key reads as 0, which leaves a 1.0 + attr multiple without effect.
double attr(const engine::Dictionary& special_attr, const char* key) {
  return special_attr.get(key, 0.0).as_float();
}

HurtOutcome::Kind outcome_kind(Damage::Value damage_type) {
  switch (damage_type) {
    case Damage::CRIT:
      return HurtOutcome::Kind::CRIT;
    case Damage::BLOCK:
      return HurtOutcome::Kind::BLOCK;
    default:
      return HurtOutcome::Kind::COMMON;
  }
}

}  // namespace

// Runs in a fixed order: hit roll, attack multiples, crit, block, hp loss, report, then death or
// reaction. Since each multiple is truncated, reordering the steps can change the final damage. A
// unit that is not living ignores the call and reports nothing.
void BSTeamUnit::hurt(int64_t atk, std::optional<Direction> attacker_direction, AttackBigType attack_type,
                      double distance, double distance_max, double hit_ratio_min, double hit_ratio_max,
                      double crit_prob, double crit_atk_ratio, engine::Node2D* attacker,
                      const engine::Dictionary& special_attr) {
  if (living_status != Living::LIVING) return;
  HurtOutcome outcome;
  outcome.attack_type = attack_type;
  outcome.attacker = attacker;
  outcome.hp_before = outcome.hp_after = hp;
  const bool show_number = !GlobalUserSetting::instance().bs_damage_font_hide;
  // probability_true is given the chance times 1000, so 0.7 goes in as 700; the block roll below
  // passes its value to probability_true02 unscaled.
  if (!CommonUtils::probability_true(hit_chance(distance, distance_max, hit_ratio_min, hit_ratio_max) * 1000.0)) {
    if (show_number) _add_damage_num_show_effect_node("miss", Damage::COMMON);
    // A miss is reported too, with hp_before equal to hp_after.
    _report_hurt(outcome);
    return;
  }

  // Attacker and unit facing the same way means a blow in the back. An attacker without a
  // direction never compares equal, so it gets no back bonus and meets the front shield.
  const bool from_behind = attacker_direction == direction;
  if (from_behind) atk = scaled(atk, UnitConfig::HIT_BACK_ATK_MULTIPLE);
  if (is_mounted()) {
    if (special_attr.has("attack_bonus_cavalvy")) atk = scaled(atk, 1.0 + attr(special_attr, "attack_bonus_cavalvy"));
  } else {
    _apply_foot_hit_attrs(attacker, special_attr);
  }

  Damage::Value damage_type = Damage::COMMON;
  double defence = values->def;
  if (CommonUtils::probability_true(crit_prob * 1000.0)) {
    atk = scaled(atk, crit_atk_ratio);
    damage_type = Damage::CRIT;
    // A crit changes both sides of the sum: the attack is multiplied and crit_def replaces def.
    defence = values->crit_def;
  }

  std::optional<int64_t> unblocked_damage;
  const double block_prob = from_behind ? values->b_shield_block_prob : values->block_prob;
  if (block_prob > 0.0 && CommonUtils::probability_true02(block_prob)) {
    // Taken before the shield bonus raises the attack, to serve as a ceiling further down.
    unblocked_damage = UnitUtils::get_damage(atk, defence);
    if (special_attr.has("attack_bonus_shield")) atk = scaled(atk, 1.0 + attr(special_attr, "attack_bonus_shield"));
    defence += from_behind ? values->b_shield_def : values->block_def;
    // Block overwrites crit in what is shown and reported, yet the crit's multiple and crit_def
    // still count in the damage.
    damage_type = Damage::BLOCK;
    // Read before the wear: a break rebuilds the weapon sets.
    const engine::Dictionary shield = from_behind ? values->b_shield_json : values->offhand_weapon;
    _wear_shield(shield.get("weapon_num_str", "").as_string(), atk, outcome);
  }

  int64_t damage = UnitUtils::get_damage(atk, defence);
  // A block never costs more hp than the same blow unblocked: if the raised attack gave 34 and the
  // unblocked figure was 30, the unit loses 30.
  if (unblocked_damage) damage = std::min(damage, *unblocked_damage);
  _add_hurt_effect(attack_type, damage_type);
  // Clamping at zero lets the death test below compare with 0 exactly. The outcome keeps the full
  // damage: 25 against 10 hp reports damage 25 and hp_after 0.
  hp = std::max<int64_t>(0, hp - damage);
  _handle_body_blood_effect();
  if (values->unit_type == UnitConstant::UNIT_TYPE_ENUM::HERO) _hero_hurt(values->uid, static_cast<double>(hp));
  if (show_number) _add_damage_num_show_effect_node(std::to_string(damage), damage_type);
  outcome.kind = outcome_kind(damage_type);
  outcome.damage = damage;
  outcome.hp_after = hp;
  // Reported before the change to DIE, so the observer hears of the blow ahead of the death it
  // causes.
  _report_hurt(outcome);

  if (hp == 0) {
    _change_action_status(UnitConstant::ACTION_STATUS_ENUM::DIE, attacker);
    return;
  }
  _may_be_remote_to_melee(attacker);
  _react_to_attacker(attack_type, attacker);
}

// Equal ratios of 1.0 make the hit certain, so the zero distances are never divided.
void BSTeamUnit::hurt_by_flyer(const FlyerHit& hit) {
  hurt(hit.atk, hit.direction, Attack::REMOTE, 0.0, 0.0, 1.0, 1.0, hit.crit_prob, hit.crit_atk_ratio, hit.attacker,
       hit.special_attr);
}

void BSTeamUnit::_apply_foot_hit_attrs(engine::Node2D* attacker, const engine::Dictionary& special_attr) {
  if (special_attr.has("infantry_pause")) walk_vector = engine::Vector2();
  if (!special_attr.has("knockback_infantry") || !attacker) return;
  const double length = attr(special_attr, "knockback_infantry");
  // Pushes don't add up; the longer one wins. A push of 30 survives a new one of 20, while one of
  // 40 replaces it, direction included, pointing away from the attacker.
  if (knock_back_vector.length() >= length) return;
  knock_back_vector = (get_global_position() - attacker->get_global_position()).normalized() * length;
}

void BSTeamUnit::_wear_shield(const engine::String& weapon_num_str, int64_t atk, HurtOutcome& outcome) {
  const SlotField* field = find_slot_field(weapon_num_str);
  if (!field) {
    engine::print_error("盾牌没有武器栏标记, 无法损耗: ", weapon_num_str);
    return;
  }
  // A reference into the unit's own values, so the wear written below stays with the equipped
  // shield.
  engine::Dictionary& slot = (*values).*field->member;
  const double e_hp = slot.get("e_hp", 0.0).as_float();
  // The shield loses the whole attack, not the damage dealt. With 100 left, an attack of 130
  // leaves -30, and that negative figure is what the outcome carries. Exactly 0 also breaks it.
  const double worn = e_hp - static_cast<double>(atk);
  slot["e_hp"] = worn;
  outcome.shield_e_hp_before = e_hp;
  outcome.shield_e_hp_after = worn;
  if (worn > 0.0) return;
  outcome.shield_broke = true;
  _handle_shield_break(weapon_num_str);
}

// The values are changed first, then the weapon data is refreshed from the unit. hurt still adds
// its own block effect afterwards.
void BSTeamUnit::_handle_shield_break(const engine::String& weapon_num_str) {
  UnitAttributeValuesUtils::handle_weapon_break(*values, weapon_num_str);
  _add_hurt_effect(Attack::MELEE, Damage::SHIELD_BREAK);
  _handle_weapon_break_data();
  _change_weapon_handle_data(false);
}

void BSTeamUnit::_may_be_remote_to_melee(engine::Node2D* attacker) {
  const engine::Dictionary& own_attr = values->weapon_special_attr_dic;
  if (!own_attr.has("change_melee_weapon_distance_square")) return;
  // The cast yields null for no attacker as well as for one that is not a battle unit, so both end
  // here.
  const auto* unit = dynamic_cast<const BSTeamUnit*>(attacker);
  if (!unit || unit->is_queued_for_deletion() || unit->living_status != Living::LIVING) return;
  // The attribute holds a squared distance, compared without a root: 2500 means a reach of 50.
  const double reach_square = own_attr.get("change_melee_weapon_distance_square").as_float();
  if (get_global_position().distance_squared_to(unit->get_global_position()) > reach_square) return;
  _change_to_melee();
  attack_target = attacker;
}

// Matters only during a charge: a melee blow ends the hate pursuit, while a hit of another type
// from a battle unit adds that attacker to the hate system.
void BSTeamUnit::_react_to_attacker(AttackBigType attack_type, engine::Node2D* attacker) {
  if (!is_charge) return;
  if (attack_type == Attack::MELEE) {
    hate_degree_system_node->reset_and_stop();
  } else if (dynamic_cast<BSTeamUnit*>(attacker)) {
    hate_degree_system_node->add_hate_unit(attacker);
  }
}

void BSTeamUnit::_report_hurt(const HurtOutcome& outcome) const {
  if (hurt_observer_) hurt_observer_->on_hurt(*this, outcome);
}

}  // namespace sandtable
