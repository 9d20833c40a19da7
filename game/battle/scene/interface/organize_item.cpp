/*
 * Builds the group cards and the whole-team card on a shared base that holds the chosen state, the
 * fade of the highlight and the click sound. A press reaches the derived class through the virtual
 * handler, which opens the card and emits its group number. A card does not close its neighbours:
 * the owner does that with unchoose after hearing the signal. A group card also keeps a running
 * count and forwards hit points to the avatar whose hero matches.
 */
#include "game/battle/scene/interface/organize_item.h"

#include <optional>
#include <string>

#include "engine/animation/animation.h"
#include "engine/animation/animation_player.h"
#include "engine/audio/audio_stream_player.h"
#include "engine/render/texture.h"
#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_button.h"
#include "engine/ui/texture_progress.h"
#include "engine/ui/texture_rect.h"
#include "game/battle/scene/interface/battle_interface_art.h"
#include "game/battle/scene/interface/hero_avatar_organize.h"
#include "game/state/global_user_setting.h"
#include "game/ui/widget_support.h"
#include "game/unit/hero_utils.h"

namespace sandtable {

namespace {

namespace Art = BattleInterfaceArt;

constexpr double kOpenSeconds = 0.3;
// The whole-team card is created chosen: it shows open at once.
constexpr double kCreatedOpenSeconds = 0.2;
constexpr engine::Rect2 kShortcutRect{2.0, 1.0, 16.0, 14.0};
constexpr engine::Rect2 kNopRect{28.0, 1.0, 30.0, 14.0};
// Two avatars of 24 units fit side by side in the 50 of this width.
constexpr engine::Rect2 kHeroInfoRect{5.0, 16.0, 50.0, 24.0};
constexpr engine::Rect2 kCountBarRect{4.0, 42.0, 52.0, 5.0};

// The track finds its target by the name "SelectEffect", so the picture made in the OrganizeCard
// constructor must keep that name.
std::shared_ptr<engine::Animation> open_animation() {
  return engine::AnimationBuilder(kOpenSeconds)
      .property("SelectEffect", "modulate",
                {{0.0, engine::Color(1, 1, 1, 0)}, {kOpenSeconds, engine::Color(1, 1, 1, 1)}})
      .build();
}

}  // namespace

OrganizeCard::OrganizeCard(std::string name) : Control(std::move(name)) {
  set_custom_minimum_size(SIZE);
  set_size(SIZE);
  set_mouse_filter(engine::MouseFilter::IGNORE);
  Art::add_picture(*this, "Background", Art::image("organize_item_background"), {{}, SIZE});
  Art::add_picture(*this, "SelectEffect", Art::image("organize_item_select"), {{}, SIZE})
      ->set_modulate(engine::Color(1, 1, 1, 0));
  animation_player_node = create_child<engine::AnimationPlayer>();
  animation_player_node->set_name("AnimationPlayer");
  animation_player_node->add_animation("open", open_animation());
  click_player_node = WidgetSupport::add_click_player(*this);
}

// The connection goes to a virtual method, so each kind of card answers the press in its own way.
void OrganizeCard::add_button() {
  auto* button = create_child<engine::TextureButton>();
  button->set_name("Button");
  button->set_rect({{}, SIZE});
  button->pressed.connect(this, &OrganizeCard::_on_Button_pressed);
}

// Emits nothing itself. The result lets a handler tell a fresh choice from a press on a card that
// is already open.
bool OrganizeCard::open() {
  if (is_choose) return false;
  is_choose = true;
  animation_player_node->play("open");
  return true;
}

// The test keeps the closing fade from playing on cards that are closed already, since the owner
// calls this on the whole row.
void OrganizeCard::unchoose() {
  if (!is_choose) return;
  is_choose = false;
  animation_player_node->play_backwards("open");
}

void OrganizeCard::play_click() { click_player_node->play(); }

OrganizeItem::OrganizeItem() : OrganizeCard("OrganizeItem") {
  auto* info = create_child<engine::Control>("Info");
  info->set_rect({{}, SIZE});
  info->set_mouse_filter(engine::MouseFilter::IGNORE);
  shortcut_label_node = Art::add_label(*info, "Shortcut", kShortcutRect, 12, "0");
  shortcut_label_node->set_font_color(engine::Color(0.96f, 0.78f, 0.31f));
  auto* nop = Art::add_picture(*info, "NOP", Art::image("organize_item_count_icon"), kNopRect);
  nop->set_expand(false);
  nop_text_node = Art::add_label(*nop, "NOPText", {12.0, 0.0, kNopRect.size.x - 12.0, kNopRect.size.y}, 10, "0");
  auto* hero_info = info->create_child<engine::HBoxContainer>();
  hero_info->set_name("HeroInfo");
  hero_info->set_rect(kHeroInfoRect);
  hero_info->set_alignment(engine::BoxContainer::Alignment::CENTER);
  hero_info->set_mouse_filter(engine::MouseFilter::IGNORE);
  hero_avatar_node = hero_info->create_child<HeroAvatarOrganize>();
  hero_avatar2_node = hero_info->create_child<HeroAvatarOrganize>();
  hero_avatar2_node->set_name("HeroAvatarOrganize2");
  // The avatars stay hidden until init_data finds a hero for them.
  hero_avatar_node->set_visible(false);
  hero_avatar2_node->set_visible(false);
  count_progress_bar_node = info->create_child<engine::TextureProgress>();
  count_progress_bar_node->set_name("CountProgressBar");
  count_progress_bar_node->set_under_texture(engine::load_texture(Art::image("organize_count_bar_under")));
  count_progress_bar_node->set_progress_texture(engine::load_texture(Art::image("organize_count_bar_fill")));
  count_progress_bar_node->set_rect(kCountBarRect);
  count_progress_bar_node->set_mouse_filter(engine::MouseFilter::IGNORE);
  // A group starts whole.
  count_progress_bar_node->set_value(100.0);
  // Comes after all the rest so that the button lies on top and receives the press.
  add_button();
}

void OrganizeItem::init_data(int64_t shortcut_, int64_t soldier_count) {
  shortcut = shortcut_;
  count_max = soldier_count;
  current_count = soldier_count;
  shortcut_label_node->set_text(std::to_string(shortcut));
  nop_text_node->set_text(std::to_string(current_count));
  // The limit of 2 matches the two slots in the arrays below, which the loop indexes without a
  // check of its own.
  const engine::Array hero_uids = GlobalUserSetting::instance().list_hero_uid_by_shortcut(shortcut, 2);
  engine::String* uids[] = {&hero_uid, &hero_uid2};
  HeroAvatarOrganize* avatars[] = {hero_avatar_node, hero_avatar2_node};
  for (int64_t i = 0; i < hero_uids.size(); ++i) {
    // A hero of another game has no record here: its avatar stays hidden.
    const std::optional<engine::Dictionary> hero = HeroUtils::get_hero_json(hero_uids[i].as_string());
    // Skipping also leaves the slot's uid empty, so later hit point updates pass it by. The second
    // hero keeps the second slot even when the first is skipped.
    if (!hero) continue;
    *uids[i] = hero_uids[i].as_string();
    avatars[i]->init_data(*hero);
    avatars[i]->set_visible(true);
  }
}

// Takes a difference, negative for a loss: a group of 8 with -3 has 5 left, and the bar shows 5 *
// 100 / 8 = 62. A group set up with no soldiers shows an empty bar instead of dividing by zero.
void OrganizeItem::update_count(int64_t count_plus) {
  current_count += count_plus;
  count_progress_bar_node->set_value(count_max == 0 ? 0.0 : static_cast<double>(current_count * 100 / count_max));
  nop_text_node->set_text(std::to_string(current_count));
}

// An unfilled slot has an empty uid, so the emptiness tests keep an empty argument from matching
// it. A uid that fits neither slot changes nothing.
void OrganizeItem::update_hero_hp_progress(const engine::String& uid, int64_t current_hp) {
  if (!hero_uid.empty() && uid == hero_uid) {
    hero_avatar_node->update_current_hp(current_hp);
  } else if (!hero_uid2.empty() && uid == hero_uid2) {
    hero_avatar2_node->update_current_hp(current_hp);
  }
}

// Pressing a card that is already chosen neither emits nor clicks.
void OrganizeItem::_on_Button_pressed() {
  if (!open()) return;
  choose_shortcut_sign.emit(shortcut);
  play_click();
}

OrganizeItemChooseAll::OrganizeItemChooseAll() : OrganizeCard("OrganizeItemChooseAll") {
  Art::add_label(*this, "Text", {{}, SIZE}, 13, "全军");
  add_button();
  choose();
  // Skips 0.2 of the fade's 0.3 seconds, so just the last 0.1 is left to play.
  animation_player_node->advance(kCreatedOpenSeconds);
}

void OrganizeItemChooseAll::choose() { open(); }

// Unlike a group card, this one emits and clicks even when it is chosen already, so a repeated
// press sends the whole-team choice again.
void OrganizeItemChooseAll::_on_Button_pressed() {
  choose();
  choose_shortcut_sign.emit(0);
  play_click();
}

}  // namespace sandtable
