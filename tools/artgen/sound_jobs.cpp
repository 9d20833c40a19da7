#include "tools/artgen/generators.h"

namespace artgen {

// The sound set is written by its own library (tools/artgen/sound); its jobs join here.
void add_sounds(JobRegistry& /*jobs*/) {}

}  // namespace artgen
