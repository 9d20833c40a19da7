// Crew duty at a siege machine.
#include "game/battle/unit/battlefield_object_nodes.h"
#include "game/battle/unit/bs_team_unit.h"
#include "game/battle/unit/ray_detect.h"

namespace sandtable {

namespace {

namespace Worker = UnitConstant::MACHINE_WORKER_STATUS_ENUM;

// Scales the unit's offset from the machine and is added to its present place: a worker 10 units
// out walks 12 further, ending 22 from the machine.
constexpr double kDismissSpread = 1.2;
constexpr const char* kNeedWorkerIcon = "resource/bs/interface/button/need_worker_icon.png";
constexpr const char* kNoNeedWorkerIcon = "resource/bs/interface/button/no_need_worker_icon.png";

}  // namespace

SiegeMachineNode* BSTeamUnit::_machine() const { return dynamic_cast<SiegeMachineNode*>(machine_node.get()); }

void BSTeamUnit::machine_call_worker(engine::Node* machine, int64_t index, engine::Vector2 position) {
  set_walk_target(position);
  _change_machine_worker_status(Worker::ONROAD);
  machine_node = machine;
  worker_index = index;
}

// The walk target is worked out first, because the status change below resets machine_node. A unit
// not yet in position, or whose machine is gone, is told to walk to where it already stands.
void BSTeamUnit::cancel_work() {
  SiegeMachineNode* machine = _machine();
  if (machine_worker_status == Worker::IN_POSITION && machine) {
    const engine::Vector2 position = get_global_position();
    set_walk_target(position + (position - machine->get_machine_global_position()) * kDismissSpread);
  } else {
    set_walk_target(get_global_position());
  }
  _change_machine_worker_status(Worker::NO_WORK);
}

void BSTeamUnit::_change_machine_worker_status(WorkerStatus status) {
  // A repeated status does nothing, so a second cancel neither notifies the machine again nor
  // replays the icon.
  if (status == machine_worker_status) return;
  if (status == Worker::NO_WORK) {
    // The machine must be told before the reset, since _machine() reads machine_node.
    if (SiegeMachineNode* machine = _machine()) machine->cancel_work(worker_index);
    machine_node.reset();
    // Only a living unit gets its collision back; a dead one releases the machine without it.
    if (living_status == UnitConstant::LIVING_STATUS_ENUM::LIVING) _open_collision();
    _head_icon_animation(kNoNeedWorkerIcon);
  } else if (status == Worker::ONROAD) {
    _head_icon_animation(kNeedWorkerIcon);
  }
  machine_worker_status = status;
}

}  // namespace sandtable
