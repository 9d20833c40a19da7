/*
 * Builds the widgets with which a hero's look is picked: part boxes, the two grids that hold them,
 * the part-kind and gender buttons, and the name field. A grid empties itself, adds a box per
 * style or colour, and turns a box's press into its own signal through on_chosen. The widgets
 * share no record: they take one to draw and report choices by signal, so the screen that owns
 * them must carry a choice from one to the next. Choices exclude each other because a group
 * remembers its current button and unselects it when another takes its place.
 */
#include "game/menu/character_part_options.h"

#include "engine/audio/audio_stream_player.h"
#include "engine/render/sprite.h"
#include "engine/ui/grid_container.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/scroll_container.h"
#include "game/unit/unit_sheet_layout.h"
#include "game/equipment/equipment_list_body.h"
#include "game/equipment/equipment_list_hair.h"
#include "game/equipment/weapon_utils.h"
#include "game/ui/widget_support.h"
#include "game/unit/unit_utils.h"

namespace sandtable {

namespace {

namespace Part = UnitConstant::PART_ENUM;
constexpr double kPicScale = 1.5;
// Used on both axes. Five 40-unit boxes in a row take 5 * 40 + 4 * 4 = 216 of the 236 units that
// both grids are wide.
constexpr double kBoxGap = 4.0;
constexpr const char* kPlainBody = "body_0001";

// Body and hair use the same square, position and scale, so a hair style lines up with the head it
// is shown on. Changing one of these for a single picture would shift the two apart.
engine::Sprite* add_part_picture(engine::Node& parent, const char* name) {
  auto* sprite = parent.create_child<engine::Sprite>();
  sprite->set_name(name);
  const UnitSheetLayout::Square square = UnitSheetLayout::AVATAR_SQUARE;
  sprite->set_region_enabled(true);
  sprite->set_region_rect(engine::Rect2(square.x, square.y, square.size, square.size));
  sprite->set_position({SoldierPartChooseBox::SIZE / 2.0, SoldierPartChooseBox::SIZE / 2.0});
  sprite->set_scale({kPicScale, kPicScale});
  return sprite;
}

// Channels are compared exactly, alpha included, so a colour is found only if it holds the very
// values of the listed one. A rounded copy does not match.
bool same_color(const engine::Color& a, const engine::Color& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// A kind other than hair or body gives no uids, which leaves the grid empty.
engine::Array part_uids(int64_t part_kind) {
  if (part_kind == Part::HAIR) return EquipmentListHair::HAIR_LIST().keys();
  if (part_kind == Part::BODY) return EquipmentListBody::BODY_LIST().keys();
  return engine::Array();
}

}  // namespace

SoldierPartChooseBox::SoldierPartChooseBox() {
  set_name("SoldierPartChooseBox");
  set_size({SIZE, SIZE});
  set_custom_minimum_size({SIZE, SIZE});
  set_expand(true);
  body_pic_node = add_part_picture(*this, "BodyPic");
  hair_pic_node = add_part_picture(*this, "HairPic");
  click_player_node = WidgetSupport::add_click_player(*this);
  // The sound hangs on the plain press, while the grids and the option bar listen to
  // pressed_button, so neither has to know about the other.
  pressed.connect(*this, [this] { click_player_node->play(); });
}

// The catalogue row is found by uid alone; the kind only decides which sprite shows it. A missing
// or null colour is replaced from the row's color_list, and the result is kept in `color`, which
// DetailOptions2 later compares and emits.
void SoldierPartChooseBox::init_data_by_part_json(const engine::Dictionary& part_record, int64_t part_kind) {
  uid = part_record.get("uid", "").as_string();
  const engine::Dictionary row = WeaponUtils::get_weapon_json_by_uid(uid);
  const engine::Variant own_color = part_record.get("color");
  color = own_color.is_color() ? own_color.as_color() : WeaponUtils::get_defalut_color(row.get("color_list"));
  engine::Sprite& picture = part_kind == Part::HAIR ? *hair_pic_node : *body_pic_node;
  picture.set_texture_path(row.get("texture_path", "").as_string());
  picture.set_self_modulate(color);
  // Set both ways on each call, so a box that showed hair can be given a body record without the
  // old hair staying in view.
  hair_pic_node->set_visible(part_kind == Part::HAIR);
  // A hair style is shown on a plain head.
  if (part_kind == Part::HAIR) {
    body_pic_node->set_texture_path(WeaponUtils::get_weapon_json_by_uid(kPlainBody).get("texture_path", "").as_string());
    // White leaves the head's own colours unchanged and replaces a tint that an earlier body
    // record gave this sprite.
    body_pic_node->set_self_modulate(engine::Color(1, 1, 1));
  }
}

PartBoxGrid::PartBoxGrid(const char* name, engine::Vector2 size, int columns) : Control(name) {
  set_size(size);
  auto* scroll = create_child<engine::ScrollContainer>();
  scroll->set_name("ScrollContainer");
  scroll->set_anchors_preset(engine::LayoutPreset::FULL_RECT);
  grid_node = scroll->create_child<engine::GridContainer>();
  grid_node->set_name("GridContainer");
  grid_node->set_columns(columns);
  grid_node->set_h_separation(kBoxGap);
  grid_node->set_v_separation(kBoxGap);
}

// The list is emptied at once, so get_boxes never hands out a box that is queued for deletion.
// Resetting select_node keeps the next press from unselecting a box of the former list.
void PartBoxGrid::clear_boxes() {
  for (SoldierPartChooseBox* box : boxes_) box->queue_free();
  boxes_.clear();
  select_node = nullptr;
}

// The grid node is the parent of the box; boxes_ keeps plain pointers in the order of adding,
// which decides the box that a fallback to the first one picks.
void PartBoxGrid::add_box(const engine::Dictionary& part_record, int64_t part_kind) {
  auto* box = grid_node->create_child<SoldierPartChooseBox>();
  box->init_data_by_part_json(part_record, part_kind);
  box->pressed_button.connect(this, &PartBoxGrid::on_box_pressed);
  boxes_.push_back(box);
}

void PartBoxGrid::on_box_pressed(ButtonBox* pressed_box) {
  // The cast holds because add_box alone connects this handler, and it creates nothing but
  // SoldierPartChooseBox.
  auto* box = static_cast<SoldierPartChooseBox*>(pressed_box);
  if (SoldierPartChooseBox* before = select_node.get(); before && before != box) before->unselect();
  // Stored before on_chosen runs, so a listener that asks for the selected box gets the new one. A
  // press reported for the box already chosen keeps it selected and is passed on again.
  select_node = box;
  on_chosen(*box);
}

DetailOptions::DetailOptions() : PartBoxGrid("DetailOptions", {236, 132}, 5) {}

// Nothing is chosen afterwards; the caller follows with a_select.
void DetailOptions::list(int64_t part_kind) {
  clear_boxes();
  for (const engine::Variant& uid : part_uids(part_kind)) add_box(engine::Dictionary{{"uid", uid}}, part_kind);
}

// A uid that no box carries changes nothing, so straight after list() no style is chosen.
void DetailOptions::a_select(const engine::String& uid) {
  for (SoldierPartChooseBox* box : get_boxes()) {
    if (box->uid == uid) {
      box->select();
      return;
    }
  }
}

DetailOptions2::DetailOptions2() : PartBoxGrid("DetailOptions2", {236, 88}, 5) {}

// The boxes share one uid and differ in colour: a part listing three colours gives three boxes, a
// part listing none gives one.
void DetailOptions2::list(const engine::String& uid, int64_t part_kind) {
  clear_boxes();
  engine::Array colors = WeaponUtils::get_weapon_json_by_uid(uid).get("color_list").as_array();
  // A part of no listed colours is offered in white.
  if (colors.is_empty()) colors.append(WeaponUtils::get_defalut_color(engine::Variant()));
  for (const engine::Variant& color : colors) add_box(engine::Dictionary{{"uid", uid}, {"color", color}}, part_kind);
}

void DetailOptions2::a_select(const engine::Variant& color) {
  // The fallback below takes the first box, which an empty list does not have.
  if (get_boxes().empty()) return;
  for (SoldierPartChooseBox* box : get_boxes()) {
    if (color.is_color() && same_color(box->color, color.as_color())) {
      box->select();
      return;
    }
  }
  // Reached when the record has no colour yet, or when its colour came from another style and this
  // one does not list it.
  get_boxes().front()->select();
}

CharacterOptions::CharacterOptions() : Control("CharacterOptions") {
  set_size({236, 48});
  hair_check_box_node = create_child<SoldierPartChooseBox>();
  hair_check_box_node->set_name("HairCheckBox");
  // A press only reports the kind. The former button is unselected and current_part_enum changes
  // once the listener calls select_part.
  hair_check_box_node->pressed_button.connect(*this, [this](ButtonBox*) { part_select_change_sign.emit(Part::HAIR); });
  skin_check_box_node = create_child<SoldierPartChooseBox>();
  skin_check_box_node->set_name("SkinCheckBox");
  skin_check_box_node->set_position({SoldierPartChooseBox::SIZE + 8, 0});
  skin_check_box_node->pressed_button.connect(*this, [this](ButtonBox*) { part_select_change_sign.emit(Part::BODY); });
  male_node = create_child<ButtonSelect>("男");
  male_node->set_name("Male");
  male_node->set_rect({130, 6, 48, 28});
  male_node->pressed_button.connect(*this, [this](ButtonSelect*) { _on_Male_pressed_button(); });
  female_node = create_child<ButtonSelect>("女");
  female_node->set_name("Female");
  female_node->set_rect({184, 6, 48, 28});
  female_node->pressed_button.connect(*this, [this](ButtonSelect*) { _on_Female_pressed_button(); });
}

// Kinds other than hair all map to the skin button.
SoldierPartChooseBox* CharacterOptions::get_part_button(int64_t part_kind) const {
  return part_kind == Part::HAIR ? hair_check_box_node : skin_check_box_node;
}

// Records the choice and releases the former button, but does not select the new one itself; that
// is done by the press or by a_select_part.
void CharacterOptions::select_part(int64_t part_kind) {
  current_part_enum = part_kind;
  SoldierPartChooseBox* button = get_part_button(part_kind);
  if (SoldierPartChooseBox* before = current_option_node.get(); before && before != button) before->unselect();
  current_option_node = button;
}

void CharacterOptions::update_option_style(int64_t part_kind, const engine::Dictionary& part_record) {
  get_part_button(part_kind)->init_data_by_part_json(part_record, part_kind);
}

void CharacterOptions::select_male() { male_node->select(); }

void CharacterOptions::a_select_part(int64_t part_kind) { get_part_button(part_kind)->select_force(); }

// Releases the part button alone: current_part_enum, gender_type and the gender button keep their
// values.
void CharacterOptions::clear_data() {
  if (SoldierPartChooseBox* before = current_option_node.get()) before->unselect();
  current_option_node = nullptr;
}

void CharacterOptions::_on_Male_pressed_button() { choose_gender(*male_node, UnitConstant::GENDER_ENUM::MALE); }

void CharacterOptions::_on_Female_pressed_button() { choose_gender(*female_node, UnitConstant::GENDER_ENUM::FEMALE); }

void CharacterOptions::choose_gender(ButtonSelect& button, int64_t gender) {
  if (ButtonSelect* before = current_gender_button_node.get(); before && before != &button) before->unselect();
  current_gender_button_node = &button;
  // Stored before the signal, so a listener reading gender_type sees the new gender.
  gender_type = gender;
  change_gender_sign.emit(gender);
}

CharacterOtherInfo::CharacterOtherInfo() : Control("CharacterOtherInfo") {
  set_size({200, 28});
  gender_node = create_child<engine::Label>();
  gender_node->set_name("Gender");
  gender_node->set_rect({0, 0, 28, 28});
  name_edit_node = create_child<engine::LineEdit>();
  name_edit_node->set_name("NameEdit");
  name_edit_node->set_rect({32, 0, 168, 28});
}

// A gender without a text blanks the label.
void CharacterOtherInfo::init_data(int64_t gender) { gender_node->set_text(UnitUtils::get_gender_text(gender).value_or("")); }

// The text is returned as typed, so an untouched field gives an empty name.
engine::String CharacterOtherInfo::get_hero_name() const { return name_edit_node->get_text(); }

}  // namespace sandtable
