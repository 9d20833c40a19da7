/*
 * Lists six group skill values as lines of text in a panel whose height follows that text. is_show
 * mirrors the panel's visibility, so the two are changed together.
 */
#include "game/menu/team_info_box.h"

#include <array>
#include <utility>

#include "engine/ui/label.h"
#include "game/world/group_skill_bean.h"

namespace sandtable {

namespace {

constexpr engine::Vector2 kSize{120, 112};
constexpr engine::Vector2 kMargin{6, 6};

}  // namespace

TeamInfoBox::TeamInfoBox() {
  set_name("TeamInfoBox");
  set_size(kSize);
  text_node = create_child<engine::Label>();
  text_node->set_name("Text");
  text_node->set_rect({kMargin, kSize - kMargin * 2.0});
  text_node->set_mouse_filter(engine::MouseFilter::IGNORE);
  set_visible(false);
}

void TeamInfoBox::init_data(const GroupSkillBean& group_skills) {
  const std::array<std::pair<const char*, int64_t>, 6> lines{{
      {"侦查", group_skills.group_skill_investigation},
      {"机动", group_skills.group_skill_motility},
      {"手术", group_skills.group_skill_operation},
      {"医疗", group_skills.group_skill_medical},
      {"交易", group_skills.group_skill_trade},
      {"掠夺", group_skills.group_skill_plunder},
  }};
  std::string text;
  for (const auto& [name, value] : lines) text += std::string(name) + ":    " + std::to_string(value) + "\n";
  text_node->set_text(text);
  // The width stays as it is and the height becomes the text's own plus 6 above and below: text 96
  // high gives a box 108 high.
  set_size({get_size().x, text_node->get_combined_minimum_size().y + 2 * kMargin.y});
}

void TeamInfoBox::hide_or_show_box() {
  is_show = !is_show;
  set_visible(is_show);
}

// Does nothing on a closed box, so callers need not check is_show first.
void TeamInfoBox::colse() {
  if (!is_show) return;
  is_show = false;
  set_visible(false);
}

void TeamInfoBox::set_width(double width) {
  // The height goes back to 112 here, so a height fitted to the text needs init_data to run
  // afterwards. A width of 100 leaves 88 for the text.
  set_size({width, kSize.y});
  text_node->set_size({width - 2 * kMargin.x, text_node->get_size().y});
}

const std::string& TeamInfoBox::get_text() const { return text_node->get_text(); }

}  // namespace sandtable
