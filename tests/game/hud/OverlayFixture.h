#pragma once
// A level with its HUD, on a device that records sounds and haptics and whose network can drop, with
// the host configured on the offline SDK and a remote configuration of the test's choosing.
#include "game/level/LevelFixture.h"

#include "core/SoundsManager.h"
#include "data/ContentSettings.h"
#include "engine/device/AudioDevice.h"
#include "engine/device/Haptics.h"
#include "engine/device/Reachability.h"
#include "foundation/analytics/IAnalytics.h"
#include "gameplay/hud/GameplayOverlay.h"
#include "gameplay/hud/HintButton.h"
#include "gameplay/hud/LevelProgressBarComponent.h"
#include "gameplay/hud/ReturnButton.h"
#include "gameplay/hud/UndoButton.h"
#include "gameplay/hud/ZoomButton.h"
#include "modules/movasi/OfflineMovasiSdk.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace hudtest {

using namespace Quarnel::Pellion;

struct Network final : engine::Reachability {
  bool Online() const override { return online; }
  bool online = true;
};

struct Haptics final : engine::Haptics {
  bool Supported() const override { return true; }
  void Play(engine::HapticKind kind) override { played.push_back(kind); }
  std::vector<engine::HapticKind> played;
};

struct Audio final : engine::AudioDevice {
  engine::AudioClip Load(const std::string& name, const std::filesystem::path& /*file*/) override { return {1, name}; }
  void PlayMusic(const engine::AudioClip& /*clip*/, float /*volume*/, bool /*loop*/) override {}
  void SetMusicVolume(float /*volume*/) override {}
  void SetSoundsVolume(float /*volume*/) override {}
  void StopMusic() override {}
  void PlaySound(const engine::AudioClip& clip, float /*volume*/) override { sounds.push_back(clip.name); }
  bool Audible() const override { return true; }
  std::vector<std::string> sounds;
};

// Every event and user property, one line each: "name key=value ...", "+property=value".
struct SentEvents final : Quarnel::Foundation::IAnalyticsService, Quarnel::Foundation::IAnalyticsUserPropertiesService {
  void SendEvent(const Quarnel::Foundation::IAnalyticsEvent& event) override;
  void SetUserProperty(std::string_view /*key*/, const Quarnel::Foundation::AnalyticsValue& /*value*/) override {}
  void AddUserProperty(std::string_view key, const Quarnel::Foundation::AnalyticsValue& value) override;
  bool Has(const std::string& line) const;
  std::vector<std::string> lines;
};

// Built before the engine, which keeps pointers to them.
struct Devices {
  Network network;
  Haptics haptics;
  Audio audio;
};

class OverlayTest : protected Devices, public leveltest::LevelTest {
 protected:
  OverlayTest();
  ~OverlayTest() override;

  // The host on this remote configuration; call before StartHud.
  void Remote(nlohmann::json values);
  // Onboarding (and the collection tutorial) done, as for every level after the first.
  static void CompleteTutorials();
  // The overlay and its buttons, then a level of `preset`, then the overlay's Initialize.
  leveltest::Level StartHud(const std::string& id, const std::shared_ptr<PuzzlePreset>& preset);
  static int Hints();
  // The collection's playground on a stand-in scene, for the way back.
  void EnableCollection();

  template <class T>
  T* Registered() const {
    return container->GetService<T>().get();
  }

  std::shared_ptr<Quarnel::Modules::MovasiSDK::OfflineMovasiSdk> sdk;
  // What the remote configuration answers; a test may change it between reads.
  nlohmann::json* remote = nullptr;
  std::shared_ptr<SentEvents> sent = std::make_shared<SentEvents>();
  SoundsSettings soundSettings;
  std::shared_ptr<GlobalSettings> settings = std::make_shared<GlobalSettings>();
  GameplayOverlay* overlay = nullptr;
  bool hostConfigured_ = false;
};

}  // namespace hudtest
