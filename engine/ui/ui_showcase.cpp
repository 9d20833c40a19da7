/*
 * Builds a demonstration screen as a tree of controls under one canvas layer. A background fills
 * the layer, and over it a margin container holds two columns, a form and a scrolling list, each
 * inside its own panel. Nodes are created through their parents, and the raw pointers serve for
 * set-up and for the signal callbacks. The form's callbacks write the last action into a status
 * label, while the ring row reports to a label of its own.
 */
#include "engine/ui/ui_showcase.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/canvas_layer.h"
#include "engine/render/texture.h"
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
#include "engine/ui/texture_button.h"
#include "engine/ui/texture_progress.h"
#include "engine/ui/theme.h"

namespace engine {

namespace {

// A panel whose content sits inside the panel look's margins.
template <typename Content>
Content* add_panel(Node& parent) {
  auto* panel = parent.create_child<Panel>();
  // The parent lays out the panel, not the content, so the stretching flags belong here. The
  // margin container then follows the panel through its anchors, and callers get back only the
  // innermost node to fill.
  panel->set_h_size_flags(SizeFlags::FILL | SizeFlags::EXPAND);
  auto* margins = panel->create_child<MarginContainer>();
  margins->set_anchors_preset(LayoutPreset::FULL_RECT);
  margins->set_margins(default_theme().panel.content_margins);
  return margins->create_child<Content>();
}

// A picture of one colour where `inside` holds, clear elsewhere, so the showcase needs no
// image files. `inside` takes the distance from the centre along each axis as a share of
// the half size, -1 to 1.
std::shared_ptr<Texture> shape_picture(int size, uint32_t argb, const std::function<bool(double, double)>& inside) {
  // Pixels start at 0, which is fully clear because the top byte of each value is its alpha.
  std::vector<uint32_t> pixels(static_cast<size_t>(size * size), 0);
  const double half = size / 2.0;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // Adding 0.5 samples the middle of each pixel, which keeps the shape symmetric. With size
      // 40, x = 0 gives -0.975 and x = 39 gives 0.975.
      if (inside((x + 0.5 - half) / half, (y + 0.5 - half) / half)) pixels[static_cast<size_t>(y * size + x)] = argb;
    }
  }
  return Texture::from_pixels(size, size, pixels.data(), "showcase shape");
}

std::shared_ptr<Texture> ring_picture(int size, uint32_t argb) {
  return shape_picture(size, argb, [](double x, double y) {
    // The band covers the outer two fifths of the radius: at size 40 it runs from 12 to 20 pixels
    // from the centre. The picture's corners lie beyond 1.0 and stay clear.
    const double r = std::hypot(x, y);
    return r >= 0.6 && r <= 1.0;
  });
}

// A ring that a hexagonal button fills by quarters, told beside it by a label whose right
// edge stays put as its text grows.
void add_ring_row(Node& parent) {
  constexpr int kSize = 40;
  auto* row = parent.create_child<HBoxContainer>();
  auto* ring = row->create_child<TextureProgress>();
  // Both pictures come from the same shape and size, so the filled part covers the grey ring
  // exactly.
  ring->set_under_texture(ring_picture(kSize, 0xFF50545Fu));
  ring->set_progress_texture(ring_picture(kSize, 0xFFD9A441u));
  ring->set_fill_mode(TextureProgress::FillMode::CLOCKWISE);
  ring->set_value(25);
  auto* hexagon = row->create_child<TextureButton>();
  hexagon->set_hit_shape(HitShape::HEXAGON);
  // At x = 0 the shape reaches the full half height, and at the left and right edges only half of
  // it, which gives points at the top and bottom and upright sides.
  hexagon->set_normal_texture(shape_picture(kSize, 0xFF6A7282u, [](double x, double y) {
    return std::abs(y) <= 1.0 - std::abs(x) * 0.5;  // the shape of HitShape::HEXAGON
  }));
  // A container places its own children, so the label goes into a plain Control that takes the
  // rest of the row. There its anchors and its growth to the left take effect.
  auto* holder = row->create_child<Control>();
  holder->set_h_size_flags(SizeFlags::FILL | SizeFlags::EXPAND);
  auto* told = holder->create_child<Label>("按六边形按钮");
  told->set_anchors_preset(LayoutPreset::CENTER_RIGHT);
  told->set_h_grow_direction(GrowDirection::BEGIN);
  hexagon->pressed.connect(*told, [ring, told] {
    // From the starting 25 the presses give 50, 75, 100 and then 0. The ring is read again after
    // being set, so the text shows the value it really holds.
    ring->set_value(ring->get_value() >= 100 ? 0 : ring->get_value() + 25);
    told->set_text("环形进度：" + std::to_string(static_cast<int>(ring->get_value())) + "%");
  });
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
  // Equal flags make the three buttons share the width of the row.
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

  // The callbacks are connected after the switch and the list got their starting values, so a
  // signal sent while those are set cannot replace this first text.
  auto* status = form->create_child<Label>("尚未操作");
  status->set_font_color(default_theme().accent_color);
  confirm->pressed.connect(*status, [status] { status->set_text("按下了确定"); });
  cancel->pressed.connect(*status, [status] { status->set_text("按下了取消"); });
  autosave->toggled.connect(*status, [status](bool on) { status->set_text(on ? "开关：开" : "开关：关"); });
  // The signal carries only an index, so the list itself is captured to look up the item's text.
  weather->item_selected.connect(*status, [status, weather](int index) {
    status->set_text("选择：" + weather->get_item_text(index));
  });
  name->text_entered.connect(*status, [status](const std::string& text) { status->set_text("输入：" + text); });
  add_ring_row(*form);
}

void add_list(Node& parent) {
  auto* scroll = add_panel<ScrollContainer>(parent);
  // The rows share one column, so the scroll container has a single child to move.
  auto* rows = scroll->create_child<VBoxContainer>();
  for (int level = 1; level <= 12; ++level) {
    rows->create_child<Button>("第 " + std::to_string(level) + " 行")->set_text_align(HAlign::LEFT);
  }
}

}  // namespace

std::unique_ptr<CanvasLayer> make_ui_showcase() {
  auto layer = std::make_unique<CanvasLayer>();
  layer->set_name("UiShowcase");
  // Created before the columns so that they are drawn over it.
  auto* background = layer->create_child<ColorRect>(Color::from_rgba8(18, 20, 26));
  background->set_anchors_preset(LayoutPreset::FULL_RECT);
  auto* margins = layer->create_child<MarginContainer>();
  margins->set_anchors_preset(LayoutPreset::FULL_RECT);
  margins->set_margins({16, 16, 16, 16});
  auto* columns = margins->create_child<HBoxContainer>();
  columns->set_separation(12);
  // The order of these calls is the order of the columns: the form first, then the list.
  add_form(*columns);
  add_list(*columns);
  // The layer is not in a scene tree yet; the caller owns it and has to add it to one.
  return layer;
}

}  // namespace engine
