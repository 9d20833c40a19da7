#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace sandtable::DevScenes {

struct Options {
  bool rain = false;
};

// The developer scenes by name; null for an unknown name.
std::unique_ptr<engine::Node> make(const std::string& name, const Options& options);
std::vector<std::string> names();

}  // namespace sandtable::DevScenes
