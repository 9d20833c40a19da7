#pragma once

// Headless runs (tools, benchmarks): every scene, the catalogues, the hero roster and a new
// sandbox game with the default character. Its locations run only once is_big_world_operation
// is set, as the main scene of a game sets it.
namespace sandtable {

void prepare_new_sandbox_game();

}  // namespace sandtable
