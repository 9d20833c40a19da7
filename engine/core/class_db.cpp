/*
 * Finds a registered property or method by name for a given object and runs it. The name selects a
 * list of entries, and the first entry whose class check accepts the object is used; reads, writes
 * and calls all depend on that search.
 */
#include "engine/core/class_db.h"

#include "engine/core/log.h"

namespace engine {

ClassDB& ClassDB::instance() {
  static ClassDB db;
  return db;
}

const ClassDB::Property* ClassDB::find_property(Object& object, std::string_view name) const {
  auto it = properties_.find(name);
  if (it == properties_.end()) return nullptr;
  // Entries are tried in the order of registration, so if a class and its base both register a
  // name, the earlier one wins for the derived object.
  for (const Property& p : it->second) {
    if (p.accepts(object)) return &p;
  }
  return nullptr;
}

std::optional<Variant> ClassDB::get_property(Object& object, std::string_view name) const {
  const Property* property = find_property(object, name);
  if (!property) return std::nullopt;
  return property->get(object);
}

bool ClassDB::set_property(Object& object, std::string_view name, const Variant& value) const {
  const Property* property = find_property(object, name);
  if (!property) return false;
  property->set(object, value);
  return true;
}

// Runs the getter and builds its value, unlike has_method, which only searches.
bool ClassDB::has_property(Object& object, std::string_view name) const {
  return get_property(object, name).has_value();
}

const ClassDB::Method* ClassDB::find_method(Object& object, std::string_view name) const {
  auto it = methods_.find(name);
  if (it == methods_.end()) return nullptr;
  for (const Method& m : it->second) {
    if (m.accepts(object)) return &m;
  }
  return nullptr;
}

bool ClassDB::call_method(Object& object, std::string_view name, const Array& args) const {
  const Method* method = find_method(object, name);
  if (!method) {
    print_error("no method ", std::string(name), " on ", object.get_class());
    return false;
  }
  method->call(object, args);
  return true;
}

bool ClassDB::has_method(Object& object, std::string_view name) const { return find_method(object, name) != nullptr; }

}  // namespace engine
