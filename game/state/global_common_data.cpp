/*
 * Keeps one GlobalCommonData, built on first use; the pause is stored before the signal goes out,
 * so a listener that reads it back sees the new value.
 */
#include "game/state/global_common_data.h"

namespace sandtable {

GlobalCommonData& GlobalCommonData::instance() {
  static GlobalCommonData data;
  return data;
}

void GlobalCommonData::set_is_biology_stop(bool stop) {
  if (stop == is_biology_stop_) return;
  is_biology_stop_ = stop;
  biology_stop_update_sign.emit(stop);
}

void GlobalCommonData::reset() {
  biology_stop_update_sign.disconnect_all();
  static_cast<GlobalCommonDataFields&>(*this) = GlobalCommonDataFields();
  is_biology_stop_ = false;
}

}  // namespace sandtable
