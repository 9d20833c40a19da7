/*
 * Draws one soldier kind above the kinds it can become, joins them with lines, and turns each
 * press on a target into one paid upgrade. SoldierUpgradeInterface::init_data fills a queue of
 * team indexes and builds the boxes; the lines follow in deferred calls, since they need final
 * positions. A pressed SoldierBox emits itself to on_target_chosen, which works on the front of
 * the queue, charges the price and emits soldier_upgrade_sign. The page does not write the
 * soldier's record itself: that is left to whoever receives the signal. An empty queue disables
 * the targets until init_data builds new ones.
 */
#include "game/menu/soldier_upgrade_interface.h"

#include <algorithm>

#include "engine/render/display.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/box_container.h"
#include "engine/ui/gui.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/equipment/weapon_utils.h"
#include "game/menu/character_whole_module.h"
#include "game/menu/menu_parts.h"
#include "game/state/common_constants.h"
#include "game/state/global_data_utils.h"
#include "game/state/global_player_data.h"
#include "game/ui/message_list_interface.h"
#include "game/unit/soldier_units.h"

namespace sandtable {

namespace {

constexpr const char* kLineTexture = "resource/ws/icon/line2d_texture.png";
// Pointers to members, so that init_data can loop over the three weapon fields. Entry i here, name
// i in kWeaponNodes and picture i in weapon_nodes belong to the same slot, so the three must keep
// one order and length.
constexpr std::array<engine::Dictionary UnitAttributeValues::*, 3> kWeaponSlots{
    &UnitAttributeValues::weapon1, &UnitAttributeValues::weapon2, &UnitAttributeValues::weapon3};
constexpr std::array<const char*, 3> kWeaponNodes{"Weapon1", "Weapon2", "Weapon3"};
constexpr engine::Color kLineColor{0.85, 0.72, 0.45, 1.0};
constexpr double kOriginTop = 40.0;
constexpr double kTargetsTop = 220.0;

// A marker whose only use is its position. As a child it moves with its parent, so its global
// position stays right after a container places the box; it ignores the mouse so that it takes no
// hover or press from the button.
engine::Control* add_point(engine::Control& parent, const char* name, engine::Vector2 at) {
  auto* point = parent.create_child<engine::Control>(name);
  point->set_position(at);
  point->set_mouse_filter(engine::MouseFilter::IGNORE);
  return point;
}

}  // namespace

SoldierBoxConnectLine::SoldierBoxConnectLine() {
  set_name("SoldierBoxConnectLine");
  set_width(SoldierBox::LINE_WIDTH);
  set_default_color(kLineColor);
}

void SoldierBoxConnectLine::draw_by_global_position_list(const std::vector<engine::Vector2>& points) {
  std::vector<engine::Vector2> local;
  local.reserve(points.size());
  // The conversion uses the line's transform at this moment, so the box must already be in its
  // final place.
  for (const engine::Vector2& point : points) local.push_back(to_local(point));
  set_points(std::move(local));
}

SoldierBox::SoldierBox() {
  set_name("SoldierBox");
  set_size(SIZE);
  set_custom_minimum_size(SIZE);
  soldier_box_connect_line_node = create_child<SoldierBoxConnectLine>();
  soldier_box_connect_line_node->set_visible(false);
  tag_avatar_node = create_child<TagAvatar>();
  tag_avatar_node->set_position({4, 4});
  name_node = MenuParts::add_text(*this, "Name", {4, 34, SIZE.x - 8, 18});
  // A long kind name ends inside the box.
  name_node->set_clip_text(true);
  for (size_t i = 0; i < weapon_nodes.size(); ++i) {
    // Slots are 20 apart and 18 wide, giving x = 4, 24 and 44 with a gap of 2.
    weapon_nodes[i] = MenuParts::add_fitted_picture(*this, kWeaponNodes[i], {4 + 20.0 * static_cast<double>(i), 54, 18, 18});
  }
  star_node = MenuParts::add_text(*this, "Star", {SIZE.x - 30, 4, 28, 18}, "");
  upgrade_count_icon_node = MenuParts::add_fitted_picture(*this, "UpgradeCountIcon", {34, 6, 24, 20});
  upgrade_count_icon_node->set_texture(engine::load_texture("resource/ws/icon/allow_upgrade_icon.png"));
  upgrade_count_node = MenuParts::add_text(*upgrade_count_icon_node, "UpgradeCount", {26, 0, 30, 20});
  // The count label is a child of this icon, so one flag hides both. Only set_upgrade_count shows
  // them, which the page calls for the origin box alone.
  upgrade_count_icon_node->set_visible(false);
  money_box_node = create_child<engine::Control>("MoneyBox");
  money_box_node->set_rect({4, 72, SIZE.x - 8, 18});
  money_box_node->set_mouse_filter(engine::MouseFilter::IGNORE);
  money_node = MenuParts::add_text(*money_box_node, "Money", {0, 0, SIZE.x - 8, 18});
  line_top_point_node = add_point(*this, "LineTopPoint", {SIZE.x / 2, 0});
  line_bottom_point_node = add_point(*this, "LineBottomPoint", {SIZE.x / 2, SIZE.y});
  pressed.connect(this, &SoldierBox::_on_SoldierBox_pressed);
  mouse_entered.connect(*this, [this] {
    if (!is_disabled()) highlight_line(true);
  });
  mouse_exited.connect(*this, [this] { highlight_line(false); });
}

// Keeps the resting colour that highlight_line goes back to, so it has to be read before the first
// highlight changes it.
void SoldierBox::_ready() { line_default_color = soldier_box_connect_line_node->get_default_color(); }

void SoldierBox::init_data(const engine::String& uid) {
  soldier_uid = uid;
  values = UnitAttributeValuesUtils::instance_by_soldier_uid(uid);
  // Hidden first, so a box filled again shows no icon of its former kind, and a uid without values
  // shows none at all.
  for (engine::TextureRect* weapon : weapon_nodes) weapon->set_visible(false);
  if (!values) return;
  tag_avatar_node->init_data_by_values(*values);
  name_node->set_text(values->hero_name);
  for (size_t i = 0; i < kWeaponSlots.size(); ++i) {
    // A slot without a "uid" gives an empty string and is skipped; its place stays blank, as the
    // later icons do not move up.
    const engine::String weapon_uid = ((*values).*kWeaponSlots[i]).get("uid", "").as_string();
    if (weapon_uid.empty()) continue;
    weapon_nodes[i]->set_texture(engine::load_texture(WeaponUtils::get_weapon_type_pic_path(weapon_uid)));
    weapon_nodes[i]->set_visible(true);
  }
  star_node->set_text("★" + std::to_string(values->star));
  money_spend = values->money_spend;
  money_node->set_text(std::to_string(money_spend));
}

void SoldierBox::set_upgrade_money(int64_t origin_soldier_money) {
  money_box_node->set_visible(true);
  // From a kind worth 120, a target worth 300 costs 180, while one worth 100 costs 0 rather than
  // paying money back.
  upgrade_money = std::max<int64_t>(0, money_spend - origin_soldier_money);
  money_node->set_text(std::to_string(upgrade_money));
}

void SoldierBox::set_upgrade_count(int64_t count) {
  upgrade_count_icon_node->set_visible(true);
  upgrade_count_node->set_text(std::to_string(count));
}

void SoldierBox::init_line(engine::Vector2 centre, const SoldierBox& origin) {
  const engine::Vector2 top = get_top_point_global_position();
  // Runs from the target up to the height of the centre, across to it, then up to the origin. With
  // the target's top at (100, 220), the centre at (300, 176) and the origin's bottom at (300,
  // 132), the bend is at (100, 176).
  soldier_box_connect_line_node->draw_by_global_position_list(
      {top, {top.x, centre.y}, centre, origin.get_bottom_point_global_position()});
  soldier_box_connect_line_node->set_visible(true);
}

void SoldierBox::set_disabled(bool disabled) {
  BaseButton::set_disabled(disabled);
  // A box disabled under the pointer loses its highlight at once instead of when the pointer
  // leaves.
  if (disabled) highlight_line(false);
}

engine::Vector2 SoldierBox::get_top_point_global_position() const { return line_top_point_node->get_global_position(); }

engine::Vector2 SoldierBox::get_bottom_point_global_position() const {
  return line_bottom_point_node->get_global_position();
}

void SoldierBox::highlight_line(bool highlighted) {
  SoldierBoxConnectLine& line = *soldier_box_connect_line_node;
  line.set_default_color(highlighted ? CommonConstants::COLOR_WHITE : line_default_color);
  line.set_texture(highlighted ? engine::load_texture(kLineTexture) : nullptr);
  // The lines of all targets share the stretch from the centre to the origin, so the highlighted
  // one is raised above the others.
  line.set_z_index(highlighted ? 1 : 0);
  line.set_width(highlighted ? LINE_HOVER_WIDTH : LINE_WIDTH);
}

SoldierUpgradeInterface::SoldierUpgradeInterface() : Control("SoldierUpgradeInterface") {
  set_size(engine::Display::get_design_size());
  MenuParts::add_page_background(*this);
  const double width = get_size().x;
  origin_soldier_box_list_node = create_child<engine::HBoxContainer>();
  origin_soldier_box_list_node->set_name("OriginSoldierBoxList");
  origin_soldier_box_list_node->set_rect({0, kOriginTop, width, SoldierBox::SIZE.y});
  origin_soldier_box_list_node->set_alignment(engine::BoxContainer::Alignment::CENTER);
  // Halfway between the two rows: the origin row ends at 40 + 92 = 132 and the targets start at
  // 220, so y is 176.
  line_center_point_node = add_point(*this, "LineCenterPoint", {width / 2, (kOriginTop + SoldierBox::SIZE.y + kTargetsTop) / 2});
  upgrade_soldier_box_list_node = create_child<engine::HBoxContainer>();
  upgrade_soldier_box_list_node->set_name("UpgradeSoldierBoxList");
  upgrade_soldier_box_list_node->set_rect({0, kTargetsTop, width, SoldierBox::SIZE.y});
  upgrade_soldier_box_list_node->set_alignment(engine::BoxContainer::Alignment::CENTER);
  upgrade_soldier_box_list_node->set_separation(24);
  description_node = MenuParts::add_text(*this, "Description", {16, get_size().y - 34, 300, 24}, "点击目标兵种升级一名士兵");
  money_node = MenuParts::add_text(*this, "Money", {width - 160, get_size().y - 34, 140, 24});
  money_node->set_align(engine::HAlign::RIGHT);
  CloseButton* close_button = MenuParts::add_close_button(*this, 6);
  close_button->pressed.connect(this, &SoldierUpgradeInterface::_on_CloseButton_pressed);
  set_visible(false);
}

// Saves the normal prompt before show_none_left can overwrite it; the close button restores it
// from here.
void SoldierUpgradeInterface::_ready() {
  defalut_description = description_node->get_text();
  defalut_description_color = description_node->get_font_color();
}

void SoldierUpgradeInterface::init_data(const engine::String& soldier_uid, const engine::Array& indexes,
                                        std::optional<engine::Array> team_data) {
  origin_soldier_uid = soldier_uid;
  // A copy, because on_target_chosen removes entries as it goes and the caller's list must stay
  // whole.
  team_index_list = indexes.duplicate();
  team_data_ = team_data ? *team_data : GlobalPlayerData::instance().team_data;
  free_boxes();
  auto* origin = origin_soldier_box_list_node->create_child<SoldierBox>();
  origin_soldier_box_node = origin;
  origin->init_data(soldier_uid);
  origin->set_upgrade_count(team_index_list.size());
  origin->set_disabled(true);
  const engine::Array targets = SoldierUnits::get_upgrade_list(soldier_uid);
  for (const engine::Variant& target : targets) {
    auto* box = upgrade_soldier_box_list_node->create_child<SoldierBox>();
    box->init_data(target.as_string());
    // Needs the origin's init_data to have run, as the price is the difference from the origin's
    // money.
    box->set_upgrade_money(origin->get_money_spend());
    box->choose_upgrade_box_sign.connect(this, &SoldierUpgradeInterface::on_target_chosen);
    target_boxes_.push_back(box);
    // After the containers have placed every box.
    call_deferred([this, line_box = engine::Ref<SoldierBox>(box)] {
      // The page may have been closed or filled again before this deferred call runs, so both
      // boxes are held by Ref and tested before use.
      SoldierBox* target_box = line_box.get();
      SoldierBox* origin_box = origin_soldier_box_node.get();
      if (!target_box || !origin_box || !is_inside_tree()) return;
      // Forces the pending layout, so the global positions read next are the final ones.
      engine::Gui::of(*get_tree()).update_layout();
      target_box->init_line(line_center_point_node->get_global_position(), *origin_box);
    });
  }
  show_money();
  if (team_index_list.is_empty()) show_none_left();
}

// Handles one soldier per press, the first in the queue. With [4, 7], a press tries 4; if 4 may no
// longer be upgraded it is dropped, the count shows 1, and the next press tries 7.
void SoldierUpgradeInterface::on_target_chosen(SoldierBox* box) {
  if (team_index_list.is_empty()) return;
  const int64_t index = team_index_list[0].as_int();
  // The range test comes first, so an index outside the team data counts as not allowed and is
  // never used to read a record.
  const bool allowed = index >= 0 && index < team_data_.size() &&
                       SoldierUnits::get_is_allow_upgrade_by_json(team_data_[index].as_dictionary());
  if (!allowed) {
    // The unit changed since the page opened: it is skipped, and nothing is charged for it.
    team_index_list.remove(0);
    origin_soldier_box_node->set_upgrade_count(team_index_list.size());
    if (team_index_list.is_empty()) show_none_left();
    return;
  }
  // Returns before the queue is touched, so the same soldier is still first once there is money or
  // a cheaper target is pressed.
  if (!GlobalDataUtils::money_enough(box->get_upgrade_money())) {
    MessageListInterface::instance().add_simple_warn("斐隆不足");
    return;
  }
  GlobalDataUtils::subtract_player_money(box->get_upgrade_money());
  show_money();
  // Charged and removed before the signal goes out, so a receiver sees the reduced money and a
  // queue without this soldier. The index was copied earlier and is still valid for the signal.
  team_index_list.remove(0);
  soldier_upgrade_sign.emit(origin_soldier_uid, box->get_soldier_uid(), index);
  origin_soldier_box_node->set_upgrade_count(team_index_list.size());
  MessageListInterface::instance().add_simple("士兵升级成功");
  if (team_index_list.is_empty()) show_none_left();
}

void SoldierUpgradeInterface::show_none_left() {
  for (SoldierBox* box : target_boxes_) box->set_disabled(true);
  description_node->set_text(NO_SOLDIER_LEFT);
  description_node->set_font_color(CommonConstants::COLOR_RED);
}

void SoldierUpgradeInterface::show_money() {
  money_node->set_text("斐隆: " + std::to_string(GlobalDataUtils::get_money()));
}

// Also runs before the first fill, when there is no origin box yet. Clearing the raw pointers
// along with the boxes keeps show_none_left from reaching freed ones.
void SoldierUpgradeInterface::free_boxes() {
  if (SoldierBox* origin = origin_soldier_box_node.get()) origin->queue_free();
  origin_soldier_box_node = nullptr;
  for (SoldierBox* box : target_boxes_) box->queue_free();
  target_boxes_.clear();
}

void SoldierUpgradeInterface::close_menu() {
  free_boxes();
  set_visible(false);
}

// Undoes the text and colour set by show_none_left, so the next opening starts with the normal
// prompt.
void SoldierUpgradeInterface::_on_CloseButton_pressed() {
  description_node->set_text(defalut_description);
  description_node->set_font_color(defalut_description_color);
  close_menu();
}

}  // namespace sandtable
