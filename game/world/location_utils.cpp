#include "game/world/location_utils.h"

namespace sandtable::LocationUtils {

namespace {

constexpr size_t kNumberLength = 4;

}  // namespace

engine::String get_ysort_node_name_by_location_name(const engine::String& location_name) {
  const std::string& name = location_name;
  const size_t kind_length = name.size() > kNumberLength ? name.size() - kNumberLength : 0;
  return name.substr(0, kind_length) + "List";
}

}  // namespace sandtable::LocationUtils
