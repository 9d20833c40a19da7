// What a hit shows on a battle unit: hurt effects, damage numbers, blood, and the hero tag.
#include "engine/render/sprite.h"
#include "engine/scene/scene_library.h"
#include "game/battle/unit/battle_cosmetics.h"
#include "game/battle/unit/bs_team_unit.h"
#include "game/battle/unit/damage_num_show_effect.h"
#include "game/battle/unit/hero_tag.h"
#include "game/battle/unit/hurt_box.h"
#include "game/battle/unit/hurt_effect.h"
#include "game/state/common_utils.h"
#include "game/unit/unit_utils.h"

namespace sandtable {

namespace {

namespace Damage = UnitConstant::DAMAGE_TYPE_ENUM;

}  // namespace

void BSTeamUnit::_add_hurt_effect(AttackBigType attack_type, DamageType damage_type) {
  if (!BattleCosmetics::enabled()) return;
  auto* effect = hurt_effect_list_node->add_child(engine::instance_scene_as<HurtEffect>(HurtEffect::SCENE_PATH));
  // The unit stands on its origin: the wound shows on the hurt area's middle.
  effect->set_position({0.0, -HurtBox::HALF_HEIGHT});
  // The damage type is looked at first; attack_type only picks between cut and arrow wound for
  // types without a case, such as COMMON and CRIT. That is why a shield break may pass MELEE
  // whatever struck it.
  switch (damage_type) {
    case Damage::SHIELD_BREAK:
      effect->play_shield_break();
      break;
    case Damage::BLOCK:
      effect->play_def_effect();
      break;
    case Damage::LANCE_SPRINT_STOP:
      effect->play_scare_effect();
      break;
    default:
      if (attack_type == UnitConstant::ATTACK_BIG_TYPE_ENUM::MELEE) {
        effect->play_cut();
      } else {
        effect->play_bow_hurt();
      }
      break;
  }
}

// The text is shown as given, which lets hurt send "miss" through the same path as a number.
void BSTeamUnit::_add_damage_num_show_effect_node(const std::string& text, DamageType damage_type) {
  if (!BattleCosmetics::enabled()) return;
  // The holder stands at the number's height for the unit's kind.
  auto* number = damage_effect_list_node->add_child(
      engine::instance_scene_as<DamageNumShowEffect>(DamageNumShowEffect::SCENE_PATH));
  number->play(text, damage_type);
}

// Must run after hp is stored, since the level comes from the current hp against hp_max.
void BSTeamUnit::_handle_body_blood_effect() {
  const UnitConstant::INJURY_LEVEL_ENUM::Value level =
      UnitUtils::get_injury_level(static_cast<double>(hp), static_cast<double>(values->hp_max));
  // Hits that stay within one injury level leave the sprite alone, so the texture is reloaded only
  // when the level changes.
  if (level == injury_level) return;
  injury_level = level;
  auto* blood = get_node_as<engine::Sprite>("BloodEffect");
  // Mounted and foot units use different pictures for the same level.
  CommonUtils::update_texture(*blood, UnitUtils::get_blood_effect_pic_path(level, is_mounted()));
  blood->set_visible(true);
}

void BSTeamUnit::_random_die_blood() {
  // The chosen index is kept in the unit and also names the texture: 0 loads
  // die_blood_animation_0.png.
  die_blood_index_ = CommonUtils::random_num(0, UnitConstant::DIE_BLOOD_ANIMATION_COUNT - 1,
                                             CommonUtils::cosmetic_random());
  CommonUtils::update_texture(*die_blood_node,
                              "resource/bs/unit/die_blood_animation_" + std::to_string(die_blood_index_) + ".png");
}

// Mirrors both the picture and its offset, so x = 12 becomes -12. Call it once per unit: a second
// call would negate x back while the flip stays on.
void BSTeamUnit::_set_blood_direction() {
  if (direction != UnitConstant::DIRECTION_ENUM::LEFT) return;
  die_blood_node->set_flip_h(true);
  engine::Vector2 position = die_blood_node->get_position();
  position.x = -position.x;
  die_blood_node->set_position(position);
}

void BSTeamUnit::_add_hero_tag() {
  // Only heroes carry a tag, and none is created while cosmetics are off.
  if (values->unit_type != UnitConstant::UNIT_TYPE_ENUM::HERO || !BattleCosmetics::enabled()) return;
  auto* hero_tag = tag_node->add_child(engine::instance_scene_as<HeroTag>(HeroTag::SCENE_PATH));
  hero_tag->update_group_type(values->group_type);
}

}  // namespace sandtable
