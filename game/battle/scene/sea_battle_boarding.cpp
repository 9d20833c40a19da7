/*
 * Runs each boarding as a record that goes from hooked, to fighting, to returning, to free. Boat
 * signals open the record and start the fight; check_boardings() notices a fallen crew and sends
 * the survivors to their seats; their finished tasks count down until the record is closed. Boats
 * are named by string keys and looked up again each time, so a boat that has gone is simply not
 * found. Closed records stay in the list, which keeps record indices stable.
 */
#include "game/battle/scene/sea_battle_boarding.h"

#include <algorithm>
#include <cmath>

#include "engine/render/node2d.h"
#include "engine/render/remote_transform2d.h"
#include "game/battle/unit/bs_team_unit.h"
#include "game/battle/object/line_to_static.h"

namespace sandtable {

namespace BoatStatus = BoatConstants::BOAT_STATUS_ENUM;

// Group 1 with boat 12 gives "1_12" and group 11 with boat 2 gives "11_2"; without the separator
// both would read "112".
std::string SeaBattleBoarding::boat_key(Group group, int64_t index) {
  return std::to_string(static_cast<int64_t>(group)) + "_" + std::to_string(index);
}

void SeaBattleBoarding::add_boat(BSBoat0001& boat, std::vector<Rider> riders) {
  // The index the new entry will have after the push_back below. The handlers keep indices, not
  // pointers, because boats_ may move its entries as it grows; entries must therefore never be
  // removed or reordered.
  const size_t crew_index = boats_.size();
  for (size_t rider_index = 0; rider_index < riders.size(); ++rider_index) {
    if (!engine::is_alive(riders[rider_index].soldier)) continue;
    riders[rider_index].soldier->task_finish_sign.connect(
        boat, [this, crew_index, rider_index](int64_t, int64_t) { rider_task_finish(crew_index, rider_index); });
  }
  // The riders are moved away here, so the loop that connects their signals has to run first.
  boats_.push_back({&boat, std::move(riders)});
  boat.choose_enemy_boarding_sign.connect(boat, [this](BSBoat0001* enemy) { choose_enemy_boarding(enemy); });
  boat.boat_boarding_begin_sign.connect(boat, [this](Group g, int64_t i, Group eg, int64_t ei) {
    boat_boarding_begin(g, i, eg, ei);
  });
  boat.boat_boarding_success_sign.connect(
      boat, [this](std::vector<engine::Vector2> outline, Group g, int64_t i, Group eg, int64_t ei) {
        boat_boarding_success(outline, g, i, eg, ei);
      });
}

void SeaBattleBoarding::choose_enemy_boarding(BSBoat0001* enemy) {
  for (const engine::Ref<BSBoat0001>& boat : selected_) {
    if (engine::is_alive(boat)) boat->choose_enemy_boarding(enemy);
  }
}

void SeaBattleBoarding::boat_boarding_begin(Group group, int64_t index, Group enemy_group, int64_t enemy_index) {
  // The boat that threw the hook comes first in the list; record_of() finds a record by that first
  // key only.
  records_.push_back({{boat_key(group, index), boat_key(enemy_group, enemy_index)}, BoatStatus::HOOK, {}});
}

void SeaBattleBoarding::boat_boarding_success(const std::vector<engine::Vector2>& outline, Group group, int64_t index,
                                              Group enemy_group, int64_t enemy_index) {
  // Without an open record begun by this boat the laid deck is ignored: no wall is made and no one
  // crosses.
  Record* record = record_of(boat_key(group, index));
  if (!record) return;
  // The holder owns the wall; the record keeps only a reference, to remove it later.
  LineToStatic* wall = boat_wall_holder_.add_child(std::make_unique<LineToStatic>());
  wall->create_static_body(outline);
  record->static_body2d_node = wall;
  record->fighting = true;
  BSBoat0001* boat = boat_of(boat_key(group, index));
  BSBoat0001* enemy = boat_of(boat_key(enemy_group, enemy_index));
  if (!boat || !enemy) return;
  send_riders(boat_key(group, index), enemy->get_global_position());
  send_riders(boat_key(enemy_group, enemy_index), boat->get_global_position());
}

void SeaBattleBoarding::send_riders(const std::string& key, engine::Vector2 towards) {
  for (Crewed& crewed : boats_) {
    if (!engine::is_alive(crewed.boat) || boat_key(crewed.boat->group_type, crewed.boat->boat_index) != key) continue;
    for (const Rider& rider : crewed.riders) {
      // Clearing the path stops the seat from carrying the soldier, who would otherwise be pulled
      // along with the boat instead of walking across.
      if (rider.seat) rider.seat->set_remote_path({});
      if (engine::is_alive(rider.soldier)) rider.soldier->set_walk_and_search_target(towards);
    }
  }
}

// An index out of range or an already free record does nothing, so ending twice is harmless. Boats
// that no longer exist are skipped, and the record still closes.
void SeaBattleBoarding::end_boarding(size_t record_index) {
  if (record_index >= records_.size()) return;
  Record& record = records_[record_index];
  if (record.status == BoatStatus::FREEDOM) return;
  if (engine::is_alive(record.static_body2d_node)) record.static_body2d_node->queue_free();
  record.static_body2d_node.reset();
  for (const std::string& key : record.boat_list) {
    if (BSBoat0001* boat = boat_of(key)) {
      boat->allow_move();
      boat->delete_boat_chain_and_deck();
      boat->hook_to_freedom();
    }
  }
  record.status = BoatStatus::FREEDOM;
}

void SeaBattleBoarding::check_boardings() {
  bool sent = false;
  for (Record& record : records_) {
    if (record.status != BoatStatus::HOOK || !record.fighting || record.returning) continue;
    const std::vector<Crewed*> crews = crews_of(record);
    // The fight goes on while each crew found has a living rider. A boat added without riders
    // counts as fallen, so its boarding turns to the return at the first check.
    if (std::all_of(crews.begin(), crews.end(), [](const Crewed* crewed) { return any_rider_living(*crewed); })) continue;
    // Marks the record so that later ticks skip it; otherwise the survivors would be sent and
    // counted again each tick.
    record.returning = true;
    for (Crewed* crewed : crews) send_back_aboard(*crewed);
    sent = true;
  }
  // Both sides may have fallen at once, leaving nobody to wait for.
  if (sent) end_returned_boardings();
}

void SeaBattleBoarding::rider_task_finish(size_t crew_index, size_t rider_index) {
  Crewed& crewed = boats_[crew_index];
  if (crewed.returning_count == 0) return;  // a task of another kind
  // Arrived and fallen riders both count down, or a death on the way would keep the boarding open
  // forever. With three survivors the count goes 3, 2, 1, 0, and the last step tries to close the
  // record.
  --crewed.returning_count;
  const Rider& rider = crewed.riders[rider_index];
  if (rider.seat && BSTeamUnit::_check_is_alive(rider.soldier.get())) {
    // Undoes the release in send_riders(): the seat carries the soldier again, and the forced
    // update applies its position at once.
    rider.seat->set_remote_path(rider.soldier->get_path());
    rider.seat->force_update();
  }
  if (crewed.returning_count == 0) end_returned_boardings();
}

// Looks through all returning records, because a finished task names a crew and not a record. Both
// crews must be down to zero before a record ends.
void SeaBattleBoarding::end_returned_boardings() {
  for (size_t index = 0; index < records_.size(); ++index) {
    Record& record = records_[index];
    if (record.status != BoatStatus::HOOK || !record.returning) continue;
    const std::vector<Crewed*> crews = crews_of(record);
    if (std::any_of(crews.begin(), crews.end(), [](const Crewed* crewed) { return crewed->returning_count > 0; })) continue;
    // The boats get their new crew numbers before end_boarding() lets them move.
    for (const Crewed* crewed : crews) count_riders(*crewed);
    end_boarding(index);
  }
}

// The pointers lead into boats_ and are valid only until add_boat() is next called, so use them at
// once and don't store them.
std::vector<SeaBattleBoarding::Crewed*> SeaBattleBoarding::crews_of(const Record& record) {
  std::vector<Crewed*> crews;
  for (Crewed& crewed : boats_) {
    if (!engine::is_alive(crewed.boat)) continue;
    const std::string key = boat_key(crewed.boat->group_type, crewed.boat->boat_index);
    if (std::find(record.boat_list.begin(), record.boat_list.end(), key) != record.boat_list.end()) {
      crews.push_back(&crewed);
    }
  }
  return crews;
}

bool SeaBattleBoarding::any_rider_living(const Crewed& crewed) {
  return std::any_of(crewed.riders.begin(), crewed.riders.end(),
                     [](const Rider& rider) { return BSTeamUnit::_check_is_alive(rider.soldier.get()); });
}

void SeaBattleBoarding::send_back_aboard(Crewed& crewed) {
  // Aboard they face the way the boat points.
  const auto facing = std::cos(crewed.boat->get_heading_rotation()) < 0.0 ? UnitConstant::DIRECTION_ENUM::LEFT
                                                                         : UnitConstant::DIRECTION_ENUM::RIGHT;
  for (const Rider& rider : crewed.riders) {
    if (!rider.seat || !BSTeamUnit::_check_is_alive(rider.soldier.get())) continue;
    rider.soldier->boat_index = crewed.boat->boat_index;
    rider.soldier->set_walk_target_by_position_and_direction(rider.seat->get_global_position(), facing);
    rider.soldier->set_has_task(true);
    // Counts only riders who were really sent; those fallen or without a seat are passed over
    // above and must not be waited for.
    ++crewed.returning_count;
  }
}

void SeaBattleBoarding::count_riders(const Crewed& crewed) {
  int64_t melee = 0, remote = 0;
  for (const Rider& rider : crewed.riders) {
    // The conditional picks the counter itself, which is then raised. Five living riders, two of
    // them with a remote weapon, give melee 3 and remote 2.
    if (BSTeamUnit::_check_is_alive(rider.soldier.get())) (rider.soldier->get_is_has_remote_weapon() ? remote : melee) += 1;
  }
  crewed.boat->update_unit_count(engine::Dictionary{{"melee", melee}, {"remote", remote}});
}

BSBoat0001* SeaBattleBoarding::boat_of(const std::string& key) const {
  for (const Crewed& crewed : boats_) {
    const engine::Ref<BSBoat0001>& boat = crewed.boat;
    if (engine::is_alive(boat) && boat_key(boat->group_type, boat->boat_index) == key) return boat.get();
  }
  return nullptr;
}

SeaBattleBoarding::Record* SeaBattleBoarding::record_of(const std::string& key) {
  // Searches from the newest record back, and only among hooked ones, since a boat that boards
  // again still has its old closed records here. The pointer is valid until records_ grows.
  const auto found = std::find_if(records_.rbegin(), records_.rend(), [&key](const Record& record) {
    return record.status == BoatStatus::HOOK && record.boat_list.front() == key;
  });
  return found == records_.rend() ? nullptr : &*found;
}

}  // namespace sandtable
