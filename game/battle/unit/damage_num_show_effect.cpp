/*
 * Shows a short text that rises and fades, then removes its node. The constructor builds the label
 * and the player and ties the end of the animation to queue_free; play then sets the colour and
 * text and starts the animation. Since that end is the trigger, an instance on which play is never
 * called does not free itself.
 */
#include "game/battle/unit/damage_num_show_effect.h"

#include "engine/animation/animation.h"
#include "engine/animation/animation_player.h"
#include "engine/scene/scene_library.h"
#include "engine/ui/label.h"

namespace sandtable {

namespace {

namespace Damage = UnitConstant::DAMAGE_TYPE_ENUM;

constexpr double kShowSeconds = 0.8;
constexpr double kRise = 18.0;
constexpr int kFontSize = 11;
constexpr engine::Vector2 kLabelSize{40.0, 14.0};
// Centred on the holder's point, its foot a little above it, so that it clears the head.
constexpr double kLabelLift = 8.0;
// Half the width to the left, and the height plus the lift upwards, as y grows downwards: for the
// 40 by 14 label this gives (-20, -22).
constexpr engine::Vector2 kLabelPosition{-kLabelSize.x / 2.0, -kLabelSize.y - kLabelLift};

// Built once: every number shares it.
std::shared_ptr<engine::Animation> build_show_animation() {
  // The rise takes the whole 0.8 seconds, from y -22 to -40. The opacity stays at 1 until 0.48
  // seconds and only then falls to 0, so the number is readable for most of its way.
  engine::AnimationBuilder show(kShowSeconds);
  show.property("DamageLabel", "rect_position",
                {{0.0, kLabelPosition}, {kShowSeconds, kLabelPosition + engine::Vector2(0.0, -kRise)}});
  // The root fades: the label's own modulation holds the kind's colour.
  show.property(".", "modulate",
                {{0.0, engine::Color(1.0f, 1.0f, 1.0f, 1.0f)}, {kShowSeconds * 0.6, engine::Color(1.0f, 1.0f, 1.0f, 1.0f)},
                 {kShowSeconds, engine::Color(1.0f, 1.0f, 1.0f, 0.0f)}});
  return show.build();
}

const std::shared_ptr<engine::Animation>& show_animation() {
  static const std::shared_ptr<engine::Animation> animation = build_show_animation();
  return animation;
}

}  // namespace

void DamageNumShowEffect::register_scene() {
  engine::SceneLibrary::instance().register_scene(SCENE_PATH, [] { return std::make_unique<DamageNumShowEffect>(); });
}

DamageNumShowEffect::DamageNumShowEffect() : Node2D("DamageNumShowEffect") {
  // Over the unit's own layers and the units around it.
  set_z_index(1);
  damage_label_node = create_child<engine::Label>();
  // The position track finds the label by this name; renaming one without the other would leave
  // the number standing still.
  damage_label_node->set_name("DamageLabel");
  damage_label_node->set_font_size(kFontSize);
  damage_label_node->set_align(engine::HAlign::CENTER);
  damage_label_node->set_size(kLabelSize);
  damage_label_node->set_position(kLabelPosition);
  animation_player_node = create_child<engine::AnimationPlayer>();
  animation_player_node->set_name("AnimationPlayer");
  animation_player_node->add_animation("show", show_animation());
  // The deletion is queued, so the player is not destroyed while it is still emitting its own
  // signal.
  animation_player_node->animation_finished.connect(*this, [this](const std::string&) { queue_free(); });
}

void DamageNumShowEffect::play(const std::string& damage, UnitConstant::DAMAGE_TYPE_ENUM::Value type) {
  switch (type) {
    case Damage::COMMON:
      damage_label_node->set_modulate(engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
      break;
    case Damage::CRIT:
      damage_label_node->set_modulate(engine::Color(0.94f, 0.38f, 0.57f, 1.0f));
      break;
    case Damage::BLOCK:
      damage_label_node->set_modulate(engine::Color(0.50f, 0.83f, 0.98f, 1.0f));
      break;
    // Nothing is reset here: if play was called before on this node, the colour set then remains.
    default:
      break;
  }
  damage_label_node->set_text(damage);
  animation_player_node->play("show");
}

}  // namespace sandtable
