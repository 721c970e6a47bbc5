#pragma once
// A run with both calendars' templates, a catalogue of months whose pictures load from memory, the saves
// on a memory disk, remote values that a test may change, and a wall clock that a test sets.
#include "authored/TutorialTemplates.h"
#include "authored/screens/ScreenTemplates.h"
#include "core/Director.h"
#include "data/ContentManager.h"
#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/device/Clock.h"
#include "engine/device/Reachability.h"
#include "engine/io/MemoryFileSystem.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "foundation/host/AppHost.h"
#include "foundation/localization/ILocalizationService.h"
#include "save/DateTime.h"
#include "save/InventoryManager.h"
#include "ui/screens/GameplayEntry.h"
#include "utils/ui/UIScreensBase.h"

#include "framework/HostFixture.h"
#include "game/data/ContentFixture.h"
#include "testkit/LogCapture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace calendartest {

using namespace Quarnel::Pellion;

class WallClock final : public engine::Clock {
 public:
  double Seconds() const override { return seconds; }
  engine::WallTime Now() const override {
    const auto whole = static_cast<long long>(seconds);
    return {start + std::chrono::seconds(whole), std::chrono::seconds(0)};
  }
  double seconds = 0;
  std::chrono::sys_seconds start{};
};

struct Network final : engine::Reachability {
  bool Online() const override { return online; }
  bool online = true;
};

inline DateTime At(int y, int mo, int d, int h, int mi = 0, int s = 0) {
  return DateTime::FromParts(y, mo, d, h, mi, s, DateTime::Kind::Unspecified);
}

// The levels a test entered, as the playgrounds would have.
struct Entered {
  std::vector<std::string> ids;
};
inline Entered& EnteredLevels() {
  static Entered entered;
  return entered;
}
inline engine::Task<> RecordEntry(std::shared_ptr<const LevelPreset> preset, LevelType /*type*/,
                                  engine::CancellationToken /*token*/) {
  EnteredLevels().ids.push_back(preset ? preset->ID() : "");
  co_return;
}

// Knows the calendar's texts in English, and March in whichever language a test gives it.
struct Texts final : Quarnel::Foundation::ILocalizationService {
  std::string march = "March";
  bool TryGetValue(std::string_view /*culture*/, std::string_view id, bool /*isBold*/, std::string& value,
                   std::optional<Quarnel::Foundation::FontAsset>& /*font*/) override {
    if (id == "challenge_locked_text")
      value = "Complete {0} more {0|level|levels} to open the daily puzzles.";
    else if (id == "march")
      value = march;
    else
      return false;
    return true;
  }
};

class CalendarFixture : public testkit::HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    Quarnel::Foundation::AppHost::SetRemoteConfig(remote);
    Quarnel::Foundation::AppHost::SetLocalization(texts);
    Configure();
    engine::ui::UiSystem::Current().SetScreen({1080, 2160}, 200);
    Director::SetDataFolder(disk);
    EnteredLevels().ids.clear();
  }
  void TearDown() override {
    Director::Reset();
    run.reset();
    HostFixture::TearDown();
  }

  // Months beginning on the 1st of consecutive months from (year, month) at `hour`, of `levels` days each;
  // the day d of month m plays "m<m>-<d>".
  void Catalogue(int year, int month, int count, int levels, int hour = 0) {
    auto settings = std::make_shared<GlobalSettings>();
    auto& content = settings->contentSettings;
    auto picture = std::make_shared<PuzzlePreset>();
    const auto add = [&](const std::string& id) {
      auto level = contenttest::Preset(id);
      engine::Assets::Current().Register<PuzzlePreset>(level->PuzzleReference(), [picture] { return picture; });
      content.availableLevels.push_back(level);
      return level;
    };
    for (int m = 0; m < count; ++m) {
      auto made = std::make_shared<DailyChallenge>();
      made->id = m;
      const int at = month - 1 + m;
      made->beginDate = At(year + at / 12, at % 12 + 1, 1, hour).Ticks();
      for (int d = 1; d <= levels; ++d) made->levels.push_back(add("m" + std::to_string(m) + "-" + std::to_string(d)));
      content.dailyChallenges.push_back(made);
    }
    content.dailyChallengeTutorialLevelId = "challenge-tutorial";
    add("challenge-tutorial");
    Authored::SetTutorialTemplates(content);
    Director::ConfigureAsync(settings).Result();
    Director::SetContent(std::make_shared<ContentManager>(settings, nullptr, Director::Inventory()->ProgressRecord()));
    Director::SetUI(Quarnel::Foundation::UI::UIManager::MakeAddressable());
    Authored::RegisterScreenTemplates();
    Authored::RegisterTutorialTemplates();
    UI::InstallGameplayEntry(RecordEntry);
    testkit::Logged().clear();
  }

  void SetNow(const DateTime& local) {
    const auto seconds = (local.Ticks() - At(1970, 1, 1, 0).Ticks()) / DateTime::kTicksPerSecond;
    clock.start = std::chrono::sys_seconds{std::chrono::seconds(seconds)} -
                  std::chrono::seconds(static_cast<long long>(clock.seconds));
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      clock.seconds += 1.0 / 60;
      run->Step();
    }
  }
  void Advance(double seconds) { Step(static_cast<int>(seconds * 60 + 0.5)); }

  // The calendar of `version` ("V1" or "V2") on a canvas of its own, a few frames on.
  engine::Node& Open(const std::string& version) {
    engine::Node* root = engine::Node::Create("Menu");
    root->AddComponent<engine::ui::Canvas>();
    Step(1);  // the canvas takes the screen's size, as the menu's has when its tab makes a calendar
    engine::Node* made = engine::Templates::Instantiate("UI/Challenges/Challenge" + version, root);
    EXPECT_NE(made, nullptr);
    Step(3);
    return *made;
  }

  ChallengeSaveData& Challenge() { return Director::Inventory()->Challenge(); }
  ProgressSaveData& Progress() { return Director::Inventory()->Progress(); }

  std::shared_ptr<contenttest::FakeRemote> remote = std::make_shared<contenttest::FakeRemote>();
  std::shared_ptr<Texts> texts = std::make_shared<Texts>();
  std::shared_ptr<engine::MemoryFileSystem> disk = std::make_shared<engine::MemoryFileSystem>();
  WallClock clock;
  Network network;
  std::unique_ptr<engine::Engine> run =
      std::make_unique<engine::Engine>(engine::Device{.clock = &clock, .reachability = &network});
};

}  // namespace calendartest
