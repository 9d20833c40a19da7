/*
 * Builds two full-screen pages, the battle's escape menu and the page of operating instructions.
 * Both start hidden and share the same shade and centred panel. Neither page opens the other: they
 * emit signals, and the listener shows the next page or ends the battle. Leaving the battle goes
 * through a confirming dialogue first.
 */
#include "game/battle/scene/interface/bs_esc_menu.h"

#include "engine/render/display.h"
#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/theme.h"
#include "game/ui/click_sound_buttons.h"
#include "game/ui/menu_widgets.h"

namespace sandtable {

namespace {

constexpr engine::Vector2 kMenuSize{180.0, 180.0};
constexpr engine::Vector2 kInstructionsSize{420.0, 280.0};
constexpr engine::Vector2 kMenuButtonSize{120.0, 28.0};

// These lines describe what PcBattleInput does with the mouse and keys, so a change to the
// controls there needs a change here.
constexpr const char* kPcInstructions =
    "左键点击: 选中的部队移动到该处\n"
    "左键拖动: 框选部队\n"
    "右键点击: 移动并攻击沿途敌人\n"
    "按住右键再拖动: 按拖出的朝向摆开阵型\n"
    "滚轮: 缩放战场\n"
    "方向键: 移动镜头\n"
    "慢放按钮: 切换慢动作\n"
    "下方卡片: 选中全军或一个编队";
constexpr const char* kMobileInstructions =
    "单指点击: 按当前移动方式下令\n"
    "快速点击两次: 下达另一种命令\n"
    "长按后拖动: 按拖出的朝向摆开阵型\n"
    "单指滑动: 移动镜头\n"
    "双指: 框选部队或缩放 (在设置中选择)\n"
    "区域按钮: 下一次触摸框选部队\n"
    "缩放条: 拖动缩放战场\n"
    "下方卡片: 选中全军或一个编队";

// A page over the whole screen that keeps the battlefield from the pointer.
void cover_screen(engine::Control& page) {
  const engine::Vector2 screen = engine::Display::get_design_size();
  page.set_rect({{}, screen});
  // Keeps the page running while the scene is paused; without it the buttons would not answer
  // during a pause.
  page.set_pause_mode(engine::PauseMode::PROCESS);
  auto* shade = page.create_child<engine::ColorRect>(engine::Color(0.0f, 0.0f, 0.0f, 0.45f));
  shade->set_name("Shade");
  shade->set_rect({{}, screen});
  page.set_visible(false);
}

engine::Panel* add_centred_panel(engine::Control& page, engine::Vector2 size) {
  const engine::Vector2 screen = engine::Display::get_design_size();
  auto* panel = page.create_child<engine::Panel>();
  panel->set_name("Panel");
  // On a screen of 640 by 360 the 180 by 180 menu lands at (230, 90). Children of the panel are
  // placed from its own corner.
  panel->set_rect({(screen - size) / 2.0, size});
  panel->set_style(
      engine::StyleBox::flat(engine::Color(0.16f, 0.13f, 0.1f, 0.96f), engine::Color(0.72f, 0.6f, 0.36f), 2.0));
  return panel;
}

}  // namespace

BSEscMenu::BSEscMenu() : Control("BSEscMenu") {
  cover_screen(*this);
  engine::Panel* panel = add_centred_panel(*this, kMenuSize);
  auto* column = panel->create_child<engine::VBoxContainer>();
  column->set_name("ButtonList");
  column->set_rect({{(kMenuSize.x - kMenuButtonSize.x) / 2.0, 18.0}, {kMenuButtonSize.x, kMenuSize.y - 36.0}});
  // Four buttons of 28 and three gaps of 12 take 148 units, so from y 18 they end at 166 inside
  // the 180 high panel. A fifth would end at 206 and needs a larger kMenuSize.
  column->set_separation(12.0);
  // Ties a button's node name, its caption and its handler together, so a new button takes one
  // more entry in the list below.
  struct Entry {
    const char* name;
    const char* text;
    void (BSEscMenu::*handler)();
  };
  for (const Entry& entry : {Entry{"BackGameButton", "返回战斗", &BSEscMenu::_on_BackGameButton_pressed},
                             Entry{"ExitButton", "退出战斗", &BSEscMenu::_on_ExitButton_pressed},
                             Entry{"OIButton", "操作说明", &BSEscMenu::_on_OIButton_pressed},
                             Entry{"Setting", "设置", &BSEscMenu::_on_Setting_pressed}}) {
    auto* button = column->create_child<Button>(entry.text);
    button->set_name(entry.name);
    button->set_custom_minimum_size(kMenuButtonSize);
    button->pressed.connect(this, entry.handler);
  }
  auto* other_page = create_child<engine::Control>("OtherPage");
  other_page->set_rect({{}, engine::Display::get_design_size()});
  // This layer covers the whole screen, so it must ignore the pointer or it would keep clicks from
  // the buttons under it.
  other_page->set_mouse_filter(engine::MouseFilter::IGNORE);
  exit_dialogue_node = other_page->create_child<Dialogue>();
  exit_dialogue_node->set_name("ExitDialogue");
  // The question has to be answerable during a pause as well.
  exit_dialogue_node->set_pause_mode(engine::PauseMode::PROCESS);
  exit_dialogue_node->get_text_label().set_text("退出战斗将视为战败, 确定退出吗?");
  const engine::Vector2 screen = engine::Display::get_design_size();
  exit_dialogue_node->set_position((screen - exit_dialogue_node->get_size()) / 2.0);
  exit_dialogue_node->set_visible(false);
  exit_dialogue_node->submit_sign.connect(this, &BSEscMenu::_on_Dialogue_submit_sign);
}

void BSEscMenu::show_menu() { set_visible(true); }

// Emits the close signal on every call, even if the menu was already hidden. A listener of
// bs_esc_menu_close_sign must therefore not call hide_menu again, or the two would call each other
// without end.
void BSEscMenu::hide_menu() {
  set_visible(false);
  bs_esc_menu_close_sign.emit();
}

void BSEscMenu::_on_BackGameButton_pressed() { hide_menu(); }

// Nothing ends yet: only the dialogue's submit signal leads to exit_battle_sign. The empty Variant
// carries no meaning, as the handler ignores its argument.
void BSEscMenu::_on_ExitButton_pressed() { exit_dialogue_node->show_dialogue(engine::Variant()); }

// The menu stays open behind the page that the listener opens, and the same holds for the
// settings.
void BSEscMenu::_on_OIButton_pressed() { open_oi_page_sign.emit(); }

void BSEscMenu::_on_Setting_pressed() { open_setting_interface_sign.emit(); }

void BSEscMenu::_on_Dialogue_submit_sign(engine::Variant /*type*/) {
  // The close signal is emitted before the exit signal, so a listener to both must expect the
  // closing first.
  hide_menu();
  exit_battle_sign.emit();
}

OIInterface::OIInterface(CommonConstants::PLATFORM_ENUM::Value platform) : Control("OIInterface") {
  cover_screen(*this);
  engine::Panel* panel = add_centred_panel(*this, kInstructionsSize);
  auto* title = panel->create_child<engine::Label>("操作说明");
  title->set_name("Title");
  title->set_rect({0.0, 6.0, kInstructionsSize.x, 22.0});
  title->set_align(engine::HAlign::CENTER);
  title->set_font_size(14);
  title->set_font_color(engine::Color(0.95f, 0.85f, 0.55f));
  // The text is chosen once, when the page is built; any platform other than PC gets the touch
  // instructions.
  auto* content = panel->create_child<engine::Label>(
      platform == CommonConstants::PLATFORM_ENUM::PC ? kPcInstructions : kMobileInstructions);
  content->set_name("Content");
  content->set_rect({20.0, 34.0, kInstructionsSize.x - 40.0, kInstructionsSize.y - 44.0});
  content->set_font_size(12);
  // The label is 420 - 40 = 380 wide, and a longer line wraps instead of running out of the panel.
  content->set_autowrap(true);
  content->set_mouse_filter(engine::MouseFilter::IGNORE);
  auto* close = panel->create_child<CloseButton>();
  close->set_name("CloseButton");
  close->set_position({kInstructionsSize.x - 28.0, 4.0});
  close->pressed.connect(this, &OIInterface::_on_CloseButton_pressed);
}

void OIInterface::show_menu() { set_visible(true); }

// Unlike the escape menu's hide_menu this emits nothing. Only the close button sends
// close_oi_page_sign, so code that hides the page itself gets no signal back.
void OIInterface::hide_menu() { set_visible(false); }

void OIInterface::_on_CloseButton_pressed() {
  hide_menu();
  close_oi_page_sign.emit();
}

}  // namespace sandtable
