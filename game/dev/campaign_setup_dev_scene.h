#pragma once

#include "engine/scene/node.h"

namespace sandtable {

// The campaign's level set-up screen on its own, over the player's campaign file, at the
// highest open level. Starting prints both armies' sizes; no battle is fought.
class TestCampaignSetup : public engine::Node {
 public:
  TestCampaignSetup();
  std::string get_class() const override { return "TestCampaignSetup"; }

  void _ready() override;
};

}  // namespace sandtable
