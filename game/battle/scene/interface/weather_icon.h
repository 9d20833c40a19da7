#pragma once

#include "engine/ui/control.h"
#include "game/state/ws_constant.h"

namespace engine {
class TextureRect;
}

namespace sandtable {

// Day or night, and rain, of the battle's drawn weather.
class WeatherIcon : public engine::Control {
 public:
  static constexpr double SIZE = 20.0;

  WeatherIcon();
  std::string get_class() const override { return "WeatherIcon"; }

  void init_data(WSConstant::DAY_AND_NIGHT_TYPE_ENUM::Value day_or_night_enum, bool is_rain);
  // Both read the weather of the next battle from the common state.
  void refresh_auto();
  void refresh_style();

 private:
  engine::TextureRect* day_icon_node = nullptr;
  engine::TextureRect* night_icon_node = nullptr;
  engine::TextureRect* rain_icon_node = nullptr;
};

}  // namespace sandtable
