#pragma once

#include <string>
#include <vector>

#include "engine/input/input_queue.h"
#include "engine/scene/node.h"

namespace sandtable {

// A scripted tap, for reaching a screen from the command line.
struct ScriptedPress {
  std::string path;  // from the root, as "Main/WorldScene/..."
  int frame = -1;    // -1: 30 frames after the previous press
};

// Taps, at their frames, the centre of a control or the screen point of a 2D node, through
// the input queue as a finger would. A target that is missing or hidden stops the run.
class PressScript : public engine::Node {
 public:
  static constexpr int DEFAULT_GAP = 30;
  static constexpr int FAILED_EXIT_CODE = 2;

  explicit PressScript(std::vector<ScriptedPress> presses);
  std::string get_class() const override { return "PressScript"; }

  void _process(double delta) override;

  bool has_failed() const { return failed_; }

 private:
  bool press(const std::string& path);

  std::vector<ScriptedPress> presses_;
  size_t next_ = 0;
  int frame_ = 0;
  bool failed_ = false;
  engine::InputQueue queue_;
};

}  // namespace sandtable
