#pragma once

#include <memory>
#include <string>

#include "game/world/location.h"
#include "game/world/village.h"

namespace sandtable {

class City : public Location {
 public:
  using Location::Location;
  std::string get_class() const override { return "City"; }
};

class City0001 : public City {
 public:
  using City::City;
  std::string get_class() const override { return "City0001"; }

 protected:
  void _init_location() override;
};

class Village0001 : public Village {
 public:
  using Village::Village;
  std::string get_class() const override { return "Village0001"; }

 protected:
  void _init_location() override;
};

class Village0004 : public Village {
 public:
  using Village::Village;
  std::string get_class() const override { return "Village0004"; }

 protected:
  void _init_location() override;
};

// A location without an economy: its name is fixed and its light starts dark.
class FixedNameLocation : public Location {
 public:
  FixedNameLocation(const MapLocation& place, std::string script_name, engine::String name);
  std::string get_class() const override { return script_name_; }

  engine::String child_location_name;

 protected:
  void _init_location() override;

 private:
  std::string script_name_;
};

// The location node of a map place, with the script its name calls for.
std::unique_ptr<Location> make_location(const MapLocation& place);

}  // namespace sandtable
