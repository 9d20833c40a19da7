/*
 * Plays out how soldiers crew a machine, printing each step of it. A sandbox machine with two
 * slots calls idle soldiers, and reports of arrival or cancellation come back through its
 * SiegeMachineNode overrides. One soldier is then ordered away, free slots are offered again at
 * intervals, and at the end the crew is dismissed. The machine's slot arrays carry the state
 * between these calls: a slot is taken from the call on, but filled only on arrival.
 */
#include <cstdio>

#include "engine/physics/collision_shape_2d.h"
#include "engine/render/node2d.h"
#include "game/battle/unit/battlefield_object_nodes.h"
#include "game/battle/unit/ray_detect.h"
#include "tools/battlesim/battlesim.h"

namespace battlesim {

namespace {

using engine::Vector2;
namespace Worker = sandtable::UnitConstant::MACHINE_WORKER_STATUS_ENUM;

// The names stand in the order of the status values 0 to 3; other values give "?".
const char* worker_name(int64_t status) {
  static const char* const kNames[] = {"NO_WORK", "ONROAD", "ONROAD_CLOSE", "IN_POSITION"};
  return status >= 0 && status < 4 ? kNames[status] : "?";
}

// A ballista-sized machine with two crew slots beside it; it prints every call it gets.
class SandboxMachine : public engine::Node2D, public sandtable::SiegeMachineNode {
 public:
  explicit SandboxMachine(Session& session) : Node2D("SandboxMachine"), session_(session) {}

  // A box 72 wide and 32 high around the machine, edges excluded: with the machine at x 400, 435
  // is near and 436 is not.
  bool is_near(Vector2 p) const override {
    const Vector2 d = p - get_global_position();
    return std::abs(d.x) < 36 && std::abs(d.y) < 16;
  }
  void worker_is_reached(int64_t index) override {
    std::printf("step %04lld machine: slot %lld reached\n", step(), static_cast<long long>(index));
    filled_[index] = true;
  }
  // Clearing the crew entry is what lets the next call offer this slot again.
  void cancel_work(int64_t index) override {
    std::printf("step %04lld machine: slot %lld cancelled\n", step(), static_cast<long long>(index));
    filled_[index] = false;
    crew_[index] = nullptr;
  }
  Vector2 get_machine_global_position() const override { return get_global_position(); }

  // Slots lie 24 to either side: a machine at x 400 has them at 376 and 424.
  Vector2 slot_position(int64_t index) const { return get_global_position() + Vector2(-24.0 + 48.0 * static_cast<double>(index), 0); }
  // Calls an idle soldier to each free slot.
  void call(const std::vector<sandtable::BSTeamUnit*>& soldiers) {
    for (int64_t index = 0; index < 2; ++index) {
      if (crew_[index]) continue;
      for (sandtable::BSTeamUnit* soldier : soldiers) {
        // Both conditions must hold, so a soldier who has no machine work but is walking under
        // orders is left alone.
        if (soldier->machine_worker_status != Worker::NO_WORK ||
            soldier->action_status != sandtable::UnitConstant::ACTION_STATUS_ENUM::IDLE) {
          continue;
        }
        std::printf("step %04lld machine: calls %s to slot %lld\n", step(), session_.label_of(*soldier).c_str(),
                    static_cast<long long>(index));
        // Entered before the soldier is told, so that a cancellation coming back during the call
        // clears the entry instead of being overwritten.
        crew_[index] = soldier;
        soldier->machine_call_worker(this, index, slot_position(index));
        break;
      }
    }
  }
  bool working() const { return filled_[0] && filled_[1]; }
  // Only tells the soldiers; a slot is emptied when its cancellation comes back through
  // cancel_work with the index.
  void dismiss() {
    for (sandtable::BSTeamUnit* soldier : crew_) {
      if (soldier) soldier->cancel_work();
    }
  }

 private:
  // long long matches the %lld of the prints on platforms where int64_t is a long.
  long long step() const { return static_cast<long long>(session_.step_count()); }
  Session& session_;
  sandtable::BSTeamUnit* crew_[2] = {nullptr, nullptr};
  bool filled_[2] = {false, false};
};

void print_crew(const Session& session, const std::vector<sandtable::BSTeamUnit*>& soldiers) {
  for (const sandtable::BSTeamUnit* soldier : soldiers) {
    std::printf("step %04lld   %s %s %s collision %s rays %s\n", static_cast<long long>(session.step_count()),
                session.label_of(*soldier).c_str(), status_name(soldier->action_status),
                worker_name(soldier->machine_worker_status), soldier->get_body_shape()->is_disabled() ? "off" : "on",
                soldier->get_ray_detect()->is_launch() ? "on" : "off");
  }
}

}  // namespace

int run_crew(uint64_t seed) {
  Session session(seed);
  auto* machine = session.tree().get_root()->add_child(std::make_unique<SandboxMachine>(session));
  machine->set_global_position({400, 240});
  std::vector<sandtable::BSTeamUnit*> soldiers;
  // Places the soldiers at x 300, 400 and 500, 80 units from the machine's row.
  for (int i = 0; i < 3; ++i) {
    sandtable::BSTeamUnit* soldier = session.add_unit("wild_soldier_0001", {300.0 + 100.0 * i, 320});
    session.watch_states(*soldier);
    soldiers.push_back(soldier);
  }
  // call takes only idle soldiers, so the units get one step in the tree first.
  session.step();
  machine->call(soldiers);
  print_crew(session, soldiers);
  // One second on the way before the order interrupts the second soldier.
  for (int n = 0; n < 60; ++n) session.step();
  std::printf("step %04lld player orders %s away\n", static_cast<long long>(session.step_count()),
              session.label_of(*soldiers[1]).c_str());
  soldiers[1]->set_walk_target({500, 420});
  print_crew(session, soldiers);
  // Waits at most a minute; every 40 steps the machine calls again, so a slot given up is offered
  // to whoever is idle by then.
  for (int n = 0; n < 3600 && !machine->working(); ++n) {
    session.step();
    if (n % 40 == 0) machine->call(soldiers);
  }
  std::printf("step %04lld machine working\n", static_cast<long long>(session.step_count()));
  print_crew(session, soldiers);
  machine->dismiss();
  // Ten seconds for the dismissed crew to react before the last print.
  for (int n = 0; n < 600; ++n) session.step();
  print_crew(session, soldiers);
  return 0;
}

}  // namespace battlesim
