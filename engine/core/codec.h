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

// MessagePack, with extension types for Color (four float32: r, g, b, a) and Vector2 (two
// float64: x, y), each body little-endian on every machine. Floats are always written as
// floats and integers as integers, so a whole-number float reads back as a float.
namespace codec {

inline constexpr int8_t kExtColor = 1;
inline constexpr int8_t kExtVector2 = 2;
inline constexpr size_t kMaxDepth = 64;
// Bounds of one input, far above any save, so that a hostile file costs little: its size,
// and the values in it (each costs about 40 bytes of memory).
inline constexpr size_t kMaxInputSize = size_t{64} << 20;
inline constexpr size_t kMaxValues = size_t{1} << 21;

// Object references cannot be stored; a value holding one is refused.
EncodeResult encode(const Variant& value);
// Takes untrusted bytes: anything malformed, truncated, too deep, too many values, of an
// unknown type or with a NaN dictionary key is an error, never a crash; so are trailing bytes.
DecodeResult decode(const uint8_t* data, size_t size);
inline DecodeResult decode(const Bytes& bytes) { return decode(bytes.data(), bytes.size()); }

}  // namespace codec
}  // namespace engine
