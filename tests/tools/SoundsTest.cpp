// Checks the baked sound files as the game loads them: the format, their level, that they start and
// end at rest, and that the music loop joins without a seam.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

struct Wav {
  int channels = 0;
  int rate = 0;
  int bits = 0;
  std::vector<std::int16_t> samples;
  double Seconds() const { return static_cast<double>(samples.size()) / rate; }
};

std::uint32_t Le(const std::string& bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = 0; i < size; ++i)
    value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
  return value;
}

// Reads the fmt and data chunks of a RIFF file; any other chunk is skipped, as a player would.
Wav ReadWav(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  Wav wav;
  if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
    ADD_FAILURE() << path << " is not a WAV file";
    return wav;
  }
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const std::string id = bytes.substr(at, 4);
    const std::size_t size = Le(bytes, at + 4, 4);
    const std::size_t body = at + 8;
    if (body + size > bytes.size()) {
      ADD_FAILURE() << path << ": chunk " << id << " runs past the end";
      break;
    }
    if (id == "fmt ") {
      EXPECT_EQ(Le(bytes, body, 2), 1U) << path << " is not integer PCM";
      wav.channels = static_cast<int>(Le(bytes, body + 2, 2));
      wav.rate = static_cast<int>(Le(bytes, body + 4, 4));
      wav.bits = static_cast<int>(Le(bytes, body + 14, 2));
    } else if (id == "data") {
      wav.samples.resize(size / 2);
      std::memcpy(wav.samples.data(), bytes.data() + body, wav.samples.size() * 2);
    }
    at = body + size + (size & 1);
  }
  return wav;
}

std::filesystem::path SoundsDir() {
  const char* share = std::getenv("GLINTORA_SHARE_DIR");
  return share ? std::filesystem::path(share) / "sounds" : std::filesystem::path();
}

int Peak(const std::vector<std::int16_t>& samples) {
  int peak = 0;
  for (std::int16_t sample : samples) peak = std::max(peak, std::abs(static_cast<int>(sample)));
  return peak;
}

int DbfsToLevel(double db) { return static_cast<int>(32767.0 * std::pow(10.0, db / 20.0)); }

struct Expected {
  const char* key;
  double minSeconds;
  double maxSeconds;
  double maxPeakDb;
};

// Starting and ending within this many steps of zero: far below hearing, and far below what a tone cut
// off mid-swing leaves.
constexpr int kRestLevel = 64;

TEST(Sounds, EverySoundIsQuietPcmThatStartsAndEndsAtRest) {
  ASSERT_FALSE(SoundsDir().empty()) << "GLINTORA_SHARE_DIR is not set";
  const Expected expected[] = {
      {"background_music", 45.0, 90.0, -6.0}, {"click", 0.02, 0.15, -3.0},   {"correct", 0.2, 1.2, -3.0},
      {"incorrect", 0.1, 0.8, -3.0},          {"hint_used", 0.3, 2.0, -3.0}, {"level_complete", 1.5, 2.2, -3.0},
  };
  for (const Expected& sound : expected) {
    SCOPED_TRACE(sound.key);
    const std::filesystem::path path = SoundsDir() / (std::string(sound.key) + ".wav");
    ASSERT_TRUE(std::filesystem::exists(path)) << path;
    const Wav wav = ReadWav(path);
    EXPECT_EQ(wav.rate, 44100);
    EXPECT_EQ(wav.bits, 16);
    ASSERT_EQ(wav.channels, 1);
    ASSERT_FALSE(wav.samples.empty());
    EXPECT_GE(wav.Seconds(), sound.minSeconds);
    EXPECT_LE(wav.Seconds(), sound.maxSeconds);
    EXPECT_LE(Peak(wav.samples), DbfsToLevel(sound.maxPeakDb));
    EXPECT_GT(Peak(wav.samples), DbfsToLevel(-30.0)) << "silent";
    EXPECT_LE(std::abs(wav.samples.front()), kRestLevel);
    EXPECT_LE(std::abs(wav.samples.back()), kRestLevel);
  }
}

// Played in a loop, the last samples run straight into the first: the step and the bend across the join
// must look like those anywhere inside the piece, not like a cut.
TEST(Sounds, MusicLoopJoinsWithoutASeam) {
  ASSERT_FALSE(SoundsDir().empty()) << "GLINTORA_SHARE_DIR is not set";
  const std::vector<std::int16_t> x = ReadWav(SoundsDir() / "background_music.wav").samples;
  ASSERT_GT(x.size(), 44100U);
  const std::size_t n = x.size();
  auto at = [&](std::size_t i) { return static_cast<double>(x[i % n]); };

  std::vector<double> steps;
  std::vector<double> bends;
  for (std::size_t i = 1; i + 1 < n; ++i) {
    steps.push_back(std::abs(at(i + 1) - at(i)));
    bends.push_back(std::abs(at(i + 1) - 2 * at(i) + at(i - 1)));
  }
  auto percentile99 = [](std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() * 99 / 100),
                     values.end());
    return values[values.size() * 99 / 100];
  };
  const double typicalStep = percentile99(steps);
  const double typicalBend = percentile99(bends);

  EXPECT_LE(std::abs(at(0) - at(n - 1)), typicalStep);
  // The bend centred on the last sample and on the first both straddle the join.
  EXPECT_LE(std::abs(at(0) - 2 * at(n - 1) + at(n - 2)), typicalBend);
  EXPECT_LE(std::abs(at(1) - 2 * at(0) + at(n - 1)), typicalBend);
}

}  // namespace
