#pragma once

#include <array>
#include <string>

#include "engine/core/signal.h"
#include "engine/core/variant.h"
#include "engine/ui/texture_button.h"

namespace engine {
class Label;
class TextureRect;
}  // namespace engine

namespace sandtable {

class TagAvatar;

// A recruit on the recruitment page: figure, name, weapon kinds, star and price. A press
// chooses an offered recruit or gives a chosen one back.
class ConscriptionUnitInterface : public engine::TextureButton {
 public:
  static constexpr const char* SCENE_PATH = "tscn/interface/ConscriptionUnitInterface";
  static constexpr const char* IMAGE = "resource/ui/conscription/recruit_card.png";
  static constexpr engine::Vector2 SIZE{80.0, 76.0};

  ConscriptionUnitInterface();
  std::string get_class() const override { return "ConscriptionUnitInterface"; }

  // Keeps the record itself; its first card gives it a look that it keeps.
  void init_data(engine::Dictionary record);
  void _on_ConscriptionUnitInterface_pressed();

  int64_t get_money_spend() const { return money_spend; }

  engine::Dictionary json;

  engine::Signal<engine::Dictionary> choose_unit_sign;
  engine::Signal<engine::Dictionary> abandon_unit_sign;

 private:
  int64_t money_spend = 0;
  TagAvatar* tag_avatar_node = nullptr;
  engine::Label* name_node = nullptr;
  std::array<engine::TextureRect*, 3> weapon_nodes{};
  engine::Label* star_label_node = nullptr;
  engine::Label* money_label_node = nullptr;
};

}  // namespace sandtable
