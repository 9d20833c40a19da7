#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/core/variant.h"
#include "engine/ui/control.h"
#include "game/campaign/soldier_kind_table.h"

namespace engine {
class GridContainer;
class Label;
}  // namespace engine

namespace sandtable {

class CMSoldierBox;
class SoldierCountControlInterface;

// The campaign's soldier kinds, one box each, and the counter that buys soldiers of the
// selected kind for the level's budget. It changes the set-up screen's own table; the money
// left comes back from the set-up screen after every change.
class CMConfigSoldierInterface : public engine::Control {
 public:
  static constexpr engine::Vector2 SIZE{324.0, 336.0};

  CMConfigSoldierInterface();
  std::string get_class() const override { return "CMConfigSoldierInterface"; }

  // Lays the locks by the highest open level; the boxes are made on the first call.
  void init_data();
  void select_first_node();
  void set_my_team_temp_json(const engine::Dictionary& table) { my_team_temp_json = SoldierKindTable(table); }
  void select_soldier_box_by_soldier_uid(const engine::String& soldier_uid);
  void update_surplus_money(int64_t money);
  void show_menu();
  void update_soldier_count();
  void hide_menu() { set_visible(false); }
  // The enemy's group: kinds drawn from every box, locked ones too, bought one soldier at a
  // time under their enemy variants.
  SoldierKindTable random_soldier(int64_t money) const;

  void _on_SoldierCountControlInterface_plus_point_sign(const engine::String& key, int64_t count);
  void _on_SoldierCountControlInterface_reduce_point_sign(const engine::String& key, int64_t count);
  void _on_CloseButton_pressed();

  CMSoldierBox* get_select_node() const { return select_node.get(); }
  const std::vector<CMSoldierBox*>& get_boxes() const { return boxes_; }
  SoldierCountControlInterface* get_count_control() const { return soldier_count_control_interface_node; }
  const engine::Label& get_unlocked_label() const { return *unlocked_value_node; }
  const engine::Label& get_min_level_forbid() const { return *min_level_forbid_node; }

  engine::Dictionary soldier_uid_dic;
  engine::Ref<CMSoldierBox> select_node;
  SoldierKindTable my_team_temp_json;
  int64_t surplus_money = 0;

  engine::Signal<> soldier_count_change_sign;
  engine::Signal<CMSoldierBox*> select_soldier_sign;
  engine::Signal<> close_menu_sign;

 private:
  void build_boxes();
  void on_box_selected(CMSoldierBox* box);
  void refresh_plus_buttons();

  std::vector<CMSoldierBox*> boxes_;
  engine::GridContainer* soldier_list_box_node = nullptr;
  SoldierCountControlInterface* soldier_count_control_interface_node = nullptr;
  engine::Label* surplus_money_value_node = nullptr;
  engine::Label* unlocked_value_node = nullptr;
  engine::Label* min_level_forbid_node = nullptr;
};

}  // namespace sandtable
