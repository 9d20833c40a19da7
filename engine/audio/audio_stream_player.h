#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_stream.h"
#include "engine/scene/node.h"

namespace engine {

// Plays one sound at a time. play() starts the stream from its beginning, cutting off
// whatever this player was playing; `finished` comes when a sound that does not loop ends
// by itself. Without sound (headless, no device, a missing file) nothing is heard and
// `finished` comes at the end of the frame, so nothing waits for a sound forever.
class AudioStreamPlayer : public Node {
 public:
  AudioStreamPlayer() : Node("AudioStreamPlayer") {}
  std::string get_class() const override { return "AudioStreamPlayer"; }

  // A new stream stops the current sound.
  void set_stream(std::shared_ptr<AudioStream> stream);
  void set_stream_path(std::string_view path) { set_stream(load_audio_stream(path)); }
  const std::shared_ptr<AudioStream>& get_stream() const { return stream_; }

  void play();
  void stop();
  bool is_playing() const;
  // Calls of play so far, heard or not: what a caller asked for, even without a device.
  uint64_t get_play_count() const { return play_count_; }

  // 0 dB is the sound as recorded; -6 dB about half as loud.
  void set_volume_db(double volume_db);
  double get_volume_db() const { return volume_db_; }
  void set_loop(bool loop) { loop_ = loop; }
  bool is_looping() const { return loop_; }

  Signal<> finished;

  void _process(double delta) override;
  void _exit_tree() override { stop(); }

 private:
  double linear_volume() const;

  std::shared_ptr<AudioStream> stream_;
  AudioDevice::Playback playback_;
  uint64_t attempts_ = 0;  // counts plays and stops
  uint64_t play_count_ = 0;
  double volume_db_ = 0.0;
  bool loop_ = false;
  bool playing_ = false;
};

}  // namespace engine
