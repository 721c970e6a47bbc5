/*
 * Runs the static helpers for analytics, advertising and vibration, and a SoundsManager, against a
 * configured Director. SetUp prepares the host first, then gives Director a memory file system and
 * configures it, which creates the inventory that the switches and tutorials are kept in.
 * Analytics and advertising calls are read back from sdk, while haptics and audio go to recorders
 * handed in by the test. The level event test also binds the analytics service and sets a
 * catalogue, in that order, to show that an event without a catalogue is dropped.
 */
#include "core/AdvertisingHelper.h"
#include "core/AnalyticsHelper.h"
#include "core/Director.h"
#include "core/SoundsManager.h"
#include "core/VibrationManager.h"
#include "data/ContentManager.h"
#include "engine/io/MemoryFileSystem.h"
#include "foundation/services/ServiceDescriptor.h"
#include "modules/movasi/MovasiAnalyticsService.h"
#include "save/InventoryManager.h"

#include "framework/HostFixture.h"
#include "testkit/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace Quarnel::Pellion;
using Quarnel::Modules::MovasiSDK::MovasiAnalyticsService;

class HelpersTest : public testkit::HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    Configure();
    Director::SetDataFolder(std::make_shared<engine::MemoryFileSystem>());
    auto configure = Director::ConfigureAsync(std::make_shared<GlobalSettings>());
    configure.Result();
  }
  void TearDown() override {
    Director::Reset();
    HostFixture::TearDown();
  }
  void BindSdkAnalytics() {
    Quarnel::Foundation::ServiceContainerExtension::CreateServiceDescriptor(Container(),
                                                                            std::make_shared<MovasiAnalyticsService>())
        .BindTo<MovasiAnalyticsService>()
        .Add();
  }
  // The catalogue takes its progress from the inventory, so Director must be configured first. The
  // list of available levels stays empty; the progression alone makes L1 number 1 and L5 number 2.
  // Log lines captured so far are dropped at the end.
  void MakeContent() {
    auto settings = std::make_shared<GlobalSettings>();
    settings->contentSettings.defaultLevelsProgression =
        nlohmann::json::parse(R"({"blocks":[{"levels":[{"id":"L1"},{"id":"L5"}]}]})");
    Director::SetContent(std::make_shared<ContentManager>(settings, nullptr, Director::Inventory()->ProgressRecord()));
    testkit::Logged().clear();
  }
  // Writes each call as one line of kind, name and JSON detail, so a test can search for a name.
  // The calls are taken from sdk, so the next use shows only newer ones.
  std::string Tracked() {
    std::string text;
    for (const auto& call : sdk->TakeCalls()) text += call.kind + " " + call.name + " " + call.detail.dump() + "\n";
    return text;
  }
};

TEST_F(HelpersTest, LevelEventsCarryTagsAndProgressNumbers) {
  BindSdkAnalytics();
  AnalyticsHelper::LogLevelStarted("L5");  // no catalogue yet: dropped
  EXPECT_EQ(Tracked(), "");
  MakeContent();
  // Seven completed levels make the progress number 7 + 1 = 8. None of them is in the progression,
  // and the tag L5_2 keeps the level's own place there.
  for (const char* level : {"A", "B", "C", "D", "E", "F", "G"}) Director::Inventory()->Progress().CompleteLevel(level);
  AnalyticsHelper::LogLevelStarted("L5");     // the tag has the level's number, the event the progress number
  AnalyticsHelper::LogChunkStarted("D9", 2);  // not in the progression: number 0
  std::vector<Quarnel::Modules::MovasiSDK::SdkCall> calls;
  for (auto& call : sdk->TakeCalls()) {
    if (call.name != "perf_delta_time") calls.push_back(std::move(call));  // the saves' timing markers
  }
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].name, "level_started");
  EXPECT_EQ(calls[0].detail.at("tag"), "L5_2");
  EXPECT_EQ(calls[0].detail.at("level"), 8);
  EXPECT_EQ(calls[1].name, "chunk_started");
  EXPECT_EQ(calls[1].detail.at("name"), "D9_0");
  // This number is the chunk passed in; the level's number is the 0 in D9_0.
  EXPECT_EQ(calls[1].detail.at("number"), 2);
  AnalyticsHelper::LogRewardedOffer("ad_rewarded_hints_popup");
  EXPECT_NE(Tracked().find("ad_rewarded_hints_popup"), std::string::npos);
  EXPECT_EQ(AnalyticsHelper::GetLevelTypeKey(LevelType::Premium), "free");
  EXPECT_EQ(AnalyticsHelper::GetLevelStarKey(UIChallengeCellStarType::Gem), "red_gem");
}

TEST_F(HelpersTest, InterstitialsAndTheBannerWaitForTheMainTutorial) {
  // Drops the calls made during setup, so the searches below see only later ones.
  sdk->TakeCalls();
  std::vector<InterstitialResult> results;
  AdvertisingHelper::TryShowInterstitial("ad_interstitial_next_button",
                                         [&results](InterstitialResult r) { results.push_back(r); });
  AdvertisingHelper::TryShowBanner();
  // The callback has already run when TryShowInterstitial returns: a refusal is reported without
  // waiting for a frame.
  EXPECT_EQ(results, std::vector{InterstitialResult::NotAvailable});
  EXPECT_NE(Tracked().find("banner_show"), std::string::npos);

  auto& tutorial = Director::Inventory()->Tutorial();
  tutorial.Complete(TutorialType::Onboarding);
  tutorial.Complete(TutorialType::Collection);
  AdvertisingHelper::TryShowBanner();
  EXPECT_NE(Tracked().find("banner_hide"), std::string::npos);
  EXPECT_TRUE(AdvertisingHelper::CanShowInterstitial());

  // Without a rewarded offer the offline SDK closes the video at once, before the reward.
  auto rewarded = AdvertisingHelper::TryShowRewardedVideo(std::string("ad_rewarded_hints_popup"));
  scheduler.ResumeWaiting();
  // Result is read below, so the task has to be done by now.
  ASSERT_TRUE(rewarded.IsDone());
  EXPECT_EQ(rewarded.Result(), RewardedVideoResult::Failed);
}

struct RecordingHaptics final : engine::Haptics {
  std::vector<engine::HapticKind> played;
  bool Supported() const override { return true; }
  void Play(engine::HapticKind kind) override { played.push_back(kind); }
};

TEST_F(HelpersTest, VibrationsMapToHapticsAndFollowTheSwitch) {
  RecordingHaptics haptics;
  using engine::HapticKind;
  for (auto type : {VibrationType::None, VibrationType::Light, VibrationType::Medium, VibrationType::Heavy,
                    VibrationType::Failure}) {
    VibrationManager::Play(&haptics, type);
  }
  // None plays nothing and Light is played as Medium, so five types give four haptics.
  EXPECT_EQ(haptics.played,
            (std::vector{HapticKind::Medium, HapticKind::Medium, HapticKind::Heavy, HapticKind::Failure}));
  VibrationManager::SetIsHapticEnabled(false);
  VibrationManager::Play(&haptics, VibrationType::Heavy);
  // Still 4, because the Heavy request above was dropped; the switch itself is kept in the general
  // record.
  EXPECT_EQ(haptics.played.size(), 4u);
  EXPECT_FALSE(Director::Inventory()->General().IsHapticEnabled());
  VibrationManager::SetIsHapticEnabled(true);
}

struct RecordingAudio final : engine::AudioDevice {
  std::vector<std::string> loaded;
  std::vector<std::pair<std::string, float>> played;
  engine::AudioClip Load(const std::string& name, const std::filesystem::path& file) override {
    loaded.push_back(file.string());
    // Ids count from 1 in load order, so the id in a played entry tells which file it came from.
    return {static_cast<std::uint32_t>(loaded.size()), name};
  }
  void PlayMusic(const engine::AudioClip& clip, float volume, bool /*loop*/) override {
    played.emplace_back("music " + clip.name, volume);
  }
  void SetMusicVolume(float volume) override { played.emplace_back("music volume", volume); }
  void SetSoundsVolume(float volume) override { played.emplace_back("sounds volume", volume); }
  void StopMusic() override {}
  void PlaySound(const engine::AudioClip& clip, float volume) override {
    played.emplace_back(clip.name + " " + std::to_string(clip.id), volume);
  }
  bool Audible() const override { return true; }
};

TEST_F(HelpersTest, SoundsPlayTheLastEntryOfAKeyAndMuteToVolumeZero) {
  RecordingAudio audio;
  SoundsSettings settings;
  settings.availableSounds = {
      {"click", "sounds/a.wav", 0.5f}, {"click", "sounds/b.wav", 0.8f}, {"background_music", "sounds/m.wav", 0.6f}};
  SoundsManager sounds(&audio, &settings);
  sounds.PlaySound("click");
  sounds.PlaySound("nothing");
  sounds.SetIsSoundsEnabled(false);
  // While sounds are off the clip still goes to the device, at volume 0. The unknown key above is
  // different: it causes neither a load nor a play.
  sounds.PlaySound("click");
  sounds.SetIsSoundsEnabled(true);
  sounds.PlayMusic("background_music");
  // Music is switched through the device volume, 0 and then 1, and is not started again; the
  // entry's own 0.6 is passed once, with PlayMusic.
  sounds.SetIsMusicEnabled(false);
  sounds.SetIsMusicEnabled(true);
  // The later click entry wins, so a.wav is not loaded, and b.wav is loaded once for both plays.
  EXPECT_EQ(audio.loaded, (std::vector<std::string>{"sounds/b.wav", "sounds/m.wav"}));
  // Switching sounds off also silences the sounds that still play.
  EXPECT_EQ(audio.played, (std::vector<std::pair<std::string, float>>{{"click 1", 0.8f},
                                                                      {"sounds volume", 0.0f},
                                                                      {"click 1", 0.0f},
                                                                      {"sounds volume", 1.0f},
                                                                      {"music background_music", 0.6f},
                                                                      {"music volume", 0.0f},
                                                                      {"music volume", 1.0f}}));
  EXPECT_TRUE(Director::Inventory()->General().IsSoundsEnabled());
}

}  // namespace
