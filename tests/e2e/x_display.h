#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "process.h"

namespace e2e {

// A private X display: Xvfb at 1280 × 720 × 24 on the first free number, with openbox on it.
class XDisplay {
 public:
  static constexpr int WIDTH = 1280;
  static constexpr int HEIGHT = 720;

  // Logs go into `folder`. Throws when the server or the window manager does not come up.
  explicit XDisplay(const std::filesystem::path& folder);
  ~XDisplay();

  // ":N", for DISPLAY.
  const std::string& name() const { return name_; }
  Environment environment() const { return {{"DISPLAY", name_}}; }

 private:
  std::unique_ptr<Process> server_;
  std::unique_ptr<Process> window_manager_;
  std::string name_;
};

}  // namespace e2e
