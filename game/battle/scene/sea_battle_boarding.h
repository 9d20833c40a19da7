#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/battle/object/bs_boat0001.h"

namespace engine {
class Node2D;
class RemoteTransform2D;
}  // namespace engine

namespace sandtable {

class BSTeamUnit;
class LineToStatic;

// The battle's side of boarding at sea: the boarding button of an enemy boat sends the
// selected boats of the player at it, a thrown hook opens a boarding record of both boats, and
// a laid deck fences the joined hulls with a thin wall until the boarding ends.
class SeaBattleBoarding {
 public:
  using Group = UnitConstant::GROUP_TYPE_ENUM::Value;
  struct Record {
    std::vector<std::string> boat_list;
    BoatConstants::BOAT_STATUS_ENUM::Value status = BoatConstants::BOAT_STATUS_ENUM::HOOK;
    engine::Ref<LineToStatic> static_body2d_node;
  };

  // The walls go under the holder, which outlives this.
  explicit SeaBattleBoarding(engine::Node2D& boat_wall_holder) : boat_wall_holder_(boat_wall_holder) {}

  // A soldier aboard, carried by a seat that follows the boat.
  struct Rider {
    engine::Ref<BSTeamUnit> soldier;
    engine::RemoteTransform2D* seat = nullptr;
  };

  // Listens to the boat's boarding signals; its riders go over when it is joined to another.
  void add_boat(BSBoat0001& boat, std::vector<Rider> riders = {});
  void set_selected_boats(std::vector<engine::Ref<BSBoat0001>> boats) { selected_ = std::move(boats); }

  void choose_enemy_boarding(BSBoat0001* enemy);
  void boat_boarding_begin(Group group, int64_t index, Group enemy_group, int64_t enemy_index);
  void boat_boarding_success(const std::vector<engine::Vector2>& outline, Group group, int64_t index,
                             Group enemy_group, int64_t enemy_index);
  // The soldiers are back aboard: both boats sail free again.
  void end_boarding(size_t record_index);

  const std::vector<Record>& records() const { return records_; }
  // The side's number, "_" and the boat's number.
  static std::string boat_key(Group group, int64_t index);

 private:
  BSBoat0001* boat_of(const std::string& key) const;
  // Off their seats, to move and attack towards the other boat.
  void send_riders(const std::string& key, engine::Vector2 towards);
  Record* record_of(const std::string& key);

  engine::Node2D& boat_wall_holder_;
  struct Crewed {
    engine::Ref<BSBoat0001> boat;
    std::vector<Rider> riders;
  };
  std::vector<Crewed> boats_;
  std::vector<engine::Ref<BSBoat0001>> selected_;
  std::vector<Record> records_;
};

}  // namespace sandtable
