#pragma once

#include "engine/render/node2d.h"

namespace sandtable {

// The facing arrow of a formation order, on the battlefield: it points from the anchor
// toward the pointer while a facing is set, and fades out when the order is given.
class FormationSetEffect : public engine::Node2D {
 public:
  static constexpr double kHideSeconds = 0.3;
  static constexpr double kLength = 48.0;

  FormationSetEffect();
  std::string get_class() const override { return "FormationSetEffect"; }

  void update_data(engine::Vector2 start_vector, engine::Vector2 end_vector);
  void show_effect();
  void hide_effect();
  bool is_hiding() const { return hide_left_ > 0.0; }

  void _process(double delta) override;
  void _draw() override;

 private:
  double hide_left_ = 0.0;
};

}  // namespace sandtable
