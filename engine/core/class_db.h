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
        [getter](Object& o) -> std::optional<Variant> {
          if (T* t = dynamic_cast<T*>(&o)) return Variant((t->*getter)());
          return std::nullopt;
        },
        [setter](Object& o, const Variant& v) {
          T* t = dynamic_cast<T*>(&o);
          if (t) (t->*setter)(variant_cast<std::remove_cvref_t<S>>(v));
          return t != nullptr;
        }});
  }

  template <typename T, typename R, typename... A>
  void add_method(const std::string& name, R (T::*method)(A...)) {
    methods_[name].push_back(Method{
        [](Object& o) { return dynamic_cast<T*>(&o) != nullptr; },
        [method](Object& o, const Array& args) {
          call_with(static_cast<T*>(dynamic_cast<T*>(&o)), method, args, std::index_sequence_for<A...>{});
        }});
  }

  // A property entry as registered: callers that set one member often find it once.
  struct Property {
    std::function<bool(Object&)> accepts;
    std::function<std::optional<Variant>(Object&)> get;
    std::function<bool(Object&, const Variant&)> set;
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
  struct Method {
    std::function<bool(Object&)> accepts;
    std::function<void(Object&, const Array&)> call;
  };
  const Method* find_method(Object& object, std::string_view name) const;

  template <typename T, typename R, typename... A, size_t... I>
  static void call_with(T* t, R (T::*method)(A...), const Array& args, std::index_sequence<I...>) {
    (t->*method)(variant_cast<std::remove_cvref_t<A>>(args.get(static_cast<int64_t>(I), Variant()))...);
  }

  // A deque, so that found entries stay put while classes register more.
  std::unordered_map<std::string, std::deque<Property>> properties_;
  std::unordered_map<std::string, std::vector<Method>> methods_;
};

}  // namespace engine
