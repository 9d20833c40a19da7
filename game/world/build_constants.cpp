/*
 * Builds the annex catalogue and hands it out by reference. Short helpers turn one line of numbers
 * per star into a row, star_row turns that row into a dictionary, and building joins it with name,
 * price and picture path. Both public tables are function-local statics, built on the first call
 * and shared by later ones.
 */
#include "game/world/build_constants.h"

#include <string>
#include <vector>

namespace sandtable::BuildConstants {

namespace {

namespace Attr = BUILD_ATTRIBUTE_NAME_ENUM;

struct StarRow {
  std::vector<std::pair<Attr::Value, double>> values;
  int64_t weight = 0;
};

engine::Dictionary star_row(const StarRow& row) {
  engine::Dictionary json;
  for (const auto& [attribute, value] : row.values) {
    // Whole values stay integers, so a shown 90 does not read 90.0.
    if (value == static_cast<double>(static_cast<int64_t>(value))) {
      // The key is the enum's integer, while weight sits in the same dictionary under a text key.
      // A value of 3 is stored as the integer 3; 2.5 takes the other branch and stays a double.
      json[static_cast<int64_t>(attribute)] = static_cast<int64_t>(value);
    } else {
      json[static_cast<int64_t>(attribute)] = value;
    }
  }
  json["weight"] = row.weight;
  return json;
}

engine::Dictionary building(const char* name, int64_t price, int64_t click_y_up, const char* texture_path,
                            const std::vector<StarRow>& stars) {
  engine::Dictionary json{{"name", name}, {"price", price}, {"click_y_up", click_y_up}, {"texture_path", texture_path}};
  // The place in the list is the star level: stars[0] becomes star_1 and stars[4] becomes star_5.
  // BuildUtils finds rows by these names, so reordering rows in the catalogue changes what a star
  // gives.
  for (size_t i = 0; i < stars.size(); ++i) json["star_" + std::to_string(i + 1)] = star_row(stars[i]);
  return json;
}

StarRow cattle(double feelings, double prosperous, double cow_percent, double cow_value, int64_t weight) {
  return {{{Attr::POPULAR_FEELINGS_PERCENT, feelings},
           {Attr::PROSPEROUS_PERCENT, prosperous},
           {Attr::OUTPUT_COW_PERCENT, cow_percent},
           {Attr::OUTPUT_COW_VALUE, cow_value}},
          weight};
}

StarRow windmill(double feelings, double prosperous, double cereal_percent, int64_t weight) {
  return {{{Attr::POPULAR_FEELINGS_PERCENT, feelings},
           {Attr::PROSPEROUS_PERCENT, prosperous},
           {Attr::OUTPUT_CEREAL_PERCENT, cereal_percent}},
          weight};
}

}  // namespace

const engine::Array& SHOW_KEY_LIST() {
  // The cow value stands before the cereal percentage here, the reverse of the enum, so enum order
  // cannot replace this list.
  static const engine::Array keys{Attr::POPULAR_FEELINGS_PERCENT, Attr::PROSPEROUS_PERCENT, Attr::OUTPUT_COW_PERCENT,
                                  Attr::OUTPUT_COW_VALUE, Attr::OUTPUT_CEREAL_PERCENT};
  return keys;
}

const engine::Dictionary& BUILDING_TYPE_DIC() {
  static const engine::Dictionary types{
      {BUILDING_TYPE_ENUM::CATTLE_FARM_0001,
       building("牧场(牛)", 3000, 0, "resource/ws/buildAnnex/cow_build_0001.png",
                {cattle(3, 3, 4, 90, 100), cattle(4, 4, 6, 110, 85), cattle(5, 5, 8, 130, 70),
                 cattle(6, 6, 10, 150, 55), cattle(8, 8, 15, 200, 25)})},
      {BUILDING_TYPE_ENUM::WINDMILL_0001,
       building("风车", 5000, 24, "resource/ws/buildAnnex/windmill_0001.png",
                {windmill(6, 2.5, 4, 100), windmill(8, 3, 6, 85), windmill(10, 3.5, 8, 70), windmill(12, 4, 10, 55),
                 windmill(16, 5, 15, 25)})},
  };
  return types;
}

}  // namespace sandtable::BuildConstants
