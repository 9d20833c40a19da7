#include "engine/audio/audio_stream_player.h"

#include <cmath>

namespace engine {

void AudioStreamPlayer::set_stream(std::shared_ptr<AudioStream> stream) {
  stop();
  stream_ = std::move(stream);
}

double AudioStreamPlayer::linear_volume() const { return std::pow(10.0, volume_db_ / 20.0); }

void AudioStreamPlayer::play() {
  stop();
  ++play_count_;
  if (!stream_) return;
  AudioDevice& device = AudioDevice::instance();
  Mix_Chunk* samples = device.ensure_open() ? stream_->samples() : nullptr;
  playback_ = device.play(samples, loop_, linear_volume());
  playing_ = device.is_playing(playback_);
  if (playing_) wake_on_pass(NodeCallback::PROCESS);
  if (playing_ || loop_) return;
  // Silent: the sound "ends" with this frame, unless play or stop comes first.
  const uint64_t attempt = attempts_;
  call_deferred([this, attempt] {
    if (attempt == attempts_) finished.emit();
  });
}

bool AudioStreamPlayer::is_playing() const { return playing_ && AudioDevice::instance().is_playing(playback_); }

void AudioStreamPlayer::stop() {
  ++attempts_;
  AudioDevice::instance().stop(playback_);
  playback_ = {};
  playing_ = false;
}

void AudioStreamPlayer::set_volume_db(double volume_db) {
  volume_db_ = volume_db;
  AudioDevice::instance().set_volume(playback_, linear_volume());
}

void AudioStreamPlayer::_process(double /*delta*/) {
  // A silent player, as most of a crowd's are, has nothing to watch until it plays.
  if (!playing_) {
    rest_from_pass(NodeCallback::PROCESS);
    return;
  }
  if (AudioDevice::instance().is_playing(playback_)) return;
  playback_ = {};
  playing_ = false;
  finished.emit();
}

}  // namespace engine
