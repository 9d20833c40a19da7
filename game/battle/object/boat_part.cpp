/*
 * Splits a boat's drawing into hidden originals, which stay with the boat, and visible copies in
 * another layer. place_boat_parts makes each copy, links it to its original and sets up a follower
 * that moves it. From then on update_frame, called on the original, changes the picture of the
 * copy. The flags live on the original alone, so they must be set before the parts are placed.
 */
#include "game/battle/object/boat_part.h"

#include <cmath>

#include "engine/render/remote_transform2d.h"
#include "engine/render/sprite.h"
#include "game/battle/object/bs_boat0001.h"

namespace sandtable {

namespace {

constexpr int kSheetColumns = 8;

std::vector<BoatPart*> child_parts(const engine::Node& node) {
  std::vector<BoatPart*> parts;
  for (engine::Node* child : node.get_children()) {
    if (auto* part = dynamic_cast<BoatPart*>(child)) parts.push_back(part);
  }
  return parts;
}

// Hides the part, hands it the copy and has a new follower under the hull drive the copy.
void follow(BoatPart& part, BoatPart& copy, engine::Node& hull) {
  part.set_visible(false);
  part.set_real_node(&copy);
  auto* follower = hull.create_child<engine::RemoteTransform2D>();
  follower->set_name(part.get_name() + "Follower");
  part.set_remote_transform2d_param(*follower);
  follower->set_remote_path(copy.get_path());
  follower->force_update();
}

}  // namespace

BoatPart::BoatPart(std::string name, std::string picture_path) : picture_path_(std::move(picture_path)) {
  set_name(std::move(name));
  // A holder has no picture node, which is why update_frame tests for one before using it.
  if (picture_path_.empty()) return;
  picture_node = create_child<engine::Sprite>();
  picture_node->set_name("Picture");
  picture_node->set_texture_path(picture_path_);
  picture_node->set_hframes(kSheetColumns);
  picture_node->set_vframes(BoatConstants::BOAT_FRAME_COUNT / kSheetColumns);
}

void BoatPart::init_data(bool update_frame, bool update_position, bool update_rotation, bool handle_children) {
  need_update_frame = update_frame;
  need_update_position = update_position;
  need_update_rotation = update_rotation;
  need_handle_children = handle_children;
}

void BoatPart::update_frame(int frame) {
  if (!need_update_frame || !engine::is_alive(real_node) || !real_node->picture_node) return;
  // Frame 0 gets no turn, and a frame a quarter of the way through the sheet is turned back by 90
  // degrees.
  real_node->picture_node->set_rotation(-frame * (2.0 * M_PI / BoatConstants::BOAT_FRAME_COUNT));
  real_node->picture_node->set_frame(frame);
}

void BoatPart::set_remote_transform2d_param(engine::RemoteTransform2D& follower) const {
  // The follower hangs under the hull node, so starting it at the part's place fixes the offset it
  // keeps as that node moves and turns.
  follower.set_global_position(get_global_position());
  follower.set_update_position(need_update_position);
  follower.set_update_rotation(need_update_rotation);
}

std::unique_ptr<BoatPart> BoatPart::make_copy() const {
  auto copy = std::make_unique<BoatPart>(get_name(), picture_path_);
  copy->set_position(get_position());
  // Works down through all levels and keeps the order of the child parts, which place_boat_parts
  // relies on to pair them.
  for (const BoatPart* child : child_parts(*this)) copy->add_child(child->make_copy());
  return copy;
}

void place_boat_parts(BSBoat0001& boat, engine::Node& sorted_layer) {
  engine::Node* hull = boat.get_part_followers();
  for (BoatPart* part : child_parts(*boat.get_boat_part())) {
    // The copy joins the layer first, because follow reads its node path.
    BoatPart* copy = sorted_layer.add_child(part->make_copy());
    follow(*part, *copy, *hull);
    if (!part->need_handle_children) continue;
    const std::vector<BoatPart*> children = child_parts(*part);
    const std::vector<BoatPart*> copies = child_parts(*copy);
    // Original and copy are matched by index; the second bound stops the loop if the two lists
    // ever differ in length.
    for (size_t i = 0; i < children.size() && i < copies.size(); ++i) follow(*children[i], *copies[i], *hull);
  }
}

}  // namespace sandtable
