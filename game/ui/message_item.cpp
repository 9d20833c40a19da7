/*
 * Shows one notice with an icon and the time, then removes itself. The one-shot timer starts with
 * the item, its timeout plays the fade, and the fade's last step calls "delete", which frees the
 * node. show_again() can interrupt the fade and gives the notice its full time again.
 * register_scene() has to run first, because it makes that method name callable.
 */
#include "game/ui/message_item.h"

#include "engine/animation/animation.h"
#include "engine/animation/animation_player.h"
#include "engine/core/class_db.h"
#include "engine/core/time.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_library.h"
#include "engine/scene/timer.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/state/message_constants.h"

namespace sandtable {

namespace {

constexpr double kDisappearSeconds = 0.5;
constexpr int kTimeFontSize = 9;
// A dark backing keeps the white text readable over bright screens and over labels behind it.
constexpr engine::Color kBackingColor{0.06, 0.05, 0.04, 1.0};
constexpr double kBackingMargin = 2.0;

engine::TextureRect* add_icon(engine::Node& parent, const char* name, const char* path) {
  auto* icon = parent.create_child<engine::TextureRect>();
  icon->set_name(name);
  icon->set_texture(engine::load_texture(path));
  icon->set_stretch_mode(engine::TextureRect::StretchMode::KEEP_ASPECT_CENTERED);
  icon->set_expand(true);
  icon->set_custom_minimum_size({16, 16});
  icon->set_visible(false);
  return icon;
}

}  // namespace

void MessageItem::register_scene() {
  // The word delete is a C++ keyword, so the method is named delete_item and registered under the
  // name the fade calls.
  engine::ClassDB::instance().add_method("delete", &MessageItem::delete_item);
  engine::SceneLibrary::instance().register_scene(SCENE_PATH, [] { return std::make_unique<MessageItem>(); });
}

MessageItem::MessageItem() : HBoxContainer() {
  set_name("MessageItem");
  set_separation(4);
  // The backing is drawn from the current size, so a resize needs a redraw.
  resized.connect(*this, [this] { update(); });
  success_icon_node = add_icon(*this, "SuccessIcon", "resource/ui/message/success_icon.png");
  warn_icon_node = add_icon(*this, "WarnIcon", "resource/ui/message/warn_icon.png");
  auto* texts = create_child<engine::VBoxContainer>();
  texts->set_separation(0);
  // Long notices wrap inside the list instead of running off the screen's edge.
  texts->set_h_size_flags(engine::SizeFlags::FILL | engine::SizeFlags::EXPAND);
  text_node = texts->create_child<engine::Label>();
  text_node->set_name("Text");
  text_node->set_autowrap(true);
  time_node = texts->create_child<engine::Label>();
  time_node->set_name("Time");
  time_node->set_font_size(kTimeFontSize);

  timer_node = create_child<engine::Timer>();
  timer_node->set_name("Timer");
  timer_node->set_wait_time(SHOW_SECONDS);
  timer_node->set_one_shot(true);
  timer_node->set_autostart(true);

  animation_player_node = create_child<engine::AnimationPlayer>();
  animation_player_node->add_animation(
      "disappear",
      engine::AnimationBuilder(kDisappearSeconds)
          .property(".", "modulate", {{0.0, engine::Color(1, 1, 1, 1)}, {kDisappearSeconds, engine::Color(1, 1, 1, 0)}})
          .call(".", kDisappearSeconds, "delete")
          .build());
}

void MessageItem::_draw() {
  const engine::Vector2 margin{kBackingMargin, kBackingMargin};
  // An item of 100 by 20 gets a rectangle of 104 by 24 starting at (-2, -2).
  draw_rect({margin * -1.0, get_size() + margin * 2.0}, kBackingColor);
}

void MessageItem::_ready() { timer_node->timeout.connect(this, &MessageItem::try_delete); }

void MessageItem::init_data(engine::Dictionary record) {
  text_node->set_text(record.get("content").as_string());
  time_node->set_text(engine::Time::get_datetime_string());
  // A record without a type counts as a success, and a type other than WARN shows the success icon
  // too.
  if (!record.has("type")) record["type"] = MessageConstants::MESSAGE_TYPE_ENUM::SUCCESS;
  const bool warn = record.get("type").as_int() == MessageConstants::MESSAGE_TYPE_ENUM::WARN;
  success_icon_node->set_visible(!warn);
  warn_icon_node->set_visible(warn);
}

void MessageItem::try_delete() { animation_player_node->play("disappear"); }

void MessageItem::show_again() {
  // Stopping comes first, so a running fade neither reaches its delete call nor changes the alpha
  // again. A fade stopped at 0.25 seconds has left alpha near 0.5, hence the reset.
  animation_player_node->stop();
  set_modulate(engine::Color(1, 1, 1, 1));
  time_node->set_text(engine::Time::get_datetime_string());
  timer_node->start();
}

// Freed later rather than at once, because the call comes from the item's own animation player,
// which is still running.
void MessageItem::delete_item() { queue_free(); }

const engine::String& MessageItem::get_content_text() const { return text_node->get_text(); }

// No separate flag is kept; before init_data() the icon is hidden and this is false.
bool MessageItem::is_warn() const { return warn_icon_node->is_visible(); }

}  // namespace sandtable
