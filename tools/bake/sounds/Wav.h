#pragma once
// 16-bit PCM WAV output.
#include "Synth.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace soundbake {

// Rounds to 16 bits. A sample outside [-1, 1] is a design fault, so it throws instead of clipping.
std::vector<std::int16_t> ToPcm16(const Samples& samples);

// Writes a mono 44.1 kHz file; throws std::runtime_error naming the file when it cannot.
void WriteWav(const std::filesystem::path& path, const std::vector<std::int16_t>& pcm);

}  // namespace soundbake
