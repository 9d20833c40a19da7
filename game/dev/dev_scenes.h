#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/variant.h"

namespace engine {
class Node;
}

namespace sandtable::DevScenes {

struct Options {
  bool rain = false;
  // Where the look editor's finished record goes.
  std::function<void(const engine::Dictionary&)> print_record = [](const engine::Dictionary&) {};
};

// The developer scenes by name; null for an unknown name.
std::unique_ptr<engine::Node> make(const std::string& name, const Options& options);
std::vector<std::string> names();

}  // namespace sandtable::DevScenes
