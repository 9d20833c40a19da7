#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// The game's sound set, synthesized: every sound path the game names, and its samples.
namespace artgen::sound {

inline constexpr int SAMPLE_RATE = 44100;

// Every sound path the game can read, as the code names it, in the order of the game's tables.
std::vector<std::string> sound_paths();

// Whether a recipe makes the sound of `path`; a path without one is a gap in the set.
bool has_recipe(const std::string& path);

// Mono samples of the sound at `path`, the same on every run; empty when no recipe makes it.
std::vector<std::int16_t> synthesize(const std::string& path);

// Where the WAV of `path` goes below the resource root: the code may name another
// extension or none, and the game finds the ".wav" beside it.
std::filesystem::path wav_file(const std::string& path);

// Writes 16-bit mono PCM at SAMPLE_RATE, creating the folders on the way; false on failure.
bool write_wav(const std::filesystem::path& file, const std::vector<std::int16_t>& samples);

}  // namespace artgen::sound
