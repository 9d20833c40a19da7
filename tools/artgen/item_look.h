#pragma once

#include <string>

#include "tools/artgen/canvas.h"

namespace artgen {

enum class Material { CLOTH, LEATHER, MAIL, PLATE, WOOD, STONE };

// How an item is drawn, read from its catalogue row: rows differ only by these values. The
// colour words of the item's name choose its tones; a tinted row is drawn in greys.
struct ItemLook {
  std::string uid;
  std::string kind;  // the uid's kind prefix ("armour", "oh_sword")
  std::string name;
  bool tinted = false;
  Material material = Material::CLOTH;
  Rgba main;
  Rgba trim;
  bool royal = false;   // gold trim
  bool winged = false;  // feathered wings
  bool horned = false;
  bool hooded = false;
  bool maid = false;    // white apron and frills
  bool cross = false;
  int variant = 0;      // 0 to 3, from the uid: small shape differences between rows
};

ItemLook describe_item(const std::string& uid, const std::string& name, bool tinted);
// The kind prefix of a uid: the text before its last "_" ("oh_sword_0001" is "oh_sword").
std::string kind_of(const std::string& uid);

}  // namespace artgen
