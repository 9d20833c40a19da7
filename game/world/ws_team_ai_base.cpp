/*
 * Keeps a list of the teams in sight and steers one team by it, on top of whatever task a derived
 * AI has set. Area signals maintain the list, and a periodic check reads it to pick a flight or a
 * chase, which replaces the team's walk target. Once neither applies, the last task status is
 * entered again, and that gives the team its task target back. Derived classes put their behaviour
 * into _handle_change_ai_status and name their resumable statuses in ai_task_list. The team node,
 * timer and search area have to be set before the AI is started.
 */
#include "game/world/ws_team_ai_base.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/physics/area_2d.h"
#include "engine/physics/shape_2d.h"
#include "engine/scene/timer.h"
#include "game/state/common_utils.h"
#include "game/unit/skill_constants.h"
#include "game/world/ws_team_unit.h"
#include "game/world/ws_team_unit_checked_box.h"
#include "game/world/ws_team_unit_utils.h"

namespace sandtable {

namespace {

// The search area reports plain areas; only a WSTeamUnitCheckedBox leads to a team, and any other
// area gives null, which the handlers ignore.
WSTeamUnit* team_of(engine::Area2D* area) {
  const auto* box = dynamic_cast<const WSTeamUnitCheckedBox*>(area);
  return box ? box->get_real_node() : nullptr;
}

bool is_hostile_to(const WSTeamUnit& other, const WSTeamUnit& self) {
  return WSTeamUnitUtils::get_relation_enum(other.army_identity, self.army_identity) ==
         WSTeamUnitConstant::ARMY_RELATION_ENUM::HOSTILITY;
}

}  // namespace

WSTeamAIBase::WSTeamAIBase(std::string name) : Node(std::move(name)) {}

// Takes over the search area: sizes its circle, lists the teams already inside it, then lets the
// enter and exit signals keep the list current. Without the first pass, teams that were in range
// before the signals were connected could be missed.
void WSTeamAIBase::set_search_team_area2d_node(engine::Area2D* area, engine::CircleShape2D* circle,
                                               double view_distance) {
  search_team_area2d_node = area;
  search_circle_ = circle;
  update_view_distance(view_distance);
  surround_team_node_list_dic.clear();
  for (engine::Area2D* overlapping : area->get_overlapping_areas()) handle_area_entered(overlapping);
  area->area_entered.connect(this, &WSTeamAIBase::handle_area_entered);
  area->area_exited.connect(this, &WSTeamAIBase::handle_area_exited);
}

void WSTeamAIBase::handle_area_entered(engine::Area2D* area) {
  WSTeamUnit* team = team_of(area);
  if (!team) return;
  const uint64_t key = team->get_instance_id();
  // The instance id is the key, so an area reported twice, once by the first pass and once by its
  // signal, still gives one entry. The list is a vector to keep the order of arrival.
  const auto found = std::find_if(surround_team_node_list_dic.begin(), surround_team_node_list_dic.end(),
                                  [key](const auto& entry) { return entry.first == key; });
  if (found != surround_team_node_list_dic.end()) {
    found->second = team;
  } else {
    surround_team_node_list_dic.emplace_back(key, team);
  }
}

void WSTeamAIBase::handle_area_exited(engine::Area2D* area) {
  WSTeamUnit* team = team_of(area);
  if (!team) return;
  const uint64_t key = team->get_instance_id();
  std::erase_if(surround_team_node_list_dic, [key](const auto& entry) { return entry.first == key; });
}

std::vector<WSTeamUnit*> WSTeamAIBase::get_surround_teams() const {
  std::vector<WSTeamUnit*> teams;
  for (const auto& [key, team] : surround_team_node_list_dic) {
    // An entry can outlive its team, since a deleted team need not report an exit first, so dead
    // ones are left out here.
    if (CommonUtils::node_is_alive(team)) teams.push_back(team.get());
  }
  return teams;
}

void WSTeamAIBase::update_view_distance(double view_distance) {
  // The last investigation ratio scales the view distance to the search radius, and the cast cuts
  // off the fraction: a view distance of 101 with a ratio of 1.5 gives 151.
  const double ratio = SkillConstants::INVESTIGATION_DISTANCE_LEVEL_RATIO.back();
  check_distance = static_cast<int64_t>(view_distance * ratio);
  if (search_circle_) search_circle_->set_radius(static_cast<double>(check_distance));
}

// Enters the task status again even if it is the current one, because a flight or chase changes
// the walk target but not the status.
void WSTeamAIBase::contince_ai_task() { _force_change_ai_status(ai_task_status); }

// Halts both the periodic check and the timer. The timer is paused rather than stopped, so a
// delivery in progress keeps its remaining seconds until run().
void WSTeamAIBase::stop() {
  set_physics_process(false);
  if (ai_timer_node) ai_timer_node->set_paused(true);
}

void WSTeamAIBase::run() {
  set_physics_process(true);
  if (ai_timer_node) ai_timer_node->set_paused(false);
}

void WSTeamAIBase::set_chase_param(engine::Vector2 origin, double max_distance) {
  chase_origin_position = origin;
  chase_max_distance = max_distance;
}

void WSTeamAIBase::_change_ai_status(int64_t status) {
  if (status == ai_status) {
    engine::print_debug("ai_status一致, 不执行变更AI状态逻辑");
    return;
  }
  _force_change_ai_status(status);
}

void WSTeamAIBase::_force_change_ai_status(int64_t status) {
  _handle_change_ai_status(status);
  // Only statuses listed in ai_task_list are remembered for resuming. The handler has already run
  // by now, so inside it both status fields still hold their former values.
  if (std::find(ai_task_list.begin(), ai_task_list.end(), status) != ai_task_list.end()) ai_task_status = status;
  ai_status = status;
  if (ws_team_unit_node) ai_status_entered.emit(ws_team_unit_node, status);
}

void WSTeamAIBase::_start_timer(double seconds) {
  if (ai_timer_node) ai_timer_node->start(seconds);
}

void WSTeamAIBase::_open_adaptable_system(bool chase, bool escape) {
  is_open_chase = chase;
  is_open_escape = escape;
}

void WSTeamAIBase::_physics_process(double /*delta*/) {
  ++counter;
  if (CommonUtils::counter_is_true(counter, CHECK_INTERVAL_FRAMES)) adaptable_check();
}

void WSTeamAIBase::adaptable_check() {
  if (!ws_team_unit_node || (!is_open_chase && !is_open_escape)) return;
  // Flight comes first, and a chase is tried only if there is no flight. The flag remembers that
  // the walk target was replaced, so the task is resumed once, at the first check where neither
  // applies, and not at each check after it.
  const bool fled = is_open_escape && try_flee();
  const bool chased = !fled && is_open_chase && try_chase();
  if (fled || chased) {
    is_execute_adaptable_task = true;
  } else if (is_execute_adaptable_task) {
    contince_ai_task();
    is_execute_adaptable_task = false;
  }
}

// Adds up the offsets to the stronger hostile teams in sight and walks 50 px the opposite way.
// With threats at offsets (30, 0) and (0, 40) the sum is (30, 40), its direction (0.6, 0.8), and
// the target lies at (-30, -40) from the team. The team's own entry is skipped, as it is not
// stronger than itself.
bool WSTeamAIBase::try_flee() {
  WSTeamUnit& self = *ws_team_unit_node;
  const engine::Vector2 position = self.get_global_position();
  const int64_t capacity = self.get_fighting_capacity();
  engine::Vector2 towards_feared;
  std::vector<WSTeamUnit*> feared;
  for (WSTeamUnit* other : get_surround_teams()) {
    if (!is_hostile_to(*other, self) || other->get_fighting_capacity() <= capacity) continue;
    towards_feared += other->get_global_position() - position;
    feared.push_back(other);
  }
  // Offsets that cancel out, such as (30, 0) and (-30, 0), leave no direction to flee in, so this
  // counts as no flight.
  if (feared.empty() || towards_feared.length_squared() == 0.0) return false;
  self.set_walk_target(position - towards_feared.normalized() * FLIGHT_STEP);
  fled_from.emit(&self, feared);
  return true;
}

bool WSTeamAIBase::try_chase() {
  WSTeamUnit& self = *ws_team_unit_node;
  const engine::Vector2 position = self.get_global_position();
  // The limit is measured from the chase origin to this team, not to its prey, so a team that has
  // strayed too far gives up and its task takes it back.
  if (position.distance_to(chase_origin_position) > chase_max_distance) return false;
  const int64_t capacity = self.get_fighting_capacity();
  WSTeamUnit* target = nullptr;
  double nearest = static_cast<double>(CommonConstants::MAX_INT);
  for (WSTeamUnit* other : get_surround_teams()) {
    if (!is_hostile_to(*other, self) || other->get_fighting_capacity() >= capacity) continue;
    // Squared distances order the candidates just as real ones would, without a square root. Teams
    // of equal strength are neither chased nor feared.
    const double distance = position.distance_squared_to(other->get_global_position());
    if (distance < nearest) {
      nearest = distance;
      target = other;
    }
  }
  if (!target || target->is_die()) return false;
  self.set_special_walk_target(target, WSTeamUnitConstant::MOVE_TARGET_TYPE_ENUM::ARMY);
  chasing.emit(&self, target);
  return true;
}

}  // namespace sandtable
