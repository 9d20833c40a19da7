/*
 * Runs the weather and the forest zones of a battle map. _ready looks up the scene's nodes by
 * name, wires the forest areas so that units are told when they enter or leave, and starts the
 * rain if the battle has it and cosmetics are on. After that, pause and time_scale_update keep the
 * rain in step with the game clock.
 */
#include "game/battle/object/bs_base_map.h"

#include "engine/audio/audio_stream_player.h"
#include "engine/physics/area_2d.h"
#include "game/battle/object/frame_animation_rect.h"
#include "game/battle/scene/time_speed_control.h"
#include "game/battle/unit/battle_cosmetics.h"
#include "game/battle/unit/bs_team_unit.h"
#include "game/battle/unit/terrain_constants.h"
#include "game/state/common_utils.h"
#include "game/state/sound_constants.h"

namespace sandtable {

namespace {

// The unit an area belongs to: the forest areas see only hurt boxes, whose parent is the unit.
BSTeamUnit* unit_of(engine::Area2D* area) { return area ? dynamic_cast<BSTeamUnit*>(area->get_parent()) : nullptr; }

}  // namespace

BSBaseMap::BSBaseMap(std::string name) : Node2D(std::move(name)) {}

void BSBaseMap::_ready() {
  splash_effect_node = get_node_as<FrameAnimationRect>("SplashEffect");
  rain_effect_node = get_node_as<FrameAnimationRect>("RainEffect");
  terrain_area_node = get_node("TerrainArea");
  environment_audio_player_node = get_node_as<engine::AudioStreamPlayer>("EnvironmentAudioPlayer");
  // Half the map each way, 2000 by 1200 for the default map size. A map of another size must set
  // map_size before this runs, as the rectangles are not resized later.
  for (FrameAnimationRect* rect : {splash_effect_node, rain_effect_node}) rect->set_size(map_size / 2.0);
  connect_forest_areas();
  if (CommonUtils::get_is_rain() && BattleCosmetics::enabled()) show_rain();
  TimeSpeedControl::instance().time_scale_update_sign.connect(this, &BSBaseMap::time_scale_update);
}

void BSBaseMap::connect_forest_areas() {
  // A map without this node has no forest, and the list stays empty.
  if (!terrain_area_node) return;
  for (engine::Node* child : terrain_area_node->get_children()) {
    auto* area = dynamic_cast<engine::Area2D*>(child);
    if (!area || !TerrainUtils::is_forest_area_name(area->get_name())) continue;
    forest_areas_.push_back(area);
    // No count of forest areas: each exit restores the unit's weather factors.
    area->area_entered.connect(*this, [](engine::Area2D* other) {
      // An area whose parent is not a unit yields null and is ignored.
      if (BSTeamUnit* unit = unit_of(other)) unit->enter_terrain(TerrainConstants::TERRAIN_TYPE_ENUM::FOREST);
    });
    area->area_exited.connect(*this, [](engine::Area2D* other) {
      if (BSTeamUnit* unit = unit_of(other)) unit->out_terrain(TerrainConstants::TERRAIN_TYPE_ENUM::FOREST);
    });
  }
}

void BSBaseMap::show_rain() {
  // pause checks this flag, so that resuming a dry battle does not start the rain sound.
  is_rain_ = true;
  environment_audio_player_node->set_stream_path(SoundConstants::RAIN_SOUND_PATH);
  environment_audio_player_node->play();
  for (FrameAnimationRect* rect : {splash_effect_node, rain_effect_node}) {
    rect->set_visible(true);
    // Rain and splashes slant either way, each drawn by itself.
    const double side = CommonUtils::random_num(0, 1, CommonUtils::cosmetic_random()) == 0 ? -1.0 : 1.0;
    engine::Vector2 scale = rect->get_scale();
    scale.x *= side;
    rect->set_scale(scale);
    // A negative x scale draws leftwards from the position, so the rectangle is moved right by
    // twice its width. With a width of 2000 that is 4000, the full width of the default map.
    if (scale.x < 0.0) rect->set_position(rect->get_position() + engine::Vector2(2.0 * rect->get_size().x, 0.0));
  }
}

void BSBaseMap::pause(bool pause_flag) {
  if (!is_rain_) return;
  if (pause_flag) {
    environment_audio_player_node->stop();
  } else {
    environment_audio_player_node->play();
  }
  for (FrameAnimationRect* rect : {splash_effect_node, rain_effect_node}) rect->set_paused(pause_flag);
}

// The rate is worked out from the base value on each call, so changes do not pile up: at 15 fps a
// scale of 2 gives 30, and a later scale of 1 gives 15 again.
void BSBaseMap::time_scale_update(double time_scale) {
  // Rain or not.
  for (FrameAnimationRect* rect : {splash_effect_node, rain_effect_node}) rect->set_fps(rain_animation_fps * time_scale);
}

}  // namespace sandtable
