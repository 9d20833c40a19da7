/*
 * Checks the generated sound set from its list of paths to the game's audio loader. The first
 * tests match paths and recipes in both directions, then judge the synthesized samples by length,
 * peak, quiet ends and repeatability. The folder tests write WAV files, parse the header
 * independently of the writer, and load each sound under the name the game uses. Samples are mono
 * 16-bit values throughout, and sound_paths() is the list that most tests walk.
 */
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_stream.h"
#include "engine/platform/resource_files.h"
#include "game/state/sound_constants.h"
#include "tools/artgen/sound/recipe_table.h"
#include "tools/artgen/sound/sound_set.h"

namespace sound = artgen::sound;
namespace fs = std::filesystem;

namespace {

// The largest positive 16-bit sample, taken as 0 dB when levels are turned into peaks.
constexpr int kFullScale = 32767;

int peak_of(const std::vector<std::int16_t>& samples) {
  int peak = 0;
  // Widened to int first, as the magnitude of -32768 does not fit in 16 bits.
  for (std::int16_t sample : samples) peak = std::max(peak, std::abs(static_cast<int>(sample)));
  return peak;
}

// The header fields of a canonical PCM WAV, read back byte by byte.
struct WavFile {
  std::string riff, wave, fmt, data;
  std::uint32_t riff_size = 0, fmt_size = 0, sample_rate = 0, byte_rate = 0, data_size = 0;
  std::uint16_t format = 0, channels = 0, block_align = 0, bits = 0;
  std::vector<std::int16_t> samples;
  std::uintmax_t file_size = 0;
};

WavFile read_wav(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  WavFile wav;
  wav.file_size = bytes.size();
  // A canonical header takes 44 bytes. Anything shorter, including a file that could not be
  // opened, returns with just file_size set, so the header checks fail instead of reading out of
  // range.
  if (bytes.size() < 44) return wav;
  auto u32 = [&](std::size_t at) {
    std::uint32_t value = 0;
    // WAV numbers are little-endian, so the loop goes from the last byte to the first: 44 AC 00 00
    // in hex becomes 0x0000AC44, which is 44100.
    for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
  };
  auto u16 = [&](std::size_t at) { return static_cast<std::uint16_t>(u32(at) & 0xFFFF); };
  wav.riff = bytes.substr(0, 4);
  wav.riff_size = u32(4);
  wav.wave = bytes.substr(8, 4);
  wav.fmt = bytes.substr(12, 4);
  wav.fmt_size = u32(16);
  wav.format = u16(20);
  wav.channels = u16(22);
  wav.sample_rate = u32(24);
  wav.byte_rate = u32(28);
  wav.block_align = u16(32);
  wav.bits = u16(34);
  wav.data = bytes.substr(36, 4);
  wav.data_size = u32(40);
  for (std::size_t at = 44; at + 1 < bytes.size(); at += 2) wav.samples.push_back(static_cast<std::int16_t>(u16(at)));
  return wav;
}

class SoundFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name together give each test its own folder, even when several test
    // programs run at once. SetUp clears the path but does not create it.
    root_ = fs::temp_directory_path() /
            ("sandtable_sound_" + std::to_string(::getpid()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
  }
  void TearDown() override { fs::remove_all(root_); }
  fs::path root_;
};

}  // namespace

TEST(SoundSet, ListsEveryPoolFileOnceAndHasARecipeForEachPath) {
  const std::vector<std::string> paths = sound::sound_paths();
  // The set drops duplicates, so a smaller size than the list's means a repeated path.
  const std::set<std::string> unique(paths.begin(), paths.end());
  EXPECT_EQ(unique.size(), paths.size()) << "a path is listed twice";
  // An empty dictionary would let the loop below pass without checking a single pool.
  ASSERT_FALSE(sandtable::SoundConstants::SFX_STREAM_PATH_DIC().is_empty());
  for (const engine::DictionaryEntry& pool : sandtable::SoundConstants::SFX_STREAM_PATH_DIC())
    for (const engine::Variant& path : pool.value.as_array())
      EXPECT_TRUE(unique.contains(path.as_string())) << path.as_string();
  EXPECT_TRUE(unique.contains(std::string(sandtable::SoundConstants::RAIN_SOUND_PATH)));
  for (const std::string& path : paths) EXPECT_TRUE(sound::has_recipe(path)) << "no recipe: " << path;
}

// The reverse of the check above: a recipe whose path is not in the list would be made for
// nothing.
TEST(SoundSet, EveryRecipeMakesASoundTheGameNames) {
  const std::vector<std::string> paths = sound::sound_paths();
  for (const auto& [path, recipe] : sound::recipe_table())
    EXPECT_NE(std::find(paths.begin(), paths.end(), path), paths.end()) << "nothing reads " << path;
}

TEST(SoundSet, APathWithoutARecipeIsReportedAndMakesNoSound) {
  EXPECT_FALSE(sound::has_recipe("resource/sound/sfx/unit_attack/Bow Draw 9_9.wav"));
  EXPECT_TRUE(sound::synthesize("resource/sound/sfx/unit_attack/Bow Draw 9_9.wav").empty());
}

namespace {

// Peaks leave headroom for the mix and keep kinds apart: blades loudest, the rain a bed.
double expected_peak_db(const std::string& path) {
  // Fragments are tried in order and the first one found in the path decides the level, so a new
  // fragment that overlaps another must stand in the right place.
  static const std::pair<const char*, double> kLevels[] = {
      {"Metal Weapon Hit", -6.0}, {"start_game", -6.0}, {"Bow Handle", -8.0}, {"Body Fall", -10.0},
      {"click", -12.0},           {"Bow Draw", -16.0},  {"environment/rain", -18.0}};
  for (const auto& [fragment, decibels] : kLevels)
    if (path.find(fragment) != std::string::npos) return decibels;
  // A sound of a new kind fails here until it gets a level; the 0.0 merely lets the function
  // return.
  ADD_FAILURE() << "no level for " << path;
  return 0.0;
}

}  // namespace

TEST(SoundSet, EverySoundIsShortPeakNormalisedToItsKindsLevelAndQuietAtBothEnds) {
  // One percent of full scale, 327; a sound that starts or stops further from zero than this can
  // be heard as a click.
  constexpr int kNearZero = kFullScale / 100;
  for (const std::string& path : sound::sound_paths()) {
    SCOPED_TRACE(path);
    const std::vector<std::int16_t> samples = sound::synthesize(path);
    ASSERT_FALSE(samples.empty());
    const double seconds = static_cast<double>(samples.size()) / sound::SAMPLE_RATE;
    EXPECT_GE(seconds, 0.02);
    EXPECT_LE(seconds, path == sandtable::SoundConstants::RAIN_SOUND_PATH ? 4.0 : 1.5);
    // Decibels become a sample value through 10^(dB/20): -6 dB gives about 0.5012, times 32767 is
    // 16422 after rounding.
    const int expected_peak = static_cast<int>(std::lround(std::pow(10.0, expected_peak_db(path) / 20.0) * kFullScale));
    // The tolerance of 1 allows for the synthesizer rounding its peak differently.
    EXPECT_NEAR(peak_of(samples), expected_peak, 1);
    EXPECT_LE(std::abs(samples.front()), kNearZero);
    EXPECT_LE(std::abs(samples.back()), kNearZero);
  }
}

TEST(SoundSet, TheSameRecipeGivesTheSameSamplesAndPoolFilesDiffer) {
  std::set<std::vector<std::int16_t>> distinct;
  const std::vector<std::string> paths = sound::sound_paths();
  for (const std::string& path : paths) {
    const std::vector<std::int16_t> first = sound::synthesize(path);
    // A second synthesis must match sample for sample, so a recipe cannot draw on unseeded
    // randomness or on state left by the first call.
    EXPECT_EQ(first, sound::synthesize(path)) << path;
    distinct.insert(first);
  }
  // Whole sample vectors are the set's keys, so two identical sounds collapse into one entry and
  // make it smaller than the list.
  EXPECT_EQ(distinct.size(), paths.size()) << "two paths sound exactly alike";
}

TEST(SoundSet, WavFilesGoBesideTheNameTheCodeUses) {
  // The three cases are another extension replaced by .wav, a name without one gaining it, and a
  // .wav name left as it is.
  EXPECT_EQ(sound::wav_file("resource/sound/sfx/button/button_click.mp3"),
            fs::path("resource/sound/sfx/button/button_click.wav"));
  EXPECT_EQ(sound::wav_file("resource/sound/sfx/environment/rain"),
            fs::path("resource/sound/sfx/environment/rain.wav"));
  EXPECT_EQ(sound::wav_file("resource/sound/sfx/unit_attack/Bow Draw 1_2.wav"),
            fs::path("resource/sound/sfx/unit_attack/Bow Draw 1_2.wav"));
}

TEST_F(SoundFolderTest, AWrittenWavHasACanonicalHeaderAndReadsBackTheSamples) {
  const std::vector<std::int16_t> samples = sound::synthesize(sound::sound_paths().front());
  // Neither folder exists yet, so write_wav has to create them itself.
  const fs::path file = root_ / "deep/folder/sound.wav";
  ASSERT_TRUE(sound::write_wav(file, samples));
  const WavFile wav = read_wav(file);
  EXPECT_EQ(wav.riff, "RIFF");
  EXPECT_EQ(wav.wave, "WAVE");
  EXPECT_EQ(wav.fmt, "fmt ");
  EXPECT_EQ(wav.data, "data");
  EXPECT_EQ(wav.fmt_size, 16u);
  EXPECT_EQ(wav.format, 1u);
  EXPECT_EQ(wav.channels, 1u);
  EXPECT_EQ(wav.sample_rate, 44100u);
  // Sample rate times block size: 44100 × 2 bytes for one 16-bit channel.
  EXPECT_EQ(wav.byte_rate, 88200u);
  EXPECT_EQ(wav.block_align, 2u);
  EXPECT_EQ(wav.bits, 16u);
  EXPECT_EQ(wav.data_size, samples.size() * 2);
  // The RIFF size leaves out the 8 bytes of the tag and of the size field itself.
  EXPECT_EQ(wav.riff_size, wav.file_size - 8);
  EXPECT_EQ(wav.samples, samples);
}

TEST_F(SoundFolderTest, AFileThatCannotBeWrittenIsAFailure) {
  fs::create_directories(root_);
  // A plain file stands where the path needs a folder, so the write fails whatever the user's
  // permissions. The temporary stream closes at the end of this statement, before write_wav runs.
  std::ofstream(root_ / "plain_file") << "x";
  EXPECT_FALSE(sound::write_wav(root_ / "plain_file/sound.wav", {0, 1, 0}));
}

TEST_F(SoundFolderTest, TheGameLoadsEverySoundByTheNameItUses) {
  for (const std::string& path : sound::sound_paths())
    ASSERT_TRUE(sound::write_wav(root_ / sound::wav_file(path), sound::synthesize(path))) << path;
  engine::Resources::set_root(root_);
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  // The driver variable has to be set before the device opens. Its last argument of 0 keeps a
  // driver that the environment already names.
  ASSERT_TRUE(engine::AudioDevice::instance().ensure_open()) << "no audio device, not even the dummy one";
  for (const std::string& path : sound::sound_paths()) {
    Mix_Chunk* chunk = engine::load_audio_stream(path)->samples();
    ASSERT_NE(chunk, nullptr) << path;
    EXPECT_GT(chunk->alen, 0u) << path;
  }
}
