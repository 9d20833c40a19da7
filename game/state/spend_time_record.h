#pragma once

#include <cstdint>

#include "engine/scene/node.h"

namespace sandtable {

// A stopwatch node: the milliseconds of every start-stop pair add up until reset.
class SpendTimeRecord : public engine::Node {
 public:
  using engine::Node::Node;
  std::string get_class() const override { return "SpendTimeRecord"; }

  void start();
  // Does nothing unless started.
  void stop();
  int64_t get_spend_time() const { return spend_time; }
  void reset();

  int64_t spend_time = 0;

 private:
  int64_t started_at_ = 0;
  bool running_ = false;
};

}  // namespace sandtable
