#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/variant.h"
#include "engine/render/canvas_layer.h"
#include "game/state/tree_singleton.h"

namespace engine {
class Label;
class VBoxContainer;
}  // namespace engine

namespace sandtable {

class MessageItem;

// The notices to the player, newest on top, on a layer of their own over every scene; and
// two developer displays behind debug switches: the last debug lines and the frame rate.
class MessageListInterface : public engine::CanvasLayer, public TreeSingleton<MessageListInterface> {
 public:
  static constexpr int64_t debug_info_size_max = 20;

  MessageListInterface();
  std::string get_class() const override { return "MessageListInterface"; }

  // A fresh list in the tree, as TreeSingleton::install makes it, and the state layer's notice
  // board pointed at whichever list is live when a notice comes.
  static MessageListInterface& install(engine::SceneTree* tree);

  // A record of `content` (any value, shown as text) and `type` (SUCCESS when absent).
  void add(engine::Dictionary record);
  void add_simple(const engine::Variant& content);
  void add_simple_warn(const engine::Variant& content);
  // "#{0}", "#{1}" ... take the words in order.
  void add_simple_special(const engine::String& content, const engine::Array& words);
  void add_simple_warn_special(const engine::String& content, const engine::Array& words);
  void add_debug_info(const engine::Variant& line);

  // The notices shown, top first.
  std::vector<MessageItem*> get_items() const;

  void _ready() override;
  void _physics_process(double delta) override;

 private:
  MessageItem* find_shown(const engine::Dictionary& record) const;
  static engine::String fill_special(const engine::String& content, const engine::Array& words);

  engine::VBoxContainer* message_list_node = nullptr;
  engine::Label* debug_info_node = nullptr;
  engine::Label* fps_node = nullptr;
  engine::Label* fps_value_node = nullptr;
  engine::Array debug_info_list;
  int64_t fps_sample_msec = 0;
  uint64_t fps_sample_frame = 0;
};

}  // namespace sandtable
