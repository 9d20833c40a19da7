#pragma once

#include "engine/core/variant.h"

namespace sandtable {

// Annex-building slots and buildable counts of the locations, by location name; never saved.
class GlobalLocationData {
 public:
  static GlobalLocationData& instance();
  GlobalLocationData(const GlobalLocationData&) = delete;
  GlobalLocationData& operator=(const GlobalLocationData&) = delete;

  // A fresh copy of the starting annex data, so no annex of one game shows in the next.
  void clear_data();

  engine::Dictionary all_location_data_json;

 private:
  GlobalLocationData();
};

}  // namespace sandtable
