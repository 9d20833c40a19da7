/*
 * Picks the input scheme for the platform and runs the fixed step that the schemes share: the held
 * press, then the open box, the camera keys and the zoom glide. Any platform other than PC gets
 * touch input.
 */
#include "game/battle/scene/input/battle_input_scheme.h"

#include "game/battle/scene/input/battle_camera.h"
#include "game/battle/scene/input/battle_input_target.h"
#include "game/battle/scene/input/formation_set_effect.h"
#include "game/battle/scene/input/mobile_battle_input.h"
#include "game/battle/scene/input/pc_battle_input.h"

namespace sandtable {

std::unique_ptr<BattleInputScheme> BattleInputScheme::create(CommonConstants::PLATFORM_ENUM::Value platform,
                                                             const BattleInputParts& parts) {
  if (platform == CommonConstants::PLATFORM_ENUM::PC) return std::make_unique<PcBattleInput>(parts);
  return std::make_unique<MobileBattleInput>(parts);
}

void BattleInputScheme::physics_step(double delta) {
  // Comes first because a held press may open the box, which is then sized and selects within the
  // same step.
  const engine::Vector2 box_end = step_press(target().pointer_position());
  if (target().is_box_unit_switch()) {
    target().update_box_unit(start_mouse_position, box_end);
    target()._box_unit_select_list();
  }
  step_camera_keys();
  camera().approach_zoom(delta);
}

void BattleInputScheme::give_formation_order(engine::Vector2 point) {
  target()._formation_order(start_mouse_position, point);
  arrow().hide_effect();
}

}  // namespace sandtable
