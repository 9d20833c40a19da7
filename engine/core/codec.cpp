#include "engine/core/codec.h"

#include <cstring>
#include <msgpack.hpp>

namespace engine::codec {

namespace {

struct ByteBuffer {
  Bytes bytes;
  void write(const char* data, size_t size) { bytes.insert(bytes.end(), data, data + size); }
};

template <typename T>
void put_raw(char* out, T value) {
  std::memcpy(out, &value, sizeof value);
}

template <typename T>
T get_raw(const char* in) {
  T value;
  std::memcpy(&value, in, sizeof value);
  return value;
}

class Encoder {
 public:
  explicit Encoder(ByteBuffer& out) : out_(out), packer_(out) {}

  // Returns an error text, empty on success.
  std::string pack(const Variant& v, size_t depth) {
    if (depth > kMaxDepth) return "nesting deeper than " + std::to_string(kMaxDepth);
    switch (v.type()) {
      case Variant::Type::NIL: packer_.pack_nil(); break;
      case Variant::Type::BOOL: v.as_bool() ? packer_.pack_true() : packer_.pack_false(); break;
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
        put_raw(body, p.x);
        put_raw(body + 8, p.y);
        packer_.pack_ext(sizeof body, kExtVector2);
        packer_.pack_ext_body(body, sizeof body);
        break;
      }
      case Variant::Type::COLOR: {
        const Color c = v.as_color();
        char body[16];
        put_raw(body, c.r);
        put_raw(body + 4, c.g);
        put_raw(body + 8, c.b);
        put_raw(body + 12, c.a);
        packer_.pack_ext(sizeof body, kExtColor);
        packer_.pack_ext_body(body, sizeof body);
        break;
      }
      case Variant::Type::ARRAY: {
        const Array a = v.as_array();
        packer_.pack_array(static_cast<uint32_t>(a.size()));
        for (const Variant& item : a) {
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
    body[0] = static_cast<char>(0xcb);
    for (int i = 0; i < 8; ++i) body[1 + i] = static_cast<char>((bits >> (56 - 8 * i)) & 0xff);
    out_.write(body, sizeof body);
  }

  ByteBuffer& out_;
  msgpack::packer<ByteBuffer> packer_;
};

// Returns an error text, empty on success.
std::string to_variant(const msgpack::object& o, Variant& out, size_t depth) {
  if (depth > kMaxDepth) return "nesting deeper than " + std::to_string(kMaxDepth);
  switch (o.type) {
    case msgpack::type::NIL: out = Variant(); return {};
    case msgpack::type::BOOLEAN: out = o.via.boolean; return {};
    case msgpack::type::POSITIVE_INTEGER:
      if (o.via.u64 > static_cast<uint64_t>(INT64_MAX)) return "integer out of range";
      out = static_cast<int64_t>(o.via.u64);
      return {};
    case msgpack::type::NEGATIVE_INTEGER: out = o.via.i64; return {};
    case msgpack::type::FLOAT32:
    case msgpack::type::FLOAT64: out = o.via.f64; return {};
    case msgpack::type::STR: out = String(o.via.str.ptr, o.via.str.size); return {};
    case msgpack::type::ARRAY: {
      Array::Storage items(o.via.array.size);
      for (uint32_t i = 0; i < o.via.array.size; ++i) {
        if (std::string e = to_variant(o.via.array.ptr[i], items[i], depth + 1); !e.empty()) return e;
      }
      out = Array(std::move(items));
      return {};
    }
    case msgpack::type::MAP: {
      Dictionary d;
      for (uint32_t i = 0; i < o.via.map.size; ++i) {
        Variant key, value;
        if (std::string e = to_variant(o.via.map.ptr[i].key, key, depth + 1); !e.empty()) return e;
        if (key.is_array() || key.is_dictionary()) return "container used as a dictionary key";
        if (std::string e = to_variant(o.via.map.ptr[i].val, value, depth + 1); !e.empty()) return e;
        d.set(key, value);
      }
      out = d;
      return {};
    }
    case msgpack::type::EXT: {
      const char* body = o.via.ext.data();
      if (o.via.ext.type() == kExtVector2 && o.via.ext.size == 16) {
        out = Vector2(get_raw<double>(body), get_raw<double>(body + 8));
        return {};
      }
      if (o.via.ext.type() == kExtColor && o.via.ext.size == 16) {
        out = Color(get_raw<float>(body), get_raw<float>(body + 4), get_raw<float>(body + 8),
                    get_raw<float>(body + 12));
        return {};
      }
      return "unknown extension type " + std::to_string(o.via.ext.type());
    }
    case msgpack::type::BIN: return "binary data is not a stored value";
  }
  return "unknown value type";
}

}  // namespace

EncodeResult encode(const Variant& value) {
  ByteBuffer buffer;
  Encoder encoder(buffer);
  EncodeResult result;
  result.error = encoder.pack(value, 0);
  if (result.ok()) result.bytes = std::move(buffer.bytes);
  return result;
}

DecodeResult decode(const uint8_t* data, size_t size) {
  DecodeResult result;
  if (size == 0) {
    result.error = "empty input";
    return result;
  }
  // Every element takes at least one byte, so no honest count exceeds the input size;
  // bounding the counts by it bounds what a forged length can make the decoder allocate.
  const size_t bound = size;
  const msgpack::unpack_limit limits(bound, bound, bound, 0, bound, kMaxDepth);
  try {
    size_t offset = 0;
    msgpack::object_handle handle =
        msgpack::unpack(reinterpret_cast<const char*>(data), size, offset, nullptr, nullptr, limits);
    if (offset != size) {
      result.error = "trailing bytes after the value";
      return result;
    }
    result.error = to_variant(handle.get(), result.value, 0);
  } catch (const msgpack::insufficient_bytes&) {
    result.error = "truncated input";
  } catch (const std::exception& e) {
    result.error = std::string("malformed input: ") + e.what();
  }
  if (!result.ok()) result.value = Variant();
  return result;
}

}  // namespace engine::codec
