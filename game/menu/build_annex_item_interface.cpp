/*
 * Draws one card of the annex screen, for a building type that may be built or for an annex in a
 * slot. The constructor creates all the parts once, among them three backgrounds that carry the
 * price, the progress or the stars; init_data fills them from a record and shows the background of
 * its status. Pressing the card only emits a signal with the card itself, and the highlight
 * changes through select and select_cancel alone. Both of these go by the status, so init_data has
 * to run before them.
 */
#include "game/menu/build_annex_item_interface.h"

#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "game/menu/menu_parts.h"
#include "game/state/common_utils.h"
#include "game/ui/widget_support.h"
#include "game/world/build_utils.h"

namespace sandtable {

namespace {

namespace Status = BuildConstants::ANNEX_STATUS_ENUM;
namespace Attr = BuildConstants::BUILD_ATTRIBUTE_NAME_ENUM;

constexpr const char* kBackgroundFolder = "resource/ws/interface/";
constexpr double kPictureSide = 40.0;
constexpr double kSheetCell = 64.0;
// Price, progress and stars share this band at the foot of the card without colliding, since only
// one status's background is visible at a time.
constexpr double kBandTop = 68.0;

struct AttributeName {
  const char* text;
  const char* unit;
};

AttributeName attribute_name(int64_t attribute) {
  switch (attribute) {
    case Attr::POPULAR_FEELINGS_PERCENT:
      return {"民心", "%"};
    case Attr::PROSPEROUS_PERCENT:
      return {"繁荣度", "%"};
    case Attr::OUTPUT_COW_PERCENT:
      return {"产量(牛)", "%"};
    case Attr::OUTPUT_CEREAL_PERCENT:
      return {"产量(粮食)", "%"};
    // Any attribute without a case of its own takes this name and shows no percent sign, so a new
    // percentage needs a case above.
    default:
      return {"产量基础值(牛)", ""};
  }
}

engine::TextureRect* add_background(engine::Control& card, const char* name, const char* image) {
  auto* background = card.create_child<engine::TextureRect>();
  background->set_name(name);
  background->set_rect({{0, 0}, BuildAnnexItemInterface::SIZE});
  background->set_expand(true);
  background->set_texture(engine::load_texture(std::string(kBackgroundFolder) + image));
  // Lets presses through to the card, which is the button.
  background->set_mouse_filter(engine::MouseFilter::IGNORE);
  return background;
}

engine::Label* add_band_text(engine::Control& parent, const char* name, const engine::Rect2& rect) {
  engine::Label* label = MenuParts::add_text(parent, name, rect);
  label->set_font_size(9);
  return label;
}

}  // namespace

BuildStarIcon::BuildStarIcon() {
  set_name("BuildStarIcon");
  set_texture(engine::load_texture(IMAGE));
  set_expand(true);
  set_stretch_mode(StretchMode::KEEP_ASPECT_CENTERED);
  // The row places its children by their minimum size; without one, a picture set to expand could
  // shrink to nothing.
  set_custom_minimum_size({SIDE, SIDE});
  set_mouse_filter(engine::MouseFilter::IGNORE);
}

BuildAnnexItemInterface::BuildAnnexItemInterface() {
  set_name("BuildAnnexItemInterface");
  set_flat(true);
  set_size(SIZE);
  background_active_node = add_background(*this, "BackgroundActive", "annex_card_active.png");
  // A child of the background, as the count, the progress and the star row are of theirs, so
  // hiding a background hides its texts and none needs switching by itself.
  price_node = add_band_text(*background_active_node, "Price", {8, kBandTop, 80, 18});
  active_num_node = add_band_text(*background_active_node, "ActiveNum", {SIZE.x - 40, kBandTop, 32, 18});
  active_num_node->set_align(engine::HAlign::RIGHT);
  background_building_node = add_background(*this, "BackgroundBuilding", "annex_card_building.png");
  building_node = add_band_text(*background_building_node, "Building", {8, kBandTop, SIZE.x - 16, 18});
  background_finish_node = add_background(*this, "BackgroundFinish", "annex_card_finish.png");
  star_row_node = background_finish_node->create_child<engine::HBoxContainer>();
  star_row_node->set_name("StarList");
  star_row_node->set_rect({8, kBandTop + 3, SIZE.x - 16, BuildStarIcon::SIDE});
  star_row_node->set_mouse_filter(engine::MouseFilter::IGNORE);
  name_node = MenuParts::add_text(*this, "Name", {8, 4, SIZE.x - 16, 16});
  name_node->set_font_size(10);
  attribute_node = MenuParts::add_text(*this, "Attribute", {50, 20, SIZE.x - 54, 46});
  attribute_node->set_font_size(8);
  build_sprite_node = create_child<engine::Sprite>();
  build_sprite_node->set_name("BuildSprite");
  build_sprite_node->set_hframes(BuildConstants::ANNEX_SHEET_COLUMNS);
  // One row of the sheet for each star grade; init_data picks the row.
  build_sprite_node->set_vframes(static_cast<int>(BuildConstants::STAR_MAX));
  // The position is the picture's centre: 28, 42 puts the corner of a picture 40 wide at 8, 22.
  build_sprite_node->set_position({8 + kPictureSide / 2, 22 + kPictureSide / 2});
  // 40 / 64 = 0.625 brings a sheet cell down to the picture's side.
  build_sprite_node->set_scale({kPictureSide / kSheetCell, kPictureSide / kSheetCell});
  selected_effect_node = WidgetSupport::add_picture(*this, "SelectedEffect", "select_effect", false);
  selected_effect_node->set_rect({{0, 0}, SIZE});
  selected_effect_node->set_expand(true);
  delete_button_node = create_child<ClickTextureButton>("close_button");
  delete_button_node->set_name("DeleteButton");
  delete_button_node->set_expand(true);
  delete_button_node->set_rect({SIZE.x - 20, 2, 18, 18});
  delete_button_node->set_visible(false);
  // The index is read when the button is pressed, so a card refilled by init_data reports its new
  // slot.
  delete_button_node->pressed.connect(*this, [this] { delete_build_sign.emit(position_index); });
  pressed.connect(this, &BuildAnnexItemInterface::_on_BuildAnnexItemInterface_pressed);
  // The backgrounds have the card's full size, so a container that goes by minimum sizes keeps the
  // whole card.
  set_custom_minimum_size(background_active_node->get_size());
}

std::string BuildAnnexItemInterface::attribute_text(BuildConstants::BUILDING_TYPE_ENUM::Value type, int64_t star_grade) {
  const engine::Dictionary ranges = BuildUtils::get_build_attribute_json(type, star_grade);
  std::string text;
  // The key list sets the order of the lines, not the building data, and keys the data lacks are
  // skipped. If none is there the text is empty.
  for (const engine::Variant& key : BuildConstants::SHOW_KEY_LIST()) {
    if (!ranges.has(key)) continue;
    const engine::Dictionary range = ranges.get(key).as_dictionary();
    const AttributeName name = attribute_name(key.as_int());
    const std::string least = range.get("min").to_string();
    const std::string most = range.get("max").to_string();
    if (!text.empty()) text += "\n";
    // 5 and 10 percent read "5~10%", while equal ends read "5%" just once. The two are compared as
    // text, after conversion. The break is put before each further line, so none trails at the
    // end.
    text += std::string(name.text) + ":" + (least == most ? least : least + "~" + most) + name.unit;
  }
  return text;
}

void BuildAnnexItemInterface::init_data(const engine::Dictionary& record) {
  build_type = static_cast<BuildConstants::BUILDING_TYPE_ENUM::Value>(record.get("build_type", 0).as_int());
  build_status = static_cast<BuildConstants::ANNEX_STATUS_ENUM::Value>(record.get("build_status", 0).as_int());
  const int64_t stored_star = record.get("star", 0).as_int();
  // A star of 0 or a missing one becomes -1, the mark for no grade yet; attribute_text is given it
  // below and then covers the range over all stars.
  star = stored_star > 0 ? stored_star : -1;
  const int64_t active_count = std::max<int64_t>(0, record.get("active_count", 0).as_int());
  const int64_t stored_index = record.get("position_index", -1).as_int();
  // Any negative index becomes -1, which stands for a card without a slot.
  position_index = stored_index > -1 ? stored_index : -1;
  const int64_t progress = record.get("progress_percent", 0).as_int();

  const engine::Dictionary build_json = BuildUtils::get_build_json(build_type);
  build_name = build_json.get("name", "").as_string();
  price = build_json.get("price", 0).as_int();
  attribute_node->set_text(attribute_text(build_type, star));
  name_node->set_text(build_name);
  price_node->set_text(std::to_string(price));
  building_node->set_text(std::to_string(progress) + "%");
  active_num_node->set_text("#" + std::to_string(active_count));
  build_sprite_node->set_texture_path(build_json.get("texture_path", "").as_string());
  // The card may be filled more than once; without clearing, the new stars would be added to the
  // old ones.
  CommonUtils::clear_child(*star_row_node);
  if (star > 0) {
    // Frames count along the rows, so star 3 starts at 2 * ANNEX_SHEET_COLUMNS, the first cell of
    // the third row.
    build_sprite_node->set_frame(static_cast<int>(star - 1) * BuildConstants::ANNEX_SHEET_COLUMNS);
    for (int64_t i = 0; i < star; ++i) star_row_node->create_child<BuildStarIcon>();
  }
  // The three tests exclude one another, so at most one background shows.
  background_active_node->set_visible(build_status == Status::ACTIVE);
  background_building_node->set_visible(build_status == Status::BUILDING);
  background_finish_node->set_visible(build_status == Status::FINISH);
}

void BuildAnnexItemInterface::select() {
  selected_effect_node->set_visible(true);
  // A type not yet built has no annex to delete, so only cards being built or finished offer the
  // button.
  if (is_built()) delete_button_node->set_visible(true);
}

void BuildAnnexItemInterface::select_cancel() {
  selected_effect_node->set_visible(false);
  // Goes by the status at this moment, so cancel a selection before init_data gives the card
  // another status; init_data itself leaves the highlight and the button alone.
  if (is_built()) delete_button_node->set_visible(false);
}

}  // namespace sandtable
