#pragma once

#include "engine/core/object.h"
#include "engine/scene/node.h"

namespace sandtable {

class WSTeamUnitArmy;

// A developer's look at a meeting: the new sandbox world with a robber team of infantry and
// cavalry (`DevRobbers`) standing beside the player's team, scouted at once; a few seconds on
// it walks into the player's team and the meeting dialog opens.
class TestTeamMeet : public engine::Node {
 public:
  static constexpr double WALK_AFTER_SECONDS = 4.0;

  TestTeamMeet();
  std::string get_class() const override { return "TestTeamMeet"; }

  void _ready() override;
  void _process(double delta) override;

 private:
  engine::Ref<WSTeamUnitArmy> robbers_;
  bool placed_ = false;
  double waited_ = 0.0;
};

}  // namespace sandtable
