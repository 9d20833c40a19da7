/*
 * Keeps the slots of a machine's crew in step with its posts, from the call for soldiers to their
 * leaving. ready comes first, as it sizes both lists, and one index then means the same place in
 * each. call_workers fills a slot as ONROAD, worker_is_reached turns it to IN_POSITION, and
 * cancel_work empties it. The posts carry soldiers only once the whole crew has arrived, and the
 * label shows the number of empty slots.
 */
#include "game/battle/object/machine_crew.h"

#include <string>

#include "engine/animation/animation_player.h"
#include "engine/physics/area_2d.h"
#include "engine/render/remote_transform2d.h"
#include "engine/ui/label.h"
#include "game/battle/unit/bs_team_unit.h"
#include "game/state/common_utils.h"
#include "game/unit/unit_utils.h"

namespace sandtable {

namespace {

namespace Worker = UnitConstant::MACHINE_WORKER_STATUS_ENUM;

}  // namespace

MachineCrew::MachineCrew(engine::Node2D& machine, engine::Node& post_list, engine::Area2D& check_worker_area,
                         engine::Label& require_count, engine::AnimationPlayer& marker_player)
    : machine_(machine),
      post_list_(post_list),
      check_worker_area_(check_worker_area),
      require_count_(require_count),
      marker_player_(marker_player) {}

void MachineCrew::ready() {
  posts_.clear();
  for (engine::Node* child : post_list_.get_children()) {
    if (auto* post = dynamic_cast<engine::RemoteTransform2D*>(child)) {
      // The post passes on its place but not its rotation, so a turning machine does not tilt its
      // soldiers.
      post->set_update_rotation(false);
      posts_.push_back(post);
    }
  }
  worker_node_list.assign(posts_.size(), std::nullopt);
  write_require_count();
}

void MachineCrew::need_worker() {
  need_worker_ = true;
  show_marker();
}

void MachineCrew::cancel_need_worker() {
  need_worker_ = false;
  hide_marker();
  // Each member answers with cancel_work for its slot, which empties it as we go.
  const std::vector<std::optional<Slot>> members = worker_node_list;
  for (const std::optional<Slot>& slot : members) {
    if (slot && engine::is_alive(slot->soldier_node)) slot->soldier_node->cancel_work();
  }
  // Slots whose soldier no longer exists got no cancel_work above, so this pass empties them and
  // frees every post.
  for (size_t i = 0; i < worker_node_list.size(); ++i) {
    worker_node_list[i].reset();
    bind_post(i, nullptr);
  }
  write_require_count();
}

bool MachineCrew::worker_is_reached(int64_t worker_index) {
  if (worker_index < 0 || worker_index >= worker_need_count()) return false;
  std::optional<Slot>& slot = worker_node_list[static_cast<size_t>(worker_index)];
  if (!slot) return false;
  slot->machine_worker_status = Worker::IN_POSITION;
  // Nobody is bound before the last arrival: with three slots, the first two arrivals return false
  // and the third binds all three. A repeated arrival in a full crew binds again and returns true
  // again.
  if (!is_complete()) return false;
  for (size_t i = 0; i < worker_node_list.size(); ++i) bind_post(i, worker_node_list[i]->soldier_node.get());
  return true;
}

// need_worker_ stays as it was, so a machine still asking fills the gap at a later call. The other
// members stay bound to their posts.
void MachineCrew::cancel_work(int64_t worker_index) {
  if (worker_index < 0 || worker_index >= worker_need_count()) return;
  worker_node_list[static_cast<size_t>(worker_index)].reset();
  // A post still bound would hold the leaver fast, since posts pass their place every step.
  bind_post(static_cast<size_t>(worker_index), nullptr);
  write_require_count();
}

void MachineCrew::call_when_due(int64_t counter) {
  if (need_worker_ && CommonUtils::counter_is_true(counter, CALL_INTERVAL)) call_workers();
}

// Does not look at need_worker_; that test is in call_when_due. Each suitable soldier gets the
// lowest empty slot, so with slots 0 and 2 taken the next one goes to 1.
void MachineCrew::call_workers() {
  if (empty_count() == 0) return;
  for (engine::Area2D* area : check_worker_area_.get_overlapping_areas()) {
    auto* soldier = dynamic_cast<BSTeamUnit*>(area->get_parent());
    if (!soldier || !may_serve(*soldier)) continue;
    size_t free = 0;
    while (free < worker_node_list.size() && worker_node_list[free]) ++free;
    if (free == worker_node_list.size()) break;
    // The soldier gets the post's place as it is now, not a place that follows the machine.
    soldier->machine_call_worker(&machine_, static_cast<int64_t>(free), posts_[free]->get_global_position());
    worker_node_list[free] = Slot{soldier, Worker::ONROAD};
  }
  write_require_count();
}

bool MachineCrew::may_serve(const BSTeamUnit& soldier) {
  return soldier.get_biology_type() == UnitConstant::BIOLOGY_TYPE_ENUM::SOLDIER &&
         UnitUtils::is_group(soldier, {UnitConstant::GROUP_TYPE_ENUM::PLAYER}) &&
         soldier.get_living_status() == UnitConstant::LIVING_STATUS_ENUM::LIVING && UnitUtils::is_infantry(soldier) &&
         UnitUtils::is_no_machine_work(soldier) && soldier.action_status == UnitConstant::ACTION_STATUS_ENUM::IDLE;
}

void MachineCrew::show_marker() {
  // The flag keeps repeated calls from starting the marker animation again.
  if (need_worker_effect_open) return;
  marker_player_.play(MARKER_ON);
  need_worker_effect_open = true;
}

void MachineCrew::hide_marker() {
  if (!need_worker_effect_open) return;
  marker_player_.play(MARKER_OFF);
  need_worker_effect_open = false;
}

void MachineCrew::play_crew_animation(std::string_view animation,
                                      std::optional<UnitConstant::DIRECTION_ENUM::Value> facing) {
  // Members still on the road play it too; arrival is not checked.
  for (const std::optional<Slot>& slot : worker_node_list) {
    if (slot && engine::is_alive(slot->soldier_node)) slot->soldier_node->play_animation_force(animation, facing);
  }
}

int64_t MachineCrew::empty_count() const {
  int64_t count = 0;
  for (const std::optional<Slot>& slot : worker_node_list) count += slot ? 0 : 1;
  return count;
}

// With no posts this is true, as no slot speaks against it.
bool MachineCrew::is_complete() const {
  for (const std::optional<Slot>& slot : worker_node_list) {
    if (!slot || slot->machine_worker_status != Worker::IN_POSITION) return false;
  }
  return true;
}

// Has to follow each change of the slots, or the label shows an old count.
void MachineCrew::write_require_count() { require_count_.set_text(std::to_string(empty_count())); }

void MachineCrew::bind_post(size_t index, const BSTeamUnit* soldier) {
  // An empty path releases the post. A soldier outside the tree has no path to follow, so it
  // counts as none.
  posts_[index]->set_remote_path(soldier && soldier->is_inside_tree() ? soldier->get_path() : std::string());
}

}  // namespace sandtable
