/*
 * Builds the bar with its pause button and three captioned figures, and turns a press into a pause
 * or run of the world. The stop flag, the world and the icon change together in one method, which
 * the button handler calls with the flag reversed.
 */
#include "game/world/bottom_mid_button_list.h"

#include "engine/render/texture.h"
#include "engine/ui/label.h"
#include "engine/ui/theme.h"
#include "game/state/global_common_data.h"
#include "engine/audio/audio_stream_player.h"
#include "engine/ui/texture_button.h"
#include "game/ui/widget_support.h"
#include "game/world/world_scene.h"

namespace sandtable {

namespace {

constexpr engine::Vector2 kBarSize{228, 30};
constexpr double kIconSide = 26;
// Three fields take 186 of the 194 units left beside the icon.
constexpr double kFieldWidth = 62;

// Places a small caption with its value label beneath it and returns the value label, the only
// part that changes later.
engine::Label* add_field(engine::Control& info, const char* name, const char* caption, double x) {
  auto* caption_node = info.create_child<engine::Label>(caption);
  caption_node->set_font_size(9);
  caption_node->set_font_color(engine::Color(0.8, 0.75, 0.6));
  caption_node->set_rect({{x, 0}, {kFieldWidth, 12}});
  auto* value = info.create_child<engine::Label>("");
  value->set_name(name);
  value->set_font_size(12);
  value->set_rect({{x, 12}, {kFieldWidth, 16}});
  return value;
}

}  // namespace

BottomMidButtonList::BottomMidButtonList() {
  set_name("BottomMidButtonList");
  set_size(kBarSize);
  engine::StyleBox style = engine::StyleBox::flat(engine::Color(0.12, 0.1, 0.08, 0.85));
  style.texture = engine::load_texture(PICTURE);
  set_style(style);
  icon_node = create_child<engine::TextureButton>();
  icon_node->set_name("Icon");
  auto* click_player = WidgetSupport::add_click_player(*icon_node);
  icon_node->pressed.connect(*click_player, [click_player] { click_player->play(); });
  // The flag starts as stopped, so the first icon offers to run.
  show_icon(RUN_ICON);
  icon_node->set_expand(true);
  icon_node->set_rect({{2, 2}, {kIconSide, kIconSide}});
  icon_node->pressed.connect(this, &BottomMidButtonList::_on_StopRunButton_pressed);
  auto* info = create_child<engine::Control>("Info");
  info->set_rect({{kIconSide + 8, 1}, {kBarSize.x - kIconSide - 8, kBarSize.y - 2}});
  // The labels' container takes no mouse input of its own.
  info->set_mouse_filter(engine::MouseFilter::IGNORE);
  hp_percent_node = add_field(*info, "HpPercent", "兵力", 0);
  morale_node = add_field(*info, "Morale", "士气", kFieldWidth);
  money_node = add_field(*info, "Money", "金钱", 2 * kFieldWidth);
}

engine::TextureButton& BottomMidButtonList::get_stop_run_button() const { return *icon_node; }

void BottomMidButtonList::update_info(int64_t hp_percent, int64_t morale, int64_t money) {
  hp_percent_node->set_text(std::to_string(hp_percent) + "%");
  morale_node->set_text(std::to_string(morale));
  money_node->set_text(std::to_string(money));
}

void BottomMidButtonList::change_biology_stop(bool stop) {
  biology_stop = stop;
  // Without a world scene, or with another kind of node there, the cast gives null and only the
  // flag and icon change.
  if (auto* world = dynamic_cast<WorldScene*>(GlobalCommonData::instance().world_scene_node.get())) {
    if (stop) {
      world->biology_stop();
    } else {
      world->biology_run();
    }
  }
  // The icon shows what the next press will do, not the present state: while stopped it is the run
  // icon.
  show_icon(stop ? RUN_ICON : STOP_ICON);
}

void BottomMidButtonList::show_icon(const char* path) {
  icon_path_ = path;
  icon_node->set_normal_texture(engine::load_texture(path));
}

}  // namespace sandtable
