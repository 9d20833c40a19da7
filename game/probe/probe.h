#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene_tree.h"

namespace sandtable {

// A developer tool for end-to-end tests: at most four times a second it writes ui.json,
// state.json, missing.json, loaded.json and scenes.json into its folder, each only when it changed and
// each through a temporary file renamed over it, so a reader never sees half a file.
class Probe {
 public:
  static constexpr const char* DIRECTORY_VARIABLE = "SANDTABLE_PROBE_DIR";
  // Node paths, comma-separated, whose point and text state.json follows.
  static constexpr const char* WATCH_VARIABLE = "SANDTABLE_PROBE_WATCH";
  static constexpr std::chrono::milliseconds MIN_INTERVAL{250};

  Probe(engine::SceneTree& tree, std::filesystem::path directory, std::vector<std::string> watched = {});
  ~Probe();
  Probe(const Probe&) = delete;
  Probe& operator=(const Probe&) = delete;

  // A probe on the tree when SANDTABLE_PROBE_DIR names a folder, else null.
  static std::unique_ptr<Probe> from_environment(engine::SceneTree& tree);

  // Takes a snapshot now unless the last one is under MIN_INTERVAL old.
  void poll(std::chrono::steady_clock::time_point now);
  int get_write_count() const { return write_count_; }

 private:
  void write_coverage();
  void write_if_changed(const std::string& name, const std::string& text);

  engine::SceneTree& tree_;
  std::filesystem::path directory_;
  std::vector<std::string> watched_;
  int hook_id_;
  std::chrono::steady_clock::time_point last_poll_{};
  bool polled_ = false;
  int write_count_ = 0;
  std::map<std::string, std::string> last_text_;
  std::set<std::string> classes_seen_;
  std::map<std::string, std::string> loaded_files_;
};

}  // namespace sandtable
