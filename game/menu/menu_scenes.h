#pragma once

namespace sandtable {

// Enters the character widgets, the goods widgets and the novice tip into the scene
// library; once.
void register_menu_scenes();

}  // namespace sandtable
