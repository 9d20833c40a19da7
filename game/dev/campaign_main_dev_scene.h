#pragma once

#include "engine/scene/node.h"

namespace sandtable {

class CMMainInterface;

// The campaign main screen on its own, over the campaign file as the start screen reads it.
// Prepare and back come straight back to the screen, so its cards, pages and buttons can be
// tried before the level set-up is wired to it.
class TestCampaignMain : public engine::Node {
 public:
  TestCampaignMain();
  std::string get_class() const override { return "TestCampaignMain"; }

  void _ready() override;

  CMMainInterface& get_screen() const { return *screen_; }

 private:
  CMMainInterface* screen_ = nullptr;
};

}  // namespace sandtable
