#pragma once

namespace sandtable {

// Enters the campaign main screen, its level card and its widgets into the scene library; once.
void register_cm_main_scenes();

}  // namespace sandtable
