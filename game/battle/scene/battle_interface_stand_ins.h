#pragma once

#include <cstdint>

#include "engine/ui/control.h"

// Until the battle's own widget lands: the named node the battle scene drives, keeping what it
// was told.
namespace sandtable::stand_in {

class PrepareFormationProgress : public engine::Control {
 public:
  PrepareFormationProgress() { set_name("PrepareFormationProgress"); }
  std::string get_class() const override { return "PrepareFormationProgress"; }
  void init_data(int64_t duration) { hold_duration = duration; }
  int64_t hold_duration = 0;
};

}  // namespace sandtable::stand_in
