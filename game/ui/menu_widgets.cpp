/*
 * Builds a menu frame whose title can give way to a blinking cue, and a confirmation dialogue that
 * hands back the type it was shown for. The cue and the title occupy the same bar, so showing one
 * hides the other. In the dialogue, show_dialogue() stores the type, and both buttons go through
 * close(), which clears it and hides the panel before a signal goes out.
 */
#include "game/ui/menu_widgets.h"

#include "engine/animation/animation.h"
#include "engine/animation/animation_player.h"
#include "engine/render/texture.h"
#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/theme.h"
#include "game/ui/click_sound_buttons.h"
#include "game/ui/widget_support.h"

namespace sandtable {

namespace {

constexpr double kCueBlinkSeconds = 1.0;
constexpr double kTitleHeight = 24.0;
constexpr engine::Sides kFrameMargins{8, 8, 8, 8};
constexpr engine::Vector2 kDialogueSize{260.0, 120.0};

// The margins of 8 serve twice: the corners of the image keep their size when the panel stretches,
// and content stays clear of the frame.
engine::StyleBox nine_patch(const std::string& image) {
  engine::StyleBox style;
  style.texture = engine::load_texture(WidgetSupport::widget_image(image));
  style.texture_margins = kFrameMargins;
  style.content_margins = kFrameMargins;
  return style;
}

}  // namespace

InMenuBackground::InMenuBackground() {
  set_name("InMenuBackground");
  set_style(nine_patch("in_menu_background"));
  title_background_node = create_child<engine::Panel>();
  title_background_node->set_name("TitleBackground");
  title_background_node->set_style(nine_patch("in_menu_title_background"));
  title_background_node->set_anchors_preset(engine::LayoutPreset::TOP_WIDE);
  title_background_node->set_offsets({0.0, 0.0, 0.0, kTitleHeight});
  title_node = WidgetSupport::add_label(*title_background_node, "Title");
  cue_node = WidgetSupport::add_label(*this, "Cue");
  cue_node->set_visible(false);
  animation_player_node = create_child<engine::AnimationPlayer>();
  // Alpha goes from 1 to 0.3 at half a second and back to 1 at one second, so a repeat starts
  // without a jump. The track finds its label by the name "Cue", which must match the one given
  // above.
  animation_player_node->add_animation("show_cue",
                                       engine::AnimationBuilder(kCueBlinkSeconds, true)
                                           .property("Cue", "modulate",
                                                     {{0.0, engine::Color(1, 1, 1, 1)},
                                                      {kCueBlinkSeconds / 2.0, engine::Color(1, 1, 1, 0.3f)},
                                                      {kCueBlinkSeconds, engine::Color(1, 1, 1, 1)}})
                                           .build());
}

void InMenuBackground::_ready() {
  // The same anchors and offsets, so the cue keeps the title bar's size through every layout.
  cue_node->set_anchors(title_background_node->get_anchors());
  cue_node->set_offsets(title_background_node->get_offsets());
  // The text is read once here; changing cue_text later leaves the label as it is.
  cue_node->set_text(cue_text);
}

void InMenuBackground::show_cue() {
  title_node->set_visible(false);
  animation_player_node->play("show_cue");
  cue_node->set_visible(true);
}

void InMenuBackground::hide_cue() {
  animation_player_node->stop();
  cue_node->set_visible(false);
  title_node->set_visible(true);
}

Dialogue::Dialogue() {
  set_name("Dialogue");
  set_style(nine_patch("dialogue_background"));
  set_size(kDialogueSize);
  auto* column = create_child<engine::VBoxContainer>();
  column->set_anchors_preset(engine::LayoutPreset::FULL_RECT);
  // An inset of 12 on each side leaves 236 by 96 of the 260 by 120 panel for text and buttons.
  column->set_offsets({12, 12, -12, -12});
  text_node = column->create_child<engine::Label>();
  text_node->set_name("Text");
  text_node->set_autowrap(true);
  text_node->set_align(engine::HAlign::CENTER);
  // The text takes the height the buttons leave, which keeps them at the bottom.
  text_node->set_v_size_flags(engine::SizeFlags::FILL | engine::SizeFlags::EXPAND);
  auto* buttons = column->create_child<engine::HBoxContainer>();
  buttons->set_alignment(engine::BoxContainer::Alignment::CENTER);
  submit_button_node = buttons->create_child<Button>("确定");
  submit_button_node->set_name("SubmitButton");
  cancel_button_node = buttons->create_child<Button>("取消");
  cancel_button_node->set_name("CancelButton");
  submit_button_node->pressed.connect(this, &Dialogue::on_submit);
  cancel_button_node->pressed.connect(this, &Dialogue::on_cancel);
}

void Dialogue::show_dialogue(const engine::Variant& type) {
  dialogue_type = type;
  set_visible(true);
}

void Dialogue::on_submit() {
  // Copied first because close() empties dialogue_type. Closing before the signal lets a listener
  // call show_dialogue() again without the new dialogue being hidden on return.
  const engine::Variant type = dialogue_type;
  close();
  submit_sign.emit(type);
}

void Dialogue::on_cancel() {
  close();
  cancel_sign.emit();
}

void Dialogue::close() {
  // A later plain show must not carry this answer's type.
  dialogue_type = engine::Variant();
  set_visible(false);
}

}  // namespace sandtable
