#include "engine/audio/sound_mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

using engine::SoundMixer;
using engine::SoundSamples;

namespace {

constexpr int kFullScale = 32767;
constexpr int kRate = 44100;

// A stereo tone of constant level: every frame at `level` of full scale, alternating sign.
std::vector<int16_t> square(double level, size_t frames) {
  std::vector<int16_t> data(frames * 2);
  for (size_t i = 0; i < frames; ++i) {
    const auto value = static_cast<int16_t>(std::lround((i % 2 ? -level : level) * kFullScale));
    data[2 * i] = data[2 * i + 1] = value;
  }
  return data;
}

SoundSamples samples_of(const std::vector<int16_t>& data) { return {data.data(), data.size() / 2}; }

std::vector<int16_t> render(SoundMixer& mixer, size_t frames) {
  std::vector<int16_t> out(frames * 2);
  mixer.render(out.data(), frames);
  return out;
}

int peak_of(const std::vector<int16_t>& out, size_t from = 0, size_t to = SIZE_MAX) {
  int peak = 0;
  for (size_t i = from; i < std::min(to, out.size()); ++i) peak = std::max(peak, std::abs(static_cast<int>(out[i])));
  return peak;
}

}  // namespace

TEST(SoundMixer, AQuietSoundPassesAtItsGainTimesTheMasterGain) {
  const std::vector<int16_t> tone = square(0.25, kRate);
  SoundMixer mixer({.master_gain = 0.7});
  mixer.play(samples_of(tone), 0.5, false);
  const std::vector<int16_t> out = render(mixer, 4410);
  // 0.25 × 0.5 × 0.7 of full scale, untouched by the limiter.
  EXPECT_NEAR(out[0], 0.0875 * kFullScale, 2);
  EXPECT_NEAR(out[2], -0.0875 * kFullScale, 2);
  EXPECT_NEAR(peak_of(out, 4000), 0.0875 * kFullScale, 2);
}

TEST(SoundMixer, APileUpOfLoudSoundsNeverReachesFullScale) {
  std::vector<std::vector<int16_t>> tones;
  for (int i = 0; i < 12; ++i) tones.push_back(square(0.9, kRate));
  SoundMixer mixer({});
  for (const auto& tone : tones)
    for (int copy = 0; copy < 4; ++copy) mixer.play(samples_of(tone), 1.0, false);
  const std::vector<int16_t> out = render(mixer, kRate / 2);
  EXPECT_LT(peak_of(out), kFullScale);
  EXPECT_LE(peak_of(out), std::lround(0.98 * kFullScale));
  // Once the limiter has caught the pile-up it holds it near its level, not at the ceiling.
  EXPECT_LE(peak_of(out, kRate / 4), 0.80 * kFullScale);
  EXPECT_GE(peak_of(out, kRate / 4), 0.70 * kFullScale);

  SoundMixer plain({.master_gain = 1.0, .limit = false});
  for (const auto& tone : tones) plain.play(samples_of(tone), 1.0, false);
  EXPECT_EQ(peak_of(render(plain, 4410)), kFullScale) << "the plain sum is the clipping reference";
}

TEST(SoundMixer, PastTheCapTheOldestInstanceOfASoundYields) {
  const std::vector<int16_t> clang = square(0.1, kRate);
  const std::vector<int16_t> other = square(0.1, kRate);
  SoundMixer mixer({.instances_per_sound = 4});
  std::vector<uint64_t> clangs;
  for (int i = 0; i < 6; ++i) clangs.push_back(mixer.play(samples_of(clang), 1.0, false));
  const uint64_t other_voice = mixer.play(samples_of(other), 1.0, false);
  EXPECT_FALSE(mixer.is_playing(clangs[0]));
  EXPECT_FALSE(mixer.is_playing(clangs[1]));
  for (int i = 2; i < 6; ++i) EXPECT_TRUE(mixer.is_playing(clangs[static_cast<size_t>(i)])) << i;
  EXPECT_TRUE(mixer.is_playing(other_voice));
  render(mixer, kRate / 100);
  EXPECT_EQ(mixer.voice_count(), 5u) << "the yielded ones have faded out";
}

TEST(SoundMixer, AStopFadesOutWithinFiveMillisecondsWithoutAJump) {
  const std::vector<int16_t> tone = square(0.5, kRate);
  SoundMixer mixer({.master_gain = 1.0});
  const uint64_t voice = mixer.play(samples_of(tone), 1.0, false);
  render(mixer, 100);
  mixer.stop(voice);
  EXPECT_FALSE(mixer.is_playing(voice));
  const std::vector<int16_t> out = render(mixer, 400);
  EXPECT_GT(peak_of(out, 0, 4), 0.45 * kFullScale) << "no step down at the stop";
  EXPECT_EQ(peak_of(out, 2 * 221), 0) << "silent after 5 ms (220.5 frames)";
  EXPECT_EQ(mixer.voice_count(), 0u);
}

TEST(SoundMixer, AOneShotEndsAndALoopGoesRound) {
  const std::vector<int16_t> shot = square(0.2, 100);
  const std::vector<int16_t> rain = square(0.2, 100);
  SoundMixer mixer({});
  const uint64_t once = mixer.play(samples_of(shot), 1.0, false);
  const uint64_t looped = mixer.play(samples_of(rain), 1.0, true);
  render(mixer, 350);
  EXPECT_FALSE(mixer.is_playing(once));
  EXPECT_TRUE(mixer.is_playing(looped));
  EXPECT_EQ(mixer.play(SoundSamples{}, 1.0, false), 0u) << "nothing to play";
}

TEST(SoundMixer, WhenEveryVoiceIsTakenTheOldestOneShotGivesWayButNotTheLoop) {
  std::vector<std::vector<int16_t>> tones;
  for (int i = 0; i < 4; ++i) tones.push_back(square(0.1, kRate));
  SoundMixer mixer({.max_voices = 3});
  const uint64_t rain = mixer.play(samples_of(tones[0]), 1.0, true);
  const uint64_t first = mixer.play(samples_of(tones[1]), 1.0, false);
  const uint64_t second = mixer.play(samples_of(tones[2]), 1.0, false);
  const uint64_t third = mixer.play(samples_of(tones[3]), 1.0, false);
  EXPECT_TRUE(mixer.is_playing(rain));
  EXPECT_FALSE(mixer.is_playing(first));
  EXPECT_TRUE(mixer.is_playing(second));
  EXPECT_TRUE(mixer.is_playing(third));
  EXPECT_EQ(mixer.voice_count(), 3u);
}
