#pragma once

#include <string>

#include "engine/core/variant.h"
#include "game/menu/location_detail_page.h"

namespace engine {
class GridContainer;
class HBoxContainer;
class Label;
}  // namespace engine

namespace sandtable {

class SmallButton;

// The town page's recruitment: the location's offer, the recruits chosen, their cost and
// the player's money. Hiring pays the cost and sends the recruits to the idle units.
class LocationOptionDetailInterface : public LocationDetailPage {
 public:
  static constexpr int64_t OFFER_EACH = 2;

  LocationOptionDetailInterface();
  std::string get_class() const override { return "LocationOptionDetailInterface"; }

  void show_menu();
  // Recruits chosen but not hired go back to the end of the offer.
  void hide_menu() override;
  // Rebuilds both lists from the arrays themselves.
  void init_data(engine::Array list, engine::Array done_list);
  void choose_unit(engine::Dictionary json);
  void abandon_unit(engine::Dictionary json);
  void _on_ConfirmButton_pressed();

  int64_t get_cost() const { return cost_; }

  // The offer of the whole visit of the world.
  engine::Array json_list_test;
  engine::Array wait_json_list;
  engine::Array done_json_list;

 private:
  void add_card(engine::Control& list, const engine::Dictionary& record, int64_t type);

  engine::GridContainer* wait_list_node = nullptr;
  engine::HBoxContainer* done_list_node = nullptr;
  engine::Label* cost_node = nullptr;
  engine::Label* balance_node = nullptr;
  SmallButton* confirm_button_node = nullptr;
  int64_t cost_ = 0;
};

}  // namespace sandtable
