// Weapon change and weapon break: which group the unit holds, when it takes its preferred
// group out again, what a lost weapon does, and the pictures of the held weapons.
#include <algorithm>
#include <vector>

#include "engine/render/sprite.h"
#include "game/battle/unit/bs_team_unit.h"
#include "game/equipment/weapon_utils.h"
#include "game/state/common_utils.h"
#include "game/unit/unit_attribute_values_utils.h"

namespace sandtable {

namespace {

namespace Status = UnitConstant::ACTION_STATUS_ENUM;
namespace Assist = WeaponConstant::CHANGE_WEAPON_ASSIST_TYPE_ENUM;

bool is_ranged_group(WeaponBigType big_type) {
  const auto& ranged = WeaponConstant::CHANGE_WEAPON_ASSIST_TYPE_DIC[Assist::REMOTE];
  return std::find(ranged.begin(), ranged.end(), big_type) != ranged.end();
}

engine::String uid_of(const engine::Dictionary& slot) { return slot.get("uid", "").as_string(); }

}  // namespace

void BSTeamUnit::_change_weapon_by_weapon_big_type(WeaponBigType big_type) {
  UnitAttributeValuesUtils::change_and_compute_values(*values, big_type);
  _change_weapon_handle_data();
}

void BSTeamUnit::_change_weapon_by_assist_type(WeaponAssistType assist_type) {
  const auto& big_types = WeaponConstant::CHANGE_WEAPON_ASSIST_TYPE_DIC[assist_type];
  // The group in hand counts too: its values are recomputed and the icon shown again.
  if (UnitAttributeValuesUtils::change_weapon_by_type_list(*values, {big_types.begin(), big_types.end()})) {
    _change_weapon_handle_data();
  }
}

void BSTeamUnit::_change_to_melee() {
  _change_weapon_by_assist_type(Assist::MELEE);
  // The next attack starts with the new weapon's animation.
  if (action_status == Status::ATTACK) _change_action_status(Status::IDLE);
}

void BSTeamUnit::_maybe_change_weapon() {
  if (!values->maybe_change_weapon_big_type) return;
  const WeaponBigType wanted = *values->maybe_change_weapon_big_type;
  // A fallen target still lying on the field keeps the unit as it is.
  if (const engine::Node2D* target = attack_target.get();
      target && get_global_position().distance_squared_to(target->get_global_position()) <
                    values->take_out_at_distance_min_square) {
    return;
  }
  if (is_ranged_group(wanted) && is_forbidden_remote) return;
  _change_weapon_by_weapon_big_type(wanted);
}

void BSTeamUnit::_weapon_break(const engine::String& weapon_num_str) {
  const engine::String held_uid = uid_of(values->main_weapon);
  UnitAttributeValuesUtils::handle_weapon_break(*values, weapon_num_str);
  _handle_weapon_break_data();
  _change_weapon_handle_data(uid_of(values->main_weapon) != held_uid);
}

void BSTeamUnit::_handle_weapon_break_data() { speed = static_cast<double>(values->speed_real); }

void BSTeamUnit::_change_weapon_handle_data(bool show_icon) {
  is_allow_mobile_shoot = _judge_is_allow_mobile_shoot();
  if (show_icon) _handle_change_weapon_effect(uid_of(values->main_weapon));
  _update_weapon_texture();
  // The new group's values have reset the reach.
  if (is_charge) _update_want_attack_range_max();
  weapon_changed.emit(this);
}

void BSTeamUnit::_update_weapon_texture() {
  _update_layer_texture("MainWeapon", values->main_weapon);
  _update_layer_texture("OffhandWeapon", values->offhand_weapon);
  auto* b_shield = get_node_as<engine::Sprite>("BShield");
  const engine::String b_shield_uid = uid_of(values->b_shield_json);
  b_shield->set_visible(!b_shield_uid.empty());
  if (b_shield_uid.empty()) return;
  const engine::Dictionary resolved = WeaponUtils::get_weapon_json(values->b_shield_json);
  CommonUtils::update_texture(*b_shield, WeaponUtils::get_b_shield_texture_path(b_shield_uid, values->arms_type),
                              WeaponUtils::get_defalut_color(resolved.get("color")));
}

void BSTeamUnit::_handle_change_weapon_effect(const engine::String& weapon_uid) {
  _head_icon_animation(WeaponUtils::get_weapon_type_pic_path(weapon_uid));
}

}  // namespace sandtable
