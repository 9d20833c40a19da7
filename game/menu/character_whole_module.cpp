/*
 * Shows a unit as a stack of sprites, one per layer, in two forms: a whole figure in its idle
 * animation and a still portrait. Both create their layers when built and leave the choice of
 * pictures to UnitFigureLayers::draw_layers once values arrive. The figure first sets the sheet
 * grid for foot or mounted, then lets one animation step the layers together; the portrait only
 * cuts a square out of each sheet.
 */
#include "game/menu/character_whole_module.h"

#include <string>

#include "engine/animation/animation.h"
#include "engine/animation/animation_player.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "game/state/unit_constant.h"
#include "game/unit/unit_sheet_layout.h"
#include "game/ui/widget_support.h"
#include "game/unit/unit_config.h"
#include "game/unit/unit_utils.h"

namespace sandtable {

namespace {

namespace Layout = UnitSheetLayout;

// The idle row of a sheet, stepped on every layer's frame.
std::shared_ptr<engine::Animation> idle_animation(Layout::Sheet sheet, std::string_view name) {
  const Layout::SheetAnimation* idle = Layout::find_animation(sheet, name);
  auto animation = std::make_shared<engine::Animation>(idle->length, idle->loop);
  for (const UnitFigureLayers::Layer& layer : UnitFigureLayers::LAYERS) {
    // Each layer has its own track with the same keys as the others, so the layers change frame at
    // the same moments.
    const size_t track = animation->add_property_track(layer.name, "frame", engine::Animation::Interpolation::STEP);
    for (int frame = 0; frame < idle->frames; ++frame) {
      // Keys are spread evenly from 0. Four frames over 0.8 would start at 0, 0.2, 0.4 and 0.6,
      // and the last is held until the end of the length.
      animation->add_property_key(track, idle->length * frame / idle->frames,
                                  static_cast<int64_t>(Layout::cell_index(*idle, frame)));
    }
  }
  return animation;
}

const std::string kIdle{UnitConstant::ANIMATION_RIGHT_IDLE_NAME};

// The avatar's frame is larger than the square it shows, so the square sits inside it.
constexpr double kAvatarFrameSize = 32.0;

}  // namespace

CharacterWholeModule::CharacterWholeModule() : Node2D("CharacterWholeModule") {
  layers_ = UnitFigureLayers::add_layers(*this);
  animation_player_node = create_child<engine::AnimationPlayer>();
  animation_player_node->set_name("AnimationPlayer");
  animation_player_node->add_animation(kIdle, idle_animation(Layout::Sheet::FOOT, kIdle));
  // The mounted name is derived from the idle name here and again in init_data_by_values; both
  // must use the same function, or play would ask for an animation that was not added.
  const std::string mounted = UnitUtils::get_horse_animation_name(kIdle);
  animation_player_node->add_animation(mounted, idle_animation(Layout::Sheet::MOUNTED, mounted));
}

void CharacterWholeModule::init_data_by_values(const UnitAttributeValues& values) {
  // Remembered once, so repeated calls measure the raise from the resting place and do not add up.
  // The node must be in place before its first values; a later move is undone unless init_position
  // is changed too.
  if (!init_position) init_position = get_position();
  const bool mounted = UnitFigureLayers::is_mounted(values);
  const auto rows = static_cast<int>(mounted ? UnitConfig::CAVALRY_PNG_V_FRAME_COUNT : UnitConfig::DEFALUT_PNG_V_FRAME_COUNT);
  const auto columns =
      static_cast<int>(mounted ? UnitConfig::CAVALRY_PNG_H_FRAME_COUNT : UnitConfig::DEFALUT_PNG_H_FRAME_COUNT);
  for (engine::Sprite* layer : layers_) {
    // The frame goes back to 0 before the grid changes, since a cell number from one grid may lie
    // outside the other.
    layer->set_frame(0);
    layer->set_hframes(columns);
    layer->set_vframes(rows);
  }
  // At a scale of 3 a rider is raised by 22 * 3 = 66 units. On foot the raise is 0, which also
  // brings a dismounted figure back down.
  const double raise = mounted ? MOUNTED_RAISE * get_scale().x : 0.0;
  set_position(*init_position - engine::Vector2(0.0, raise));
  UnitFigureLayers::draw_layers(layers_, values);
  animation_player_node->play(mounted ? UnitUtils::get_horse_animation_name(kIdle) : kIdle);
}

void CharacterWholeModule::stop_animation() { animation_player_node->stop(true); }

TagAvatar::TagAvatar() {
  set_name("TagAvatar");
  set_texture(engine::load_texture(WidgetSupport::widget_image("avatar_frame")));
  set_size({kAvatarFrameSize, kAvatarFrameSize});
  // Lets the mouse reach the control the portrait lies on, such as a card that is itself a button.
  set_mouse_filter(engine::MouseFilter::IGNORE);
  const Layout::Square square = Layout::AVATAR_SQUARE;
  rect_infantry = engine::Rect2(square.x, square.y, square.size, square.size);
  // The two start equal but are separate and public, so the square for riders can be changed
  // alone.
  rect_cavalry = rect_infantry;
  layers_ = UnitFigureLayers::add_layers(*this);
  for (engine::Sprite* layer : layers_) {
    layer->set_region_enabled(true);
    layer->set_position({kAvatarFrameSize / 2.0, kAvatarFrameSize / 2.0});
  }
}

void TagAvatar::init_data_by_values(const UnitAttributeValues& values) {
  const engine::Rect2 square = UnitFigureLayers::is_mounted(values) ? rect_cavalry : rect_infantry;
  // Set on each call, as the next unit may be mounted where the last was not.
  for (engine::Sprite* layer : layers_) layer->set_region_rect(square);
  UnitFigureLayers::draw_layers(layers_, values);
}

// The layers as a new avatar has them: shown, with no picture.
void TagAvatar::clear_figure() {
  for (engine::Sprite* layer : layers_) {
    layer->set_texture(nullptr);
    layer->set_visible(true);
  }
}

}  // namespace sandtable
