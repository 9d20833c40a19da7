#pragma once

namespace sandtable::test_support {

// Points the game's data folder back at this test process's own folder; fixtures that lend a
// test a folder of its own call it when they are done, so no test ever writes the player's files.
void use_process_data_dir();

}  // namespace sandtable::test_support
