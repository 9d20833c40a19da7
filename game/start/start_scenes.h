#pragma once

namespace sandtable {

// Enters the start screen and the screens it lends the world and the battle (the escape menu,
// the settings page) into the scene library; once.
void register_start_scenes();

}  // namespace sandtable
