/*
 * Writes snapshots of the running game as JSON files, driven by a hook that the scene tree calls
 * and that lasts as long as the object. Each poll gathers the texts through ProbeSnapshot and
 * passes them to write_if_changed, which compares them with the last text written under that name.
 * The classes seen and files loaded build up in members from poll to poll.
 */
#include "game/probe/probe.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/render/display.h"
#include "game/probe/probe_snapshot.h"

namespace sandtable {

Probe::Probe(engine::SceneTree& tree, std::filesystem::path directory, std::vector<std::string> watched)
    : tree_(tree), directory_(std::move(directory)), watched_(std::move(watched)) {
  // Taking the error code keeps a failure from throwing; it shows up later as a failed write on
  // stderr.
  std::error_code error;
  std::filesystem::create_directories(directory_, error);
  // The hook captures this, so the destructor has to remove it by its id.
  hook_id_ = tree_.add_pre_process_hook([this](double) { poll(std::chrono::steady_clock::now()); });
}

Probe::~Probe() {
  tree_.remove_hook(hook_id_);
  // A run stopped within a poll interval of building a scene or loading a file still reports it.
  write_coverage();
}

std::unique_ptr<Probe> Probe::from_environment(engine::SceneTree& tree) {
  const char* directory = std::getenv(DIRECTORY_VARIABLE);
  if (!directory || !*directory) return nullptr;
  std::vector<std::string> watched;
  if (const char* list = std::getenv(WATCH_VARIABLE)) {
    std::istringstream paths(list);
    // Empty pieces are dropped: "a,,b" watches a and b.
    for (std::string path; std::getline(paths, path, ',');) {
      if (!path.empty()) watched.push_back(path);
    }
  }
  return std::make_unique<Probe>(tree, directory, std::move(watched));
}

void Probe::poll(std::chrono::steady_clock::time_point now) {
  // polled_ lets the first call through whatever the clock reads. After a poll at 0 ms, one at 100
  // ms is skipped and one at 250 ms runs.
  if (polled_ && now - last_poll_ < MIN_INTERVAL) return;
  polled_ = true;
  last_poll_ = now;
  // The records first: a reader who sees a screen in ui.json finds what it built and loaded.
  write_coverage();
  const engine::ViewportFit fit = engine::Display::get_output_fit();
  write_if_changed("ui.json", ProbeSnapshot::ui_controls(tree_, fit).dump(1));
  write_if_changed("state.json", ProbeSnapshot::game_state(tree_, fit, watched_).dump(1));
  write_if_changed("missing.json", ProbeSnapshot::missing_assets().dump(1));
}

void Probe::write_coverage() {
  ProbeSnapshot::collect_classes(tree_, classes_seen_);
  write_if_changed("scenes.json", ProbeSnapshot::instanced_scenes(classes_seen_).dump(1));
  write_if_changed("loaded.json", ProbeSnapshot::loaded_assets(loaded_files_).dump(1));
}

void Probe::write_if_changed(const std::string& name, const std::string& text) {
  // A name not seen before starts with an empty text.
  std::string& last = last_text_[name];
  if (last == text) return;
  const std::filesystem::path target = directory_ / name;
  const std::filesystem::path temporary = directory_ / (name + ".tmp");
  {
    // The inner block closes the stream before the rename below.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << text << '\n';
    if (!out) {
      std::fprintf(stderr, "probe: cannot write %s\n", temporary.c_str());
      return;
    }
  }
  std::error_code error;
  std::filesystem::rename(temporary, target, error);
  if (error) {
    std::fprintf(stderr, "probe: cannot rename %s: %s\n", temporary.c_str(), error.message().c_str());
    return;
  }
  // Remembered only after the rename succeeded, so a failed write is tried again at the next poll.
  last = text;
  ++write_count_;
}

}  // namespace sandtable
