#pragma once

#include <memory>

#include "game/battle/object/bs_base_map.h"

namespace sandtable::BSMapForest200001 {

inline constexpr const char* SCENE_PATH = "tscn/bs/map/BSMapForest200001";
inline constexpr const char* PICTURE_FOLDER = "resource/bs/map/forest200001/";

// The one battle map: a 4000 x 2400 meadow with three woods, a large tree and a rock.
std::unique_ptr<BSBaseMap> build();
// The rain and splash rectangles and the weather sound, which every map needs.
void add_weather(BSBaseMap& map);
void register_scene();

}  // namespace sandtable::BSMapForest200001
