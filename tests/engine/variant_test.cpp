/*
 * Checks the value types that records are built from, by building small Array, Dictionary and
 * Variant values and reading them back. Most cases change a container through one handle and look
 * at it through another, or write several keys and count what is left, so sharing, key identity
 * and order show up as plain sizes and values. The last case covers seeded random numbers. The
 * tests share no state, and each builds its own data.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "engine/core/random.h"
#include "engine/core/variant.h"

using namespace engine;

TEST(Records, ArraysAndDictionariesAreSharedHandles) {
  Array a{1, 2};
  Array b = a;
  b.append(3);
  EXPECT_EQ(a.size(), 3);
  EXPECT_TRUE(a.same_as(b));

  Dictionary team{{"team_data", a}};
  // The dictionary holds the same array as a, so appending through it takes a from 3 items to 4.
  team["team_data"].as_array().append(4);
  EXPECT_EQ(a.size(), 4);

  Variant held = team;
  // Wrapping the dictionary in a Variant does not copy it either, so a write through held shows up
  // in team.
  held.as_dictionary().set("money", 5000);
  EXPECT_EQ(team.get("money", 0).as_int(), 5000);
}

TEST(Records, DeepAndShallowDuplicate) {
  Array inner{1};
  Dictionary record{{"list", inner}, {"name", "hero"}};
  Dictionary shallow = record.duplicate(false);
  Dictionary deep = record.duplicate(true);
  // Appending after both duplicates were taken is what tells them apart. The shallow one still
  // refers to inner and sees 2 items, while the deep one has its own list and stays at 1.
  inner.append(2);
  EXPECT_EQ(shallow["list"].as_array().size(), 2);
  EXPECT_EQ(deep["list"].as_array().size(), 1);
  EXPECT_FALSE(deep.same_as(record));
  deep["name"] = "other";
  EXPECT_EQ(record["name"].as_string(), "hero");
}

TEST(Records, KeysKeepTypeAndOrder) {
  Dictionary d;
  d[1] = "int one";
  d["1"] = "string one";
  d[1.0] = "float one";
  d["z"] = 0;
  d["a"] = 0;
  EXPECT_EQ(d.size(), 5);
  EXPECT_EQ(d.get(1, "").as_string(), "int one");
  EXPECT_EQ(d.get("1", "").as_string(), "string one");
  EXPECT_EQ(d.get(1.0, "").as_string(), "float one");
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ(d.keys(), (Array{1, "1", 1.0, "z", "a"}));
  EXPECT_TRUE(d.erase("1"));
  EXPECT_FALSE(d.has("1"));
  EXPECT_EQ(d.keys(), (Array{1, 1.0, "z", "a"}));
}

TEST(Records, LargeDictionaryKeepsOrderThroughIndex) {
  Dictionary d;
  for (int i = 0; i < 100; ++i) d[i] = i * 10;
  for (int i = 0; i < 100; i += 2) d.erase(i);
  EXPECT_EQ(d.size(), 50);
  // Key 51 went in at position 51 and stands at position 25 once the even keys are gone. The
  // lookup must still reach its value after such a shift.
  EXPECT_EQ(d.get(51, -1).as_int(), 510);
  EXPECT_FALSE(d.has(50));
  EXPECT_EQ(d.keys()[0].as_int(), 1);
  d[200] = 1;
  EXPECT_EQ(d.keys().back().as_int(), 200);
}

TEST(Records, IntAndFloatStayApartButCompareByValue) {
  Variant i = 5;
  Variant f = 5.0;
  EXPECT_TRUE(i.is_int());
  EXPECT_TRUE(f.is_float());
  EXPECT_TRUE(i == f);
  EXPECT_FALSE(i.same_key(f));
  EXPECT_EQ(Variant(7.5).as_int(), 7);
  // The value does not fit in 32 bits, so any narrowing on the way would change it.
  EXPECT_EQ(Variant(int64_t{9999999999}).as_int(), 9999999999);
}

TEST(Records, FloatsBeyondTheIntegersSaturateAndNaNIsZero) {
  // 9223372036854775808.0 is 2^63, one more than INT64_MAX, so it saturates, while -2^63 is
  // INT64_MIN exactly. A bare C++ cast of NaN or an out-of-range double is undefined, so these
  // results have to come from explicit checks. -7.9 gives -7 because the fraction is cut towards
  // zero.
  const std::pair<double, int64_t> cases[] = {{1e300, INT64_MAX},
                                              {-1e300, INT64_MIN},
                                              {std::nan(""), 0},
                                              {std::numeric_limits<double>::infinity(), INT64_MAX},
                                              {9223372036854775808.0, INT64_MAX},
                                              {-9223372036854775808.0, INT64_MIN},
                                              {-7.9, -7}};
  for (const auto& [value, expected] : cases) EXPECT_EQ(Variant(value).as_int(), expected) << value;
}

// Key identity must be an equivalence that the hash follows, in the small scanned form and
// in the indexed one alike.
TEST(Records, EveryNaNIsOneKeyAndNegativeZeroIsZero) {
  for (const int filler : {0, 40}) {
    SCOPED_TRACE(filler);
    Dictionary d;
    for (int i = 0; i < filler; ++i) d["filler_" + std::to_string(i)] = i;
    const double quiet_nan = std::nan("");
    // Setting the lowest bit leaves the exponent alone, so the value is still a NaN but with a
    // different bit pattern. A hash over the raw bits would put it elsewhere.
    const double other_nan = std::bit_cast<double>(std::bit_cast<uint64_t>(quiet_nan) | 1u);
    d[quiet_nan] = 1;
    d[other_nan] = 2;
    d[-quiet_nan] = 3;
    d[Vector2(quiet_nan, 1)] = 4;
    d[Vector2(other_nan, 1)] = 5;
    d[-0.0] = 6;
    d[0.0] = 7;
    // Seven writes land on three keys: NaN, the vector with a NaN in it, and zero. The last write
    // to each wins, which gives 3, 5 and 7 below.
    EXPECT_EQ(d.size(), filler + 3);
    EXPECT_EQ(d.get(quiet_nan).as_int(), 3);
    EXPECT_EQ(d.get(Vector2(quiet_nan, 1)).as_int(), 5);
    EXPECT_EQ(d.get(-0.0).as_int(), 7);
    // The zero stored above is a float key, and an integer 0 is a different key.
    EXPECT_FALSE(d.has(0));
  }
}

TEST(Records, MergeDefaultsAndOverwrite) {
  Dictionary d{{"a", 1}};
  // Without the second argument a key already present keeps its value, so a stays 1 and just b is
  // added.
  d.merge(Dictionary{{"a", 2}, {"b", 3}});
  EXPECT_EQ(d, (Dictionary{{"a", 1}, {"b", 3}}));
  d.merge(Dictionary{{"a", 2}}, true);
  EXPECT_EQ(d["a"].as_int(), 2);
  EXPECT_EQ(d, (Dictionary{{"b", 3}, {"a", 2}}));  // content equality ignores order
}

TEST(Records, ArrayOperations) {
  Array a{5, 3, 9, 1};
  a.sort();
  EXPECT_EQ(a, (Array{1, 3, 5, 9}));
  a.sort_custom([](const Variant& x, const Variant& y) { return x.as_int() > y.as_int(); });
  EXPECT_EQ(a, (Array{9, 5, 3, 1}));
  EXPECT_EQ(a.slice(1, 3), (Array{5, 3}));
  // A negative start counts from the end: -2 in four items is index 2, which gives the items at 2
  // and 3.
  EXPECT_EQ(a.slice(-2, 4), (Array{3, 1}));
  EXPECT_EQ(a.find(3), 2);
  EXPECT_EQ(a.find(42), -1);
  // remove takes an index and erase takes a value: {9, 5, 3, 1} becomes {5, 3, 1}, then {5, 1}.
  a.remove(0);
  a.erase(3);
  EXPECT_EQ(a, (Array{5, 1}));
  a.erase(42);  // absent: nothing goes
  EXPECT_EQ(a, (Array{5, 1}));
  EXPECT_TRUE(a.insert(1, "x"));
  EXPECT_FALSE(a.insert(9, "y"));
  EXPECT_EQ(a, (Array{5, "x", 1}));
  EXPECT_TRUE(a.get(10, "fallback") == Variant("fallback"));
}

TEST(Records, StableCustomSortKeepsTies) {
  Array rows;
  for (int i = 0; i < 20; ++i) rows.append(Dictionary{{"rank", i % 3}, {"id", i}});
  rows.sort_custom([](const Variant& a, const Variant& b) {
    return a.as_dictionary()["rank"].as_int() < b.as_dictionary()["rank"].as_int();
  });
  int64_t last_id = -1, last_rank = 0;
  for (const Variant& row : rows) {
    Dictionary r = row.as_dictionary();
    // Ids went in rising, so within one rank they must still rise: rank 0 reads 0, 3, 6 and so on.
    // A new rank starts again from its own lowest id, hence the reset.
    if (r["rank"].as_int() != last_rank) last_id = -1;
    EXPECT_GT(r["id"].as_int(), last_id);
    last_id = r["id"].as_int();
    last_rank = r["rank"].as_int();
  }
}

TEST(Records, ReadableTextForm) {
  Dictionary d{{"uid", "soldier_0001"}, {"star", 4}, {"pos", Vector2(1, 2.5)}, {"list", Array{1.0, Variant()}}};
  EXPECT_EQ(Variant(d).to_string(), R"({"uid": "soldier_0001", "star": 4, "pos": (1.0, 2.5), "list": [1.0, null]})");
}

TEST(RandomGenerator, SeededStreamsRepeatAndRangesHoldBounds) {
  Random a(42), b(42);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(a.randi(), b.randi());
  for (int i = 0; i < 1000; ++i) {
    // The bounds are given high to low on purpose. The range works either way round, and both ends
    // belong to it.
    const int64_t v = a.randi_range(5, -5);
    EXPECT_GE(v, -5);
    EXPECT_LE(v, 5);
    const double f = a.randf();
    EXPECT_GE(f, 0.0);
    EXPECT_LT(f, 1.0);
  }
}
