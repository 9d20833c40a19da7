/*
 * Checks the binary codec that turns a Variant into bytes and back. Most tests build input by hand
 * or with encode, pass it to decode, and look at the ok flag together with the value, since a
 * refused input must also leave a nil value. Valid data is covered by a round trip and by exact
 * byte comparisons. Bad data is covered by a table of broken inputs, random bytes, and inputs just
 * past the codec's own bounds.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/core/codec.h"
#include "engine/core/random.h"

using namespace engine;

namespace {

// Picks values that a loose codec would change: 9999999999 doesn't fit 32 bits, 2.0 could shrink
// to an integer, the level keys are integers rather than strings, and 1.4 is a colour channel
// above 1.
Variant sample_record() {
  Dictionary levels;
  levels[1] = Dictionary{{"win", true}, {"count", 3}};
  levels[2] = Dictionary{{"win", false}, {"count", 0}};
  return Dictionary{
      {"cm_level_data", levels},
      {"money", int64_t{9999999999}},
      {"ratio", 2.0},
      {"weight", 1.5},
      {"negative", -42},
      {"tint", Color(1.4f, 0.5f, 0.25f, 1.0f)},
      {"position", Vector2(2800, 1950.5)},
      {"name", "斐隆"},
      {"nothing", Variant()},
      {"team_data", Array{Dictionary{{"hp", -1}}, Array{}, 0.0}},
  };
}

}  // namespace

TEST(Codec, RoundTripKeepsTypesKeysAndOrder) {
  const Variant original = sample_record();
  const EncodeResult encoded = codec::encode(original);
  ASSERT_TRUE(encoded.ok()) << encoded.error;
  const DecodeResult decoded = codec::decode(encoded.bytes);
  ASSERT_TRUE(decoded.ok()) << decoded.error;
  // Equality alone may not tell how a number is stored, so the kinds are checked one by one below.
  ASSERT_TRUE(decoded.value == original);

  const Dictionary d = decoded.value.as_dictionary();
  EXPECT_EQ(d.keys(), original.as_dictionary().keys());
  EXPECT_TRUE(d["ratio"].is_float());
  EXPECT_TRUE(d["negative"].is_int());
  EXPECT_TRUE(d["money"].is_int());
  EXPECT_TRUE(d["tint"].is_color());
  EXPECT_EQ(d["tint"].as_color(), Color(1.4f, 0.5f, 0.25f, 1.0f));
  const Dictionary levels = d["cm_level_data"].as_dictionary();
  // The key 1 must come back as an integer; turned into the text "1" it would no longer be found
  // by levels.has(1).
  EXPECT_TRUE(levels.has(1));
  EXPECT_FALSE(levels.has("1"));
}

TEST(Codec, ObjectReferencesAreRefused) {
  struct Thing : Object {};
  Thing thing;
  // The object sits inside an array, so encode has to notice it while walking the contents and
  // fail the whole call.
  EXPECT_FALSE(codec::encode(Array{Variant(&thing)}).ok());
}

TEST(Codec, BrokenInputIsRejected) {
  const Bytes good = codec::encode(sample_record()).bytes;
  Bytes truncated(good.begin(), good.begin() + static_cast<long>(good.size() / 2));
  Bytes trailing = good;
  // One more nil after a complete value: decode must use up the whole input, not stop after the
  // first value.
  trailing.push_back(0xc0);

  auto deep_nesting = [] {
    Bytes b(100000, 0x91);  // arrays of one element, nested
    // The innermost nil completes the nesting, so this input is refused for its depth and not for
    // being cut short.
    b.push_back(0xc0);
    return b;
  };
  struct Case {
    const char* name;
    Bytes bytes;
  };
  const Case cases[] = {
      {"empty", {}},
      {"truncated", truncated},
      {"trailing bytes", trailing},
      {"huge array length", {0xdd, 0xff, 0xff, 0xff, 0xff}},
      {"huge map length", {0xdf, 0x7f, 0xff, 0xff, 0xff, 0x01}},
      {"huge string length", {0xdb, 0xff, 0xff, 0xff, 0xf0, 'a'}},
      {"deep nesting", deep_nesting()},
      {"unknown extension", {0xd8, 0x63, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"short colour extension", {0xd4, 0x01, 0x00}},
      {"binary blob", {0xc4, 0x02, 0x01, 0x02}},
      {"reserved byte", {0xc1}},
      {"array as map key", {0x81, 0x90, 0x01}},
      {"integer beyond int64", {0xcf, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff}},
      {"NaN key", {0x81, 0xcb, 0x7f, 0xf8, 0, 0, 0, 0, 0, 0, 0xc0}},
      {"float32 NaN key", {0x81, 0xca, 0xff, 0xc0, 0, 0, 0x01}},
      {"vector with a NaN as key", {0x81, 0xd8, 0x02, 0, 0, 0, 0, 0, 0, 0xf8, 0x7f, 0, 0, 0, 0, 0, 0, 0, 0, 0xc0}},
  };
  for (const Case& c : cases) {
    const DecodeResult r = codec::decode(c.bytes);
    EXPECT_FALSE(r.ok()) << c.name;
    // A caller that forgets to check ok must not find a half-built value.
    EXPECT_TRUE(r.value.is_nil()) << c.name;
  }
}

TEST(Codec, RandomBytesNeverCrash) {
  Random random(7);
  int rejected = 0;
  for (int round = 0; round < 2000; ++round) {
    // At least one byte, because the empty input has its own case above.
    Bytes bytes(static_cast<size_t>(random.randi_range(1, 64)));
    for (uint8_t& b : bytes) b = static_cast<uint8_t>(random.randi());
    rejected += codec::decode(bytes).ok() ? 0 : 1;
  }
  // Some random inputs are valid, such as a lone nil byte, so the test asks for more than half of
  // the 2000 to be refused rather than for every one.
  EXPECT_GT(rejected, 1000);
}

namespace {

// An array of nils: one byte per value, the cheapest input per value there is.
Bytes nil_array(size_t count) {
  // The count follows the type byte with its highest byte first; a count of 258 gives 0, 0, 1, 2.
  Bytes bytes{0xdd, static_cast<uint8_t>(count >> 24), static_cast<uint8_t>(count >> 16),
              static_cast<uint8_t>(count >> 8), static_cast<uint8_t>(count)};
  bytes.resize(bytes.size() + count, 0xc0);
  return bytes;
}

}  // namespace

// Memory follows the values decoded, so their count and the input's size are bounded.
TEST(Codec, InputsBeyondTheValueAndSizeBoundsAreRefused) {
  // The array itself counts as a value: kMaxValues - 1 nils plus the array make exactly
  // kMaxValues, the most that is accepted. One nil more is refused below.
  const DecodeResult largest = codec::decode(nil_array(codec::kMaxValues - 1));
  ASSERT_TRUE(largest.ok()) << largest.error;
  EXPECT_EQ(largest.value.as_array().size(), static_cast<int64_t>(codec::kMaxValues - 1));

  const DecodeResult too_many = codec::decode(nil_array(codec::kMaxValues));
  EXPECT_FALSE(too_many.ok());
  EXPECT_TRUE(too_many.value.is_nil());

  // The text alone fills kMaxInputSize, so the string's header takes the encoding over the limit.
  Bytes too_large = codec::encode(String(codec::kMaxInputSize, 'a')).bytes;
  EXPECT_FALSE(codec::decode(too_large).ok());
}

// The extension bodies are little-endian on every machine.
TEST(Codec, ColourAndVectorBytesAreFixed) {
  // Each channel is a 32-bit float with its lowest byte first: 1.0f is 0x3f800000 and is written
  // 00 00 80 3f.
  const Bytes colour = codec::encode(Color(1.0f, 0.5f, -2.0f, 0.0f)).bytes;
  EXPECT_EQ(colour, (Bytes{0xd8, 0x01, 0x00, 0x00, 0x80, 0x3f, 0x00, 0x00, 0x00, 0x3f, 0x00, 0x00, 0x00, 0xc0,
                           0x00, 0x00, 0x00, 0x00}));
  // Vector parts are 64-bit doubles, so 1.0 ends in f0 3f and the two parts take sixteen bytes.
  const Bytes vector = codec::encode(Vector2(1.0, -2.0)).bytes;
  EXPECT_EQ(vector, (Bytes{0xd8, 0x02, 0, 0, 0, 0, 0, 0, 0xf0, 0x3f, 0, 0, 0, 0, 0, 0, 0x00, 0xc0}));
  EXPECT_EQ(codec::decode(colour).value.as_color(), Color(1.0f, 0.5f, -2.0f, 0.0f));
  EXPECT_EQ(codec::decode(vector).value.as_vector2(), Vector2(1.0, -2.0));
}
