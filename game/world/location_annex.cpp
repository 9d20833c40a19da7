/*
 * Puts annexes on a location's building slots, rebuilds them at a new star and takes them down. A
 * build or upgrade starts from a slot record of LocationUtils, places a node at the record's
 * coordinates, starts it with init_data and then writes the new state back. Nodes and records are
 * matched by position_index.
 */
#include "engine/core/log.h"
#include "engine/scene/scene_library.h"
#include "game/world/build_annex.h"
#include "game/world/location.h"
#include "game/world/location_utils.h"

namespace sandtable {

namespace {

// Skips nodes already queued for deletion: after an upgrade the old annex may still be among the
// children, and the slot must resolve to its successor.
BuildAnnex* annex_on_slot(const engine::Node2D& annex_list, int64_t position_index) {
  for (engine::Node* node : annex_list.get_children()) {
    auto* annex = dynamic_cast<BuildAnnex*>(node);
    if (annex && !annex->is_queued_for_deletion() && annex->position_index == position_index) return annex;
  }
  return nullptr;
}

BuildAnnex& place_annex(engine::Node2D& annex_list, const engine::Dictionary& slot) {
  auto* annex = annex_list.add_child(engine::instance_scene_as<BuildAnnex>(BuildAnnex::SCENE_PATH));
  annex->set_position({slot.get("position_x").as_float(), slot.get("position_y").as_float()});
  return *annex;
}

}  // namespace

void Location::build_annex(BuildConstants::BUILDING_TYPE_ENUM::Value build_type, int64_t star,
                           const engine::String& hero_uid) {
  // The limit is the number of slot records, so a location without slots has 0 >= 0 and is refused
  // here.
  if (LocationUtils::get_builded_annex_count(location_name) >= LocationUtils::get_max_build_annex_count(location_name)) {
    engine::print_error("附属建筑数量超过限制, 建造失败");
    return;
  }
  const engine::Dictionary slot = LocationUtils::get_active_annex_position_json(location_name);
  if (slot.is_empty()) {
    engine::print_error("没有可用建筑槽");
    return;
  }
  const int64_t index = slot.get("position_index").as_int();
  // The node is placed before the name, since the name's place depends on how high the annexes
  // reach.
  place_annex(*annex_list_node, slot).init_data(location_name, index, build_type, hero_uid, star);
  place_name();
  LocationUtils::update_annex_data(location_name, index, build_type, star, BuildConstants::ANNEX_STATUS_ENUM::BUILDING, 0);
}

void Location::upgrade_annex(int64_t position_index, int64_t star, const engine::String& hero_uid) {
  const engine::Dictionary slot = LocationUtils::get_annex_position_json(location_name, position_index).as_dictionary();
  const auto build_type = static_cast<BuildConstants::BUILDING_TYPE_ENUM::Value>(slot.get("build_type", 0).as_int());
  auto orientation = BuildConstants::ANNEX_ORIENTATION_ENUM::LEFT;
  // The replacement takes over the old annex's orientation; without an old node it faces LEFT.
  if (BuildAnnex* old_annex = annex_on_slot(*annex_list_node, position_index)) {
    orientation = old_annex->orientation;
    old_annex->queue_free();
  }
  place_annex(*annex_list_node, slot).init_data(location_name, position_index, build_type, hero_uid, star, orientation);
  place_name();
  // The last argument marks an upgrade, which leaves the type's buildable count alone.
  LocationUtils::update_annex_data(location_name, position_index, build_type, star,
                                   BuildConstants::ANNEX_STATUS_ENUM::BUILDING, 0, true);
}

void Location::delete_annex(int64_t position_index) {
  // The slot record is not touched here; the annex's own delete_build takes over, and a slot
  // without a node is ignored.
  if (BuildAnnex* annex = annex_on_slot(*annex_list_node, position_index)) annex->delete_build();
}

}  // namespace sandtable
