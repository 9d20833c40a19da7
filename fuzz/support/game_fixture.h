#pragma once

// What the save layer's loaders need before they run, for the fuzz targets and the seed writer.
namespace fuzz_support {

// Start-up's catalogue steps and the hero roster; done on the first call only.
void prepare_game();
// The state of program start, seeded streams and no notices, so that one input cannot shape
// how the next one loads, and notices do not pile up over a long run.
void reset_game_state();

}  // namespace fuzz_support
