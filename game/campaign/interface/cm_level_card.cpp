/*
 * Shows one level as a card and keeps whether it is chosen. init_data fills the texts and weapon
 * pictures and can be repeated on the same card to show a newer record. choose and unchoose flip
 * is_choose and play one animation forwards or backwards. Only choosing emits a signal, so the
 * holder of the cards has to call unchoose on the card chosen before.
 */
#include "game/campaign/interface/cm_level_card.h"

#include <algorithm>

#include "engine/animation/animation.h"
#include "engine/animation/animation_player.h"
#include "engine/audio/audio_stream_player.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_library.h"
#include "engine/ui/grid_container.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/texture_button.h"
#include "engine/ui/texture_rect.h"
#include "game/campaign/cm_utils.h"
#include "game/campaign/hero_generate_utils.h"
#include "game/campaign/interface/cm_level_texts.h"
#include "game/campaign/interface/cm_widgets.h"
#include "game/equipment/weapon_utils.h"
#include "game/menu/menu_parts.h"
#include "game/ui/widget_support.h"
#include "game/unit/hero_utils.h"

namespace sandtable {

namespace {

constexpr double kLineHeight = 18;
constexpr double kInset = 6;

engine::Label* add_line(engine::Control& card, const char* name, double y, const std::string& text = "") {
  engine::Label* label = MenuParts::add_text(card, name, {kInset, y, CMLevelCard::SIZE.x - 2 * kInset, kLineHeight}, text);
  label->set_align(engine::HAlign::CENTER);
  return label;
}

// The frame fades in while the card rises a little.
std::shared_ptr<engine::Animation> choose_animation() {
  // The tracks find their targets by node name, so "SelectEffect" and "Background" must match the
  // names given in the constructor. The values at time 0 equal the constructor's modulates, so the
  // first play starts without a jump.
  return engine::AnimationBuilder(CMLevelCard::CHOOSE_SECONDS)
      .property("SelectEffect", "modulate", {{0.0, engine::Color(1, 1, 1, 0)}, {CMLevelCard::CHOOSE_SECONDS, engine::Color(1, 1, 1, 1)}})
      .property("Background", "modulate",
                {{0.0, engine::Color(0.8f, 0.8f, 0.8f, 1)}, {CMLevelCard::CHOOSE_SECONDS, engine::Color(1, 1, 1, 1)}})
      .build();
}

}  // namespace

CMLevelCard::CMLevelCard() {
  set_name("CMLevelCard");
  set_size(SIZE);
  set_custom_minimum_size(SIZE);
  auto* background = create_child<engine::Panel>();
  background->set_name("Background");
  background->set_rect({3, 0, SIZE.x - 6, SIZE.y});
  background->set_mouse_filter(engine::MouseFilter::IGNORE);
  background->set_modulate(engine::Color(0.8f, 0.8f, 0.8f, 1));
  level_node = add_line(*this, "Level", kInset);
  level_node->set_font_size(16);
  add_line(*this, "MyMoneyTitle", 30, "我方预算");
  my_money_node = add_line(*this, "MyMoneyValue", 46);
  add_line(*this, "EnemyMoneyTitle", 64, "敌方预算");
  enemy_money_node = add_line(*this, "EnemyMoneyValue", 80);
  win_count_node = add_line(*this, "WinCount", 100);
  record_detail_node = add_line(*this, "RecordDetail", 118);
  weapon_type_list_node = create_child<engine::GridContainer>();
  weapon_type_list_node->set_name("WeaponTypePicList");
  weapon_type_list_node->set_columns(3);
  weapon_type_list_node->set_h_separation(4);
  weapon_type_list_node->set_position({kInset + 12, 140});
  weapon_type_list_node->set_mouse_filter(engine::MouseFilter::IGNORE);
  select_effect_node = create_child<engine::NinePatchRect>();
  select_effect_node->set_name("SelectEffect");
  select_effect_node->set_texture(engine::load_texture(WidgetSupport::widget_image("select_effect")));
  select_effect_node->set_patch_margins({5, 5, 5, 5});
  select_effect_node->set_draw_center(false);
  select_effect_node->set_rect({2, 0, SIZE.x - 4, SIZE.y});
  select_effect_node->set_modulate(engine::Color(1, 1, 1, 0));
  select_effect_node->set_mouse_filter(engine::MouseFilter::IGNORE);
  animation_player_node = create_child<engine::AnimationPlayer>();
  animation_player_node->set_name("AnimationPlayer");
  animation_player_node->add_animation("choose", choose_animation());
  // Covers the whole card and comes after the visible parts, so a press anywhere on the card
  // reaches it.
  button_node = create_child<engine::TextureButton>();
  button_node->set_name("Button");
  button_node->set_rect({0, 0, SIZE.x, SIZE.y});
  button_node->pressed.connect(this, &CMLevelCard::_on_Button_pressed);
  click_player_node = WidgetSupport::add_click_player(*button_node);
}

// Does not touch is_choose, so a chosen card stays chosen when its texts are refreshed.
void CMLevelCard::init_data(int64_t level_value) {
  level = level_value;
  level_node->set_text(CMLevelTexts::level_name(level));
  const engine::Dictionary money = CMUtils::get_cm_money(level);
  my_money_node->set_text(std::to_string(money.get("my_money", 0).as_int()));
  enemy_money_node->set_text(std::to_string(money.get("enemy_money", 0).as_int()));
  win_count_node->set_text("胜利 " + CMLevelTexts::win_count(level));
  record_detail_node->set_text(CMLevelTexts::best_record(level));
  show_weapon_types();
}

// One picture per weapon kind of the level's enemy heroes, in the order first met.
void CMLevelCard::show_weapon_types() {
  for (WeaponTypePic* pic : weapon_type_pics_) {
    // queue_free removes the picture only later; hiding it at once keeps old and new pictures from
    // showing together.
    pic->set_visible(false);
    pic->queue_free();
  }
  weapon_type_pics_.clear();
  std::vector<engine::String> paths;
  for (const engine::Variant& hero_uid : HeroGenerateUtils::get_cm_hero_uid_list(level)) {
    const std::optional<engine::Dictionary> hero = HeroUtils::get_hero_json(hero_uid.as_string());
    // A uid without hero data is skipped and adds no picture.
    if (!hero) continue;
    for (const engine::Variant& weapon_uid : WeaponUtils::get_weapon_uid_list(*hero)) {
      engine::String path = WeaponUtils::get_weapon_type_pic_path(weapon_uid.as_string());
      // Compares picture paths, not weapon uids, so different weapons with the same picture count
      // once. Paths met as A, B, A give two pictures, A and then B.
      if (std::find(paths.begin(), paths.end(), path) == paths.end()) paths.push_back(std::move(path));
    }
  }
  for (const engine::String& path : paths) {
    auto* pic = weapon_type_list_node->add_child(engine::instance_scene_as<WeaponTypePic>(WeaponTypePic::SCENE_PATH));
    pic->set_pic(path);
    weapon_type_pics_.push_back(pic);
  }
}

void CMLevelCard::choose() {
  if (is_choose) return;
  // Set before the signal, so a listener already reads the card as chosen and a nested call to
  // choose returns at once.
  is_choose = true;
  animation_player_node->play("choose");
  choose_card_sign.emit(this);
}

void CMLevelCard::unchoose() {
  if (!is_choose) return;
  is_choose = false;
  animation_player_node->play_backwards("choose");
}

// choose starts the animation and emits the signal; advancing by the full 0.3 seconds then brings
// it to its end within the same call. Listeners therefore run before the card has its final look.
void CMLevelCard::choose_no_animation() {
  if (is_choose) return;
  choose();
  animation_player_node->advance(CHOOSE_SECONDS);
}

void CMLevelCard::unchoose_no_animation() {
  if (!is_choose) return;
  // Played backwards, the same full advance lands on the values of time 0: the frame transparent
  // and the background at 0.8.
  unchoose();
  animation_player_node->advance(CHOOSE_SECONDS);
}

void CMLevelCard::_on_Button_pressed() {
  // choose would return by itself on a chosen card; testing here as well keeps the click sound
  // from playing.
  if (is_choose) return;
  click_player_node->play();
  choose();
}

}  // namespace sandtable
