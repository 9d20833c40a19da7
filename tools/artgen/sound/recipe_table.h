#pragma once

#include <functional>
#include <map>
#include <string>

#include "tools/artgen/sound/voices.h"

namespace artgen::sound {

// Every sound path the set can make, with the parameters of its kind.
const std::map<std::string, Recipe, std::less<>>& recipe_table();

}  // namespace artgen::sound
