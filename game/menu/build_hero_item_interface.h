#pragma once

#include <string>

#include "engine/core/signal.h"
#include "game/menu/annex_forecast.h"
#include "game/ui/click_sound_buttons.h"

namespace engine {
class Label;
class TextureRect;
}  // namespace engine

namespace sandtable {

class Avatar02;

// One of the player's heroes or a hired engineer on the annex screen, with the skills that
// decide a build's stars and price.
class BuildHeroItemInterface : public Button {
 public:
  static constexpr const char* SCENE_PATH = "tscn/ws/interface/BuildHeroItemInterface";
  static constexpr const char* EXTRA_HERO_AVATAR = "resource/ws/interface/extra_hero_avatar.png";
  static constexpr engine::Vector2 SIZE{86.0, 62.0};

  BuildHeroItemInterface();
  std::string get_class() const override { return "BuildHeroItemInterface"; }

  // A hero entry of the party or the idle list.
  void init_data(const engine::Dictionary& hero_item);
  // {skill_engineer, skill_trade, base_intellect, extra_price_percent, hero_name}.
  void init_data_extra_hero(const engine::Dictionary& engineer);
  void select();
  void select_cancel();

  void _on_BuildHeroItemInterface_pressed() { selected_hero_item_sign.emit(this); }

  AnnexForecast::Engineer engineer() const {
    return {skill_engineer, skill_trade, base_intellect, extra_price_percent};
  }

  int64_t skill_engineer = 0;
  int64_t skill_trade = 0;
  int64_t base_intellect = 0;
  engine::String hero_uid;
  int64_t extra_price_percent = 0;
  bool is_extra_hero = false;

  engine::Signal<BuildHeroItemInterface*> selected_hero_item_sign;

 private:
  void show_attributes(const engine::String& hero_name);

  Avatar02* avatar_node = nullptr;
  engine::TextureRect* extra_hero_avatar_node = nullptr;
  engine::Label* hero_name_node = nullptr;
  engine::Label* attribute_node = nullptr;
  engine::TextureRect* selected_effect_node = nullptr;
};

}  // namespace sandtable
