#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/core/variant.h"
#include "engine/ui/control.h"
#include "game/state/unit_constant.h"
#include "game/ui/select_buttons.h"

namespace engine {
class AudioStreamPlayer;
class GridContainer;
class Label;
class LineEdit;
class Sprite;
}  // namespace engine

namespace sandtable {

// One choosable look part: a hair style or a skin, in one colour.
class SoldierPartChooseBox : public ButtonBox {
 public:
  static constexpr const char* SCENE_PATH = "tscn/other/interface/SoldierPartChooseBox";
  static constexpr double SIZE = 40.0;

  SoldierPartChooseBox();
  std::string get_class() const override { return "SoldierPartChooseBox"; }

  // A record without a colour shows the part's first listed colour.
  void init_data_by_part_json(const engine::Dictionary& part_record, int64_t part_kind);

  engine::String uid;
  engine::Color color{1, 1, 1};

 private:
  engine::Sprite* body_pic_node = nullptr;
  engine::Sprite* hair_pic_node = nullptr;
  engine::AudioStreamPlayer* click_player_node = nullptr;
};

// A scrolling grid of part boxes, one of which is chosen at a time.
class PartBoxGrid : public engine::Control {
 public:
  SoldierPartChooseBox* get_select_node() const { return select_node.get(); }
  const std::vector<SoldierPartChooseBox*>& get_boxes() const { return boxes_; }

  engine::Ref<SoldierPartChooseBox> select_node;

 protected:
  PartBoxGrid(const char* name, engine::Vector2 size, int columns);

  void clear_boxes();
  void add_box(const engine::Dictionary& part_record, int64_t part_kind);
  virtual void on_chosen(SoldierPartChooseBox& box) = 0;

 private:
  void on_box_pressed(ButtonBox* box);

  engine::GridContainer* grid_node = nullptr;
  std::vector<SoldierPartChooseBox*> boxes_;
};

// The styles of one part kind.
class DetailOptions : public PartBoxGrid {
 public:
  DetailOptions();
  std::string get_class() const override { return "DetailOptions"; }

  // One box per catalogue row of the kind, in its default colour.
  void list(int64_t part_kind);
  void a_select(const engine::String& uid);

  engine::Signal<engine::String> part_select_sign;

 protected:
  void on_chosen(SoldierPartChooseBox& box) override { part_select_sign.emit(box.uid); }
};

// The colours one part offers.
class DetailOptions2 : public PartBoxGrid {
 public:
  DetailOptions2();
  std::string get_class() const override { return "DetailOptions2"; }

  void list(const engine::String& uid, int64_t part_kind);
  // The box of that colour, or the first box.
  void a_select(const engine::Variant& color);

  engine::Signal<engine::Color> color_select_sign;

 protected:
  void on_chosen(SoldierPartChooseBox& box) override { color_select_sign.emit(box.color); }
};

// The part-kind buttons (hair, skin) and the gender buttons.
class CharacterOptions : public engine::Control {
 public:
  CharacterOptions();
  std::string get_class() const override { return "CharacterOptions"; }

  void select_part(int64_t part_kind);
  void update_option_style(int64_t part_kind, const engine::Dictionary& part_record);
  void select_male();
  void a_select_part(int64_t part_kind);
  void clear_data();

  void _on_Male_pressed_button();
  void _on_Female_pressed_button();

  SoldierPartChooseBox* get_part_button(int64_t part_kind) const;

  engine::Signal<int64_t> part_select_change_sign;
  engine::Signal<int64_t> change_gender_sign;

  int64_t current_part_enum = UnitConstant::PART_ENUM::HAIR;
  int64_t gender_type = UnitConstant::GENDER_ENUM::MALE;
  engine::Ref<SoldierPartChooseBox> current_option_node;
  engine::Ref<ButtonSelect> current_gender_button_node;

 private:
  void choose_gender(ButtonSelect& button, int64_t gender);

  SoldierPartChooseBox* hair_check_box_node = nullptr;
  SoldierPartChooseBox* skin_check_box_node = nullptr;
  ButtonSelect* male_node = nullptr;
  ButtonSelect* female_node = nullptr;
};

// A new hero's gender and the name typed for it.
class CharacterOtherInfo : public engine::Control {
 public:
  CharacterOtherInfo();
  std::string get_class() const override { return "CharacterOtherInfo"; }

  void init_data(int64_t gender);
  engine::String get_hero_name() const;

 private:
  engine::Label* gender_node = nullptr;
  engine::LineEdit* name_edit_node = nullptr;
};

}  // namespace sandtable
