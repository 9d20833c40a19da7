#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/variant_cast.h"

namespace engine {

// Members reachable by name: what animation tracks set and call, and what scenes connect
// signals to. Each class registers its own entries, once, with member pointers, so a
// registration that names a missing member does not compile.
class ClassDB {
 public:
  static ClassDB& instance();

  template <typename T, typename V, typename S>
  void add_property(const std::string& name, V (T::*getter)() const, void (T::*setter)(S)) {
    properties_[name].push_back(Property{
        [](Object& o) { return dynamic_cast<T*>(&o) != nullptr; },
        [getter](Object& o) { return Variant((static_cast<T&>(o).*getter)()); },
        [setter](Object& o, const Variant& v) { (static_cast<T&>(o).*setter)(variant_cast<std::remove_cvref_t<S>>(v)); }});
  }

  template <typename T, typename R, typename... A>
  void add_method(const std::string& name, R (T::*method)(A...)) {
    methods_[name].push_back(Method{
        [](Object& o) { return dynamic_cast<T*>(&o) != nullptr; },
        [method](Object& o, const Array& args) {
          call_with(&static_cast<T&>(o), method, args, std::index_sequence_for<A...>{});
        }});
  }

  // A property entry as registered: callers that set one member often find it once. Its get
  // and set take only an object it accepts (one it was found for): the class is checked once,
  // when found, not on every call.
  struct Property {
    std::function<bool(Object&)> accepts;
    std::function<Variant(Object&)> get;
    std::function<void(Object&, const Variant&)> set;
  };
  // The entry of `name` that applies to the object's class; null when there is none.
  const Property* find_property(Object& object, std::string_view name) const;

  std::optional<Variant> get_property(Object& object, std::string_view name) const;
  bool set_property(Object& object, std::string_view name, const Variant& value) const;
  bool has_property(Object& object, std::string_view name) const;
  // False, with an error print, when the object's class has no such method.
  bool call_method(Object& object, std::string_view name, const Array& args = Array()) const;
  bool has_method(Object& object, std::string_view name) const;

 private:
  // Its call, like a property's get and set, takes only an object it accepts.
  struct Method {
    std::function<bool(Object&)> accepts;
    std::function<void(Object&, const Array&)> call;
  };
  // Names are looked up as views: a key frame's call or a track's binding makes no string.
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
  };
  template <typename Entry>
  using ByName = std::unordered_map<std::string, Entry, NameHash, std::equal_to<>>;
  const Method* find_method(Object& object, std::string_view name) const;

  template <typename T, typename R, typename... A, size_t... I>
  static void call_with(T* t, R (T::*method)(A...), const Array& args, std::index_sequence<I...>) {
    (t->*method)(variant_cast<std::remove_cvref_t<A>>(args.get(static_cast<int64_t>(I), Variant()))...);
  }

  // A deque, so that found entries stay put while classes register more.
  ByName<std::deque<Property>> properties_;
  ByName<std::vector<Method>> methods_;
};

}  // namespace engine
