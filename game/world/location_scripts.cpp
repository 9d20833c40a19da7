/*
 * Gives named map places their behaviour. make_location picks the class from the place's name;
 * later _init_location either starts an economy with fixed values or, for a fixed-name location,
 * sets the name and darkens the light.
 */
#include "game/world/location_scripts.h"

#include "game/world/world_map_data.h"

namespace sandtable {

namespace {

// The light energy that the fixed-name locations' scenes configure.
constexpr double kFixedLocationLightEnergy = 0.8;
// Must stay equal to the name City0001 passes to start_economy, as the villages refer to their
// trade city by it.
constexpr const char* kTradeCity = "City0001";

// In order: population, development level, available resources, extra resources, happiness and tax
// ratio.
constexpr EconomyValues kCityStart{5000, 5000, 5000, 2000, 1000, 0.2};
constexpr EconomyValues kVillageStart{1000, 1000, 1000, 1200, 100, 0.2};

}  // namespace

void City0001::_init_location() { start_economy("City0001", kCityStart); }

void Village0001::_init_location() {
  // Set before the economy starts, and kept even when start_economy returns early.
  trade_location_name = kTradeCity;
  start_economy("Village0001", kVillageStart);
}

void Village0004::_init_location() {
  trade_location_name = kTradeCity;
  start_economy("Village0004", kVillageStart);
}

FixedNameLocation::FixedNameLocation(const MapLocation& place, std::string script_name, engine::String name)
    : Location(place), child_location_name(std::move(name)), script_name_(std::move(script_name)) {
  set_light_energy(kFixedLocationLightEnergy);
}

void FixedNameLocation::_init_location() {
  // The configured energy is saved as the maximum before the light goes to zero: 0.8 becomes
  // light_engry_max. In the other order the maximum would be read from a dark light.
  light_engry_max = get_light_energy();
  set_light_energy(0.0);
  location_name = child_location_name;
}

// Names must match exactly. "Castle0001" gives a FixedNameLocation that reports the class
// "Castle0001" and calls itself "castle_0001"; a name found nowhere here gives a plain Location.
std::unique_ptr<Location> make_location(const MapLocation& place) {
  if (place.name == "City0001") return std::make_unique<City0001>(place);
  if (place.name == "Village0001") return std::make_unique<Village0001>(place);
  if (place.name == "Village0004") return std::make_unique<Village0004>(place);
  static const std::pair<const char*, const char*> kFixedNames[] = {{"Castle0001", "castle_0001"},
                                                                    {"Wharf0001", "wharf_0001"},
                                                                    {"Village0002", "village_0002"},
                                                                    {"Village0003", "village_0003"}};
  for (const auto& [script, name] : kFixedNames) {
    if (place.name == script) return std::make_unique<FixedNameLocation>(place, script, name);
  }
  return std::make_unique<Location>(place);
}

}  // namespace sandtable
