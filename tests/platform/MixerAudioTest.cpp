#include "platform/desktop/MixerAudio.h"
#include "testkit/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace platform {
namespace {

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

}  // namespace
}  // namespace platform
