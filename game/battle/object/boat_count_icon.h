#pragma once

#include <cstdint>
#include <string>

#include "engine/render/sprite.h"

namespace engine {
class Label;
}

namespace sandtable {

// A boat's icon of how many melee or ranged soldiers it carries.
class BoatCountIcon : public engine::Sprite {
 public:
  static constexpr const char* BACKGROUND_PATH = "resource/bs/boat/boat_count_background.png";

  BoatCountIcon(std::string name, const std::string& symbol_path);
  std::string get_class() const override { return "BoatRemoteCountIcon"; }

  void update_count(int64_t count);
  engine::Label* get_count() const { return count_node; }

 private:
  engine::Label* count_node = nullptr;
};

}  // namespace sandtable
