/*
 * Builds a row of cards: one for the whole team, which stays for good, and one per group, made
 * afresh by init_data. A press travels up through a card's signal to on_card_chosen, which passes
 * the number on and closes the other cards. Counts and hero hit points travel down through
 * get_card to the card of the group concerned. A new card count or right edge runs fit_cards
 * again.
 */
#include "game/battle/scene/interface/bs_organize_interface.h"

#include <algorithm>

#include "engine/render/display.h"
#include "engine/scene/scene_library.h"
#include "engine/ui/box_container.h"
#include "game/battle/scene/interface/organize_item.h"
#include "game/state/global_user_setting.h"
#include "game/state/sort_utils.h"

namespace sandtable {

namespace {

constexpr engine::Vector2 kRowAt{4.0, 306.0};
constexpr double kCardGap = 4.0;

}  // namespace

BSOrganizeInterface::BSOrganizeInterface() : Control("BSOrganizeInterface") {
  right_edge_ = engine::Display::get_design_size().x - kRowAt.x;
  set_mouse_filter(engine::MouseFilter::IGNORE);
  card_row_node = create_child<engine::HBoxContainer>();
  card_row_node->set_name("OrganizeItemList");
  card_row_node->set_separation(kCardGap);
  card_row_node->set_mouse_filter(engine::MouseFilter::IGNORE);
  choose_all_node = card_row_node->create_child<OrganizeItemChooseAll>();
  // Membership of this group is what spares the card when init_data clears the row.
  choose_all_node->add_to_group(RETAIN_GROUP);
  choose_all_node->choose_shortcut_sign.connect(this, &BSOrganizeInterface::on_card_chosen);
  fit_cards(1);
}

void BSOrganizeInterface::init_data(const engine::Array& shortcut_count_list) {
  // The map holds references to the old cards, so it lets go of them before they are queued for
  // deletion.
  shortcut_node_dic.clear();
  for (engine::Node* child : card_row_node->get_children()) {
    if (!child->is_in_group(RETAIN_GROUP)) child->queue_free();
  }
  // This opens the card without emitting choose_shortcut_sign, so listeners are not told of a
  // choice.
  choose_all_node->choose();
  // Sorting a copy leaves the caller's list in its own order.
  engine::Array entries = shortcut_count_list.duplicate(false);
  entries.sort_custom(SortUtils::sort_by_shortcut_asc);
  for (const engine::Variant& entry : entries) {
    const engine::Dictionary record = entry.as_dictionary();
    auto* card = card_row_node->add_child(engine::instance_scene_as<OrganizeItem>(OrganizeItem::SCENE_PATH));
    const int64_t shortcut = record.get("shortcut").as_int();
    card->init_data(shortcut, record.get("count").as_int());
    card->choose_shortcut_sign.connect(this, &BSOrganizeInterface::on_card_chosen);
    shortcut_node_dic[shortcut] = card;
  }
  fit_cards(entries.size() + 1);
}

void BSOrganizeInterface::set_right_edge(double x) {
  right_edge_ = x;
  fit_cards(card_count_);
}

// Three cards need 3 * 60 + 2 * 4 = 188 units. With the right edge at 98 there are 94, so the
// scale is 0.5 and y becomes 306 + 50 * 0.5 = 331; the 25 units of scaled height then end at 356,
// just where a full-size row ends.
void BSOrganizeInterface::fit_cards(size_t count) {
  card_count_ = count;
  const double cards = static_cast<double>(count);
  const double width = cards * OrganizeCard::SIZE.x + (cards - 1.0) * kCardGap;
  const double scale = std::min(1.0, (right_edge_ - kRowAt.x) / width);
  set_scale({scale, scale});
  set_position({kRowAt.x, kRowAt.y + OrganizeCard::SIZE.y * (1.0 - scale)});
}

OrganizeItem* BSOrganizeInterface::get_card(int64_t shortcut) const {
  const auto found = shortcut_node_dic.find(shortcut);
  return found == shortcut_node_dic.end() ? nullptr : found->second.get();
}

void BSOrganizeInterface::update_count(int64_t shortcut, int64_t count_plus) {
  // Group 0 is the whole-team card, which shows no count.
  if (shortcut == 0) return;
  if (OrganizeItem* card = get_card(shortcut)) card->update_count(count_plus);
}

void BSOrganizeInterface::unchoose_exclude_by_shortcut(int64_t shortcut) {
  for (engine::Node* child : card_row_node->get_children()) {
    auto* card = dynamic_cast<OrganizeCard*>(child);
    if (card && card->get_short_cut() != shortcut) card->unchoose();
  }
}

void BSOrganizeInterface::hero_hurt(const engine::String& hero_uid, int64_t current_hp) {
  const int64_t shortcut = GlobalUserSetting::instance().get_soldier_shortcut(hero_uid);
  if (shortcut == 0) return;
  if (OrganizeItem* card = get_card(shortcut)) card->update_hero_hp_progress(hero_uid, current_hp);
}

// The pressed card has opened itself before this runs; passing its own number keeps it open while
// the rest close.
void BSOrganizeInterface::on_card_chosen(int64_t shortcut) {
  choose_shortcut_sign.emit(shortcut);
  unchoose_exclude_by_shortcut(shortcut);
}

}  // namespace sandtable
