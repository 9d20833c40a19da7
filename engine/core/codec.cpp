/*
 * Converts variants to MessagePack bytes and back. Encoding walks the value recursively and hands
 * errors up as text; decoding reads from a moving pointer and throws on bad input, which the outer
 * decode function turns into text. Both directions apply the same depth limit and the same two
 * extension layouts, so a change to one side must be matched on the other.
 */
#include "engine/core/codec.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <new>
#include <type_traits>
#include <msgpack.hpp>

namespace engine::codec {

namespace {

// The output stream for the packer, which needs nothing from it but this write member.
struct ByteBuffer {
  Bytes bytes;
  void write(const char* data, size_t size) { bytes.insert(bytes.end(), data, data + size); }
};

// Extension bodies are little-endian whatever the machine, so a file reads the same anywhere.
template <typename Real>
void put_little_endian(char* out, Real value) {
  using Bits = std::conditional_t<sizeof(Real) == 8, uint64_t, uint32_t>;
  // Working on the integer value makes the shifts independent of the machine's byte order: 1.0f is
  // 0x3f800000 and is written as 00 00 80 3f.
  const auto bits = std::bit_cast<Bits>(value);
  for (size_t i = 0; i < sizeof bits; ++i) out[i] = static_cast<char>((bits >> (8 * i)) & 0xff);
}

template <typename Real>
Real get_little_endian(const uint8_t* in) {
  using Bits = std::conditional_t<sizeof(Real) == 8, uint64_t, uint32_t>;
  Bits bits = 0;
  // The cast must come before the shift: an unwidened byte would be promoted to int, too narrow
  // for the shifts of up to 56 that a double needs.
  for (size_t i = 0; i < sizeof bits; ++i) bits |= static_cast<Bits>(in[i]) << (8 * i);
  return std::bit_cast<Real>(bits);
}

// Appends to the buffer while it walks the value, so after an error the buffer holds a partial
// encoding that the caller must drop. The packer and the direct writes share that one buffer, and
// their order is the order of the output.
class Encoder {
 public:
  explicit Encoder(ByteBuffer& out) : out_(out), packer_(out) {}

  // Returns an error text, empty on success.
  std::string pack(const Variant& v, size_t depth) {
    // The root has depth 0, so a value at depth 64 is accepted and one at 65 is refused, as in the
    // decoder.
    if (depth > kMaxDepth) return "nesting deeper than " + std::to_string(kMaxDepth);
    switch (v.type()) {
      case Variant::Type::NIL: packer_.pack_nil(); break;
      case Variant::Type::BOOL: v.as_bool() ? packer_.pack_true() : packer_.pack_false(); break;
      // The packer picks the shortest form that fits, so 5 takes a single byte; the decoder
      // therefore has to read the other integer widths too.
      case Variant::Type::INT: packer_.pack_int64(v.as_int()); break;
      case Variant::Type::FLOAT: pack_float64(v.as_float()); break;
      case Variant::Type::STRING: {
        const String& s = v.string_ref();
        packer_.pack_str(static_cast<uint32_t>(s.size()));
        packer_.pack_str_body(s.data(), static_cast<uint32_t>(s.size()));
        break;
      }
      case Variant::Type::VECTOR2: {
        const Vector2 p = v.as_vector2();
        char body[16];
        put_little_endian(body, p.x);
        put_little_endian(body + 8, p.y);
        packer_.pack_ext(sizeof body, kExtVector2);
        packer_.pack_ext_body(body, sizeof body);
        break;
      }
      case Variant::Type::COLOR: {
        const Color c = v.as_color();
        char body[16];
        put_little_endian(body, c.r);
        put_little_endian(body + 4, c.g);
        put_little_endian(body + 8, c.b);
        put_little_endian(body + 12, c.a);
        packer_.pack_ext(sizeof body, kExtColor);
        packer_.pack_ext_body(body, sizeof body);
        break;
      }
      case Variant::Type::ARRAY: {
        const Array a = v.as_array();
        packer_.pack_array(static_cast<uint32_t>(a.size()));
        for (const Variant& item : a) {
          // The first error ends the walk and passes up unchanged through each level.
          if (std::string e = pack(item, depth + 1); !e.empty()) return e;
        }
        break;
      }
      case Variant::Type::DICTIONARY: {
        const Dictionary d = v.as_dictionary();
        packer_.pack_map(static_cast<uint32_t>(d.size()));
        for (const auto& entry : d) {
          if (std::string e = pack(entry.key, depth + 1); !e.empty()) return e;
          if (std::string e = pack(entry.value, depth + 1); !e.empty()) return e;
        }
        break;
      }
      case Variant::Type::OBJECT: return "an object reference cannot be stored";
    }
    return {};
  }

 private:
  // The library's packer writes a whole-number double as an integer; a float must stay a float.
  void pack_float64(double d) {
    uint64_t bits;
    std::memcpy(&bits, &d, sizeof bits);
    char body[9];
    // The tag for a 64-bit float, followed by the bits from the highest byte down. 1.0 becomes cb
    // 3f f0 and six zero bytes.
    body[0] = static_cast<char>(0xcb);
    for (int i = 0; i < 8; ++i) body[1 + i] = static_cast<char>((bits >> (56 - 8 * i)) & 0xff);
    out_.write(body, sizeof body);
  }

  ByteBuffer& out_;
  msgpack::packer<ByteBuffer> packer_;
};

// Thrown at whatever depth the input goes wrong, which unwinds the whole recursion at once; decode
// catches it and keeps the text.
struct Malformed {
  std::string what;
};

// Reads MessagePack straight into variants. Every value counts against a budget no larger
// than the input, and lengths are checked against the bytes left before anything is
// allocated, so memory stays proportional to the input whatever it claims.
class Decoder {
 public:
  Decoder(const uint8_t* data, size_t size) : at_(data), end_(data + size), budget_(std::min(size, kMaxValues)) {}

  // Consumes exactly one value, with all that is nested in it. Tags that carry their own number or
  // length are sorted out before the switch: 0x92 is an array of 2, 0xa5 a string of 5 bytes and
  // 0xff the integer -1.
  Variant value(size_t depth) {
    if (depth > kMaxDepth) throw Malformed{"nesting deeper than " + std::to_string(kMaxDepth)};
    if (budget_ == 0) throw Malformed{"more than " + std::to_string(kMaxValues) + " values"};
    --budget_;
    const uint8_t tag = byte();
    if (tag <= 0x7f) return int64_t{tag};
    if (tag >= 0xe0) return int64_t{static_cast<int8_t>(tag)};
    if ((tag & 0xf0) == 0x80) return dictionary(tag & 0x0f, depth);
    if ((tag & 0xf0) == 0x90) return array(tag & 0x0f, depth);
    if ((tag & 0xe0) == 0xa0) return string(tag & 0x1f);
    switch (tag) {
      case 0xc0: return {};
      case 0xc2: return false;
      case 0xc3: return true;
      case 0xc4: case 0xc5: case 0xc6: throw Malformed{"binary data is not a stored value"};
      // The length is read as the argument, hence before extension reads the type byte that
      // follows it.
      case 0xc7: return extension(big_endian<uint8_t>());
      case 0xc8: return extension(big_endian<uint16_t>());
      case 0xc9: return extension(big_endian<uint32_t>());
      // The encoder above writes only the 64-bit form; this shorter one widens to double without
      // loss.
      case 0xca: return static_cast<double>(std::bit_cast<float>(big_endian<uint32_t>()));
      case 0xcb: return std::bit_cast<double>(big_endian<uint64_t>());
      case 0xcc: return int64_t{big_endian<uint8_t>()};
      case 0xcd: return int64_t{big_endian<uint16_t>()};
      case 0xce: return int64_t{big_endian<uint32_t>()};
      case 0xcf: {
        const uint64_t u = big_endian<uint64_t>();
        // Integers are held as signed 64-bit, so the upper half of the unsigned range is refused
        // instead of turning negative.
        if (u > static_cast<uint64_t>(INT64_MAX)) throw Malformed{"integer out of range"};
        return static_cast<int64_t>(u);
      }
      // The cast to the signed type of the same width extends the sign: a byte of 0xfe gives -2,
      // not 254.
      case 0xd0: return int64_t{static_cast<int8_t>(big_endian<uint8_t>())};
      case 0xd1: return int64_t{static_cast<int16_t>(big_endian<uint16_t>())};
      case 0xd2: return int64_t{static_cast<int32_t>(big_endian<uint32_t>())};
      case 0xd3: return static_cast<int64_t>(big_endian<uint64_t>());
      case 0xd4: return extension(1);
      case 0xd5: return extension(2);
      case 0xd6: return extension(4);
      case 0xd7: return extension(8);
      case 0xd8: return extension(16);
      case 0xd9: return string(big_endian<uint8_t>());
      case 0xda: return string(big_endian<uint16_t>());
      case 0xdb: return string(big_endian<uint32_t>());
      case 0xdc: return array(big_endian<uint16_t>(), depth);
      case 0xdd: return array(big_endian<uint32_t>(), depth);
      case 0xde: return dictionary(big_endian<uint16_t>(), depth);
      case 0xdf: return dictionary(big_endian<uint32_t>(), depth);
      default: throw Malformed{"reserved type byte"};
    }
  }

  bool at_end() const { return at_ == end_; }

 private:
  size_t left() const { return static_cast<size_t>(end_ - at_); }

  const uint8_t* take(size_t count) {
    // Compares against the bytes left before moving the pointer, since merely forming a pointer
    // far past the end is undefined. The other readers get their bytes through here, so this one
    // check covers them.
    if (count > left()) throw Malformed{"truncated input"};
    const uint8_t* start = at_;
    at_ += count;
    return start;
  }

  uint8_t byte() { return *take(1); }

  template <typename T>
  T big_endian() {
    const uint8_t* in = take(sizeof(T));
    T v = 0;
    // The bytes 01 02 build up as 1, then 1 * 256 + 2 = 258.
    for (size_t i = 0; i < sizeof(T); ++i) v = static_cast<T>((v << 8) | in[i]);
    return v;
  }

  // Every element takes at least one byte, so a count beyond the bytes left is a lie.
  void check_count(size_t count) const {
    if (count > left()) throw Malformed{"truncated input"};
  }

  Variant string(size_t size) {
    const uint8_t* in = take(size);
    return String(reinterpret_cast<const char*>(in), size);
  }

  Variant array(size_t count, size_t depth) {
    check_count(count);
    Array::Storage items;
    items.reserve(count);
    for (size_t i = 0; i < count; ++i) items.push_back(value(depth + 1));
    return Array(std::move(items));
  }

  Variant dictionary(size_t count, size_t depth) {
    // An entry needs at least two bytes, so this is only a first bound; a count that passes it can
    // still fail later, when the input runs out.
    check_count(count);
    Dictionary d;
    for (size_t i = 0; i < count; ++i) {
      // The key is read in a statement of its own because it precedes its value in the input.
      Variant key = value(depth + 1);
      if (key.is_array() || key.is_dictionary()) throw Malformed{"container used as a dictionary key"};
      // A key unequal to itself (NaN) could never be looked up again.
      if (!(key == key)) throw Malformed{"NaN used as a dictionary key"};
      d.set(key, value(depth + 1));
    }
    return d;
  }

  // Takes the type byte and then the body. A known type whose body is not 16 bytes long ends in
  // the same error as an unknown type.
  Variant extension(size_t size) {
    const auto type = static_cast<int8_t>(byte());
    const uint8_t* body = take(size);
    if (type == kExtVector2 && size == 16) {
      return Vector2(get_little_endian<double>(body), get_little_endian<double>(body + 8));
    }
    if (type == kExtColor && size == 16) {
      return Color(get_little_endian<float>(body), get_little_endian<float>(body + 4),
                   get_little_endian<float>(body + 8), get_little_endian<float>(body + 12));
    }
    throw Malformed{"unknown extension type " + std::to_string(type)};
  }

  const uint8_t* at_;
  const uint8_t* end_;
  size_t budget_;
};

}  // namespace

// On failure the bytes in the result stay empty; the partial output goes away with the local
// buffer.
EncodeResult encode(const Variant& value) {
  ByteBuffer buffer;
  Encoder encoder(buffer);
  EncodeResult result;
  result.error = encoder.pack(value, 0);
  if (result.ok()) result.bytes = std::move(buffer.bytes);
  return result;
}

// Both size checks come before any byte is read. The value is filled in only once the whole input
// has been consumed, so a result with an error carries a nil value.
DecodeResult decode(const uint8_t* data, size_t size) {
  DecodeResult result;
  if (size == 0) {
    result.error = "empty input";
    return result;
  }
  if (size > kMaxInputSize) {
    result.error = "larger than " + std::to_string(kMaxInputSize) + " bytes";
    return result;
  }
  try {
    Decoder decoder(data, size);
    Variant value = decoder.value(0);
    if (!decoder.at_end()) {
      result.error = "trailing bytes after the value";
      return result;
    }
    result.value = std::move(value);
  } catch (const Malformed& e) {
    result.error = e.what;
  } catch (const std::bad_alloc&) {
    result.error = "out of memory";
  }
  return result;
}

}  // namespace engine::codec
