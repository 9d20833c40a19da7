/*
 * Shows a battle's result with a scrolling list of team cards for each side. The constructor
 * builds the page hidden; for each battle init_base_data comes first, then init_pros_data and
 * init_cons_data, then show_menu. The order matters because init_base_data restores the title
 * templates whose placeholders the other two fill in. The buttons only emit signals, and
 * clear_data empties both lists before the page is used again.
 */
#include "game/battle/scene/interface/battle_end_menu.h"

#include <string>

#include "engine/animation/animation.h"
#include "engine/animation/animation_player.h"
#include "engine/render/display.h"
#include "engine/scene/scene_library.h"
#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/texture_rect.h"
#include "game/battle/scene/interface/battle_end_count_statistics_interface.h"
#include "game/battle/scene/interface/battle_interface_art.h"
#include "game/state/common_constants.h"
#include "game/state/global_common_data.h"
#include "game/ui/click_sound_buttons.h"
#include "game/ui/menu_widgets.h"

namespace sandtable {

namespace {

namespace Art = BattleInterfaceArt;

// Filled in two steps: init_base_data replaces the total, init_side_data the injured and the dead.
// A key changed here must be changed there too, because a key that isn't found is passed over
// silently.
constexpr const char* kProsTitle = "我方总人数:#{total_count}   受伤:#{injured_count}   死亡:#{death_count}";
constexpr const char* kConsTitle = "敌方总人数:#{total_count}   受伤:#{injured_count}   死亡:#{death_count}";
constexpr double kShowSeconds = 0.3;
constexpr double kResetSeconds = 0.01;
constexpr engine::Vector2 kSideSize{300.0, 262.0};
constexpr double kSideTop = 48.0;
constexpr engine::Rect2 kTitleRect{220.0, 6.0, 200.0, 38.0};
constexpr engine::Rect2 kButtonListRect{220.0, 318.0, 200.0, 32.0};

// Replaces the first occurrence only and leaves the text alone when the key is absent.
void replace(std::string& text, std::string_view key, const std::string& value) {
  const size_t at = text.find(key);
  if (at != std::string::npos) text.replace(at, key.size(), value);
}

// The alpha runs from `from_alpha` to 1. With 1.0 both keys are opaque, which makes RESET a way
// back to the fully visible state; with 0.0 it is the fade-in.
std::shared_ptr<engine::Animation> fade(double from_alpha, double seconds) {
  return engine::AnimationBuilder(seconds)
      .property(".", "modulate",
                {{0.0, engine::Color(1, 1, 1, static_cast<float>(from_alpha))}, {seconds, engine::Color(1, 1, 1, 1)}})
      .build();
}

}  // namespace

BattleEndMenu::BattleEndMenu() : Control("BattleEndMenu") {
  const engine::Vector2 screen = engine::Display::get_design_size();
  set_rect({{}, screen});
  auto* shade = create_child<engine::ColorRect>(engine::Color(0.05f, 0.04f, 0.03f, 0.72f));
  shade->set_name("Shade");
  shade->set_rect({{}, screen});
  animation_player_node = create_child<engine::AnimationPlayer>();
  animation_player_node->set_name("AnimationPlayer");
  animation_player_node->add_animation("RESET", fade(1.0, kResetSeconds));
  animation_player_node->add_animation("show", fade(0.0, kShowSeconds));

  auto* title = create_child<engine::Control>("Title");
  title->set_rect(kTitleRect);
  title->set_mouse_filter(engine::MouseFilter::IGNORE);
  auto* banner = Art::add_picture(*title, "WinOrLose", Art::image("battle_end_banner"), {{}, kTitleRect.size});
  // The label is a child of the banner, so its rectangle starts at the banner's corner and covers
  // it whole.
  win_or_lose_node = Art::add_label(*banner, "WinOrLose", {{}, kTitleRect.size}, 20);
  win_or_lose_node->set_font_color(engine::Color(0.98f, 0.88f, 0.55f));

  // Each side is centred in its half of the screen and then moved 4 units towards the middle. On a
  // screen 640 wide the sides stand at x 14 and 326, with 12 units between them.
  pros_ = add_side(*this, "ProsStatistics", (screen.x / 2.0 - kSideSize.x) / 2.0 + 4.0);
  cons_ = add_side(*this, "ConsStatistics", screen.x / 2.0 + (screen.x / 2.0 - kSideSize.x) / 2.0 - 4.0);

  auto* buttons = create_child<engine::HBoxContainer>();
  buttons->set_name("ButtonList");
  buttons->set_rect(kButtonListRect);
  buttons->set_alignment(engine::BoxContainer::Alignment::CENTER);
  // Both buttons are built here, and init_base_data decides which one of them is seen.
  next_step_button_node = buttons->create_child<Button>("下一步");
  next_step_button_node->set_name("NextStepButton");
  next_step_button_node->pressed.connect(this, &BattleEndMenu::_on_NextStepButton_pressed);
  next_level_button_node = buttons->create_child<Button>("返回");
  next_level_button_node->set_name("NextLevelButton");
  next_level_button_node->pressed.connect(this, &BattleEndMenu::_on_NextLevelButton_pressed);
  set_visible(false);
}

BattleEndMenu::Side BattleEndMenu::add_side(engine::Control& page, const char* name, double x) {
  auto* side = page.create_child<engine::Control>(name);
  side->set_rect({{x, kSideTop}, kSideSize});
  side->set_mouse_filter(engine::MouseFilter::IGNORE);
  auto* background = side->create_child<InMenuBackground>();
  background->set_anchors_preset(engine::LayoutPreset::FULL_RECT);
  auto* scroll = side->create_child<engine::ScrollContainer>();
  scroll->set_name("BaseScrollContainer");
  // The scroll area is 300 - 20 = 280 wide, the same as a team card's WIDTH, so the two have to
  // change together. It starts at y 30 to leave room for the title.
  scroll->set_rect({10.0, 30.0, kSideSize.x - 20.0, kSideSize.y - 38.0});
  auto* list = scroll->create_child<engine::VBoxContainer>();
  list->set_name("List");
  list->set_separation(6.0);
  list->set_h_size_flags(engine::SizeFlags::FILL | engine::SizeFlags::EXPAND);
  // The title label belongs to the background widget and is looked up by its node path. The title
  // text stays empty until init_base_data sets it.
  return {background->get_node_as<engine::Label>("TitleBackground/Title"), list, ""};
}

void BattleEndMenu::init_base_data(int64_t pros_count, int64_t cons_count,
                                   BattleConstants::BATTLE_RESULT_ENUM::Value win_or_lose) {
  // Starts from the template again, since the last battle's text has no placeholders left to fill.
  pros_.title_text = kProsTitle;
  cons_.title_text = kConsTitle;
  replace(pros_.title_text, "#{total_count}", std::to_string(pros_count));
  replace(cons_.title_text, "#{total_count}", std::to_string(cons_count));
  pros_.title->set_text(pros_.title_text);
  cons_.title->set_text(cons_.title_text);
  // Any result other than WIN is shown as a defeat.
  const bool win = win_or_lose == BattleConstants::BATTLE_RESULT_ENUM::WIN;
  win_or_lose_node->set_text(win ? "胜利" : "战败");
  if (!win) next_level_button_node->set_text("返回");
  // A win offers only the next step, which emits next_step_sign; any other result offers only the
  // way back, which emits campaign_mode_battle_end_sign.
  next_step_button_node->set_visible(win);
  next_level_button_node->set_visible(!win);
}

void BattleEndMenu::init_pros_data(const std::vector<CasualtyStatistics>& records) {
  init_side_data(pros_, records, "我方");
}

void BattleEndMenu::init_cons_data(const std::vector<CasualtyStatistics>& records) {
  init_side_data(cons_, records, "敌方");
}

// Adds a card for each record and sums the losses over all of them for the side's title. A second
// call without init_base_data between would add more cards but leave the title's numbers as they
// were, because its placeholders are gone.
void BattleEndMenu::init_side_data(Side& side, const std::vector<CasualtyStatistics>& records,
                                   const char* campaign_name) {
  const bool campaign =
      GlobalCommonData::instance().current_game_mode == CommonConstants::GAME_MODE_ENUM::CAMPAIGN_MODE;
  size_t injured = 0;
  size_t dead = 0;
  for (const CasualtyStatistics& record : records) {
    auto* card = side.list->add_child(
        engine::instance_scene_as<BattleEndCountStatisticsInterface>(BattleEndCountStatisticsInterface::SCENE_PATH));
    card->init_data(record.injured_values_list, record.death_values_list, record.team_name);
    // Must follow init_data, which writes the record's own team name. In campaign mode each card
    // of a side reads "我方部队" or "敌方部队" instead.
    if (campaign) card->update_team_name(campaign_name);
    injured += record.injured_values_list.size();
    dead += record.death_values_list.size();
  }
  // Done after the loop, so a side without records still gets 0 and 0 in place of the keys.
  replace(side.title_text, "#{injured_count}", std::to_string(injured));
  replace(side.title_text, "#{death_count}", std::to_string(dead));
  side.title->set_text(side.title_text);
}

// The page fades in over 0.3 seconds, while hide_menu drops it at once. Fill in the data before
// calling this.
void BattleEndMenu::show_menu() {
  animation_player_node->play("RESET");
  animation_player_node->play("show");
  set_visible(true);
}

void BattleEndMenu::hide_menu() {
  animation_player_node->play("RESET");
  set_visible(false);
}

void BattleEndMenu::clear_data() {
  for (const Side* side : {&pros_, &cons_}) {
    // At once: the next battle's page must never show a card of this one.
    const std::vector<engine::Node*> cards = side->list->get_children();
    // Goes through the copied list, because remove_child changes the container's own children
    // during the loop.
    for (engine::Node* card : cards) side->list->remove_child(card);
  }
}

// The page doesn't hide itself on either button; whoever listens to the signal has to call
// hide_menu and clear_data.
void BattleEndMenu::_on_NextStepButton_pressed() { next_step_sign.emit(); }

void BattleEndMenu::_on_NextLevelButton_pressed() { campaign_mode_battle_end_sign.emit(); }

}  // namespace sandtable
