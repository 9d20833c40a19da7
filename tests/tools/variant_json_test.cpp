/*
 * Checks the JSON writer and reader against each other: records are dumped to text, parsed back
 * and compared, while broken texts must give no value and a non-empty error. What JSON has no form
 * for is checked by what it turns into on the way back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tools/json/variant_json.h"

using engine::Array;
using engine::Color;
using engine::Dictionary;
using engine::Variant;
using engine::Vector2;

TEST(VariantJson, IntegersAndFloatsStayApartBothWays) {
  const Variant record = Dictionary{{"money", int64_t{9999999999}},
                                    {"ratio", 2.0},
                                    {"weight", 1.5},
                                    {"negative", -42},
                                    {"name", "斐隆"},
                                    {"nothing", Variant()},
                                    {"team_data", Array{Dictionary{{"hp", -1}}, Array{}, 0.0, true}}};
  const std::string text = variant_json::dump(record);
  // The ".0" is what tells a reader that this is a float; written as a bare 2 it would come back
  // as an integer.
  EXPECT_NE(text.find("\"ratio\": 2.0"), std::string::npos) << text;
  EXPECT_NE(text.find("\"money\": 9999999999"), std::string::npos) << text;

  const std::optional<Variant> back = variant_json::parse(text);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back, record);
  const Dictionary d = back->as_dictionary();
  EXPECT_EQ(d.keys(), record.as_dictionary().keys());
  EXPECT_TRUE(d["ratio"].is_float());
  EXPECT_TRUE(d["money"].is_int());
  EXPECT_TRUE(d["team_data"].as_array()[2].is_float());

  // 1e2 is whole, yet its exponent makes it a float; 18446744073709551615 is 2^64 - 1, above the
  // int64 limit, so it falls back to a float.
  const std::optional<Variant> parsed = variant_json::parse(R"({"a": 3, "b": 3.0, "c": 1e2, "d": 18446744073709551615})");
  ASSERT_TRUE(parsed.has_value());
  const Dictionary p = parsed->as_dictionary();
  EXPECT_TRUE(p["a"].is_int());
  EXPECT_TRUE(p["b"].is_float());
  EXPECT_TRUE(p["c"].is_float());
  EXPECT_TRUE(p["d"].is_float());
}

TEST(VariantJson, WhatJsonCannotHoldIsWrittenAsValidJson) {
  // The literal is split before "end" because a hex escape takes in every hex digit after it, and
  // 'e' is one.
  const Variant record = Dictionary{{"bad bytes", std::string("ok\xff\xfe" "end\xe6\x96")},
                                    {"not a number", std::nan("")},
                                    {"infinite", HUGE_VAL},
                                    {"tint", Color(1.0f, 0.5f, 0.25f, 1.0f)},
                                    {"position", Vector2(2800, 1950.5)},
                                    {3, "integer key"}};
  const std::string text = variant_json::dump(record);
  const std::optional<Variant> back = variant_json::parse(text);
  ASSERT_TRUE(back.has_value()) << text;
  const Dictionary d = back->as_dictionary();
  // Each invalid byte becomes one U+FFFD, and so does the cut-off three-byte sequence at the end.
  EXPECT_EQ(d["bad bytes"], Variant("ok\xef\xbf\xbd\xef\xbf\xbd" "end\xef\xbf\xbd"));
  EXPECT_TRUE(d["not a number"].is_nil());
  EXPECT_TRUE(d["infinite"].is_nil());
  EXPECT_EQ(d["tint"], Variant(Array{1.0, 0.5, 0.25, 1.0}));
  EXPECT_EQ(d["position"], Variant(Array{2800.0, 1950.5}));
  EXPECT_EQ(d["3"], Variant("integer key"));
}

TEST(VariantJson, TextThatIsNoRecordIsRefused) {
  // Well-formed JSON, so only its depth of 100 can get it refused.
  const std::string deep = std::string(100, '[') + std::string(100, ']');
  for (const std::string& text : {std::string("{\"a\": }"), std::string(""), std::string("[1, 2"), deep}) {
    SCOPED_TRACE(text);
    std::string error;
    EXPECT_FALSE(variant_json::parse(text, &error).has_value());
    EXPECT_FALSE(error.empty());
  }
}
