#pragma once

#include <functional>

#include "engine/core/object.h"
#include "engine/core/variant.h"
#include "engine/scene/node.h"

namespace sandtable {

class WSTeamNode;

// The plain members of the army state, apart so that a reset is one assignment.
struct GlobalArmyDataFields {
  engine::Dictionary army_data;
  engine::Dictionary hero_data_dic;
  engine::Dictionary battle_army_data;
  // Team id to a weak handle of the world team node registered under it.
  engine::Dictionary team_id_node_data;
  engine::Ref<engine::Node> my_ws_team_node;
  engine::Dictionary battle_data;
  engine::Dictionary soldier_dic;
  engine::Dictionary enemy_skin_soldier_uid_mapping_dic;
};

// Every other world team, the heroes, the battles, the team nodes and the soldier kinds.
class GlobalArmyData : public GlobalArmyDataFields {
 public:
  // Enters one hero record into hero_data_dic (the hero registry's add_hero_data).
  using HeroRegistrar = std::function<void(const engine::Dictionary& hero_json)>;

  static GlobalArmyData& instance();
  GlobalArmyData(const GlobalArmyData&) = delete;
  GlobalArmyData& operator=(const GlobalArmyData&) = delete;

  // The player's team node while it lives, else null.
  WSTeamNode* get_my_ws_team_node() const;
  // "" while there is no player's team node.
  engine::String get_my_team_id() const;

  // Replaces each record, in place, by the registered record of its hero_uid; a hero that is
  // not registered keeps the record it had.
  void sync_hero_json(engine::Array& hero_list) const;

  // The roster of heroes that every game knows, and the hero registry's add_hero_data, which
  // the state below it cannot name. The roster's rows stay as given: each registration enters
  // deep copies, now and after every clear, so no game's changes reach the next one.
  void set_hero_roster(engine::Array roster, HeroRegistrar registrar);
  // Enters the record itself through the registrar given with the roster; without one it is
  // refused with an error print.
  void register_hero(const engine::Dictionary& hero_json) const;

  // New empty containers in place of the game's, the roster registered again; the soldier
  // registry and the enemy-skin mapping stay.
  void clear_data();
  // Back to the values of program start, roster dropped (for tests).
  void reset();

 private:
  GlobalArmyData() = default;
  void register_hero_roster() const;

  engine::Array hero_roster_;
  HeroRegistrar hero_registrar_;
};

}  // namespace sandtable
