/*
 * Builds the plank bridge and runs its short life. The constructor sets up the picture, an
 * invisible outline and two mirrored fades; _ready plays the first fade, and delete_deck plays the
 * second, whose end frees the node. get_global_polygon reads the outline through its current
 * transform, so the deck must be placed and turned before that call.
 */
#include "game/battle/object/boat_deck.h"

#include "engine/animation/animation.h"
#include "engine/animation/animation_player.h"
#include "engine/render/line2d.h"
#include "engine/render/sprite.h"

namespace sandtable {

namespace {

std::shared_ptr<engine::Animation> fade(double seconds, float from, float to) {
  engine::AnimationBuilder builder(seconds);
  // The track finds its target by node name, so renaming either node in the constructor breaks
  // both fades.
  builder.property("DeckSprite/Planks", "modulate",
                   {{0.0, engine::Color(1, 1, 1, from)}, {seconds, engine::Color(1, 1, 1, to)}});
  return builder.build();
}

}  // namespace

BoatDeck::BoatDeck() : Node2D("BoatDeck") {
  deck_sprite_node = create_child<engine::Node2D>("DeckSprite");
  auto* planks = deck_sprite_node->create_child<engine::Sprite>();
  planks->set_name("Planks");
  planks->set_texture_path("resource/bs/boat/boat_deck.png");
  // Comes to 40 / 32 = 1.25 along the deck and 16 / 16 = 1 across it.
  planks->set_scale({HALF_LENGTH / 32.0, HALF_WIDTH / 16.0});
  shape_node = create_child<engine::Line2D>();
  shape_node->set_name("Shape");
  shape_node->set_points(
      {{-HALF_LENGTH, -HALF_WIDTH}, {HALF_LENGTH, -HALF_WIDTH}, {HALF_LENGTH, HALF_WIDTH}, {-HALF_LENGTH, HALF_WIDTH}});
  shape_node->set_visible(false);
  animation_player_node = create_child<engine::AnimationPlayer>();
  animation_player_node->add_animation("show", fade(SHOW_SECONDS, 0.0f, 1.0f));
  animation_player_node->add_animation("hide", fade(SHOW_SECONDS, 1.0f, 0.0f));
  // The show fade ends here too and must leave the deck standing, hence the check of the name.
  animation_player_node->animation_finished.connect(*this, [this](const std::string& name) {
    if (name == "hide") queue_free();
  });
}

void BoatDeck::_ready() {
  for (engine::Node* child : deck_sprite_node->get_children()) {
    if (auto* picture = dynamic_cast<engine::CanvasItem*>(child)) picture->set_modulate(engine::Color(1, 1, 1, 0));
  }
  animation_player_node->play("show");
}

std::vector<engine::Vector2> BoatDeck::get_global_polygon() const {
  std::vector<engine::Vector2> points;
  const engine::Transform2D to_field = shape_node->get_global_transform();
  for (int i = 0; i < shape_node->get_point_count(); ++i) points.push_back(to_field.xform(shape_node->get_point_position(i)));
  return points;
}

void BoatDeck::delete_deck() { animation_player_node->play("hide"); }

}  // namespace sandtable
