#pragma once

namespace sandtable {

// Enters every shared widget scene, and the message item, into the scene library; once.
void register_ui_scenes();

}  // namespace sandtable
