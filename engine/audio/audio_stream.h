#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct Mix_Chunk;

namespace engine {

// A sound by resource path, decoded the first time it plays, once the audio device is open.
class AudioStream {
 public:
  explicit AudioStream(std::string path) : path_(std::move(path)) {}
  ~AudioStream();
  AudioStream(const AudioStream&) = delete;
  AudioStream& operator=(const AudioStream&) = delete;

  const std::string& get_path() const { return path_; }
  // Null when the file is missing or cannot be decoded; that is reported once.
  Mix_Chunk* samples();

 private:
  std::string path_;
  Mix_Chunk* chunk_ = nullptr;
  bool tried_ = false;
};

// The game's way to name a sound: one stream per path, shared.
std::shared_ptr<AudioStream> load_audio_stream(std::string_view path);

// Every path a stream was asked for, sorted.
std::vector<std::string> requested_audio_stream_paths();

}  // namespace engine
