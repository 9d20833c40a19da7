#pragma once

#include "engine/core/signal.h"
#include "engine/core/variant.h"
#include "engine/ui/control.h"
#include "engine/ui/theme.h"

namespace engine {
class Label;
}

namespace sandtable {

class Button;

// One option of the meeting dialog: the text the player's side would say and a button
// named after what it leads to; pressing it reports the option's record.
class TeamMeetOption : public engine::Control {
 public:
  static constexpr const char* SCENE_PATH = "tscn/ws/interface/TeamMeetOption";
  static constexpr engine::Vector2 SIZE{284, 34};

  TeamMeetOption();
  std::string get_class() const override { return "TeamMeetOption"; }

  // Fills the record's placeholders, draws one of its texts and keeps the record to report.
  void init_data(const engine::Dictionary& option_json);
  void _on_Button_pressed();
  void _draw() override;

  int64_t option_type = -1;
  engine::Dictionary json;

  engine::Signal<engine::Dictionary> option_select;

 private:
  engine::Label* content_node = nullptr;
  Button* button_node = nullptr;
  engine::StyleBox background_;
};

}  // namespace sandtable
