// A level's playground on the real gameplay scene: which advertisement opens it, and which level-complete
// screen follows its end, and when.
#include "authored/BoardTemplates.h"
#include "authored/GameScenes.h"
#include "core/Director.h"
#include "data/ContentSettings.h"
#include "data/LevelPreset.h"
#include "data/puzzle/PuzzlePreset.h"
#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/io/MemoryFileSystem.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/kit/Theme.h"
#include "flow/GameplayPlayground.h"
#include "flow/PlaygroundsManager.h"
#include "foundation/host/AppHost.h"
#include "gameplay/controller/PuzzleController.h"
#include "gameplay/hud/GameplayOverlay.h"
#include "gameplay/model/PuzzleEvents.h"
#include "save/GeneralSaveData.h"
#include "save/InventoryManager.h"
#include "save/ProgressSaveData.h"
#include "save/TutorialSaveData.h"
#include "ui/complete/UILevelCompleteScreen.h"

#include "engine/EngineFixture.h"
#include "framework/HostFixture.h"
#include "game/data/ContentFixture.h"
#include "game/model/PuzzleFixture.h"
#include "testkit/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace Quarnel::Pellion;
using Quarnel::Modules::MovasiSDK::InterstitialOffer;
using Status = PlaygroundsManager::AsyncOperationStatus;

// The screens are made from templates, out of the tests' reach, so they report to this one list.
// It lives as long as the process, which is why Start clears it.
std::vector<std::string>& Shown() {
  static std::vector<std::string> shown;
  return shown;
}

// Stands for a level-complete screen: it notes which variant was made.
class NotingScreen final : public UILevelCompleteScreen {
 public:
  void Show(engine::Ref<PuzzleController> /*puzzle*/, std::shared_ptr<IGameplayCameraController> /*camera*/,
            std::shared_ptr<const LevelPreset> /*preset*/, LevelType /*type*/) override {
    Shown().push_back(variant);
  }
  std::string variant;
};

// The variant ends the template's name, so "V1" is found as "UI/Screens/Level_Complete_V1". The
// lambda holds its own copy because it runs long after this call has returned.
void RegisterScreen(const std::string& variant) {
  engine::Templates::Register("UI/Screens/Level_Complete_" + variant, [variant](engine::Node& root) {
    root.AddComponent<engine::ui::Canvas>();
    root.AddComponent<NotingScreen>()->variant = variant;
  });
}

// Drives the real Director, playground manager and gameplay scene on a clock moved by hand. A test
// calls Start once with the remote values, then Enter to open the level; from there, time passes
// only through Frames and Run.
class GameplayPlaygroundTest : public testkit::HostFixture {
 protected:
  // The order matters: the remote answers are in place before Configure, the data folder before
  // ConfigureAsync, and the inventory is touched only once the Director is initialised. Scenes and
  // templates are registered last, but still before a test enters the level.
  void Start(nlohmann::json remoteValues) {
    Shown().clear();
    Quarnel::Foundation::AppHost::SetRemoteConfig(std::make_shared<contenttest::FakeRemote>(std::move(remoteValues)));
    Configure();
    Director::SetDataFolder(disk);
    auto settings = std::make_shared<GlobalSettings>();
    // The id "tri" ties the parts together: the progression's only level, the preset of that id,
    // and the puzzle under the address "puzzles/tri".
    settings->contentSettings.defaultLevelsProgression =
        nlohmann::json::parse(R"({"blocks":[{"levels":[{"id":"tri"}]}]})");
    settings->contentSettings.availableLevels = {preset};
    settings->playgroundsSettings.availablePlaygrounds = {
        std::make_shared<PlaygroundSettings>("Gameplay", Authored::kGameplayScene)};
    Run(Director::ConfigureAsync(settings));
    Director::Initialize();
    testkit::Logged().clear();  // the missing remote progression's warning
    Director::Inventory()->Tutorial().Complete(TutorialType::Onboarding);
    Director::Inventory()->Tutorial().Complete(TutorialType::Collection);
    engine::Assets::Current().Register<PuzzlePreset>("puzzles/tri", [] {
      Quarnel::Pellion::testing::PresetBuilder builder(1);
      // The board is a single filled triangle, one unit wide and one high.
      builder.Vertex(-0.5F, -0.5F).Vertex(0.5F, -0.5F).Vertex(0.0F, 0.5F).FilledTriangle(0, 1, 2, 0);
      return builder.Build();
    });
    Authored::RegisterBoardTemplates();
    run->Scenes().Register(Authored::kGameplayScene, [](engine::Scene& /*scene*/) { Authored::BuildGameplayScene(); });
    RegisterScreen("V1");
    RegisterScreen("V3");
  }
  void TearDown() override {
    // The engine goes first, while the Director that its scene objects use is still there. The
    // host goes last.
    run.reset();
    Director::Reset();
    HostFixture::TearDown();
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      // Each step is worth 1/60 s whatever the real time, so delays can be counted in frames: 30
      // frames make 0.5 s.
      clock.seconds += 1.0 / 60;
      run->Step();
    }
  }
  template <class T>
  T Run(engine::Task<T> task) {
    // The limit of 600 frames is ten seconds of game time, after which a stuck task fails the
    // expectation below.
    for (int i = 0; i < 600 && !task.IsDone(); ++i) Frames(1);
    EXPECT_TRUE(task.IsDone());
    return task.Result();
  }
  void Run(engine::Task<> task) {
    for (int i = 0; i < 600 && !task.IsDone(); ++i) Frames(1);
    EXPECT_TRUE(task.IsDone());
  }
  // Taking the calls empties the SDK's record, so each use reports only the placements since the
  // last one.
  std::vector<std::string> InterstitialPlacements() {
    std::vector<std::string> placements;
    for (const auto& call : sdk->TakeCalls()) {
      if (call.name == "interstitial") placements.push_back(call.detail.value("placement", ""));
    }
    return placements;
  }
  std::shared_ptr<GameplayPlayground> Enter(LevelType type) {
    // A fatal assertion can't stand in a function that returns a value, so a failed entry is noted
    // here and callers check the returned pointer themselves.
    EXPECT_EQ(Run(Director::Playgrounds()->EnterGameplayAsync(preset, type, {})), Status::Succeeded);
    return Director::Playgrounds()->GetCurrentPlayground<GameplayPlayground>();
  }

  // The clock has to be declared before the engine, which is built with its address and is
  // destroyed before it.
  enginetest::FakeClock clock;
  std::unique_ptr<engine::Engine> run = std::make_unique<engine::Engine>(engine::Device{.clock = &clock});
  std::shared_ptr<engine::MemoryFileSystem> disk = std::make_shared<engine::MemoryFileSystem>();
  std::shared_ptr<const LevelPreset> preset = std::make_shared<LevelPreset>("tri", "tri", "puzzles/tri");
};

TEST_F(GameplayPlaygroundTest, ARewardedLevelOpensWithoutTheInterstitialThatOthersAwait) {
  Start(nlohmann::json::object());
  // With this offer the ad counts as shown, and the level must be Active by the time Enter
  // returns, so the wait for the ad lies within the entry.
  sdk->SetInterstitialOffer(InterstitialOffer::Shown);
  const auto level = Enter(LevelType::Default);
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->State(), GameplayState::Active);
  EXPECT_EQ(InterstitialPlacements(), std::vector<std::string>{"ad_interstitial_open_puzzle"});

  // The earlier placement was already taken from the record, so an empty list means that this
  // second entry asked for no ad.
  ASSERT_NE(Enter(LevelType::Rewarded), nullptr);
  EXPECT_TRUE(InterstitialPlacements().empty());
}

TEST_F(GameplayPlaygroundTest, TheCompleteScreenFollowsAfterTheRemoteDelayAndIsNeverTheThirdVariantFirst) {
  // The progress bar is switched off so that the remote delay applies. It is in milliseconds: 500
  // are 30 frames, so nothing shows after 24 and the screen is there after 24 + 12 = 36, or 0.6 s.
  Start({{"win_screen_version", "v3"}, {"is_progress_bar_available", false}, {"win_screen_delay", 500}});
  const auto level = Enter(LevelType::Default);
  ASSERT_NE(level, nullptr);
  level->Puzzle_OnComplete(PuzzleCompleteEvent{level->Puzzle()});
  Frames(24);  // 0.4 s
  EXPECT_TRUE(Shown().empty());
  Frames(12);
  EXPECT_EQ(Shown(), std::vector<std::string>{"V1"});  // no level recorded yet: the very first completion

  // With a completed level on record the remote choice counts, and "v3" leads to the screen
  // registered as "V3".
  Director::Inventory()->Progress().CompleteLevel("tri");
  level->Puzzle_OnComplete(PuzzleCompleteEvent{level->Puzzle()});
  Frames(36);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"V1", "V3"}));
  // Another level's puzzle is not this level's business.
  level->Puzzle_OnComplete(PuzzleCompleteEvent{engine::Node::Create("Other")->AddComponent<PuzzleController>()});
  Frames(36);
  EXPECT_EQ(Shown().size(), 2U);
}

TEST_F(GameplayPlaygroundTest, WithTheProgressBarTheScreenFollowsAfterOneSecond) {
  // The progress bar is not switched off here and no delay is given. The one second is 60 frames,
  // so the checks stand on both sides of it: 54 frames are 0.9 s, and 54 + 12 = 66 are 1.1 s.
  Start({{"win_screen_version", "V9"}});  // no such screen: the first one still records the level
  const auto level = Enter(LevelType::Default);
  ASSERT_NE(level, nullptr);
  level->Puzzle_OnComplete(PuzzleCompleteEvent{level->Puzzle()});
  Frames(54);
  EXPECT_TRUE(Shown().empty());
  Frames(12);
  EXPECT_EQ(Shown(), std::vector<std::string>{"V1"});
}

// The board's sky is the camera's clear colour: it takes the active style when the level opens, and
// changes with it while the level is played.
TEST_F(GameplayPlaygroundTest, TheBoardsSkyFollowsTheActiveStyle) {
  namespace kit = engine::ui::kit;
  Start(nlohmann::json::object());
  // The style is set before the level opens, so the sky has to pick it up on opening. The later
  // change to "default" tests the other path, a switch during play.
  Director::Inventory()->General().SetStyle("dark");
  ASSERT_NE(Enter(LevelType::Default), nullptr);
  const engine::Camera* sky = nullptr;
  for (const engine::Camera* camera : engine::Camera::AllCameras()) {
    if (camera->GetNode().Name() == "Main Camera") sky = camera;
  }
  ASSERT_NE(sky, nullptr);
  // If both themes had the same background, the two comparisons below would pass without the sky
  // following anything.
  ASSERT_NE(kit::GetTheme("dark").background, kit::GetTheme("default").background);
  EXPECT_EQ(sky->Background(), kit::GetTheme("dark").background);
  Director::Inventory()->General().SetStyle("default");
  EXPECT_EQ(sky->Background(), kit::GetTheme("default").background);
}

// The HUD's cards, icons and texts, the faint progress track among them, take the active style's tones
// when the level opens and change with the style while it is played.
TEST_F(GameplayPlaygroundTest, TheHudFollowsTheActiveStyle) {
  namespace kit = engine::ui::kit;
  Start(nlohmann::json::object());
  Director::Inventory()->General().SetStyle("dark");
  ASSERT_NE(Enter(LevelType::Default), nullptr);
  const auto overlays = engine::SceneManager::Current().FindObjectsOfType<GameplayOverlay>();
  ASSERT_EQ(overlays.size(), 1U);
  engine::Node& hud = overlays[0]->GetNode();
  // The shown graphics that have one of a style's tones, at the tone's opacity or another (hidden ones
  // take the style when they are shown).
  const auto showing = [&](const char* style) {
    const kit::Theme& theme = kit::GetTheme(style);
    std::vector<std::string> names;
    for (const auto* graphic : hud.GetComponentsInChildren<engine::ui::Graphic>()) {
      for (const glm::vec4 tone : {theme.card, theme.text, theme.line}) {
        if (glm::vec3(graphic->Color()) == glm::vec3(tone)) names.push_back(graphic->GetNode().Name());
      }
    }
    return names;
  };
  const auto has = [](const std::vector<std::string>& names, const char* name) {
    return std::ranges::find(names, name) != names.end();
  };
  // The style is already "dark" in the first round, which therefore checks the opening. The second
  // round switches away and the third back, so a graphic that changes only once is caught.
  for (const char* style : {"dark", "default", "dark"}) {
    SCOPED_TRACE(style);
    Director::Inventory()->General().SetStyle(style);
    const char* other = std::string_view(style) == "dark" ? "default" : "dark";
    // A graphic still in the previous style's tones would be listed here by name.
    EXPECT_EQ(showing(other), std::vector<std::string>{});
    const auto shown = showing(style);
    for (const char* name : {"Card", "Track", "Icon"}) EXPECT_TRUE(has(shown, name)) << name;
  }
  // The loop ends on "dark", so the track must have that theme's text colour, at its own opacity
  // of 0.14 and not the theme's.
  const engine::ui::Graphic* track = hud.Find("TopBar/Progress/Track")->GetComponent<engine::ui::Graphic>();
  EXPECT_EQ(track->Color(), glm::vec4(glm::vec3(kit::GetTheme("dark").text), 0.14F));
}

}  // namespace
