#pragma once

#include <cstdint>

#include "engine/core/variant.h"
#include "engine/ui/control.h"

namespace engine {
class Sprite;
class TextureProgress;
}  // namespace engine

namespace sandtable {

// A hero's head on a control-group card, with a bar of the share of hit points lost.
class HeroAvatarOrganize : public engine::Control {
 public:
  static constexpr engine::Vector2 SIZE{24.0, 24.0};

  HeroAvatarOrganize();
  std::string get_class() const override { return "HeroAvatarOrganize"; }

  void init_data(const engine::Dictionary& hero_json);
  void update_current_hp(int64_t current_hp);

  int64_t hp_max = 0;
  int64_t current_hp = 0;

 private:
  engine::Sprite* body_node = nullptr;
  engine::Sprite* clothes_node = nullptr;
  engine::Sprite* hair_node = nullptr;
  engine::TextureProgress* hp_progress_node = nullptr;
};

}  // namespace sandtable
