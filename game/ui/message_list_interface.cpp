/*
 * Keeps the player's notices as children of a vertical box and feeds two optional developer
 * labels. The add variants and the notice board's sink end in add(), which either refreshes a
 * matching notice or instances a new one at the top. No separate list of notices is kept:
 * get_items() reads the box's children afresh and find_shown() searches that result. The
 * constructor builds the nodes, so _ready() can turn the labels on by the debug switches.
 */
#include "game/ui/message_list_interface.h"

#include "engine/core/time.h"
#include "engine/scene/scene_library.h"
#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "game/state/common_utils.h"
#include "game/state/debug_config.h"
#include "game/state/message_constants.h"
#include "game/state/notice_board.h"
#include "game/ui/message_item.h"
#include "game/ui/ui_scenes.h"

namespace sandtable {

namespace {

constexpr int kLayer = 100;
constexpr engine::Rect2 kListRect{{430.0, 6.0}, {204.0, 0.0}};
constexpr engine::Vector2 kDebugInfoPosition{6.0, 40.0};
constexpr engine::Vector2 kFpsPosition{6.0, 6.0};

// Labels start hidden and _ready() shows them, so with both debug switches off neither display
// appears.
engine::Label* add_label(engine::Node& parent, const char* name, engine::Vector2 position) {
  auto* label = parent.create_child<engine::Label>();
  label->set_name(name);
  label->set_position(position);
  label->set_visible(false);
  return label;
}

}  // namespace

MessageListInterface::MessageListInterface() {
  // add() instances notices by scene path, so the scenes must be in the library before the first
  // notice comes.
  register_ui_scenes();
  set_name("MessageListInterface");
  set_layer(kLayer);
  // Each notice leaves on its own timer, also while a screen pauses the tree.
  set_pause_mode(engine::PauseMode::PROCESS);
  message_list_node = create_child<engine::VBoxContainer>();
  message_list_node->set_name("MessageList");
  message_list_node->set_rect(kListRect);
  message_list_node->set_separation(2);
  message_list_node->set_mouse_filter(engine::MouseFilter::IGNORE);
  debug_info_node = add_label(*this, "DebugInfo", kDebugInfoPosition);
  fps_node = add_label(*this, "FPS", kFpsPosition);
  fps_node->set_text("FPS:");
  // Right of the "FPS:" caption, at x = 6 + 36 = 42, so a new figure leaves the caption alone.
  fps_value_node = add_label(*this, "FPSValue", kFpsPosition + engine::Vector2(36.0, 0.0));
}

MessageListInterface& MessageListInterface::install(engine::SceneTree* tree) {
  MessageListInterface& list = TreeSingleton<MessageListInterface>::install(tree);
  // The lambda captures nothing and asks for instance() at each notice, so it does not hold on to
  // the list made here. The board's kind goes in as `type` unchanged; find_shown() compares it by
  // number with WARN.
  NoticeBoard::set_sink([](const engine::String& content, const engine::Array& words, NoticeBoard::Kind kind) {
    instance().add(engine::Dictionary{{"content", fill_special(content, words)}, {"type", kind}});
  });
  return list;
}

void MessageListInterface::_ready() {
  set_process(false);
  set_physics_process(false);
  debug_info_node->set_visible(DebugConfig::IS_BS_DEBUG_INFO_SHOW);
  if (DebugConfig::IS_SHOW_FPS) {
    fps_node->set_visible(true);
    fps_value_node->set_visible(true);
    // The frame counter is all that needs the physics step, so the step stays off unless the rate
    // is shown.
    set_physics_process(true);
  }
}

void MessageListInterface::_physics_process(double /*delta*/) {
  // Frames drawn over the last whole second of wall time.
  const int64_t now = engine::Time::get_ticks_msec();
  const uint64_t frame = get_tree()->get_frame();
  // Leaving early keeps the old sample, so the span grows until it reaches 1000 ms. It also keeps
  // the divisor below from being zero.
  if (now - fps_sample_msec < 1000) return;
  // Scaled by the real span, which can exceed a second: 90 frames over 1500 ms give 90 * 1000 /
  // 1500 = 60. Multiplying first matters, as the integer division drops the fraction.
  fps_value_node->set_text(
      std::to_string((frame - fps_sample_frame) * 1000 / static_cast<uint64_t>(now - fps_sample_msec)));
  fps_sample_msec = now;
  fps_sample_frame = frame;
}

void MessageListInterface::add(engine::Dictionary record) {
  // The same notice posted again while it shows stays one notice, on top and shown afresh.
  if (MessageItem* shown = find_shown(record)) {
    message_list_node->move_child(shown, 0);
    shown->show_again();
    return;
  }
  std::unique_ptr<MessageItem> node = engine::instance_scene_as<MessageItem>(MessageItem::SCENE_PATH);
  // Without an instance the notice is dropped and the list stays as it was.
  if (!node) return;
  MessageItem* item = message_list_node->add_child(std::move(node));
  message_list_node->move_child(item, 0);
  item->init_data(record);
}

void MessageListInterface::add_simple(const engine::Variant& content) {
  add(engine::Dictionary{{"content", content}, {"type", MessageConstants::MESSAGE_TYPE_ENUM::SUCCESS}});
}

void MessageListInterface::add_simple_warn(const engine::Variant& content) {
  add(engine::Dictionary{{"content", content}, {"type", MessageConstants::MESSAGE_TYPE_ENUM::WARN}});
}

void MessageListInterface::add_simple_special(const engine::String& content, const engine::Array& words) {
  add_simple(fill_special(content, words));
}

void MessageListInterface::add_simple_warn_special(const engine::String& content, const engine::Array& words) {
  add_simple_warn(fill_special(content, words));
}

void MessageListInterface::add_debug_info(const engine::Variant& line) {
  // With the switch off a line is discarded, not stored for later.
  if (!DebugConfig::IS_BS_DEBUG_INFO_SHOW) return;
  debug_info_list.append(line.as_string());
  while (debug_info_list.size() > debug_info_size_max) debug_info_list.pop_front();
  // The text is rebuilt from the whole list because its oldest line may just have gone: the 21st
  // line pushes out the first.
  engine::String text;
  for (const engine::Variant& info : debug_info_list) text += info.as_string() + "\n";
  debug_info_node->set_text(text);
}

std::vector<MessageItem*> MessageListInterface::get_items() const {
  std::vector<MessageItem*> items;
  for (engine::Node* child : message_list_node->get_children()) {
    // A notice queued for deletion can still be a child for a while. Counting it would let add()
    // refresh a node about to vanish, and the new post would be lost with it.
    if (auto* item = dynamic_cast<MessageItem*>(child); item && !item->is_queued_for_deletion()) items.push_back(item);
  }
  return items;
}

MessageItem* MessageListInterface::find_shown(const engine::Dictionary& record) const {
  const engine::String content = record.get("content").as_string();
  // A type other than WARN counts as no warning, so the same text posted as a success and as a
  // warning makes two notices.
  const bool warn = record.get("type", MessageConstants::MESSAGE_TYPE_ENUM::SUCCESS).as_int() ==
                    MessageConstants::MESSAGE_TYPE_ENUM::WARN;
  for (MessageItem* item : get_items()) {
    if (item->get_content_text() == content && item->is_warn() == warn) return item;
  }
  return nullptr;
}

engine::String MessageListInterface::fill_special(const engine::String& content, const engine::Array& words) {
  engine::Dictionary values;
  // The keys are positions as text: words {"a", "b"} become {"0": "a", "1": "b"}, matching "#{0}"
  // and "#{1}".
  for (int64_t i = 0; i < words.size(); ++i) values[std::to_string(i)] = words[i];
  return CommonUtils::tranfer_special_content(content, values);
}

}  // namespace sandtable
