#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/variant.h"

namespace engine {

using Bytes = std::vector<uint8_t>;

struct DecodeResult {
  Variant value;
  std::string error;  // empty on success
  bool ok() const { return error.empty(); }
};

struct EncodeResult {
  Bytes bytes;
  std::string error;  // empty on success
  bool ok() const { return error.empty(); }
};

// MessagePack, with extension types for Color and Vector2. Floats are always written as
// floats and integers as integers, so a whole-number float reads back as a float.
namespace codec {

inline constexpr int8_t kExtColor = 1;
inline constexpr int8_t kExtVector2 = 2;
inline constexpr size_t kMaxDepth = 64;

// Object references cannot be stored; a value holding one is refused.
EncodeResult encode(const Variant& value);
// Takes untrusted bytes: anything malformed, truncated, too deep or of an unknown type is
// an error, never a crash; trailing bytes are an error too.
DecodeResult decode(const uint8_t* data, size_t size);
inline DecodeResult decode(const Bytes& bytes) { return decode(bytes.data(), bytes.size()); }

}  // namespace codec
}  // namespace engine
