#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

using String = std::string;

class Variant;
struct DictionaryEntry;
class Random;

// A shared handle to an ordered list of variants: copying the handle shares the list.
class Array {
 public:
  using Storage = std::vector<Variant>;

  Array();
  Array(std::initializer_list<Variant> items);
  explicit Array(Storage items);

  int64_t size() const;
  bool is_empty() const { return size() == 0; }
  Variant& operator[](int64_t index);
  const Variant& operator[](int64_t index) const;
  // Out of range gives the fallback instead of failing.
  Variant get(int64_t index, const Variant& fallback) const;
  Variant front() const;
  Variant back() const;

  void append(const Variant& value);
  void push_back(const Variant& value) { append(value); }
  void push_front(const Variant& value);
  void append_array(const Array& other);
  // Index may be size() to append; out of range does nothing and returns false.
  bool insert(int64_t index, const Variant& value);
  // Removes by index; out of range does nothing.
  void remove(int64_t index);
  // Removes the first element equal to value.
  void erase(const Variant& value);
  Variant pop_back();
  Variant pop_front();
  void clear();
  void resize(int64_t new_size);

  int64_t find(const Variant& value, int64_t from = 0) const;
  int64_t rfind(const Variant& value) const;
  bool has(const Variant& value) const { return find(value) >= 0; }
  int64_t count(const Variant& value) const;

  // Stable: equal elements keep their order, so runs are reproducible.
  void sort();
  void sort_custom(const std::function<bool(const Variant&, const Variant&)>& less);
  void invert();
  void shuffle(Random& random);
  // Elements [begin, end), end exclusive; negative indices count from the back.
  Array slice(int64_t begin, int64_t end) const;
  Array duplicate(bool deep = false) const;
  Variant max() const;
  Variant min() const;

  // Content equality; same_as is identity of the shared storage.
  bool operator==(const Array& other) const;
  bool same_as(const Array& other) const { return data_ == other.data_; }
  const void* identity() const { return data_.get(); }

  Storage& items() { return *data_; }
  const Storage& items() const { return *data_; }
  Storage::iterator begin();
  Storage::iterator end();
  Storage::const_iterator begin() const;
  Storage::const_iterator end() const;

 private:
  std::shared_ptr<Storage> data_;
};

// A shared handle to an insertion-ordered map. Keys are variants: the string "1" and the
// integer 1 are different keys, and so are 1 and 1.0.
class Dictionary {
 public:
  struct Storage;

  Dictionary();
  Dictionary(std::initializer_list<DictionaryEntry> entries);

  int64_t size() const;
  bool is_empty() const { return size() == 0; }
  bool has(const Variant& key) const;
  bool has_all(const Array& keys) const;
  Variant get(const Variant& key, const Variant& fallback) const;
  Variant get(const Variant& key) const;
  // Inserts nil when absent, as a record write does.
  Variant& operator[](const Variant& key);
  // Read-only lookup: nil when absent, nothing inserted.
  const Variant& operator[](const Variant& key) const;
  void set(const Variant& key, const Variant& value);
  bool erase(const Variant& key);
  void clear();
  Array keys() const;
  Array values() const;
  // Copies the other's entries in; existing keys are replaced only with overwrite.
  void merge(const Dictionary& other, bool overwrite = false);
  Dictionary duplicate(bool deep = false) const;
  // Looks up a key equal to the value, nil if none.
  Variant find_key(const Variant& value) const;

  // Content equality regardless of order; same_as is identity of the shared storage.
  bool operator==(const Dictionary& other) const;
  bool same_as(const Dictionary& other) const { return data_ == other.data_; }
  const void* identity() const { return data_.get(); }

  const std::vector<DictionaryEntry>& entries() const;
  std::vector<DictionaryEntry>::const_iterator begin() const;
  std::vector<DictionaryEntry>::const_iterator end() const;

 private:
  std::shared_ptr<Storage> data_;
};

class Variant {
 public:
  enum class Type : uint8_t { NIL, BOOL, INT, FLOAT, STRING, VECTOR2, COLOR, ARRAY, DICTIONARY, OBJECT };

  Variant() = default;
  Variant(std::nullptr_t) {}
  Variant(bool v) : value_(v) {}
  template <typename T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
  Variant(T v) : value_(static_cast<int64_t>(v)) {}
  template <typename E>
    requires std::is_enum_v<E>
  Variant(E v) : value_(static_cast<int64_t>(v)) {}
  Variant(double v) : value_(v) {}
  Variant(float v) : value_(static_cast<double>(v)) {}
  Variant(const char* v) : value_(String(v)) {}
  Variant(String v) : value_(std::move(v)) {}
  Variant(std::string_view v) : value_(String(v)) {}
  Variant(Vector2 v) : value_(v) {}
  Variant(Color v) : value_(v) {}
  Variant(Array v) : value_(std::move(v)) {}
  Variant(Dictionary v) : value_(std::move(v)) {}
  Variant(Object* object) : value_(Ref<Object>(object)) {}
  template <typename T>
    requires std::is_base_of_v<Object, T>
  Variant(const Ref<T>& ref) : value_(Ref<Object>(ref)) {}

  Type type() const { return static_cast<Type>(value_.index()); }
  bool is_nil() const { return type() == Type::NIL; }
  bool is_bool() const { return type() == Type::BOOL; }
  bool is_int() const { return type() == Type::INT; }
  bool is_float() const { return type() == Type::FLOAT; }
  bool is_number() const { return is_int() || is_float(); }
  bool is_string() const { return type() == Type::STRING; }
  bool is_vector2() const { return type() == Type::VECTOR2; }
  bool is_color() const { return type() == Type::COLOR; }
  bool is_array() const { return type() == Type::ARRAY; }
  bool is_dictionary() const { return type() == Type::DICTIONARY; }
  bool is_object() const { return type() == Type::OBJECT; }

  // Forgiving conversions: a value of another type gives the nearest sensible value
  // (a numeric string parses, a float saturates to an integer, NaN to 0, anything else is
  // 0, false or empty).
  bool as_bool() const;
  int64_t as_int() const;
  double as_float() const;
  String as_string() const;
  Vector2 as_vector2() const;
  Color as_color() const;
  // The shared handle when this holds one, else a new empty container.
  Array as_array() const;
  Dictionary as_dictionary() const;
  // Null when not an object or when the object is gone.
  Object* as_object() const;
  template <typename T>
  T* as() const {
    return dynamic_cast<T*>(as_object());
  }
  // No copy: empty for a non-string.
  const String& string_ref() const;

  // Numbers compare by value across int and float; containers by content; objects by identity.
  bool operator==(const Variant& other) const;
  // Key identity: same type and same value (1 and 1.0 differ; every NaN is one key, -0.0
  // is 0.0), containers by identity.
  bool same_key(const Variant& other) const;
  // Default order for sorting: numbers by value, strings lexicographically, else by type.
  bool operator<(const Variant& other) const;
  size_t key_hash() const;

  // Readable form for debug prints.
  String to_string() const;
  static const char* type_name(Type type);

  template <typename T>
  const T* get_if() const {
    return std::get_if<T>(&value_);
  }

 private:
  std::variant<std::monostate, bool, int64_t, double, String, Vector2, Color, Array, Dictionary,
               Ref<Object>>
      value_;
};

struct DictionaryEntry {
  Variant key;
  Variant value;
};

}  // namespace engine
