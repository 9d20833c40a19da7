#pragma once

#include "engine/ui/panel.h"

namespace engine {
class Label;
}

namespace sandtable {

struct GroupSkillBean;

// The team's six group skills as text, opened and closed by the team lists' buttons.
class TeamInfoBox : public engine::Panel {
 public:
  TeamInfoBox();
  std::string get_class() const override { return "TeamInfoBox"; }

  void init_data(const GroupSkillBean& group_skills);
  void hide_or_show_box();
  void colse();
  // Narrower boxes keep their text's margins.
  void set_width(double width);

  const std::string& get_text() const;

  bool is_show = false;

 private:
  engine::Label* text_node = nullptr;
};

}  // namespace sandtable
