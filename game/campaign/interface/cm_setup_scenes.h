#pragma once

namespace sandtable {

// The level set-up screen and its soldier configuration, in the scene library: the soldier
// box by its path, the screens by class.
void register_cm_setup_scenes();

}  // namespace sandtable
