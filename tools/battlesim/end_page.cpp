#include "game/battle/scene/battle_scene.h"
#include "tools/battlesim/battlesim.h"

namespace battlesim {

engine::Array finish_end_page(sandtable::BattleScene& scene) {
  scene.get_battle_end_menu()->press_button();
  auto* trophies = scene.get_trophy_exchange_interface();
  if (!trophies->is_visible()) return engine::Array();
  engine::Array taken = trophies->other_goods_list.duplicate(true);
  trophies->confirm();
  return taken;
}

}  // namespace battlesim
