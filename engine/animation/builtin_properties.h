#pragma once

namespace engine {

// Registers the engine classes' animatable properties once; safe to call again.
void register_builtin_properties();

}  // namespace engine
