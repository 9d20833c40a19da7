// How the battle sounds: a seeded battle record fought headless with every sound on, its
// sounds mixed through the game's own mixer one frame at a time, and the share of 10 ms
// windows whose mix reaches full scale printed beside the goal. Also the level of single
// sounds of each kind, which must stay apart.
//
//   battle_mix_check [--record FILE.json] [--seed N] [--plain]
//
// --plain mixes the way a plain sum does (every sound at full volume, no cap, no limiter),
// the reference for "before"; SANDTABLE_RESOURCE_DIR picks another set of sounds.
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/animation/builtin_properties.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_stream.h"
#include "engine/core/random.h"
#include "engine/platform/resource_files.h"
#include "engine/scene/engine_settings.h"
#include "engine/scene/scene_tree.h"
#include "game/battle/scene/battle_scene.h"
#include "game/dev/dev_battle_record.h"
#include "game/start_up_preparation.h"
#include "game/state/global_army_data.h"
#include "game/state/global_sound.h"
#include "game/unit/catalogue_preparation.h"
#include "game/unit/hero_utils.h"
#include "game/unit/init_hero_constants.h"
#include "tools/json/variant_json.h"

using namespace sandtable;

namespace {

// The largest share of windows, in percent, that may reach full scale; exactly this share still
// meets the goal.
constexpr double kGoalPercent = 1.0;
constexpr int kStepsPerSecond = 60;
// Five minutes of battle at 60 steps a second, 18,000 steps, for a fight that does not reach its
// end page.
constexpr int64_t kMaxSteps = 60 * 60 * 5;
// The largest 16-bit sample, and the divisor that turns samples into levels where 1.0 is 0 dBFS.
constexpr int kFullScale = 32767;

struct Options {
  std::string record = SANDTABLE_GOLDEN_DIR "/battle/archers_cavalry_rain.json";
  uint64_t seed = 1;
  bool plain = false;
};

// The game's mix takes the mixer's default settings. The plain one sets both voice limits to
// 1,048,576, far more than a battle plays at once, and leaves sample rate and channels at their
// defaults so that the two mixes compare in the same format.
engine::SoundMixer::Settings mix_settings(bool plain) {
  if (!plain) return {};
  return {.master_gain = 1.0, .instances_per_sound = 1 << 20, .max_voices = 1 << 20, .limit = false};
}

// Peaks of the mix, one per 10 ms window.
class WindowPeaks {
 public:
  // The window size counts single samples over all channels, not frames: 10 ms at 48,000 Hz in two
  // channels is 960.
  explicit WindowPeaks(size_t window_samples) : window_samples_(window_samples) {}
  // A window may span several calls, as peak_ and filled_ carry over. At 48,000 Hz a step brings
  // 800 frames and a window takes 480, so the first call closes one window and leaves 320 frames
  // in the next. A window still open at the end is not counted.
  void add(const std::vector<int16_t>& samples) {
    for (int16_t sample : samples) {
      // Widened to int first, so that -32768 becomes 32768 and counts as full scale too.
      peak_ = std::max(peak_, std::abs(static_cast<int>(sample)));
      if (++filled_ < window_samples_) continue;
      peaks_.push_back(peak_);
      peak_ = 0;
      filled_ = 0;
    }
  }
  // Three loud windows of 400 give 0.75. Without a finished window the answer is 0 rather than a
  // division by zero.
  double percent_at_or_above(int level) const {
    if (peaks_.empty()) return 0.0;
    const auto count = std::count_if(peaks_.begin(), peaks_.end(), [level](int peak) { return peak >= level; });
    return 100.0 * static_cast<double>(count) / static_cast<double>(peaks_.size());
  }
  size_t windows() const { return peaks_.size(); }

 private:
  size_t window_samples_;
  size_t filled_ = 0;
  int peak_ = 0;
  std::vector<int> peaks_;
};

// Full level gives 0 dB and half of it about -6; silence gives minus infinity, which printf can
// show.
double decibels(double level) { return level > 0.0 ? 20.0 * std::log10(level) : -INFINITY; }

// One sound alone through a fresh mixer of the same settings: its peak, and its loudness as
// the RMS of its loudest 50 ms, in dB of full scale.
void print_level(const char* label, const char* path, const engine::SoundMixer::Settings& settings) {
  Mix_Chunk* chunk = engine::load_audio_stream(path)->samples();
  if (!chunk) return;
  // A mixer of its own keeps the battle's remaining voices out of the measurement.
  engine::SoundMixer mixer(settings);
  const auto channels = static_cast<size_t>(settings.channels);
  // The length comes in bytes and the mixer wants frames: 176,400 bytes in two channels of 16 bits
  // are 44,100 frames.
  const engine::SoundSamples samples{reinterpret_cast<const int16_t*>(chunk->abuf),
                                     chunk->alen / (channels * sizeof(int16_t))};
  mixer.play(samples, 1.0, false);
  std::vector<int16_t> out(samples.frames * channels);
  mixer.render(out.data(), samples.frames);
  // A sound shorter than 50 ms is measured over its whole length instead.
  const size_t window = std::min(out.size(), static_cast<size_t>(settings.sample_rate / 20) * channels);
  double peak = 0.0, energy = 0.0, loudest = 0.0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double level = out[i] / static_cast<double>(kFullScale);
    peak = std::max(peak, std::abs(level));
    energy += level * level;
    // Keeps a running sum by dropping the sample that leaves the window, which spares summing the
    // window again for each sample. With a window of 3, step i = 3 drops sample 0 and covers 1 to
    // 3.
    if (i >= window) energy -= std::pow(out[i - window] / static_cast<double>(kFullScale), 2);
    // Waits for the first full window, as a partial sum would cover less than the length it is
    // later divided by.
    if (i + 1 >= window) loudest = std::max(loudest, energy);
  }
  std::printf("  %-12s peak %6.1f dBFS, loudness %6.1f dBFS\n", label, decibels(peak),
              decibels(std::sqrt(loudest / static_cast<double>(window))));
}

// A flag that needs a value but stands last falls through to the final branch and is refused like
// an unknown one.
bool parse(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--record" && i + 1 < argc) {
      options.record = argv[++i];
    } else if (arg == "--seed" && i + 1 < argc) {
      options.seed = std::strtoull(argv[++i], nullptr, 10);
    } else if (arg == "--plain") {
      options.plain = true;
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

// Returns 2 for bad arguments, an unreadable record or a battle that does not set up, and 1 when
// the audio device does not open. A missed goal is only printed and still returns 0.
int main(int argc, char** argv) {
  Options options;
  if (!parse(argc, argv, options)) {
    std::fprintf(stderr, "usage: battle_mix_check [--record FILE.json] [--seed N] [--plain]\n");
    return 2;
  }
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  engine::Engine::set_headless(true);
  engine::Resources::use_parent_resources_if_missing();
  engine::AudioDevice& device = engine::AudioDevice::instance();
  const engine::SoundMixer::Settings settings = mix_settings(options.plain);
  // Opened before the battle is built, so that its sounds go through a mixer with the chosen
  // settings from the start.
  if (!device.open_for_capture(settings)) return 1;

  std::string error;
  const std::optional<engine::Variant> json = variant_json::parse_file(options.record, &error);
  if (!json || !json->is_dictionary()) {
    std::fprintf(stderr, "battle_mix_check: %s: %s\n", options.record.c_str(), json ? "not a JSON object" : error.c_str());
    return 2;
  }
  engine::register_builtin_properties();
  // Has to come before the catalogue and battle set-up, since numbers drawn earlier would not
  // follow the seed.
  engine::global_random().set_seed(options.seed);
  StartUpPreparation::register_scenes();
  CataloguePreparation::run();
  GlobalArmyData::instance().set_hero_roster(InitHeroConstants::HERO_LIST(), HeroUtils::add_hero_data);
  engine::SceneTree tree;
  auto* teams = tree.get_root()->create_child<engine::Node>("Teams");
  auto* scene = tree.get_root()->add_child(std::make_unique<BattleScene>());
  tree.advance_frame(1.0 / kStepsPerSecond);
  const std::optional<DevBattleRecord> record = DevBattleRecord::parse(json->as_dictionary(), error);
  if (!record || !scene->init_date_by_battle_id(record->build(*teams))) {
    std::fprintf(stderr, "battle_mix_check: the battle does not set up: %s\n", error.c_str());
    return 2;
  }
  scene->open();
  tree.set_pause(true);

  const size_t channels = static_cast<size_t>(settings.channels);
  // The audio that belongs to one step, 800 frames at 48,000 Hz, so that sound and battle advance
  // at the same pace.
  const auto frames_per_step = static_cast<size_t>(settings.sample_rate / kStepsPerSecond);
  WindowPeaks peaks(static_cast<size_t>(settings.sample_rate / 100) * channels);
  std::vector<int16_t> step_mix(frames_per_step * channels);
  int64_t steps = 0;
  for (; !scene->is_show_end_page && steps < kMaxSteps; ++steps) {
    // Orders go in before the frame that carries them out, and the capture follows it to take up
    // the sounds that frame started.
    record->give_orders(*scene, steps);
    tree.advance_frame(1.0 / kStepsPerSecond);
    device.capture(step_mix.data(), frames_per_step);
    peaks.add(step_mix);
  }

  // Comes to 29204, as -1 dB is a factor of about 0.891.
  const int minus_one_db = static_cast<int>(std::lround(std::pow(10.0, -1.0 / 20.0) * kFullScale));
  std::printf("%s mix of %s, seed %llu: %lld steps, %zu windows of 10 ms\n", options.plain ? "plain" : "game's",
              options.record.c_str(), static_cast<unsigned long long>(options.seed), static_cast<long long>(steps),
              peaks.windows());
  std::printf("  windows above -1 dBFS: %.2f %%\n", peaks.percent_at_or_above(minus_one_db));
  const double full_scale = peaks.percent_at_or_above(kFullScale);
  std::printf("  windows at full scale: %.2f %%  goal <= %.2f %%: %s\n", full_scale, kGoalPercent,
              full_scale <= kGoalPercent ? "met" : "missed");
  std::printf("single sounds through this mix:\n");
  // These use the settings of the battle mix, so --plain changes their levels as well.
  print_level("click", GlobalSound::BUTTON_CLICK_SOUND_PATH, settings);
  print_level("bow shot", "resource/sound/sfx/unit_attack/Bow Handle 2_1.wav", settings);
  print_level("melee hit", "resource/sound/sfx/unit_attack/Metal Weapon Hit Metal 6_1.wav", settings);
  return 0;
}
