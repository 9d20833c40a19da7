#include "game/campaign/interface/cm_goods_exchange_interface.h"

#include "game/campaign/global_cm_data.h"
#include "game/campaign/interface/cm_widgets.h"

namespace sandtable {

CMGoodsExchangeInterface::CMGoodsExchangeInterface() {
  set_name("CMGoodsExchangeInterface");
  add_opaque_backing(*this);
}

void CMGoodsExchangeInterface::hide_menu() {
  set_visible(false);
  // Releases the selected item and hides its detail too.
  clear_data();
  set_process_input(false);
  GlobalCMData::instance().save_async();
  hide_menu_sign.emit();
}

}  // namespace sandtable
