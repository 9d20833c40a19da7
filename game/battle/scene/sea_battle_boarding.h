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
    // The deck is laid and the soldiers fight across it.
    bool fighting = false;
    // One side has fallen: the survivors walk back to their seats.
    bool returning = false;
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
  // Each physics tick: once one side of a boarding fight has fallen, the survivors of both
  // boats walk back to their seats; the boarding ends when the last of them is aboard.
  void check_boardings();

  const std::vector<Record>& records() const { return records_; }
  // The side's number, "_" and the boat's number.
  static std::string boat_key(Group group, int64_t index);

 private:
  BSBoat0001* boat_of(const std::string& key) const;
  // Off their seats, to move and attack towards the other boat.
  void send_riders(const std::string& key, engine::Vector2 towards);
  Record* record_of(const std::string& key);
  struct Crewed;
  std::vector<Crewed*> crews_of(const Record& record);
  static bool any_rider_living(const Crewed& crewed);
  static void send_back_aboard(Crewed& crewed);
  // A rider sent back aboard has arrived or fallen on the way.
  void rider_task_finish(size_t crew_index, size_t rider_index);
  // Ends each returning boarding whose boats await no more riders.
  void end_returned_boardings();
  static void count_riders(const Crewed& crewed);

  engine::Node2D& boat_wall_holder_;
  struct Crewed {
    engine::Ref<BSBoat0001> boat;
    std::vector<Rider> riders;
    // Riders on their way back aboard.
    int64_t returning_count = 0;
  };
  std::vector<Crewed> boats_;
  std::vector<engine::Ref<BSBoat0001>> selected_;
  std::vector<Record> records_;
};

}  // namespace sandtable
