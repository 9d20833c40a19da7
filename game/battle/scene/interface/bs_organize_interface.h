#pragma once

#include <cstdint>
#include <map>

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/core/variant.h"
#include "engine/ui/control.h"

namespace engine {
class HBoxContainer;
}

namespace sandtable {

class OrganizeItem;
class OrganizeItemChooseAll;

// The row of control-group cards: the whole team, then one card per group of the player's
// own team; choosing a card selects its units and closes the others.
class BSOrganizeInterface : public engine::Control {
 public:
  static constexpr const char* RETAIN_GROUP = "retain";

  BSOrganizeInterface();
  std::string get_class() const override { return "BSOrganizeInterface"; }

  // One {shortcut, count} per group that holds a living unit of the player's own team.
  void init_data(const engine::Array& shortcut_count_list);
  void update_count(int64_t shortcut, int64_t count_plus);
  // -1 closes every card, the whole-team card included.
  void unchoose_exclude_by_shortcut(int64_t shortcut);
  void hero_hurt(const engine::String& hero_uid, int64_t current_hp);
  // The cards end at or before this screen x: a row that would pass it shrinks to fit,
  // keeping its bottom edge where it was.
  void set_right_edge(double x);

  // Null when the group has no card in this battle.
  OrganizeItem* get_card(int64_t shortcut) const;
  OrganizeItemChooseAll& get_choose_all_card() const { return *choose_all_node; }

  std::map<int64_t, engine::Ref<OrganizeItem>> shortcut_node_dic;

  engine::Signal<int64_t> choose_shortcut_sign;

 private:
  void on_card_chosen(int64_t shortcut);
  void fit_cards(size_t count);

  engine::HBoxContainer* card_row_node = nullptr;
  OrganizeItemChooseAll* choose_all_node = nullptr;
  double right_edge_ = 0.0;
  size_t card_count_ = 1;
};

}  // namespace sandtable
