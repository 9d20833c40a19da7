#pragma once

#include "engine/core/variant.h"

namespace sandtable {

// What the state and the team registry know of a world team node. The world's team node
// (an engine::Node) implements it; the registries keep the node through a weak handle.
class WSTeamNode {
 public:
  virtual ~WSTeamNode() = default;

  virtual const engine::String& get_team_id() const = 0;
  virtual bool get_is_player() const = 0;
  // The army record the node was built from, the very object; null on the player's node.
  virtual engine::Variant get_data_json() const = 0;
  // The team's shown name (its team summary's team_name).
  virtual engine::String get_team_name() const = 0;
  // Whether the world's relation rule puts the two teams in hostility.
  virtual bool is_hostile_to(const WSTeamNode& other) const = 0;
};

}  // namespace sandtable
