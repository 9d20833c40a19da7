#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/scene/node.h"
#include "engine/scene/scene_library.h"
#include "engine/ui/control.h"

namespace sandtable {

// A scene of a floor above, as the floor that placed it reaches it: the node, to show and
// place it, and the port, an interface of the placing floor that the scene implements, for
// the calls made on it by name.
template <class Port, class Node = engine::Control>
class Screen {
 public:
  Screen() = default;
  Screen(Node& node, Port& port) : node_(&node), port_(&port) {}

  Port* operator->() const { return port_; }
  Port& port() const { return *port_; }
  Node& node() const { return *node_; }

 private:
  Node* node_ = nullptr;
  Port* port_ = nullptr;
};

// The one way between scenes of different floors: a floor names a scene of a floor above by
// the path the composition root registered it under, never by its class. The whole scene
// changes by path; a screen opens by path under a parent and is reached through its port;
// records cross as the arguments of the port's calls.
namespace SceneDoor {

// The whole scene becomes the one registered under `path`, at the end of the frame. False,
// keeping the current scene, for a path nobody registered or a node outside a tree.
bool change_scene(engine::Node& from, std::string_view path);

// A fresh instance of the scene registered under `path`, put under `parent`. Every scene is
// registered before the first is built, so a path nobody registered, or a scene that is not
// a `Node` implementing `Port`, is a fault of the build: it throws, and `parent` is left as
// it was.
template <class Port, class Node = engine::Control>
Screen<Port, Node> open(engine::Node& parent, std::string_view path) {
  std::unique_ptr<engine::Node> scene = engine::instance_scene(path);
  auto* node = dynamic_cast<Node*>(scene.get());
  auto* port = dynamic_cast<Port*>(scene.get());
  if (!node || !port) throw std::logic_error("SceneDoor: no scene with the asked port under " + std::string(path));
  parent.add_child(std::move(scene));
  return {*node, *port};
}

}  // namespace SceneDoor

}  // namespace sandtable
