#pragma once

#include <cstdint>

// Paying at a location's counters.
namespace sandtable::MenuPayment {

// Takes the price from the player's money and says what is left; a price above the money is
// refused with a warning and takes nothing.
bool pay(int64_t price);

}  // namespace sandtable::MenuPayment
