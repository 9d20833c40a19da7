#pragma once

namespace sandtable {

// Enters the battle interface's card and row scenes into the scene library; once.
void register_battle_interface_scenes();

}  // namespace sandtable
