/*
 * Checks that a click on a button with ButtonFeedback plays the click sound and a haptic, and that
 * a disabled feedback adds no sound. The fixture swaps in an engine that uses the recording
 * haptics and gives Director a SoundsManager over the recording audio. A click therefore ends up
 * in the two recorders, which the test reads.
 */
#include "core/ButtonFeedback.h"
#include "core/Director.h"
#include "core/SoundsManager.h"
#include "data/ContentSettings.h"
#include "engine/device/Haptics.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"

#include "engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace Quarnel::Pellion;

struct Haptics final : engine::Haptics {
  int played = 0;
  bool Supported() const override { return true; }
  // Any kind other than Medium adds 100, so a total of 1 proves exactly one Medium pulse.
  void Play(engine::HapticKind kind) override { played += kind == engine::HapticKind::Medium ? 1 : 100; }
};

struct Audio final : engine::AudioDevice {
  std::vector<std::string> sounds;
  engine::AudioClip Load(const std::string& name, const std::filesystem::path& /*file*/) override { return {1, name}; }
  void PlayMusic(const engine::AudioClip& /*clip*/, float /*volume*/, bool /*loop*/) override {}
  void SetMusicVolume(float /*volume*/) override {}
  void SetSoundsVolume(float /*volume*/) override {}
  void StopMusic() override {}
  void PlaySound(const engine::AudioClip& clip, float /*volume*/) override { sounds.push_back(clip.name); }
  bool Audible() const override { return true; }
};

class ButtonFeedbackTest : public enginetest::EngineTest {
 protected:
  ButtonFeedbackTest() {
    engine_.reset();
    engine_ = std::make_unique<engine::Engine>(engine::Device{.clock = &clock_, .haptics = &haptics});
    settings.availableSounds = {{"click", "sounds/click.wav", 1}};
    Director::SetSounds(std::make_shared<SoundsManager>(&audio, &settings));
  }
  // The body runs while haptics, audio and settings are still alive; they are destroyed before the
  // base class part, so Director and the run must be finished here.
  ~ButtonFeedbackTest() override {
    Director::Reset();
    EndRun();
  }
  Haptics haptics;
  Audio audio;
  SoundsSettings settings;
};

TEST_F(ButtonFeedbackTest, AClickSoundsAndBuzzesLightlyWhileEnabled) {
  engine::Node* node = engine::Node::Create("Next");
  // The node stays inactive until both components are attached, so activation meets the complete
  // pair.
  node->SetActive(false);
  auto* button = node->AddComponent<engine::ui::Button>();
  auto* feedback = node->AddComponent<ButtonFeedback>();
  node->SetActive(true);
  button->OnClick.Emit();
  EXPECT_EQ(audio.sounds, std::vector<std::string>{"click"});
  EXPECT_EQ(haptics.played, 1);  // Light plays as Medium
  feedback->SetEnabled(false);
  button->OnClick.Emit();
  EXPECT_EQ(audio.sounds.size(), 1u);
}

}  // namespace
