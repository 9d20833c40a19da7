#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/signal.h"
#include "engine/core/variant.h"
#include "engine/ui/panel.h"

namespace engine {
class Button;
class Label;
}

// Until the battle's own widgets land: each is the named node the battle scene drives, keeping
// what it was told, with just enough on screen to finish a battle by mouse.
namespace sandtable::stand_in {

class PrepareFormationProgress : public engine::Control {
 public:
  PrepareFormationProgress() { set_name("PrepareFormationProgress"); }
  std::string get_class() const override { return "PrepareFormationProgress"; }
  void init_data(int64_t duration) { hold_duration = duration; }
  int64_t hold_duration = 0;
};

// The trophy screen: lists the trophies and the money, and takes every trophy on confirm.
class TrophyExchangeInterface : public engine::Panel {
 public:
  TrophyExchangeInterface();
  std::string get_class() const override { return "TrophyExchangeInterface"; }

  void init_data(const engine::Array& my_goods_json_list, const engine::Array& other_goods_json_list,
                 const engine::Array& hero_list);
  void init_trophy_money(int64_t money);
  void show_menu2() { set_visible(true); }
  void clear_data();
  // Saves with every trophy taken, then finish_sign.
  void confirm();
  // Closes without saving; the battle still goes on to its end.
  void close_without_save();

  engine::Signal<> finish_sign;

  engine::Array my_goods_list;
  engine::Array other_goods_list;
  engine::Array hero_list;
  int64_t price_dif = 0;

 private:
  void refresh();
  engine::Label* list_node = nullptr;
  engine::Label* money_node = nullptr;
};

}  // namespace sandtable::stand_in
