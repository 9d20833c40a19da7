/*
 * Shares one lazily decoded stream per normalized path through a cache that keeps its own
 * reference, so a stream outlives its callers' handles.
 */
#include "engine/audio/audio_stream.h"

#include <SDL_mixer.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/platform/resource_files.h"

namespace engine {

AudioStream::~AudioStream() {
  if (chunk_) Mix_FreeChunk(chunk_);
}

Mix_Chunk* AudioStream::samples() {
  if (tried_) return chunk_;
  // Set before loading, so a failure is remembered too and later calls return null without
  // touching the disk. Mix_LoadWAV converts to the opened device's format, so the device must be
  // open before the first call.
  tried_ = true;
  const std::filesystem::path file = Resources::find_file(path_, {".wav", ".ogg", ".mp3"});
  if (file.empty()) {
    print_error("missing sound ", path_, " (no such file under ", Resources::get_root().string(), ")");
    return nullptr;
  }
  chunk_ = Mix_LoadWAV(file.c_str());
  if (!chunk_) print_error("cannot decode sound ", file.string(), ": ", Mix_GetError());
  return chunk_;
}

namespace {

std::unordered_map<std::string, std::shared_ptr<AudioStream>>& stream_cache() {
  static std::unordered_map<std::string, std::shared_ptr<AudioStream>> streams;
  return streams;
}

}  // namespace

std::shared_ptr<AudioStream> load_audio_stream(std::string_view path) {
  auto& streams = stream_cache();
  const std::string key = Resources::normalize_path(path);
  if (key.empty()) return nullptr;
  // Indexing inserts a null entry for a new key, filled just below; a missing file shows only in
  // samples().
  std::shared_ptr<AudioStream>& stream = streams[key];
  if (!stream) stream = std::make_shared<AudioStream>(key);
  return stream;
}

std::vector<std::string> requested_audio_stream_paths() {
  std::vector<std::string> paths;
  for (const auto& entry : stream_cache()) paths.push_back(entry.first);
  // The map's iteration order is unspecified, so sorting makes the list repeatable.
  std::sort(paths.begin(), paths.end());
  return paths;
}

}  // namespace engine
