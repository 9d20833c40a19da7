/*
 * Builds the start screen in code: a Content node holds the buttons, the version line and the
 * pulsing slogan, while the load menu, the settings page and the two text panels are added after
 * it as its siblings. A press either emits a signal for the owner, as a new game does, or opens
 * one of those pages. Loading alone fades Content out, and the load menu's close signal fades it
 * back in by playing the same animation in reverse. The mode choice is a separate panel that
 * reports through its own two signals.
 */
#include "game/start/start_game_menu.h"

#include "engine/animation/animation.h"
#include "engine/animation/animation_player.h"
#include "engine/core/random.h"
#include "engine/render/display.h"
#include "engine/render/texture.h"
#include "engine/scene/engine_settings.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "game/start/modal_page.h"
#include "game/start/save_game_menu.h"
#include "game/start/setting_interface.h"
#include "game/state/game_config.h"
#include "game/state/menu_constants.h"
#include "game/ui/click_sound_buttons.h"
#include "game/ui/widget_support.h"

namespace sandtable {

namespace {

// Length of the fade in both directions, since showing plays the hide animation backwards.
constexpr double kHideSeconds = 0.25;
// One whole pulse: full opacity at 0 s, 0.55 at 0.8 s and full again at 1.6 s, so the loop has no
// jump.
constexpr double kSloganPulseSeconds = 1.6;
constexpr engine::Vector2 kButtonSize{140.0, 26.0};
// Shared by the text panels and the mode choice; titles, body and close buttons are placed from
// it, the close button at x 420 - 28 = 392.
constexpr engine::Vector2 kPanelSize{420.0, 260.0};
constexpr engine::Vector2 kCardSize{160.0, 150.0};
constexpr const char* kCampaignCardImage = "mode_card_campaign";
constexpr const char* kCampaignCardHoverImage = "mode_card_campaign_hover";

// The label ignores the mouse, so one laid over a button, such as the card's title, leaves the
// clicks to the button. The parent owns the label; the pointer is returned for further styling.
engine::Label* add_label(engine::Control& parent, const char* name, const std::string& text, engine::Rect2 rect,
                         int font_size) {
  auto* label = parent.create_child<engine::Label>(text);
  label->set_name(name);
  label->set_rect(rect);
  label->set_font_size(font_size);
  label->set_mouse_filter(engine::MouseFilter::IGNORE);
  return label;
}

// The version named in this text is typed by hand and does not follow GameConfig::VERSION, which
// the version label shows.
constexpr const char* kDescription =
    "在大地图上带领英雄与士兵行军, 在城镇购买装备、招募士兵, 遭遇敌军时进入即时战斗。\n"
    "战役模式: 逐关挑战, 用每关的预算购买士兵, 获胜解锁下一关。\n"
    "战斗中可以放慢时间, 开战前可以为士兵编组; 树林会减慢行军, 雨天与夜晚影响视野。\n"
    "版本 1.1.0: 新增存档管理、设置页与战役关卡。";

constexpr const char* kCredits = "设计、程序与美术: sandtable 制作组\n感谢每一位试玩并提出意见的玩家。";

}  // namespace

// Centres the panel on the design size and leaves it hidden until a menu button shows it. The name
// matters beyond the node tree, because get_class() returns it.
StartTextPanel::StartTextPanel(std::string name, std::string title, std::string text) : Control(std::move(name)) {
  const engine::Vector2 screen = engine::Display::get_design_size();
  set_rect({(screen - kPanelSize) / 2.0, kPanelSize});
  auto* panel = create_child<engine::Panel>();
  panel->set_name("Panel");
  panel->set_rect({{}, kPanelSize});
  panel->set_style(page_panel_style());
  add_label(*panel, "Title", title, {0.0, 6.0, kPanelSize.x, 20.0}, 14)->set_align(engine::HAlign::CENTER);
  // Margins of 16 on both sides leave 420 - 32 = 388 for the text; it runs from y 34 to 250, ten
  // short of the panel's edge.
  auto* body = add_label(*panel, "Text", text, {16.0, 34.0, kPanelSize.x - 32.0, kPanelSize.y - 44.0}, 11);
  body->set_autowrap(true);
  auto* close = panel->create_child<CloseButton>();
  close->set_position({kPanelSize.x - 28.0, 4.0});
  close->pressed.connect(*this, [this] { _on_CloseButton_pressed(); });
  set_visible(false);
}

// Content is created first and the pages stay outside it, so the fade reaches the buttons and
// texts but not the page being opened.
StartGameMenu::StartGameMenu(engine::Random& random) : Control("StartGameMenu") {
  const engine::Vector2 screen = engine::Display::get_design_size();
  set_rect({{}, screen});
  // The menu spans the whole screen, so it must let the mouse through or it would take clicks
  // meant for other controls.
  set_mouse_filter(engine::MouseFilter::IGNORE);
  content_node = create_child<engine::Control>("Content");
  content_node->set_rect({{}, screen});
  content_node->set_mouse_filter(engine::MouseFilter::IGNORE);

  auto* buttons = content_node->create_child<engine::VBoxContainer>();
  buttons->set_name("ButtonList");
  // Room for six rows of 26 + 4, 180 in all, from y 128 to 308. The 6 has to match the number of
  // entries below.
  buttons->set_rect({{(screen.x - kButtonSize.x) / 2.0, 128.0}, {kButtonSize.x, 6 * (kButtonSize.y + 4.0)}});
  struct Entry {
    const char* name;
    const char* text;
    void (StartGameMenu::*handler)();
  };
  // The list's order is the order on screen, from top to bottom; each entry ties a node name and a
  // caption to the member called on a press.
  for (const Entry& entry : {Entry{"NewGameButton", "新的游戏", &StartGameMenu::_on_NewGameButton_pressed},
                             Entry{"LoadGameButton", "读取存档", &StartGameMenu::_on_LoadGameButton_pressed},
                             Entry{"SettingButton", "设置", &StartGameMenu::_on_SettingButton_pressed},
                             Entry{"GameDescriptionButton", "游戏说明", &StartGameMenu::_on_GameDescriptionButton_pressed},
                             Entry{"CreditsButton", "制作人员", &StartGameMenu::_on_CreditsButton_pressed},
                             Entry{"ExitGameButton", "退出游戏", &StartGameMenu::_on_ExitGameButton_pressed}}) {
    auto* button = buttons->create_child<Button>(entry.text);
    button->set_name(entry.name);
    button->set_custom_minimum_size(kButtonSize);
    button->pressed.connect(this, entry.handler);
  }
  // Left blank here; _ready() fills it in.
  version_node = add_label(*content_node, "Version", "", {8.0, screen.y - 22.0, 200.0, 16.0}, 11);

  const engine::Array& slogans = GameConfig::HOME_PAGE_SLOGAN_LIST();
  // Both ends of the range can be drawn, hence size - 1. The list needs at least one slogan, or
  // the range would run from 0 to -1.
  const engine::String slogan = slogans[random.randi_range(0, slogans.size() - 1)].as_string();
  // Whole degrees from -40 to 40. This is the second draw from the stream, after the slogan;
  // swapping the two would change what a fixed seed shows.
  slogan_degrees_ = static_cast<int>(random.randi_range(-SLOGAN_MAX_DEGREES, SLOGAN_MAX_DEGREES));
  slogan_node = add_label(*content_node, "Slogan", slogan, {400.0, 60.0, 220.0, 20.0}, 13);
  slogan_node->set_align(engine::HAlign::CENTER);
  slogan_node->set_font_color(engine::Color(1.0f, 0.88f, 0.4f));
  // Half of the label's 220 by 20, so the slogan turns about its centre and not its corner.
  slogan_node->set_pivot_offset({110.0, 10.0});
  slogan_node->set_rotation_degrees(slogan_degrees_);
  auto* slogan_player = slogan_node->create_child<engine::AnimationPlayer>();
  // The player hangs under the slogan, so the path "." means the slogan label itself; the true
  // makes the pulse loop.
  slogan_player->add_animation("dynamic", engine::AnimationBuilder(kSloganPulseSeconds, true)
                                              .property(".", "modulate",
                                                        {{0.0, engine::Color(1, 1, 1, 1)},
                                                         {kSloganPulseSeconds / 2.0, engine::Color(1, 1, 1, 0.55f)},
                                                         {kSloganPulseSeconds, engine::Color(1, 1, 1, 1)}})
                                              .build());
  slogan_player->play("dynamic");

  animation_player_node = create_child<engine::AnimationPlayer>();
  // Opacity falls to 0 first and visibility goes off only at the last key. Without that key the
  // buttons would be transparent yet still there to be clicked. The path "Content" depends on the
  // name given to that node above.
  animation_player_node->add_animation(
      "hide", engine::AnimationBuilder(kHideSeconds)
                  .property("Content", "modulate",
                            {{0.0, engine::Color(1, 1, 1, 1)}, {kHideSeconds, engine::Color(1, 1, 1, 0)}})
                  .property("Content", "visible", {{0.0, true}, {kHideSeconds, false}})
                  .build());

  save_game_menu_node = create_child<SaveGameMenu>();
  // Passed on as this menu's own signal, so the owner need not know the load menu.
  save_game_menu_node->load_data_finish_sign.connect(*this, [this] { load_data_finish_sign.emit(); });
  save_game_menu_node->close_save_game_menu_sign.connect(this, &StartGameMenu::show_button_and_text);
  setting_interface_node = create_child<SettingInterface>();
  credits_interface_node = create_child<StartTextPanel>("CreditsInterface", "制作人员", kCredits);
  game_description_interface_node = create_child<StartTextPanel>("GameDescriptionInterface", "游戏说明", kDescription);
}

// Sets the save menu, which has more than one type, to loading, and writes the version into the
// label.
void StartGameMenu::_ready() {
  save_game_menu_node->set_type(MenuConstants::SAVE_GAME_MENU_TYPE::LOAD_GAME);
  version_node->set_text("当前版本: " + std::string(GameConfig::VERSION));
}

void StartGameMenu::hide_button_and_text() { animation_player_node->play("hide"); }

void StartGameMenu::show_button_and_text() { animation_player_node->play_backwards("hide"); }

// The archives are listed anew on each opening, so the menu does not rely on what an earlier
// opening showed.
void StartGameMenu::_on_LoadGameButton_pressed() {
  hide_button_and_text();
  save_game_menu_node->set_visible(true);
  save_game_menu_node->list_archive();
}

// Unlike loading, the settings and the text panels open with the buttons left in place, so closing
// them has nothing to bring back.
void StartGameMenu::_on_SettingButton_pressed() { setting_interface_node->show_menu(); }

void StartGameMenu::_on_GameDescriptionButton_pressed() { game_description_interface_node->set_visible(true); }

void StartGameMenu::_on_CreditsButton_pressed() { credits_interface_node->set_visible(true); }

// The timer gets 11.5 steps: after eleven it still has half a step to run, and the twelfth ends
// it. The lambda holds the tree's pointer, fetched at the press.
void StartGameMenu::_on_ExitGameButton_pressed() {
  engine::SceneTree* tree = get_tree();
  // Half a step short, so that the steps' rounding never adds a thirteenth.
  const double delay = (EXIT_DELAY_STEPS - 0.5) * engine::Engine::kPhysicsStep;
  tree->create_timer(delay)->timeout.connect(*this, [tree] { tree->quit(); });
}

// Same frame and size as the text panels, and hidden at first as well. The card sits in the
// middle: (420 - 160) / 2 puts its left edge at 130.
GameModeChooseInterface::GameModeChooseInterface() : Control("GameModeChooseInterface") {
  const engine::Vector2 screen = engine::Display::get_design_size();
  set_rect({(screen - kPanelSize) / 2.0, kPanelSize});
  auto* panel = create_child<engine::Panel>();
  panel->set_name("Panel");
  panel->set_rect({{}, kPanelSize});
  panel->set_style(page_panel_style());
  add_label(*panel, "Title", "选择游戏模式", {0.0, 6.0, kPanelSize.x, 20.0}, 14)->set_align(engine::HAlign::CENTER);
  // The campaign card: its picture carries the frame and the emblem, the title sits on its ribbon.
  auto* card = panel->create_child<ClickTextureButton>(kCampaignCardImage);
  card->set_name("FrameBox");
  // The button's constructor takes the bare image name, but the hover picture must be a loaded
  // texture, so its name is first turned into a path.
  card->set_hover_texture(engine::load_texture(WidgetSupport::widget_image(kCampaignCardHoverImage)));
  // Lets the picture scale to the card's rectangle instead of forcing its own size on the button.
  card->set_expand(true);
  card->set_rect({{(kPanelSize.x - kCardSize.x) / 2.0, 60.0}, kCardSize});
  auto* card_title = add_label(*card, "Title", "战役模式", {0.0, kCardSize.y - 40.0, kCardSize.x, 22.0}, 14);
  card_title->set_align(engine::HAlign::CENTER);
  card_title->set_font_color(engine::Color(1.0f, 0.94f, 0.8f));
  card->pressed.connect(this, &GameModeChooseInterface::_on_FrameBox_pressed);
  auto* close = panel->create_child<CloseButton>();
  close->set_position({kPanelSize.x - 28.0, 4.0});
  close->pressed.connect(this, &GameModeChooseInterface::_on_CloseButton_pressed);
  set_visible(false);
}

// Only reports the choice; the panel stays open until its owner hides it.
void GameModeChooseInterface::_on_FrameBox_pressed() { battle_mode_game_start_sign.emit(); }

// Hides before emitting, so a listener already finds the panel closed.
void GameModeChooseInterface::_on_CloseButton_pressed() {
  hide_menu();
  close_menu_sign.emit();
}

}  // namespace sandtable
