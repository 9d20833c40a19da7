#pragma once

#include <string>

#include "engine/ui/panel.h"

namespace engine {
class Label;
class TextureButton;
}  // namespace engine

namespace sandtable {

// The world's bottom bar: the team's health, morale and money, and the button that pauses
// and runs world time.
class BottomMidButtonList : public engine::Panel {
 public:
  static constexpr const char* PICTURE = "resource/ws/interface/bottom_bar.png";
  static constexpr const char* RUN_ICON = "resource/ws/icon/run_icon.png";
  static constexpr const char* STOP_ICON = "resource/ws/icon/stop_icon.png";

  BottomMidButtonList();
  std::string get_class() const override { return "BottomMidButtonList"; }

  void update_info(int64_t hp_percent, int64_t morale, int64_t money);
  // Acts even when the value does not change: the bar and the world follow it.
  void change_biology_stop(bool stop);
  void _on_StopRunButton_pressed() { change_biology_stop(!biology_stop); }

  bool biology_stop = true;

  const engine::Label& get_hp_percent_label() const { return *hp_percent_node; }
  const engine::Label& get_morale_label() const { return *morale_node; }
  const engine::Label& get_money_label() const { return *money_node; }
  // The picture the button shows, by path (a missing picture still names its path here).
  const std::string& get_icon_path() const { return icon_path_; }
  engine::TextureButton& get_stop_run_button() const;

 private:
  void show_icon(const char* path);

  engine::TextureButton* icon_node = nullptr;
  engine::Label* hp_percent_node = nullptr;
  engine::Label* morale_node = nullptr;
  engine::Label* money_node = nullptr;
  std::string icon_path_;
};

}  // namespace sandtable
