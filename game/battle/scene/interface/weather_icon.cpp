/*
 * Shows the weather with three fixed pictures whose visibility is switched, either from given
 * values or from the shared common data. It does not watch that data, so a refresh has to be
 * called after it changes.
 */
#include "game/battle/scene/interface/weather_icon.h"

#include "engine/ui/texture_rect.h"
#include "game/battle/scene/interface/battle_interface_art.h"
#include "game/state/global_common_data.h"

namespace sandtable {

namespace {

namespace Art = BattleInterfaceArt;

}  // namespace

WeatherIcon::WeatherIcon() : Control("WeatherIcon") {
  // Two slots of 20 by 20: day and night share the left one, since just one of them shows, and
  // rain has the right one.
  set_size({SIZE * 2.0, SIZE});
  set_mouse_filter(engine::MouseFilter::IGNORE);
  day_icon_node = Art::add_picture(*this, "DayIcon", Art::image("weather_day"), {0.0, 0.0, SIZE, SIZE});
  night_icon_node = Art::add_picture(*this, "NightIcon", Art::image("weather_night"), {0.0, 0.0, SIZE, SIZE});
  night_icon_node->set_visible(false);
  rain_icon_node = Art::add_picture(*this, "RainIcon", Art::image("weather_rain"), {SIZE, 0.0, SIZE, SIZE});
  rain_icon_node->set_visible(false);
}

void WeatherIcon::init_data(WSConstant::DAY_AND_NIGHT_TYPE_ENUM::Value day_or_night_enum, bool is_rain) {
  // Any value other than DAY counts as night, so exactly one of the two icons is visible.
  const bool day = day_or_night_enum == WSConstant::DAY_AND_NIGHT_TYPE_ENUM::DAY;
  day_icon_node->set_visible(day);
  night_icon_node->set_visible(!day);
  rain_icon_node->set_visible(is_rain);
}

void WeatherIcon::refresh_auto() {
  const GlobalCommonData& common = GlobalCommonData::instance();
  init_data(common.bs_day_or_night_enum, common.bs_is_rain);
}

void WeatherIcon::refresh_style() { refresh_auto(); }

}  // namespace sandtable
