// The great shield: planted in front of a shooter, taken back before it walks away.
#include <algorithm>

#include "engine/animation/animation_player.h"
#include "engine/scene/scene_library.h"
#include "game/battle/object/h_shield_place.h"
#include "game/battle/unit/battlefield_object_nodes.h"
#include "game/battle/unit/bs_team_unit.h"
#include "game/equipment/weapon_constant.h"
#include "game/equipment/weapon_utils.h"
#include "game/state/common_utils.h"
#include "game/unit/unit_attribute_values_utils.h"

namespace sandtable {

namespace {

namespace Status = UnitConstant::ACTION_STATUS_ENUM;

// Compared with the name prefix of a uid, not with the whole uid.
constexpr std::string_view kGreatShieldKind = "h_shield";
constexpr double kPlaceDistance = 18.0;
// Added after the step towards the target; y grows downwards, so -4 lifts the shield a little
// whichever way it faces.
constexpr engine::Vector2 kPlaceRaise{0.0, -4.0};

}  // namespace

// Returns true only once the status change has been asked for. Both the shield slot and the main
// weapon must qualify; on false nothing has been changed.
bool BSTeamUnit::_maybe_place_h_shield() {
  const engine::String uid = values->b_shield_json.get("uid", "").as_string();
  if (uid.empty() || WeaponUtils::get_name_prefix(uid) != kGreatShieldKind) return false;
  const engine::String main_kind = WeaponUtils::get_name_prefix(values->main_weapon.get("uid", "").as_string());
  const auto& planting = WeaponConstant::PLACE_H_SHIELD_MAIN_WEAPON_PREFIX_LIST;
  if (std::find(planting.begin(), planting.end(), main_kind) == planting.end()) return false;
  _change_action_status(Status::PLACE_H_SHIELD);
  return true;
}

// Null covers a shield never planted, a freed node, a node of another type and a shield with no
// strength left, so callers need just one test.
PlacedGreatShieldNode* BSTeamUnit::_standing_h_shield() const {
  if (!_has_place_h_shield || !CommonUtils::node_is_alive(place_h_shield_node)) return nullptr;
  auto* shield = dynamic_cast<PlacedGreatShieldNode*>(place_h_shield_node.get());
  // A broken shield still fading out stays where it fell.
  return shield && shield->get_e_hp() > 0.0 ? shield : nullptr;
}

// Changes the status only. The shield itself is lifted later, when _place_or_take_back_h_shield
// runs under that status.
bool BSTeamUnit::_maybe_take_back_h_shield() {
  if (!_standing_h_shield()) return false;
  _change_action_status(Status::TAKE_BACK_H_SHIELD);
  return true;
}

engine::Dictionary BSTeamUnit::_get_current_h_shield_equipment_json() const {
  // Planting times the shield on the back, a take-back the planted one.
  const auto* planted = dynamic_cast<const PlacedGreatShieldNode*>(place_h_shield_node.get());
  const engine::Dictionary record = _has_place_h_shield && planted ? planted->get_b_shield_json() : values->b_shield_json;
  return WeaponUtils::get_weapon_json_by_uid(record.get("uid", "").as_string());
}

void BSTeamUnit::_place_h_shield_effect_animation_play() {
  // The time is turned into a playback speed: 2.0 gives 0.5, 0.5 gives 2.0. Zero or less plays at
  // 1.0 instead of dividing.
  const double placement_time = _get_current_h_shield_equipment_json().get("placement_time", 1.0).as_float();
  place_h_shield_effect_node->set_visible(true);
  place_h_shield_animation_node->play("place", placement_time > 0.0 ? 1.0 / placement_time : 1.0);
}

void BSTeamUnit::_place_h_shield_effect_animation_cancel() { place_h_shield_animation_node->play("cancel", 1.0); }

// One animation call serves both actions, so the status decides which is meant. Under any other
// status the call does nothing.
void BSTeamUnit::_place_or_take_back_h_shield() {
  if (action_status == Status::PLACE_H_SHIELD) {
    _place_h_shield();
  } else if (action_status == Status::TAKE_BACK_H_SHIELD) {
    _take_back_h_shield();
  }
}

void BSTeamUnit::_place_h_shield() {
  engine::Node* layer = get_parent();
  // The facing is taken from the target's position, so a live target is needed. Leaving here keeps
  // the shield in its slot.
  if (!_check_attack_target_is_alive() || !layer) {
    _change_action_status(Status::IDLE);
    return;
  }
  // The slot record travels to the ground with the strength it has left.
  const engine::Dictionary slot = values->b_shield_json;
  _weapon_break(slot.get("weapon_num_str", "").as_string());
  const engine::Vector2 facing = (attack_target.get()->get_global_position() - get_global_position()).normalized();
  // The shield is a child of the unit's parent, not of the unit, so it stays put when the unit
  // moves.
  auto* shield = layer->add_child(engine::instance_scene_as<HShieldPlace>(HShieldPlace::SCENE_PATH));
  shield->init_data(slot, facing);
  // With the unit at (100, 50) and the target straight to the right, facing is (1, 0) and the
  // shield lands at (118, 46).
  shield->set_global_position(get_global_position() + facing * kPlaceDistance + kPlaceRaise);
  shield->place_finish();
  // Flag and node are set together, since _standing_h_shield needs both.
  _has_place_h_shield = true;
  place_h_shield_node = shield;
  _change_action_status(Status::ATTACK);
}

// A shield that broke or vanished meanwhile skips the refund, but the flag, the status and the
// signal are still handled, or held orders would wait on.
void BSTeamUnit::_take_back_h_shield() {
  if (PlacedGreatShieldNode* shield = _standing_h_shield()) {
    const engine::Dictionary slot = shield->get_b_shield_json();
    shield->take_back();
    UnitAttributeValuesUtils::take_back_h_shield(*values, slot);
    _handle_weapon_break_data();
    _change_weapon_handle_data(false);
  }
  _has_place_h_shield = false;
  place_h_shield_node.reset();
  // Must come before the signal: a resumed order sets its own walking status, which IDLE would
  // otherwise overwrite.
  _change_action_status(Status::IDLE);
  // Orders given during the ring were waiting for this.
  up_lance_finish.emit();
}

}  // namespace sandtable
