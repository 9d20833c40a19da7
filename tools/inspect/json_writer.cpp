/*
 * Turns a variant into indented JSON text by walking it recursively. The writer appends to a
 * single string: arrays and dictionaries call back into write with a greater depth, and the other
 * kinds append their text directly. Dictionary entries keep the order in which the dictionary
 * yields them.
 */
#include "tools/inspect/json_writer.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace inspect {

namespace {

// Gives the shortest text that reads back as the same value of its own type. A whole value such as
// 3 comes out as "3" and gets ".0" added, while a text with an exponent is left alone. JSON has no
// infinity or NaN, so these become null.
template <typename Real>
std::string real_text(Real value) {
  if (!std::isfinite(value)) return "null";
  char buffer[64];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  std::string text(buffer, error == std::errc() ? end : buffer);
  if (text.find_first_of(".eE") == std::string::npos) text += ".0";
  return text;
}

std::string quoted(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      case '\r': out += "\\r"; break;
      default:
        // The cast matters where char is signed: bytes from 0x80 up would be negative and pass as
        // control characters. With it they are copied unchanged, which keeps UTF-8 text whole.
        if (static_cast<unsigned char>(c) < 0x20) {
          char escape[8];
          std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
          out += escape;
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

class JsonWriter {
 public:
  // Moves the text out, so a writer serves for one document.
  std::string take() { return std::move(out_); }

  // The depth is the nesting level of the value itself. Only arrays and dictionaries use it, to
  // indent their items one level deeper and put the closing bracket back at their own level.
  void write(const engine::Variant& value, int depth) {
    using Type = engine::Variant::Type;
    switch (value.type()) {
      case Type::NIL: out_ += "null"; break;
      case Type::BOOL: out_ += value.as_bool() ? "true" : "false"; break;
      case Type::INT: out_ += std::to_string(value.as_int()); break;
      case Type::FLOAT: out_ += real_text(value.as_float()); break;
      case Type::STRING: out_ += quoted(value.string_ref()); break;
      case Type::VECTOR2: {
        const engine::Vector2 v = value.as_vector2();
        out_ += "[" + real_text(v.x) + ", " + real_text(v.y) + "]";
        break;
      }
      case Type::COLOR: {
        const engine::Color c = value.as_color();
        out_ += "[" + real_text(c.r) + ", " + real_text(c.g) + ", " + real_text(c.b) + ", " + real_text(c.a) + "]";
        break;
      }
      case Type::ARRAY: write_array(value.as_array(), depth); break;
      case Type::DICTIONARY: write_dictionary(value.as_dictionary(), depth); break;
      case Type::OBJECT: out_ += quoted(value.to_string()); break;
    }
  }

 private:
  // Two spaces for each level, so an item inside two containers starts after four.
  void new_line(int depth) {
    out_ += '\n';
    out_.append(static_cast<size_t>(depth) * 2, ' ');
  }

  void write_array(const engine::Array& array, int depth) {
    // Handled apart so that an empty array stays on one line as [].
    if (array.is_empty()) {
      out_ += "[]";
      return;
    }
    out_ += '[';
    for (int64_t i = 0; i < array.size(); ++i) {
      if (i > 0) out_ += ',';
      new_line(depth + 1);
      write(array[i], depth + 1);
    }
    new_line(depth);
    out_ += ']';
  }

  void write_dictionary(const engine::Dictionary& dictionary, int depth) {
    if (dictionary.is_empty()) {
      out_ += "{}";
      return;
    }
    out_ += '{';
    bool first = true;
    for (const engine::DictionaryEntry& entry : dictionary) {
      if (!first) out_ += ',';
      first = false;
      new_line(depth + 1);
      out_ += quoted(entry.key.is_string() ? entry.key.string_ref() : entry.key.to_string()) + ": ";
      write(entry.value, depth + 1);
    }
    new_line(depth);
    out_ += '}';
  }

  std::string out_;
};

}  // namespace

std::string to_json(const engine::Variant& value) {
  JsonWriter writer;
  writer.write(value, 0);
  return writer.take();
}

}  // namespace inspect
