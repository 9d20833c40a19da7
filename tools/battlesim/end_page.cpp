/*
 * Clicks through the pages after a battle in a player's place, to be called while the end page is
 * shown.
 */
#include "engine/render/canvas_item.h"
#include "game/battle/scene/battle_scene.h"
#include "game/menu/goods_exchange_interface.h"
#include "game/menu/goods_panels.h"
#include "game/ui/hexagon_buttons.h"
#include "tools/battlesim/battlesim.h"

namespace battlesim {

engine::Array finish_end_page(sandtable::BattleScene& scene) {
  sandtable::BattleEndMenu& page = *scene.get_battle_end_menu();
  // Visibility tells which of the two buttons this battle's end offers.
  if (page.get_node_as<engine::CanvasItem>("ButtonList/NextStepButton")->is_visible()) {
    page._on_NextStepButton_pressed();
  } else {
    page._on_NextLevelButton_pressed();
  }
  auto& trophies = dynamic_cast<sandtable::TrophyExchangeInterface&>(*scene.get_trophy_exchange_interface());
  if (!trophies.is_visible()) return engine::Array();
  // Copied before the transfer button is pressed, since that may change the list being returned.
  engine::Array taken = trophies.origin_other_goods_json_list.duplicate(true);
  trophies.get_other_goods()->get_node_as<sandtable::HexagonButton02>("TransferAllButton")->pressed.emit();
  trophies._on_ConfirmButton_pressed();
  return taken;
}

}  // namespace battlesim
