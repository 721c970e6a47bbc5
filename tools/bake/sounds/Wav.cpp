/*
 * Turns samples into 16-bit integers and writes them behind a 44-byte WAV header. The whole file
 * is built in memory and written in one go.
 */
#include "Wav.h"

#include <cmath>
#include <cstddef>
#include <fstream>
#include <stdexcept>
#include <string>

namespace soundbake {

namespace {

// Lowest byte first whatever the machine's own order, as the format asks; `size` is at most 4.
void PutLe(std::string& bytes, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFFU));
}

}  // namespace

std::vector<std::int16_t> ToPcm16(const Samples& samples) {
  std::vector<std::int16_t> pcm;
  pcm.reserve(samples.size());
  for (double sample : samples) {
    // Written as a negation so that NaN, which fails every comparison, throws as well.
    if (!(std::abs(sample) <= 1.0)) throw std::logic_error("sample out of range: " + std::to_string(sample));
    // Scaling by 32767 puts -1 at -32767 and 1 at 32767, so neither end overflows.
    pcm.push_back(static_cast<std::int16_t>(std::lround(sample * 32767.0)));
  }
  return pcm;
}

void WriteWav(const std::filesystem::path& path, const std::vector<std::int16_t>& pcm) {
  constexpr std::uint32_t kChannels = 1;
  constexpr std::uint32_t kBits = 16;
  const auto dataBytes = static_cast<std::uint32_t>(pcm.size() * sizeof(std::int16_t));

  std::string bytes;
  bytes.reserve(44 + dataBytes);
  bytes += "RIFF";
  // Counts what follows this field: the header without its first 8 bytes, plus the data.
  PutLe(bytes, 36 + dataBytes, 4);
  bytes += "WAVEfmt ";
  PutLe(bytes, 16, 4);
  PutLe(bytes, 1, 2);  // integer PCM
  PutLe(bytes, kChannels, 2);
  PutLe(bytes, kSampleRate, 4);
  PutLe(bytes, kSampleRate * kChannels * kBits / 8, 4);
  PutLe(bytes, kChannels * kBits / 8, 2);
  PutLe(bytes, kBits, 2);
  bytes += "data";
  PutLe(bytes, dataBytes, 4);
  for (std::int16_t sample : pcm) PutLe(bytes, static_cast<std::uint16_t>(sample), 2);

  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the stream, so a late write failure still shows in the check below.
  file.close();
  if (!file) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace soundbake
