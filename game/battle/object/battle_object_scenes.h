#pragma once

namespace sandtable {

// Registers the battlefield objects' scenes and animation callbacks; safe to call again.
void register_battle_object_scenes();

}  // namespace sandtable
