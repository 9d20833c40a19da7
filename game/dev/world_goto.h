#pragma once

#include <string>

#include "engine/scene/node.h"

namespace sandtable {

// Sends the player's team to a location once the world map stands, as a click on it would;
// a location the map lacks stops the run.
class WorldGoto : public engine::Node {
 public:
  static constexpr int FAILED_EXIT_CODE = 2;

  explicit WorldGoto(std::string location_name);
  std::string get_class() const override { return "WorldGoto"; }

  void _process(double delta) override;

  bool has_failed() const { return failed_; }

 private:
  std::string location_name_;
  bool ordered_ = false;
  bool failed_ = false;
};

}  // namespace sandtable
