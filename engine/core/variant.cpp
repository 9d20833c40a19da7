/*
 * Implements a value that holds one of ten types, plus the list and the map it can contain. Array
 * and Dictionary are handles: copies point to one shared storage, so a write through one shows in
 * the others, and duplicate() makes a separate container. Dictionary keeps entries in insertion
 * order and finds keys through Storage::position(), which needs same_key() and key_hash() to
 * agree. List searches and content equality use the looser operator== instead. A conversion that
 * does not fit the held type gives zero, null or an empty value rather than failing.
 */
#include "engine/core/variant.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdlib>
#include <unordered_map>

#include "engine/core/random.h"

namespace engine {

namespace {

// Lookups that return a reference need something to refer to when the key is absent; this one nil
// serves them all.
const Variant& nil_variant() {
  static const Variant nil;
  return nil;
}

// Adds the size only once: with size 5, -1 becomes 4 but -7 becomes -2, so the result can still be
// negative.
int64_t normalized_index(int64_t index, int64_t size) { return index < 0 ? index + size : index; }

// Float keys by value with one zero and one NaN, so key identity is an equivalence that the
// hash follows: every NaN is the same key, and -0.0 is 0.0.
uint64_t key_bits(double v) {
  if (v == 0.0) return 0;
  if (!(v == v)) return 0x7ff8000000000000u;
  return std::bit_cast<uint64_t>(v);
}

size_t hash_bits(uint64_t bits) { return std::hash<uint64_t>()(bits); }

// The shifts of seed make the result depend on the order of the parts, so swapping x and y of a
// vector normally changes its hash.
size_t combine(size_t seed, size_t value) { return seed ^ (value + 0x9e3779b97f4a7c15u + (seed << 6) + (seed >> 2)); }

// to_chars writes the shortest text that reads back as the same double, so 3.0 comes out as "3"
// and gets ".0" added. The n in the search set covers nan and inf, and the e covers 1e+30; those
// stay as they are.
String format_float(double v) {
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
  String text(buffer, ec == std::errc() ? end : buffer);
  // Keep a whole float visibly a float.
  if (text.find_first_of(".eEn") == String::npos) text += ".0";
  return text;
}

}  // namespace

// ---- Array ----

Array::Array() : data_(std::make_shared<Storage>()) {}
Array::Array(std::initializer_list<Variant> items) : data_(std::make_shared<Storage>(items)) {}
Array::Array(Storage items) : data_(std::make_shared<Storage>(std::move(items))) {}

int64_t Array::size() const { return static_cast<int64_t>(data_->size()); }

// No range check here: index must lie in [-size(), size()). The reference holds only until the
// list grows, shrinks or is reordered.
Variant& Array::operator[](int64_t index) { return (*data_)[static_cast<size_t>(normalized_index(index, size()))]; }
const Variant& Array::operator[](int64_t index) const {
  return (*data_)[static_cast<size_t>(normalized_index(index, size()))];
}

Variant Array::get(int64_t index, const Variant& fallback) const {
  index = normalized_index(index, size());
  return (index >= 0 && index < size()) ? (*data_)[static_cast<size_t>(index)] : fallback;
}
Variant Array::front() const { return get(0, Variant()); }
// On an empty list the index is -1 and stays -1 after adding size 0, so get() returns nil without
// a special case.
Variant Array::back() const { return get(size() - 1, Variant()); }

void Array::append(const Variant& value) { data_->push_back(value); }
void Array::push_front(const Variant& value) { data_->insert(data_->begin(), value); }
// A vector's range insert must not read from the vector it is growing, so appending a list to
// itself needs the copy.
void Array::append_array(const Array& other) {
  const Storage copy = other.items();  // other may be this array
  data_->insert(data_->end(), copy.begin(), copy.end());
}

// A negative index names the element to insert before: in a list of 3, -1 becomes 2 and the value
// lands before the last element, not after it.
bool Array::insert(int64_t index, const Variant& value) {
  index = normalized_index(index, size());
  if (index < 0 || index > size()) return false;
  data_->insert(data_->begin() + index, value);
  return true;
}

void Array::remove(int64_t index) {
  index = normalized_index(index, size());
  if (index >= 0 && index < size()) data_->erase(data_->begin() + index);
}

// Matching goes through operator==, so erase(1) also removes a 1.0 if that comes first.
void Array::erase(const Variant& value) {
  const int64_t at = find(value);
  if (at >= 0) remove(at);
}

Variant Array::pop_back() {
  if (data_->empty()) return Variant();
  Variant v = data_->back();
  data_->pop_back();
  return v;
}

// The value is copied out before its slot is destroyed. Every remaining element then moves down
// one place, so the cost grows with the list, unlike pop_back().
Variant Array::pop_front() {
  if (data_->empty()) return Variant();
  Variant v = data_->front();
  data_->erase(data_->begin());
  return v;
}

void Array::clear() { data_->clear(); }
// A negative size is taken as 0, since the cast to size_t would turn it into a huge one. Added
// slots are nil.
void Array::resize(int64_t new_size) { data_->resize(static_cast<size_t>(std::max<int64_t>(0, new_size))); }

// A negative start is clamped to 0 and does not count from the back, unlike the index of get() or
// slice().
int64_t Array::find(const Variant& value, int64_t from) const {
  for (int64_t i = std::max<int64_t>(0, from); i < size(); ++i) {
    if ((*data_)[static_cast<size_t>(i)] == value) return i;
  }
  return -1;
}

int64_t Array::rfind(const Variant& value) const {
  for (int64_t i = size() - 1; i >= 0; --i) {
    if ((*data_)[static_cast<size_t>(i)] == value) return i;
  }
  return -1;
}

int64_t Array::count(const Variant& value) const {
  return std::count(data_->begin(), data_->end(), value);
}

void Array::sort() { std::stable_sort(data_->begin(), data_->end()); }
// less must be a strict ordering, false for two equal elements, as std::stable_sort requires.
void Array::sort_custom(const std::function<bool(const Variant&, const Variant&)>& less) {
  std::stable_sort(data_->begin(), data_->end(), less);
}
void Array::invert() { std::reverse(data_->begin(), data_->end()); }

// Fisher-Yates shuffle from the back: slot i swaps with a partner drawn from 0 to i. A list of n
// elements takes n - 1 draws from the caller's generator, and an empty or single-element list
// takes none.
void Array::shuffle(Random& random) {
  for (int64_t i = size() - 1; i > 0; --i) {
    std::swap((*data_)[static_cast<size_t>(i)],
              (*data_)[static_cast<size_t>(random.randi_range(0, i))]);
  }
}

// Out-of-range bounds are clamped, not refused: with size 5, slice(-2, 99) becomes [3, 5) and
// gives the last two elements. Nested containers in the result are still shared with this list.
Array Array::slice(int64_t begin, int64_t end) const {
  begin = std::clamp<int64_t>(normalized_index(begin, size()), 0, size());
  end = std::clamp<int64_t>(normalized_index(end, size()), 0, size());
  // Crossed bounds must stop here, because the iterator pair below has to run forwards.
  if (end <= begin) return Array();
  return Array(Storage(data_->begin() + begin, data_->begin() + end));
}

// A shallow copy has its own slots but shares nested containers. A deep copy recurses into them,
// so an inner list that appears twice becomes two separate lists; objects are still the same
// objects in both modes.
Array Array::duplicate(bool deep) const {
  Storage copy;
  copy.reserve(data_->size());
  for (const Variant& v : *data_) {
    if (deep && v.is_array()) {
      copy.emplace_back(v.as_array().duplicate(true));
    } else if (deep && v.is_dictionary()) {
      copy.emplace_back(v.as_dictionary().duplicate(true));
    } else {
      copy.push_back(v);
    }
  }
  return Array(std::move(copy));
}

// Ordering is that of operator<, so with mixed types the later type in the Type enum wins: the
// maximum of [5, "a"] is "a". Among equal elements the first is returned.
Variant Array::max() const {
  if (data_->empty()) return Variant();
  return *std::max_element(data_->begin(), data_->end());
}

Variant Array::min() const {
  if (data_->empty()) return Variant();
  return *std::min_element(data_->begin(), data_->end());
}

// Shared storage settles it without looking at elements, so a list holding NaN equals itself
// though not its duplicate. Otherwise elements compare by operator==, and [1] equals [1.0].
bool Array::operator==(const Array& other) const {
  return same_as(other) || *data_ == *other.data_;
}

Array::Storage::iterator Array::begin() { return data_->begin(); }
Array::Storage::iterator Array::end() { return data_->end(); }
Array::Storage::const_iterator Array::begin() const { return data_->begin(); }
Array::Storage::const_iterator Array::end() const { return data_->end(); }

// ---- Dictionary ----

struct KeyHash {
  size_t operator()(const Variant& v) const { return v.key_hash(); }
};
// operator== would not do here: it makes 1 equal to 1.0, while the map needs equal keys to have
// equal hashes.
struct KeyEqual {
  bool operator()(const Variant& a, const Variant& b) const { return a.same_key(b); }
};

// Small records are scanned; larger ones get a hash index, rebuilt after an erase.
struct Dictionary::Storage {
  static constexpr size_t kIndexThreshold = 12;
  std::vector<DictionaryEntry> entries;
  // Either empty, which tells position() to scan, or complete, with each key mapped to its place
  // in entries. It owns copies of the keys, so entries may reallocate.
  std::unordered_map<Variant, size_t, KeyHash, KeyEqual> index;

  int64_t position(const Variant& key) const {
    // A filled index covers every entry, so a miss in it means the key is absent and no scan
    // follows.
    if (!index.empty()) {
      auto it = index.find(key);
      return it == index.end() ? -1 : static_cast<int64_t>(it->second);
    }
    for (size_t i = 0; i < entries.size(); ++i) {
      if (entries[i].key.same_key(key)) return static_cast<int64_t>(i);
    }
    return -1;
  }

  // Stored positions go stale when an entry is erased, as all later entries move down by one; the
  // whole index is therefore rebuilt. Below the threshold it is left empty, which switches lookups
  // back to scanning.
  void reindex() {
    index.clear();
    if (entries.size() < kIndexThreshold) return;
    for (size_t i = 0; i < entries.size(); ++i) index.emplace(entries[i].key, i);
  }

  // Does not check for the key: callers make sure it is absent, or the dictionary would hold it
  // twice. The twelfth entry is the one that first builds the index.
  Variant& insert(const Variant& key, const Variant& value) {
    entries.push_back({key, value});
    if (!index.empty()) {
      index.emplace(key, entries.size() - 1);
    } else if (entries.size() >= kIndexThreshold) {
      reindex();
    }
    return entries.back().value;
  }
};

Dictionary::Dictionary() : data_(std::make_shared<Storage>()) {}

// A key repeated in the list keeps its first place and takes its last value, because each pair
// goes through set().
Dictionary::Dictionary(std::initializer_list<DictionaryEntry> entries) : Dictionary() {
  for (const DictionaryEntry& e : entries) set(e.key, e.value);
}

int64_t Dictionary::size() const { return static_cast<int64_t>(data_->entries.size()); }
bool Dictionary::has(const Variant& key) const { return data_->position(key) >= 0; }

// True for an empty list of keys.
bool Dictionary::has_all(const Array& keys) const {
  return std::all_of(keys.begin(), keys.end(), [this](const Variant& k) { return has(k); });
}

Variant Dictionary::get(const Variant& key, const Variant& fallback) const {
  const int64_t at = data_->position(key);
  return at >= 0 ? data_->entries[static_cast<size_t>(at)].value : fallback;
}

// A stored nil and an absent key look the same here; has() tells them apart.
Variant Dictionary::get(const Variant& key) const { return get(key, nil_variant()); }

// The reference points into the entry vector, so it holds only until an entry is added or removed.
Variant& Dictionary::operator[](const Variant& key) {
  const int64_t at = data_->position(key);
  if (at >= 0) return data_->entries[static_cast<size_t>(at)].value;
  return data_->insert(key, Variant());
}

const Variant& Dictionary::operator[](const Variant& key) const {
  const int64_t at = data_->position(key);
  return at >= 0 ? data_->entries[static_cast<size_t>(at)].value : nil_variant();
}

// Overwriting keeps the entry's place in the order, and a new key goes to the end.
void Dictionary::set(const Variant& key, const Variant& value) { (*this)[key] = value; }

bool Dictionary::erase(const Variant& key) {
  const int64_t at = data_->position(key);
  if (at < 0) return false;
  data_->entries.erase(data_->entries.begin() + at);
  // Going from 12 entries to 11 clears the index. Without one there are no stored positions to
  // correct.
  if (!data_->index.empty()) data_->reindex();
  return true;
}

// Both must go together: a leftover index would send position() to entries that no longer exist.
void Dictionary::clear() {
  data_->entries.clear();
  data_->index.clear();
}

// Same order as values(), so element i of each belongs to the same entry. The list is new, and
// changing it leaves the dictionary alone.
Array Dictionary::keys() const {
  Array::Storage out;
  out.reserve(data_->entries.size());
  for (const auto& e : data_->entries) out.push_back(e.key);
  return Array(std::move(out));
}

Array Dictionary::values() const {
  Array::Storage out;
  out.reserve(data_->entries.size());
  for (const auto& e : data_->entries) out.push_back(e.value);
  return Array(std::move(out));
}

// Without overwrite, a key that is present with a nil value still counts as present. Merging {a:
// 2, b: 3} into {a: 1} gives {a: 1, b: 3}, or {a: 2, b: 3} with overwrite.
void Dictionary::merge(const Dictionary& other, bool overwrite) {
  const std::vector<DictionaryEntry> copy = other.entries();  // other may be this dictionary
  for (const auto& e : copy) {
    if (overwrite || !has(e.key)) set(e.key, e.value);
  }
}

// Inserts directly, without lookups, since the source's keys are already unique. Keys are not
// copied deeply even in a deep copy: container keys match by identity, so a cloned key could not
// be found with the original handle.
Dictionary Dictionary::duplicate(bool deep) const {
  Dictionary copy;
  for (const auto& e : data_->entries) {
    if (deep && e.value.is_array()) {
      copy.data_->insert(e.key, e.value.as_array().duplicate(true));
    } else if (deep && e.value.is_dictionary()) {
      copy.data_->insert(e.key, e.value.as_dictionary().duplicate(true));
    } else {
      copy.data_->insert(e.key, e.value);
    }
  }
  return copy;
}

// Scans in insertion order and returns the first match by operator==. A nil result can also mean
// that the matching key is itself nil.
Variant Dictionary::find_key(const Variant& value) const {
  for (const auto& e : data_->entries) {
    if (e.value == value) return e.key;
  }
  return Variant();
}

// With equal sizes and unique keys, finding each of this side's keys in the other is enough. Keys
// match by same_key() and values by operator==, so {1: 2} equals {1: 2.0} but not {1.0: 2}.
bool Dictionary::operator==(const Dictionary& other) const {
  if (same_as(other)) return true;
  if (size() != other.size()) return false;
  for (const auto& e : data_->entries) {
    const int64_t at = other.data_->position(e.key);
    if (at < 0 || !(other.data_->entries[static_cast<size_t>(at)].value == e.value)) return false;
  }
  return true;
}

const std::vector<DictionaryEntry>& Dictionary::entries() const { return data_->entries; }
std::vector<DictionaryEntry>::const_iterator Dictionary::begin() const { return data_->entries.begin(); }
std::vector<DictionaryEntry>::const_iterator Dictionary::end() const { return data_->entries.end(); }

// ---- Variant ----

bool Variant::as_bool() const {
  switch (type()) {
    case Type::NIL: return false;
    case Type::BOOL: return std::get<bool>(value_);
    case Type::INT: return std::get<int64_t>(value_) != 0;
    // NaN differs from 0.0 and so counts as true.
    case Type::FLOAT: return std::get<double>(value_) != 0.0;
    // Only the length matters: "0" and "false" are true.
    case Type::STRING: return !std::get<String>(value_).empty();
    case Type::VECTOR2: return std::get<Vector2>(value_) != Vector2();
    case Type::COLOR: return std::get<Color>(value_) != Color(0, 0, 0, 0);
    case Type::ARRAY: return !std::get<Array>(value_).is_empty();
    case Type::DICTIONARY: return !std::get<Dictionary>(value_).is_empty();
    case Type::OBJECT: return as_object() != nullptr;
  }
  return false;
}

int64_t Variant::as_int() const {
  switch (type()) {
    case Type::BOOL: return std::get<bool>(value_) ? 1 : 0;
    case Type::INT: return std::get<int64_t>(value_);
    // A plain cast of NaN or of a double outside the int64_t range is undefined in C++.
    case Type::FLOAT: return saturating_int64(std::get<double>(value_));
    // Reads the leading number and ignores the rest: "12abc" gives 12, "3.9" gives 3 and "abc"
    // gives 0. Values too large stop at the int64_t limits.
    case Type::STRING: return std::strtoll(std::get<String>(value_).c_str(), nullptr, 10);
    default: return 0;
  }
}

double Variant::as_float() const {
  switch (type()) {
    case Type::BOOL: return std::get<bool>(value_) ? 1.0 : 0.0;
    // Integers beyond 2^53 in size may be rounded to the nearest double.
    case Type::INT: return static_cast<double>(std::get<int64_t>(value_));
    case Type::FLOAT: return std::get<double>(value_);
    case Type::STRING: return std::strtod(std::get<String>(value_).c_str(), nullptr);
    default: return 0.0;
  }
}

// Nil becomes empty text here, whereas to_string() writes "null".
String Variant::as_string() const {
  if (const String* s = std::get_if<String>(&value_)) return *s;
  if (is_nil()) return String();
  return to_string();
}

// The reference is to this variant's own text, so it must not outlive the variant or a new
// assignment to it.
const String& Variant::string_ref() const {
  static const String empty;
  const String* s = std::get_if<String>(&value_);
  return s ? *s : empty;
}

Vector2 Variant::as_vector2() const {
  const Vector2* v = std::get_if<Vector2>(&value_);
  return v ? *v : Vector2();
}

Color Variant::as_color() const {
  const Color* c = std::get_if<Color>(&value_);
  return c ? *c : Color();
}

// When this holds no list, the returned one is not attached to the variant, and anything appended
// to it stays out of the variant.
Array Variant::as_array() const {
  const Array* a = std::get_if<Array>(&value_);
  return a ? *a : Array();
}

Dictionary Variant::as_dictionary() const {
  const Dictionary* d = std::get_if<Dictionary>(&value_);
  return d ? *d : Dictionary();
}

Object* Variant::as_object() const {
  const Ref<Object>* r = std::get_if<Ref<Object>>(&value_);
  return r ? r->get() : nullptr;
}

bool Variant::operator==(const Variant& other) const {
  if (is_number() && other.is_number()) {
    // Two integers are compared exactly. As doubles, 9007199254740992 and 9007199254740993 would
    // come out equal.
    if (is_int() && other.is_int()) return std::get<int64_t>(value_) == std::get<int64_t>(other.value_);
    return as_float() == other.as_float();
  }
  // Bool is not a number here, so true does not equal 1.
  if (type() != other.type()) return false;
  switch (type()) {
    case Type::NIL: return true;
    case Type::BOOL: return std::get<bool>(value_) == std::get<bool>(other.value_);
    case Type::STRING: return std::get<String>(value_) == std::get<String>(other.value_);
    case Type::VECTOR2: return std::get<Vector2>(value_) == std::get<Vector2>(other.value_);
    case Type::COLOR: return std::get<Color>(value_) == std::get<Color>(other.value_);
    case Type::ARRAY: return std::get<Array>(value_) == std::get<Array>(other.value_);
    case Type::DICTIONARY: return std::get<Dictionary>(value_) == std::get<Dictionary>(other.value_);
    case Type::OBJECT: return std::get<Ref<Object>>(value_) == std::get<Ref<Object>>(other.value_);
    default: return false;
  }
}

bool Variant::same_key(const Variant& other) const {
  if (type() != other.type()) return false;
  switch (type()) {
    case Type::INT: return std::get<int64_t>(value_) == std::get<int64_t>(other.value_);
    // Comparing bits rather than values lets a NaN key be found again, as NaN never equals itself.
    case Type::FLOAT: return key_bits(std::get<double>(value_)) == key_bits(std::get<double>(other.value_));
    case Type::VECTOR2: {
      const Vector2 a = std::get<Vector2>(value_), b = std::get<Vector2>(other.value_);
      return key_bits(a.x) == key_bits(b.x) && key_bits(a.y) == key_bits(b.y);
    }
    case Type::COLOR: {
      const Color a = std::get<Color>(value_), b = std::get<Color>(other.value_);
      return key_bits(a.r) == key_bits(b.r) && key_bits(a.g) == key_bits(b.g) && key_bits(a.b) == key_bits(b.b) &&
             key_bits(a.a) == key_bits(b.a);
    }
    // Identity keeps a list usable as a key after its contents change; key_hash() hashes the same
    // identity.
    case Type::ARRAY: return std::get<Array>(value_).same_as(std::get<Array>(other.value_));
    case Type::DICTIONARY: return std::get<Dictionary>(value_).same_as(std::get<Dictionary>(other.value_));
    default: return *this == other;
  }
}

// INT and FLOAT must stay neighbours in the Type enum: they compare by value with each other but
// by type with the rest, and a type ranked between them would break the ordering.
bool Variant::operator<(const Variant& other) const {
  if (is_number() && other.is_number()) {
    if (is_int() && other.is_int()) return std::get<int64_t>(value_) < std::get<int64_t>(other.value_);
    return as_float() < other.as_float();
  }
  if (is_string() && other.is_string()) return std::get<String>(value_) < std::get<String>(other.value_);
  if (is_bool() && other.is_bool()) return std::get<bool>(value_) < std::get<bool>(other.value_);
  // Two values of one type without an order of their own, such as two vectors, are equivalent
  // here, so a stable sort leaves them in place.
  return type() < other.type();
}

// Values that are the same under same_key() must hash the same, so a change to one method needs a
// matching change in the other.
size_t Variant::key_hash() const {
  switch (type()) {
    case Type::NIL: return 0;
    case Type::BOOL: return std::hash<bool>()(std::get<bool>(value_));
    case Type::INT: return std::hash<int64_t>()(std::get<int64_t>(value_));
    // 0.0 has the same key bits as the integer 0; mixing in 1 sets the two hashes apart.
    case Type::FLOAT: return combine(hash_bits(key_bits(std::get<double>(value_))), 1);
    case Type::STRING: return std::hash<String>()(std::get<String>(value_));
    case Type::VECTOR2: {
      const Vector2 v = std::get<Vector2>(value_);
      return combine(hash_bits(key_bits(v.x)), hash_bits(key_bits(v.y)));
    }
    case Type::COLOR: {
      const Color c = std::get<Color>(value_);
      size_t seed = hash_bits(key_bits(c.r));
      for (const float part : {c.g, c.b, c.a}) seed = combine(seed, hash_bits(key_bits(part)));
      return seed;
    }
    case Type::ARRAY: return std::hash<const void*>()(std::get<Array>(value_).identity());
    case Type::DICTIONARY: return std::hash<const void*>()(std::get<Dictionary>(value_).identity());
    case Type::OBJECT: return std::hash<const void*>()(std::get<Ref<Object>>(value_).token().get());
  }
  return 0;
}

String Variant::to_string() const {
  switch (type()) {
    case Type::NIL: return "null";
    case Type::BOOL: return std::get<bool>(value_) ? "true" : "false";
    case Type::INT: return std::to_string(std::get<int64_t>(value_));
    case Type::FLOAT: return format_float(std::get<double>(value_));
    case Type::STRING: return std::get<String>(value_);
    case Type::VECTOR2: {
      const Vector2 v = std::get<Vector2>(value_);
      return "(" + format_float(v.x) + ", " + format_float(v.y) + ")";
    }
    case Type::COLOR: {
      const Color c = std::get<Color>(value_);
      return "Color(" + format_float(c.r) + ", " + format_float(c.g) + ", " + format_float(c.b) + ", " +
             format_float(c.a) + ")";
    }
    case Type::ARRAY: {
      String out = "[";
      bool first = true;
      for (const Variant& v : std::get<Array>(value_)) {
        out += first ? "" : ", ";
        // Strings are quoted only inside containers, so ["1", 1] shows which element is text; at
        // the top level a string prints bare.
        out += v.is_string() ? "\"" + v.string_ref() + "\"" : v.to_string();
        first = false;
      }
      return out + "]";
    }
    case Type::DICTIONARY: {
      String out = "{";
      bool first = true;
      for (const auto& e : std::get<Dictionary>(value_)) {
        out += first ? "" : ", ";
        out += e.key.is_string() ? "\"" + e.key.string_ref() + "\"" : e.key.to_string();
        out += ": ";
        out += e.value.is_string() ? "\"" + e.value.string_ref() + "\"" : e.value.to_string();
        first = false;
      }
      return out + "}";
    }
    case Type::OBJECT: {
      const Object* o = as_object();
      return o ? "[" + o->get_class() + ":" + std::to_string(o->get_instance_id()) + "]" : "[Freed Object]";
    }
  }
  return String();
}

// The table follows the order of the Type enum, which in turn follows the alternatives of value_.
// A new type has to go into the same place in all three.
const char* Variant::type_name(Type type) {
  static const char* names[] = {"nil",    "bool",  "int",   "float",      "String",
                                "Vector2", "Color", "Array", "Dictionary", "Object"};
  return names[static_cast<size_t>(type)];
}

// Accepts six or eight hex digits after an optional #: "#ff8000" gives 255, 128, 0 with alpha 255.
// Null and other lengths, the three-digit form included, give the default Color.
Color Color::html(const char* hex) {
  String s = hex ? hex : "";
  if (!s.empty() && s[0] == '#') s.erase(0, 1);
  if (s.size() != 6 && s.size() != 8) return Color();
  auto byte = [&s](size_t at) { return static_cast<uint8_t>(std::strtoul(s.substr(at, 2).c_str(), nullptr, 16)); };
  return from_rgba8(byte(0), byte(2), byte(4), s.size() == 8 ? byte(6) : 255);
}

}  // namespace engine
