#pragma once

#include <string_view>

// The battle sound pools, chosen by the weapon in hand.
namespace sandtable::SoundUtils {

// "ATTACK" becomes the pool of the weapon's kind; the other kinds name their pool already
// and come back as given.
std::string_view get_sfx_detail_type_enum(std::string_view sfx_type, std::string_view weapon_uid);

}  // namespace sandtable::SoundUtils
