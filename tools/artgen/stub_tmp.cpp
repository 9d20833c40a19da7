/*
 * Empty definitions: calling either one leaves the registry as it was.
 */
#include "tools/artgen/generators.h"
namespace artgen {
void add_battle_pieces(JobRegistry&) {}
void add_interface_pieces(JobRegistry&) {}
}
