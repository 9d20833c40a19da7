/*
 * Runs the screen on which a new hero's look is put together. One record, init_character_json,
 * holds the state: the handlers write hair, body and horse into it, and redraw shows the result as
 * a figure. Picking runs from the part kind to its styles, and from a style to its colours, each
 * handler listing the boxes for the next step. init_data has to fill the record before the
 * handlers are of use. Next adds the gender and passes the record on; Back leaves without passing
 * it on.
 */
#include "game/menu/create_character_interface.h"

#include "engine/render/display.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "game/menu/character_part_options.h"
#include "game/menu/character_whole_module.h"
#include "game/state/global_common_data.h"
#include "game/state/global_player_data.h"
#include "game/ui/click_sound_buttons.h"
#include "game/unit/init_hero_constants.h"
#include "game/unit/unit_attribute_values_utils.h"

namespace sandtable {

namespace {

namespace Part = UnitConstant::PART_ENUM;
namespace Arms = UnitConstant::ARMS_TYPE_ENUM;

constexpr engine::Vector2 kShowSize{200, 300};
constexpr double kFigureScale = 3.0;
constexpr const char* kPreviewHorse = "horse_0001";

// Kinds other than hair map to the body, the same rule get_part_button follows, so the button and
// the edited field stay in agreement.
const char* part_field(int64_t part_kind) { return part_kind == Part::HAIR ? "hair" : "body"; }

}  // namespace

// The button carries its own arms type, so one handler serves both buttons and need not ask which
// was pressed.
ChooseButton::ChooseButton(std::string text, int64_t type) : ButtonSelect(std::move(text)), arms_type(type) {}

CharacterShow::CharacterShow() : Control("CharacterShow") {
  set_size(kShowSize);
  auto* background = create_child<engine::Panel>();
  background->set_name("Background");
  background->set_anchors_preset(engine::LayoutPreset::FULL_RECT);
  background->set_mouse_filter(engine::MouseFilter::IGNORE);
  character_whole_module_node = create_child<CharacterWholeModule>();
  // Must be set before the first values are shown, because the figure remembers the position it
  // has then. A rider is raised from it by 22 * 3 = 66 units, here to y 84.
  character_whole_module_node->set_position({kShowSize.x / 2.0, 150});
  character_whole_module_node->set_scale({kFigureScale, kFigureScale});
  choose_infantry_node = create_child<ChooseButton>("步兵", Arms::INFANTRY);
  choose_infantry_node->set_name("ChooseInfantry");
  choose_infantry_node->set_rect({16, kShowSize.y - 40, 76, 28});
  choose_cavalry_node = create_child<ChooseButton>("骑兵", Arms::CAVALRY);
  choose_cavalry_node->set_name("ChooseCavalry");
  choose_cavalry_node->set_rect({kShowSize.x - 92, kShowSize.y - 40, 76, 28});
  for (ChooseButton* button : {choose_infantry_node, choose_cavalry_node}) {
    button->pressed_button.connect(this, &CharacterShow::on_choose);
  }
}

// Any type but cavalry selects the infantry button.
void CharacterShow::a_select_army_type(int64_t arms_type) {
  (arms_type == Arms::CAVALRY ? choose_cavalry_node : choose_infantry_node)->select();
}

void CharacterShow::show_values(const UnitAttributeValues& values) { character_whole_module_node->init_data_by_values(values); }

void CharacterShow::on_choose(ButtonSelect* pressed) {
  // The cast holds because only the two ChooseButtons are connected to this handler.
  auto* button = static_cast<ChooseButton*>(pressed);
  if (ChooseButton* before = current_choose_node.get(); before && before != button) before->unselect();
  // Stored before the signal, so a listener already finds the new button as the current one.
  current_choose_node = button;
  choose_arms_type_sign.emit(button->arms_type);
}

CreateCharacterInterface02::CreateCharacterInterface02() : Control("CreateCharacterInterface02") {
  // Keeps the screen and its buttons working while the game is paused.
  set_pause_mode(engine::PauseMode::PROCESS);
  set_size(engine::Display::get_design_size());
  auto* background = create_child<engine::Panel>();
  background->set_name("Background");
  background->set_anchors_preset(engine::LayoutPreset::FULL_RECT);
  character_show_node = create_child<CharacterShow>();
  character_show_node->set_position({60, 30});
  character_show_node->choose_arms_type_sign.connect(this, &CreateCharacterInterface02::_on_CharacterShow_choose_arms_type_sign);
  character_options_node = create_child<CharacterOptions>();
  character_options_node->set_position({320, 24});
  character_options_node->part_select_change_sign.connect(
      this, &CreateCharacterInterface02::_on_CharacterOptions_part_select_change_sign);
  detail_options_node = create_child<DetailOptions>();
  detail_options_node->set_position({320, 80});
  detail_options_node->part_select_sign.connect(
      *this, [this](engine::String uid) { _on_DetailOptions_part_select_sign(uid); });
  detail_options2_node = create_child<DetailOptions2>();
  detail_options2_node->set_position({320, 220});
  detail_options2_node->color_select_sign.connect(this, &CreateCharacterInterface02::_on_DetailOptions2_color_select_sign);
  auto* back = create_child<Button>("返回");
  back->set_name("BackButton");
  back->set_rect({320, 318, 80, 28});
  back->pressed.connect(this, &CreateCharacterInterface02::_on_BackButton_pressed);
  auto* next = create_child<Button>("下一步");
  next->set_name("NextButton");
  next->set_rect({476, 318, 80, 28});
  next->pressed.connect(this, &CreateCharacterInterface02::_on_NextButton_pressed);
}

void CreateCharacterInterface02::init_data() {
  // Releases the part button left selected by an earlier visit before new selections are made.
  character_options_node->clear_data();
  const bool campaign = GlobalCommonData::instance().current_game_mode == CommonConstants::GAME_MODE_ENUM::CAMPAIGN_MODE;
  // The deep copy gives this screen its own hair and body dictionaries; editing them would
  // otherwise change the starting record that later heroes begin with.
  init_character_json =
      (campaign ? InitHeroConstants::INIT_CM_HERO_JSON() : InitHeroConstants::INIT_CHARACTER_JSON()).duplicate(true);
  for (int64_t part_kind : {Part::HAIR, Part::BODY}) {
    engine::Dictionary part = init_character_json.get(part_field(part_kind)).as_dictionary();
    // No colour: the part's first listed one.
    if (!part.has("color")) part["color"] = engine::Variant();
  }
  // The handlers redraw only the button of the kind being picked. Hair is picked first, so the
  // skin button gets its picture here.
  character_options_node->update_option_style(Part::BODY, init_character_json.get("body").as_dictionary());
  character_options_node->select_male();
  character_show_node->a_select_army_type(Arms::INFANTRY);
  character_options_node->a_select_part(Part::HAIR);
}

// Returns the part named by current_part_enum, so select_part must have run for a new kind before
// this is called. The handlers edit the record through the dictionary it returns.
engine::Dictionary CreateCharacterInterface02::current_part() const {
  return init_character_json.get(part_field(character_options_node->current_part_enum)).as_dictionary();
}

void CreateCharacterInterface02::_on_CharacterOptions_part_select_change_sign(int64_t part_kind) {
  // Comes first, since current_part and the steps after it depend on the kind set here.
  character_options_node->select_part(part_kind);
  character_options_node->update_option_style(part_kind, current_part());
  detail_options_node->list(part_kind);
  // Marks the style the record already has, so returning to a kind shows the earlier pick.
  detail_options_node->a_select(current_part().get("uid", "").as_string());
  redraw();
}

void CreateCharacterInterface02::_on_DetailOptions_part_select_sign(const engine::String& uid) {
  engine::Dictionary part = current_part();
  // Only the uid is replaced; the colour stays from the former style until the colour grid has
  // been searched for it.
  part["uid"] = uid;
  const int64_t part_kind = character_options_node->current_part_enum;
  detail_options2_node->list(uid, part_kind);
  // If the former style was red and the new one lists no red, the new style's first colour is
  // selected instead.
  detail_options2_node->a_select(part.get("color"));
  character_options_node->update_option_style(part_kind, part);
  redraw();
}

// The style and colour grids are not listed again, so the style boxes keep their default colours
// while the part button and the figure take the chosen one.
void CreateCharacterInterface02::_on_DetailOptions2_color_select_sign(engine::Color color) {
  engine::Dictionary part = current_part();
  part["color"] = color;
  character_options_node->update_option_style(character_options_node->current_part_enum, part);
  redraw();
}

void CreateCharacterInterface02::_on_CharacterShow_choose_arms_type_sign(int64_t arms_type) {
  // The horse entry is replaced as a whole. Infantry gets an empty uid, so a horse chosen before
  // does not remain in the record.
  init_character_json["horse"] = engine::Dictionary{{"uid", arms_type == Arms::CAVALRY ? kPreviewHorse : ""}};
  redraw();
}

void CreateCharacterInterface02::_on_NextButton_pressed() {
  GlobalPlayerData::instance().new_player_data = init_character_json;
  // Until now the gender is held only by the options widget; choosing one neither touches this
  // record nor redraws the figure.
  init_character_json["gender"] = character_options_node->gender_type;
  skin_config_finish_sign.emit();
}

void CreateCharacterInterface02::_on_BackButton_pressed() {
  // Only the selection is released. The edited record stays until the next init_data replaces it.
  character_options_node->clear_data();
  back_main_menu_sign.emit();
}

void CreateCharacterInterface02::redraw() {
  // The values complete the record they are made from; the edited record stays as it is.
  if (const auto values = UnitAttributeValuesUtils::instance_by_json(init_character_json.duplicate(true))) {
    // If no values can be made, the figure drawn last stays on show.
    character_show_node->show_values(*values);
  }
}

}  // namespace sandtable
