/*
 * Writes samples as a WAV file. The whole file is built in memory first, header fields and samples
 * alike going through put(), and only then are the folders made and the bytes written in one go.
 */
#include <cstdint>
#include <fstream>
#include <system_error>

#include "tools/artgen/sound/sound_set.h"

namespace artgen::sound {

namespace {

// RIFF is little-endian whatever the machine.
void put(std::string& bytes, std::uint32_t value, int width) {
  // Lowest byte first: 0x1234 with width 2 becomes 34 12.
  for (int byte = 0; byte < width; ++byte) bytes.push_back(static_cast<char>((value >> (8 * byte)) & 0xFF));
}

}  // namespace

bool write_wav(const std::filesystem::path& file, const std::vector<std::int16_t>& samples) {
  constexpr std::uint32_t kChannels = 1, kBytesPerSample = 2, kHeaderAfterRiffSize = 36;
  if (samples.size() > (UINT32_MAX - kHeaderAfterRiffSize) / kBytesPerSample) return false;  // beyond RIFF's sizes
  const auto data_bytes = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);
  std::string bytes = "RIFF";
  // Counts everything after this field: 44100 samples are 88200 data bytes, so 88236.
  put(bytes, kHeaderAfterRiffSize + data_bytes, 4);
  bytes += "WAVEfmt ";
  put(bytes, 16, 4);  // size of the format chunk
  put(bytes, 1, 2);   // integer PCM
  put(bytes, kChannels, 2);
  put(bytes, SAMPLE_RATE, 4);
  // Bytes per second, then bytes per sample frame, then bits per sample: 88200, 2 and 16.
  put(bytes, SAMPLE_RATE * kChannels * kBytesPerSample, 4);
  put(bytes, kChannels * kBytesPerSample, 2);
  put(bytes, 8 * kBytesPerSample, 2);
  bytes += "data";
  put(bytes, data_bytes, 4);
  for (std::int16_t sample : samples) put(bytes, static_cast<std::uint16_t>(sample), 2);

  std::error_code error;
  // With the error code a failure is returned instead of thrown.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
  if (error) return false;
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Flushing here brings out late write errors, which the destructor would swallow. A file that
  // failed to open also ends up false.
  return static_cast<bool>(out.flush());
}

}  // namespace artgen::sound
