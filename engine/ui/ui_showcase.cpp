#include "engine/ui/ui_showcase.h"

#include <string>

#include "engine/render/canvas_layer.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/check_button.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/margin_container.h"
#include "engine/ui/option_button.h"
#include "engine/ui/panel.h"
#include "engine/ui/range.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/theme.h"

namespace engine {

namespace {

// A panel whose content sits inside the panel look's margins.
template <typename Content>
Content* add_panel(Node& parent) {
  auto* panel = parent.create_child<Panel>();
  panel->set_h_size_flags(SizeFlags::FILL | SizeFlags::EXPAND);
  auto* margins = panel->create_child<MarginContainer>();
  margins->set_anchors_preset(LayoutPreset::FULL_RECT);
  margins->set_margins(default_theme().panel.content_margins);
  return margins->create_child<Content>();
}

void add_form(Node& parent) {
  auto* form = add_panel<VBoxContainer>(parent);
  auto* title = form->create_child<Label>("控件示例");
  title->set_font_size(default_theme().font_size_large);
  auto* note = form->create_child<Label>("拖动右侧的列表可以滚动，按下按钮、开关或下拉选项后，下方会显示结果。");
  note->set_autowrap(true);

  auto* buttons = form->create_child<HBoxContainer>();
  auto* confirm = buttons->create_child<Button>("确定");
  auto* cancel = buttons->create_child<Button>("取消");
  auto* locked = buttons->create_child<Button>("锁定");
  locked->set_disabled(true);
  for (Button* button : {confirm, cancel, locked}) button->set_h_size_flags(SizeFlags::FILL | SizeFlags::EXPAND);

  auto* autosave = form->create_child<CheckButton>("开关");
  autosave->set_pressed(true);
  auto* strength = form->create_child<ProgressBar>();
  strength->set_value(65);
  strength->set_show_percentage(true);
  auto* weather = form->create_child<OptionButton>();
  for (const char* item : {"选项一", "选项二", "选项三"}) weather->add_item(item);
  weather->select(0);
  auto* name = form->create_child<LineEdit>();
  name->set_placeholder("请输入文字");
  name->set_max_length(8);

  auto* status = form->create_child<Label>("尚未操作");
  status->set_font_color(default_theme().accent_color);
  confirm->pressed.connect(*status, [status] { status->set_text("按下了确定"); });
  cancel->pressed.connect(*status, [status] { status->set_text("按下了取消"); });
  autosave->toggled.connect(*status, [status](bool on) { status->set_text(on ? "开关：开" : "开关：关"); });
  weather->item_selected.connect(*status, [status, weather](int index) {
    status->set_text("选择：" + weather->get_item_text(index));
  });
  name->text_entered.connect(*status, [status](const std::string& text) { status->set_text("输入：" + text); });
}

void add_list(Node& parent) {
  auto* scroll = add_panel<ScrollContainer>(parent);
  auto* rows = scroll->create_child<VBoxContainer>();
  for (int level = 1; level <= 12; ++level) {
    rows->create_child<Button>("第 " + std::to_string(level) + " 行")->set_text_align(HAlign::LEFT);
  }
}

}  // namespace

std::unique_ptr<CanvasLayer> make_ui_showcase() {
  auto layer = std::make_unique<CanvasLayer>();
  layer->set_name("UiShowcase");
  auto* background = layer->create_child<ColorRect>(Color::from_rgba8(18, 20, 26));
  background->set_anchors_preset(LayoutPreset::FULL_RECT);
  auto* margins = layer->create_child<MarginContainer>();
  margins->set_anchors_preset(LayoutPreset::FULL_RECT);
  margins->set_margins({16, 16, 16, 16});
  auto* columns = margins->create_child<HBoxContainer>();
  columns->set_separation(12);
  add_form(*columns);
  add_list(*columns);
  return layer;
}

}  // namespace engine
