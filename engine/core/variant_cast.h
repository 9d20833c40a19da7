/*
 * Converts a Variant to a type chosen at compile time by calling the matching as_ method, so a
 * mismatched value gives that method's fallback while an unsupported type stops the build.
 */
#pragma once

#include <type_traits>

#include "engine/core/variant.h"

namespace engine {

// Typed view of a variant, with the variant's forgiving conversions.
template <typename T>
T variant_cast(const Variant& v) {
  using U = std::remove_cvref_t<T>;
  if constexpr (std::is_same_v<U, Variant>) {
    return v;
  } else if constexpr (std::is_same_v<U, bool>) {
    // Must come before the integral case, which also matches bool: through as_int() the string
    // "abc" would be false.
    return v.as_bool();
  } else if constexpr (std::is_enum_v<U>) {
    return static_cast<U>(v.as_int());
  } else if constexpr (std::is_integral_v<U>) {
    // Narrow types keep only the low bits: 300 read as uint8_t gives 44.
    return static_cast<U>(v.as_int());
  } else if constexpr (std::is_floating_point_v<U>) {
    return static_cast<U>(v.as_float());
  } else if constexpr (std::is_same_v<U, String>) {
    return v.as_string();
  } else if constexpr (std::is_same_v<U, Vector2>) {
    return v.as_vector2();
  } else if constexpr (std::is_same_v<U, Color>) {
    return v.as_color();
  } else if constexpr (std::is_same_v<U, Array>) {
    return v.as_array();
  } else if constexpr (std::is_same_v<U, Dictionary>) {
    return v.as_dictionary();
  } else if constexpr (std::is_pointer_v<U> && std::is_base_of_v<Object, std::remove_pointer_t<U>>) {
    return dynamic_cast<U>(v.as_object());
  } else {
    static_assert(sizeof(U) == 0, "no variant conversion for this type");
  }
}

}  // namespace engine
