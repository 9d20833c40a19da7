#pragma once

namespace sandtable {

// Enters the world scene, the team scenes and the count icon into the scene library, and
// the names their timelines call; once.
void register_world_scenes();

}  // namespace sandtable
