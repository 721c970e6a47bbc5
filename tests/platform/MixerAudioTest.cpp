#include "platform/desktop/MixerAudio.h"
#include "testkit/LogCapture.h"
#include "testkit/TempDir.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace platform {
namespace {

// A short mono 16-bit tone, as the baked sounds are.
void WriteTone(const std::filesystem::path& file) {
  constexpr std::uint32_t rate = 22050;
  std::vector<std::int16_t> samples(rate / 10);
  for (std::size_t i = 0; i < samples.size(); ++i)
    samples[i] = static_cast<std::int16_t>(8000 * std::sin(static_cast<double>(i) * 0.1));
  const auto data = static_cast<std::uint32_t>(samples.size() * 2);
  std::ofstream out(file, std::ios::binary);
  const auto u32 = [&out](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };  // NOLINT
  const auto u16 = [&out](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };  // NOLINT
  out << "RIFF";
  u32(36 + data);
  out << "WAVEfmt ";
  u32(16);
  u16(1);
  u16(1);
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  out << "data";
  u32(data);
  out.write(reinterpret_cast<const char*>(samples.data()), data);  // NOLINT
}

TEST(MixerAudio, WithoutADeviceTheGameRunsSilently) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  {
    MixerAudio audio;
    EXPECT_FALSE(audio.Audible());
    EXPECT_TRUE(testkit::LoggedContains("No audio device"));
    const auto clip = audio.Load("click", "/nonexistent/click.wav");
    EXPECT_TRUE(clip) << "the game keeps its clip and plays it into silence";
    audio.PlayMusic(clip, 1, true);
    audio.PlaySound(clip, 1);
    audio.StopMusic();
  }
  unsetenv("SDL_AUDIODRIVER");
  const auto errors = testkit::TakeErrors();
  ASSERT_EQ(errors.size(), 1U);
  EXPECT_NE(errors[0].find("/nonexistent/click.wav"), std::string::npos) << "a missing file is named";
}

// Music streams from its file and sounds decode on first play, so a file that is no sound must still be
// caught when it is loaded, and a good one must play both ways.
TEST(MixerAudio, ClipsAreCheckedWhenLoadedAndPlayAsMusicOrSound) {
  const testkit::TempDir dir("mixer");
  WriteTone(dir.Path() / "tone.wav");
  std::ofstream(dir.Path() / "notes.wav") << "not a sound at all";
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  {
    MixerAudio audio;
    ASSERT_TRUE(audio.Audible());
    const auto tone = audio.Load("tone", dir.Path() / "tone.wav");
    EXPECT_TRUE(testkit::TakeErrors().empty()) << "a good file loads quietly";
    audio.PlayMusic(tone, 0.5F, true);
    audio.SetMusicVolume(0);
    audio.PlaySound(tone, 0.5F);
    audio.PlaySound(tone, 1);
    audio.StopMusic();
    EXPECT_TRUE(testkit::TakeErrors().empty()) << "it plays as music and, twice, as a sound";
    // The sounds' switch scales what plays, and each sound keeps its own volume under it.
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 2);
    audio.SetSoundsVolume(0);
    EXPECT_EQ(Mix_Volume(0, -1), 0);
    EXPECT_EQ(Mix_Volume(1, -1), 0);
    audio.SetSoundsVolume(1);
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 2);
    EXPECT_EQ(Mix_Volume(1, -1), MIX_MAX_VOLUME);

    for (const char* bad : {"notes.wav", "missing.wav"}) {
      const auto clip = audio.Load("bad", dir.Path() / bad);
      audio.PlayMusic(clip, 1, false);
      audio.PlaySound(clip, 1);
      const auto errors = testkit::TakeErrors();
      ASSERT_EQ(errors.size(), 1U) << bad << ": one error, at load, and silence after";
      EXPECT_NE(errors[0].find(bad), std::string::npos) << "the file is named";
    }
  }
  unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace platform
