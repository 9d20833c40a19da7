/*
 * Plays one ring that spreads, fades and then frees itself: the constructor builds the sprite and
 * its "run" animation, ready starts it, and the finish signal queues the node for deletion.
 */
#include "game/battle/object/bs_ware_animation0002.h"

#include "engine/animation/animation.h"
#include "engine/animation/animation_player.h"
#include "engine/render/sprite.h"
#include "game/battle/object/crewed_machine.h"

namespace sandtable {

BsWareAnimation0002::BsWareAnimation0002() : Node2D("BsWareAnimation0002") {
  auto* ripple = create_child<engine::Sprite>();
  // Both tracks below find the sprite by this name.
  ripple->set_name("Ripple");
  ripple->set_texture_path(MachineLook::SELECT_EFFECT_PATH);
  ripple->set_z_index(-1);
  animation_player_node = create_child<engine::AnimationPlayer>();
  engine::AnimationBuilder run(RUN_SECONDS);
  run.property("Ripple", "scale", {{0.0, engine::Vector2(0.12, 0.12)}, {RUN_SECONDS, engine::Vector2(0.3, 0.3)}});
  run.property("Ripple", "modulate",
               {{0.0, engine::Color(1, 1, 1, 0.55f)}, {RUN_SECONDS, engine::Color(1, 1, 1, 0.0f)}});
  animation_player_node->add_animation("run", run.build());
  // Without this each faded ripple would stay in the tree, unseen.
  animation_player_node->animation_finished.connect(*this, [this](const std::string&) { queue_free(); });
}

void BsWareAnimation0002::_ready() { animation_player_node->play("run"); }

}  // namespace sandtable
