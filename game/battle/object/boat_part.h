#pragma once

#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/render/node2d.h"

namespace engine {
class RemoteTransform2D;
class Sprite;
}  // namespace engine

namespace sandtable {

class BSBoat0001;

// A piece of a boat's drawing (mast, cabin, cargo) that is drawn by a copy in the soldiers'
// height-sorted layer, so that soldiers aboard sort in front of or behind it. The boat itself
// keeps the hidden original; a follower under the hull moves the copy with the boat.
class BoatPart : public engine::Node2D {
 public:
  static constexpr const char* FOLDER = "resource/bs/boat/";
  // An empty picture path makes a holder of other parts.
  BoatPart(std::string name, std::string picture_path = {});
  std::string get_class() const override { return "BoatPart"; }

  void init_data(bool update_frame, bool update_position, bool update_rotation, bool handle_children);
  // Shows the picture drawn for the heading frame, turned back by the frame's angle, since the
  // follower already turns the copy by the whole heading.
  void update_frame(int frame);
  void set_real_node(BoatPart* copy) { real_node = copy; }
  void set_remote_transform2d_param(engine::RemoteTransform2D& follower) const;
  // The same part and its child parts, without the flags.
  std::unique_ptr<BoatPart> make_copy() const;

  engine::Sprite* get_picture() const { return picture_node; }

  engine::Ref<BoatPart> real_node;
  bool need_update_frame = false;
  bool need_update_position = false;
  bool need_update_rotation = false;
  bool need_handle_children = true;

 private:
  std::string picture_path_;
  engine::Sprite* picture_node = nullptr;
};

// The duty of whatever places a boat, before its init_data: each part under "BoatPart" (and each
// child of a part that hands on to its children) gets a copy in the sorted layer and a follower
// under "BoatBody" that drives the copy.
void place_boat_parts(BSBoat0001& boat, engine::Node& sorted_layer);

}  // namespace sandtable
