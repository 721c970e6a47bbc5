/*
 * Drives the level-complete and rating screens through a full run of the game: scenes,
 * playgrounds, save and content are set up as in play, while clock, network, store links, remote
 * values and analytics are fakes the tests steer or read. A test enters a level with Enter, opens
 * the win screen with Win, taps a button and lets frames pass with Advance, then checks the
 * current playground, the save and the recorded calls. The fake clock moves only in Advance, so a
 * check straight after a call sees what that call did at once. Offers and remote values are set
 * before the step that reads them.
 */
#include "authored/BoardTemplates.h"
#include "authored/GameScenes.h"
#include "authored/screens/ScreenTemplates.h"
#include "core/Director.h"
#include "data/ContentManager.h"
#include "data/puzzle/PuzzlePreset.h"
#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/device/Clock.h"
#include "engine/device/Reachability.h"
#include "engine/device/UrlOpener.h"
#include "engine/io/MemoryFileSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/kit/Theme.h"
#include "flow/CollectionPlayground.h"
#include "flow/GameplayPlayground.h"
#include "flow/PlaygroundsManager.h"
#include "foundation/analytics/IAnalytics.h"
#include "foundation/events/EventBusExtension.h"
#include "foundation/events/IEventBus.h"
#include "foundation/host/AppHost.h"
#include "foundation/services/ServiceDescriptor.h"
#include "gameplay/camera/GameplayCameraController.h"
#include "gameplay/controller/PuzzleController.h"
#include "gameplay/view/PuzzleView.h"
#include "modules/movasi/OfflineMovasiSdk.h"
#include "save/InventoryManager.h"
#include "tutorial/TutorialController.h"
#include "ui/complete/LevelCompleteNextButtonClickedEvent.h"
#include "ui/complete/UILevelCompleteScreen.h"
#include "ui/complete/UIRateGameScreen.h"
#include "ui/screens/InfoPopUps.h"
#include "utils/ui/UIScreensBase.h"

#include "engine/EngineFixture.h"
#include "framework/HostFixture.h"
#include "game/data/ContentFixture.h"
#include "game/model/PuzzleFixture.h"
#include "testkit/LogCapture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace Quarnel::Pellion;
using Quarnel::Foundation::UI::UIKeys;
using Quarnel::Modules::MovasiSDK::InterstitialOffer;
using Quarnel::Modules::MovasiSDK::RewardedOffer;

// The two templates: Next opens the next puzzle, or Next returns to the collection.
constexpr const char* kNextPuzzle = "V3";
constexpr const char* kToCollection = "V1";

// 2026-11-10 12:00 on a clock at UTC: the month of the calendar below is the current one.
struct WallClock final : engine::Clock {
  double Seconds() const override { return seconds; }
  // Wall time is derived from the same seconds as the frame time, so the two cannot part. The cast
  // drops fractions: at 1.9 s the wall clock reads 12:00:01.
  engine::WallTime Now() const override {
    return {std::chrono::sys_days{std::chrono::year{2026} / 11 / 10} + std::chrono::hours{12} +
                std::chrono::seconds{static_cast<long long>(seconds)},
            std::chrono::seconds{0}};
  }
  double seconds = 0;
};

struct FakeNetwork final : engine::Reachability {
  bool Online() const override { return online; }
  bool online = true;
};

// Keeps each address and reports success without opening anything, so a test can count the visits
// to the store.
struct Urls final : engine::UrlOpener {
  bool Open(const std::string& url) override {
    opened.push_back(url);
    return true;
  }
  std::vector<std::string> opened;
};

// One object serves both analytics interfaces, so events and user properties land in a single list
// in the order they were sent.
struct SentEvents final : Quarnel::Foundation::IAnalyticsService, Quarnel::Foundation::IAnalyticsUserPropertiesService {
  void SendEvent(const Quarnel::Foundation::IAnalyticsEvent& event) override {
    // Other events are dropped, which lets the tests compare the whole list instead of searching
    // it.
    if (event.Key() != "watch_ad") return;
    std::string line = event.Key();
    for (const auto& [key, value] : event.Parameters()) line += " " + key + "=" + value.get<std::string>();
    lines.push_back(line);
  }
  void SetUserProperty(std::string_view /*key*/, const Quarnel::Foundation::AnalyticsValue& /*value*/) override {}
  void AddUserProperty(std::string_view key, const Quarnel::Foundation::AnalyticsValue& value) override {
    // The leading plus marks an added user property and tells it from an event line; adding 1
    // gives "+watch_ad_interstitial=1".
    if (key == "watch_ad_interstitial") lines.push_back("+" + std::string(key) + "=" + value.dump());
  }
  std::vector<std::string> lines;
};

struct NextClicks : engine::Object {
  std::vector<std::string> levels;
  // An event without a level is recorded as an empty string, so it still counts as a click.
  void OnNext(const LevelCompleteNextButtonClickedEvent& e) { levels.push_back(e.Level ? e.Level->ID() : ""); }
};

std::shared_ptr<PuzzlePreset> OneTriangle() {
  Quarnel::Pellion::testing::PresetBuilder builder;
  builder.Vertex(-0.5F, -0.5F).Vertex(0.5F, -0.5F).Vertex(0.0F, 0.5F).FilledTriangle(0, 1, 2);
  return builder.Build();
}

// The whole way out of a finished level: the real playgrounds and scenes, a progression of a1, a2 and
// the rewarded r3, and a calendar month of 30 days that began on 2026-11-01 05:00.
class LevelCompleteScreenTest : public testkit::HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    // No test completes anywhere near 1000 levels, so the rating screen stays out of the way
    // unless a test lowers the value.
    remote->values["completed_levels_count_to_show_rate_game"] = 1000;  // the rating has a test of its own
    Quarnel::Foundation::AppHost::SetRemoteConfig(remote);
    Configure();
    auto events = std::make_shared<SentEvents>();
    Quarnel::Foundation::ServiceContainerExtension::CreateServiceDescriptor(Container(), events)
        .BindTo<Quarnel::Foundation::IAnalyticsService>()
        .BindTo<Quarnel::Foundation::IAnalyticsUserPropertiesService>()
        .Add();
    // A plain pointer that owns nothing: when SetUp returns, the service lives on only through
    // what the container holds.
    sent = events.get();
    engine::ui::UiSystem::Current().SetScreen({1080, 2160}, 200);

    auto settings = std::make_shared<GlobalSettings>();
    auto& levels = settings->contentSettings.availableLevels;
    for (const char* id : {"a1", "a2", "r3"}) levels.push_back(contenttest::Preset(id));
    // r3 is the last level of the only block, so it serves both as a rewarded next level after a2
    // and as a level with nothing after it.
    settings->contentSettings.defaultLevelsProgression = nlohmann::json::parse(
        R"({"name":"main","blocks":[{"name":"A","levels":[{"id":"a1"},{"id":"a2"},{"id":"r3","type":"Rewarded"}]}]})");
    auto month = std::make_shared<DailyChallenge>();
    // At 12:00 on the 10th, 9 days and 7 hours have passed since this moment, so index 9, "day10",
    // is the current day.
    month->beginDate = DateTime::FromParts(2026, 11, 1, 5, 0, 0, DateTime::Kind::Unspecified).Ticks();
    for (int d = 1; d <= 30; ++d) {
      auto day = contenttest::Preset("day" + std::to_string(d));
      month->levels.push_back(day);
      // The same preset goes into the month and the list of available levels, but not into the
      // progression above.
      levels.push_back(day);
    }
    settings->contentSettings.dailyChallenges = {month};
    // A level with a model: one triangle standing in the picture's plane.
    auto modelled = std::make_shared<LevelPreset>("m4", "m4", "puzzles/m4.json");
    modelled->modelReference = "models/m4.json";
    levels.push_back(modelled);
    // The loader runs when the model is asked for; its key has to equal the level's
    // modelReference.
    engine::Assets::Current().Register<LevelModel>("models/m4.json", [] {
      return std::make_shared<LevelModel>(
          LevelModel{"models/m4.json", R"({"positions":[-0.5,-0.5,0,0.5,-0.5,0,0,0.5,0],"normals":[0,0,1,0,0,1,0,0,1],)"
                                       R"("colors":[255,117,38,255,117,38,255,117,38],"indices":[0,1,2]})"});
    });
    auto& playgrounds = settings->playgroundsSettings.availablePlaygrounds;
    playgrounds.push_back(std::make_shared<PlaygroundSettings>("Gameplay", Authored::kGameplayScene));
    playgrounds.push_back(std::make_shared<PlaygroundSettings>("Collection", Authored::kCollectionScene));
    // Runs after the last level was added, so all 34 (three in the progression, 30 days and m4)
    // get a puzzle. Each load builds a new triangle, so no two levels share a preset.
    for (const auto& level : levels) {
      engine::Assets::Current().Register<PuzzlePreset>(level->PuzzleReference(), [] { return OneTriangle(); });
    }

    Director::SetDataFolder(disk);
    Director::ConfigureAsync(settings).Result();
    // The content reads the inventory's progress record, so the inventory has to exist by now;
    // Result() above waits for the configuration to end. The remote is passed as a plain pointer
    // and is kept alive by the fixture.
    Director::SetContent(
        std::make_shared<ContentManager>(settings, remote.get(), Director::Inventory()->ProgressRecord()));
    Director::SetUI(Quarnel::Foundation::UI::UIManager::MakeAddressable());
    Director::SetPlaygrounds(std::make_shared<PlaygroundsManager>());
    Director::SetTutorial(std::make_shared<TutorialController>());
    // Both tutorials count as done from the start, so the tests play as someone who is past them.
    Inventory().Tutorial().Complete(TutorialType::Onboarding);
    Inventory().Tutorial().Complete(TutorialType::Collection);
    Authored::RegisterBoardTemplates();
    Authored::RegisterScreenTemplates();
    auto& scenes = engine::SceneManager::Current();
    scenes.Register(Authored::kGameplayScene, [](engine::Scene& /*scene*/) { Authored::BuildGameplayScene(); });
    scenes.Register(Authored::kCollectionScene, [](engine::Scene& /*scene*/) { Authored::BuildCollectionScene(); });
    // The bus gets a plain pointer; the fixture's clicks member keeps the receiver alive for the
    // whole test.
    Quarnel::Foundation::EventBusExtension::SubscribeAssignable(*Director::EventBus(), clicks.get(),
                                                                &NextClicks::OnNext);
    // Drops what the setup logged, so that errors found later come from the test itself.
    testkit::Logged().clear();
  }
  // Taken down against the order of building: first the Director's services, then the engine they
  // ran on, then the host.
  void TearDown() override {
    Director::Reset();
    run.reset();
    HostFixture::TearDown();
  }

  // Runs whole frames of 1/60 s, moving the clock before each step, so 0.5 s is 30 frames. The
  // count is rounded, and anything under half a frame does nothing.
  void Advance(double seconds) {
    for (long i = 0; i < std::lround(seconds * 60); ++i) {
      clock.seconds += 1.0 / 60;
      run->Step();
    }
  }
  InventoryManager& Inventory() { return *Director::Inventory(); }
  PlaygroundsManager& Playgrounds() { return *Director::Playgrounds(); }
  std::shared_ptr<GameplayPlayground> Level() { return Playgrounds().GetCurrentPlayground<GameplayPlayground>(); }
  // Gives an empty string when no gameplay playground is current or it has no level yet, so a
  // comparison fails cleanly instead of reading through null.
  std::string CurrentLevel() {
    const auto level = Level();
    return level && level->LevelPreset() ? level->LevelPreset()->ID() : std::string{};
  }
  bool InCollection() { return Playgrounds().GetCurrentPlayground<CollectionPlayground>() != nullptr; }

  // Enters a level as a level button would and waits until it is playable.
  void Enter(const std::string& id, GameplayEntryPoint entry = GameplayEntryPoint::Collection) {
    // Set before entering, because the win screen later reads from the save whether the level was
    // started from the calendar or the collection.
    Inventory().General().SetLastGameplayEntryPoint(entry);
    const auto content = Director::Content();
    auto config = content->GetLevelConfig(id);
    // A level for which the content has no config is entered as a daily one.
    const LevelConfig level = config ? *config : LevelConfig(id, LevelType::Daily);
    auto entering = Playgrounds().EnterGameplayAsync(level, {});
    // Steps one frame at a time and gives up after 120, about two seconds, so an entry that hangs
    // fails the test instead of blocking it.
    for (int i = 0; i < 120 && !entering.IsDone(); ++i) Advance(1.0 / 60);
    ASSERT_TRUE(entering.IsDone());
    ASSERT_EQ(entering.Result(), PlaygroundsManager::AsyncOperationStatus::Succeeded);
    // Empties the record of SDK calls, so that a later AdCalls reports only what happened after
    // the level was entered.
    sdk->TakeCalls();
  }

  // The win screen of the level being played, as the playground opens it.
  UILevelCompleteScreen* Win(const std::string& variant) {
    auto* screen = Director::UI()->Screens.CreateScreen<UILevelCompleteScreen>("Level_Complete_" + variant);
    // A fatal assertion needs a function that returns void, so this one only reports, and null
    // goes back to the caller to check.
    EXPECT_NE(screen, nullptr);
    if (screen == nullptr) return nullptr;
    const auto level = Level();
    // Outside a level the screen is shown with null for puzzle and preset and with the default
    // type.
    screen->Show(level ? level->Puzzle() : nullptr, Director::Container()->GetService<IGameplayCameraController>(),
                 level ? level->LevelPreset() : nullptr, level ? level->GetLevelType() : LevelType::Default);
    // One second lets the screen finish opening; the model test relies on its intro being over by
    // then.
    Advance(1.0);
    return screen;
  }

  // Lists the advertisement calls as "name placement" and empties the record on the way, so a
  // second call gives only what came since. Calls of other names are left out but are gone as
  // well.
  std::vector<std::string> AdCalls() {
    std::vector<std::string> found;
    for (const auto& call : sdk->TakeCalls()) {
      if (call.kind == "ad" &&
          (call.name == "interstitial_available" || call.name == "interstitial" || call.name == "rewarded"))
        found.push_back(call.name + " " + call.detail.value("placement", std::string{}));
    }
    return found;
  }

  std::shared_ptr<contenttest::FakeRemote> remote = std::make_shared<contenttest::FakeRemote>();
  std::shared_ptr<engine::MemoryFileSystem> disk = std::make_shared<engine::MemoryFileSystem>();
  SentEvents* sent = nullptr;
  std::shared_ptr<NextClicks> clicks = std::make_shared<NextClicks>();
  WallClock clock;
  FakeNetwork network;
  Urls urls;
  // The engine holds the addresses of clock, network and urls. They are declared above it, so they
  // exist before it is made and outlast it.
  std::unique_ptr<engine::Engine> run =
      std::make_unique<engine::Engine>(engine::Device{.clock = &clock, .reachability = &network, .urls = &urls});
};

TEST_F(LevelCompleteScreenTest, ShowRecordsTheCompletionTheCountAndTheDailyStarByEntry) {
  struct Case {
    const char* level;
    GameplayEntryPoint entry;
    const char* label;
    int played;  // IndexPlayedLevel afterwards
    UIChallengeCellStarType star;
  };
  // The cases share one save, so their order matters. a2 has index 1 in the progression and reads
  // "Level 2"; the daily levels leave that index alone and have no label. A star needs an entry
  // from the calendar: day 10, the current day, gives a gem, the past day 3 a golden one, and day
  // 4 from the collection none.
  for (const Case& c :
       {Case{"a2", GameplayEntryPoint::Collection, "Level 2\nCompleted!", 1, UIChallengeCellStarType::None},
        Case{"day10", GameplayEntryPoint::DailyChallenge, "", 1, UIChallengeCellStarType::Gem},
        Case{"day4", GameplayEntryPoint::Collection, "", 1, UIChallengeCellStarType::None},
        Case{"day3", GameplayEntryPoint::DailyChallenge, "", 1, UIChallengeCellStarType::Golden}}) {
    SCOPED_TRACE(c.level);
    Enter(c.level, c.entry);
    auto* screen = Win(kNextPuzzle);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(Inventory().Progress().IsLevelComplete(c.level));
    // Show has just recorded the completion, yet this stays false: it tells how things stood
    // before this win.
    EXPECT_FALSE(screen->IsCompletedBefore());
    EXPECT_EQ(screen->levelLabel->Text(), c.label);
    EXPECT_EQ(Inventory().Progress().IndexPlayedLevel(), c.played);
    EXPECT_EQ(Inventory().Challenge().GetDailyStarType(c.level), c.star);
    screen->OnClickCloseButton();
    Advance(1.0);
  }
}

// The screen rises over the menu in the same style, and changes with it.
TEST_F(LevelCompleteScreenTest, TheScreenFollowsTheActiveStyle) {
  Enter("a1");
  auto* screen = Win(kNextPuzzle);
  ASSERT_NE(screen, nullptr);
  const auto* sky = screen->GetNode().Find("Backdrop")->GetComponent<engine::ui::Image>();
  ASSERT_NE(sky, nullptr);
  EXPECT_EQ(sky->Color(), engine::ui::kit::GetTheme("default").background);
  // No frame passes before the next check, so the style has to reach the open screen within this
  // call.
  Inventory().General().SetStyle("dark");
  EXPECT_EQ(sky->Color(), engine::ui::kit::GetTheme("dark").background);
  // Without a difference between the two themes the checks above would prove nothing.
  EXPECT_NE(engine::ui::kit::GetTheme("dark").background, engine::ui::kit::GetTheme("default").background);
}

TEST_F(LevelCompleteScreenTest, TheFinishedPictureLeavesTheBoardAndGrowsIntoItsFrame) {
  Enter("a1");
  // Fetched while the board is still in play, to see afterwards that its own mesh and lines were
  // switched off in favour of the screen's picture.
  auto* view = Level()->Puzzle()->View();
  ASSERT_NE(view, nullptr);
  auto* screen = Win(kNextPuzzle);
  ASSERT_NE(screen, nullptr);
  EXPECT_FALSE(view->TrianglesMesh()->GetNode().ActiveSelf());
  EXPECT_FALSE(view->LinesRoot()->ActiveSelf());
  ASSERT_TRUE(screen->picture);
  EXPECT_FALSE(screen->picture->IsEmpty());
  EXPECT_TRUE(screen->puzzleRoot->GetNode().ActiveInHierarchy());
  EXPECT_FALSE(screen->modelController->GetNode().ActiveInHierarchy());
  const auto frame = screen->puzzleRoot->GetRect();
  // The scale is half the shorter side of the frame, so a frame of 800 x 600 would give 300 and
  // the picture fits both ways.
  EXPECT_FLOAT_EQ(screen->picture->GetNode().LocalScale().x, std::min(frame.size.x, frame.size.y) * 0.5F);
  EXPECT_EQ(screen->picture->GetNode().LocalPosition(), glm::vec3(0));
}

TEST_F(LevelCompleteScreenTest, TheModelViewShowsALevelsModelAndTurnsItAfterItsIntro) {
  // Asks for the model view, but the value alone is not enough: a level without a model still gets
  // the flat picture.
  remote->values["win_screen"] = "Style3D_V1";
  Enter("a1");  // no model: the flat picture
  auto* flat = Win(kNextPuzzle);
  ASSERT_NE(flat, nullptr);
  EXPECT_TRUE(flat->puzzleRoot->GetNode().ActiveInHierarchy());
  EXPECT_FALSE(flat->modelController->GetNode().ActiveInHierarchy());
  flat->OnClickCloseButton();
  Advance(1.0);

  Enter("m4");
  auto* screen = Win(kNextPuzzle);
  ASSERT_NE(screen, nullptr);
  EXPECT_FALSE(screen->puzzleRoot->GetNode().ActiveInHierarchy());
  auto& view = *screen->modelController;
  ASSERT_TRUE(view.GetNode().ActiveInHierarchy());
  ASSERT_NE(view.model->ModelInstance(), nullptr);
  EXPECT_FALSE(view.light->ActiveSelf());  // lit only for a scene's level
  EXPECT_TRUE(view.IsAnimationCompleted());
  EXPECT_TRUE(view.IsIdleRotating());
  const float before = view.Yaw();
  Advance(0.5);
  // Half a second of a ten-second turn is 360 / 10 * 0.5 = 18 degrees. Adding 360 before the
  // remainder covers a yaw that wraps: from 350 to 8 is -342, which becomes 18.
  EXPECT_NEAR(std::fmod(view.Yaw() - before + 360.0F, 360.0F), 18.0F, 1.0F);  // a turn in ten seconds
  view.OnBeginDrag({});
  EXPECT_FALSE(view.IsIdleRotating());
  engine::ui::PointerEvent drag;
  drag.delta = {30, 0};
  const float held = view.Yaw();
  view.OnDrag(drag);
  // One unit of drag is one degree, and dragging to the right lowers the yaw.
  EXPECT_FLOAT_EQ(view.Yaw(), held - 30.0F);
  view.OnEndDrag({});
  EXPECT_TRUE(view.IsIdleRotating());
}

TEST_F(LevelCompleteScreenTest, NextOpensTheNextLevelAfterTheInterstitialWhateverItsResult) {
  for (const auto offer : {InterstitialOffer::Shown, InterstitialOffer::None}) {
    SCOPED_TRACE(offer == InterstitialOffer::Shown ? "shown" : "none");
    sdk->SetInterstitialOffer(offer);
    sent->lines.clear();
    Enter("a1");
    auto* screen = Win(kNextPuzzle);
    ASSERT_NE(screen, nullptr);
    // The reference turns false once the screen is destroyed, which the plain pointer could not
    // tell.
    const engine::Ref<UILevelCompleteScreen> alive = screen;
    EXPECT_FALSE(screen->nextLevelButtonAdIcon->ActiveSelf());
    screen->NextLevelButton_OnClick();
    // Off within the tap itself, before any frame, so a second tap finds the button disabled while
    // the way on is under way.
    EXPECT_FALSE(screen->nextLevelButton->Interactable());
    Advance(2.0);
    EXPECT_EQ(CurrentLevel(), "a2");
    EXPECT_FALSE(alive);
    const auto ads = AdCalls();
    ASSERT_GE(ads.size(), 2U);
    // Availability is asked for under either offer. Only a shown interstitial has to leave the
    // event and the added property.
    EXPECT_EQ(ads[0], "interstitial_available ad_interstitial_next_button");
    if (offer == InterstitialOffer::Shown) {
      EXPECT_EQ(ads[1], "interstitial ad_interstitial_next_button");
      EXPECT_EQ(sent->lines, (std::vector<std::string>{"watch_ad type=interstitial source=win_next_button",
                                                       "+watch_ad_interstitial=1"}));
    } else {
      EXPECT_TRUE(sent->lines.empty());
    }
    EXPECT_EQ(Director::UI()->Loaders.Count(), 0U);
  }
  // One event for each pass, carrying the level that was finished and not the one opened next.
  EXPECT_EQ(clicks->levels, (std::vector<std::string>{"a1", "a1"}));
}

TEST_F(LevelCompleteScreenTest, ARewardedNextLevelTakesAVideoAndNextWorksAgainAfterAFailedOne) {
  Enter("a2");
  auto* screen = Win(kNextPuzzle);
  ASSERT_NE(screen, nullptr);
  // r3 follows a2 and is of the Rewarded type, so the button shows the video icon before it is
  // pressed.
  EXPECT_TRUE(screen->ShouldBeShowAdForOpenNextPuzzle());
  EXPECT_TRUE(screen->nextLevelButtonAdIcon->ActiveSelf());
  sdk->SetRewardedOffer(RewardedOffer::Skipped);
  screen->NextLevelButton_OnClick();
  Advance(1.0);
  // The whole list is compared: the rewarded way asks for no interstitial, not even whether one is
  // available.
  EXPECT_EQ(AdCalls(), (std::vector<std::string>{"rewarded ad_rewarded_next_puzzle_button"}));
  EXPECT_EQ(CurrentLevel(), "a2");
  EXPECT_TRUE(screen->nextLevelButton->Interactable());
  sdk->SetRewardedOffer(RewardedOffer::Earned);
  screen->NextLevelButton_OnClick();
  Advance(2.0);
  EXPECT_EQ(CurrentLevel(), "r3");
}

// Next into a rewarded level says why no video can be watched, as every rewarded button does, and
// works again once the pop-up is closed.
TEST_F(LevelCompleteScreenTest, ARewardedNextLevelWithoutNetworkOrVideoSaysSo) {
  Enter("a2");
  auto* screen = Win(kNextPuzzle);
  ASSERT_NE(screen, nullptr);
  network.online = false;
  screen->NextLevelButton_OnClick();
  Advance(0.5);
  // The win screen stays at index 0 and the pop-up lies over it at index 1.
  ASSERT_EQ(Director::UI()->Screens.Count(), 2U);
  auto* noInternet = dynamic_cast<UI::UINoInternetScreen*>(Director::UI()->Screens.At(1));
  ASSERT_NE(noInternet, nullptr);
  EXPECT_TRUE(screen->nextLevelButton->Interactable());
  // The first pop-up has to be gone before the second attempt, or the count of 2 below would not
  // single out the new one.
  noInternet->Hide();
  Advance(1.0);
  network.online = true;
  sdk->SetRewardedOffer(RewardedOffer::None);
  screen->NextLevelButton_OnClick();
  Advance(0.5);
  ASSERT_EQ(Director::UI()->Screens.Count(), 2U);
  EXPECT_NE(dynamic_cast<UI::UIAdvertisingInfoScreen*>(Director::UI()->Screens.At(1)), nullptr);
  EXPECT_TRUE(screen->nextLevelButton->Interactable());
  EXPECT_EQ(CurrentLevel(), "a2");
  // rfind with position 0 matches only at the start of the string, so this holds as long as no
  // rewarded video was requested in either attempt.
  for (const auto& call : AdCalls()) EXPECT_NE(call.rfind("rewarded ", 0), 0U) << call;
}

TEST_F(LevelCompleteScreenTest, WithNoNextLevelAndInTheCollectionVariantNextReturnsToTheCollection) {
  sdk->SetInterstitialOffer(InterstitialOffer::Shown);
  // Two reasons for having no next level: r3 ends the progression, and with the collection
  // template even a1, which a2 follows, has none.
  for (const auto& [level, variant] : {std::pair{"r3", kNextPuzzle}, std::pair{"a1", kToCollection}}) {
    SCOPED_TRACE(variant);
    Enter(level);
    auto* screen = Win(variant);
    ASSERT_NE(screen, nullptr);
    const engine::Ref<UILevelCompleteScreen> alive = screen;
    EXPECT_FALSE(screen->NextLevel());
    screen->NextLevelButton_OnClick();
    Advance(2.0);
    EXPECT_TRUE(InCollection());
    EXPECT_FALSE(alive);
    EXPECT_EQ(AdCalls(), (std::vector<std::string>{"interstitial_available ad_interstitial_next_button",
                                                   "interstitial ad_interstitial_next_button"}));
  }
}

TEST_F(LevelCompleteScreenTest, ANextLevelThatCannotBeEnteredLeadsToTheCollectionNotToADeadBoard) {
  Enter("a1");
  // Replaces the loader from SetUp, so the path has to be a2's puzzle reference. Loading then
  // throws after Next was pressed, when the finished board can no longer be returned to.
  engine::Assets::Current().Register<PuzzlePreset>(
      "puzzles/a2.json", []() -> std::shared_ptr<PuzzlePreset> { throw std::runtime_error("cut short"); });
  auto* screen = Win(kNextPuzzle);
  ASSERT_NE(screen, nullptr);
  const engine::Ref<UILevelCompleteScreen> alive = screen;
  screen->NextLevelButton_OnClick();
  Advance(2.0);
  EXPECT_TRUE(InCollection());
  EXPECT_FALSE(alive);
  EXPECT_EQ(Director::UI()->Loaders.Count(), 0U);
  EXPECT_FALSE(testkit::TakeErrors().empty());
}

TEST_F(LevelCompleteScreenTest, TheCategoryLayoutCountsTheLevelInItsCategory) {
  // By its place in the whole progression a2 would read "Level 2", as in the table of the first
  // test; this layout counts differently.
  remote->values["collection_version"] = "V3";
  Enter("a2");
  auto* screen = Win(kToCollection);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->levelLabel->Text(), "Level 1\nCompleted!");  // a number of 0 in the category shows 1
}

TEST_F(LevelCompleteScreenTest, CloseReturnsToTheCollectionWithoutAnAdvertisement) {
  sdk->SetInterstitialOffer(InterstitialOffer::Shown);
  Enter("a1");
  auto* screen = Win(kNextPuzzle);
  ASSERT_NE(screen, nullptr);
  screen->OnClickCloseButton();
  Advance(2.0);
  EXPECT_TRUE(InCollection());
  EXPECT_TRUE(AdCalls().empty());
  // Closing sends no next-button event either, so listeners can tell the two ways out apart.
  EXPECT_TRUE(clicks->levels.empty());
}

TEST_F(LevelCompleteScreenTest, TheDailyNextOpensTheNextDayFromTheCalendar) {
  Inventory().Challenge().SetLastStartedChallengeLevelChallengeId(0);
  // The stored index counts from 0, so 8 is day 9, and opening day 10 has to move it to 9.
  Inventory().Challenge().SetLastStartedLevelChallengeIndex(8);
  Enter("day9", GameplayEntryPoint::DailyChallenge);
  auto* screen = Win(kNextPuzzle);
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(screen->NextLevel());
  EXPECT_FALSE(screen->ShouldBeShowAdForOpenNextPuzzle());                          // day 10 is today
  Inventory().General().SetLastGameplayEntryPoint(GameplayEntryPoint::Collection);  // read only when Next opens
  screen->NextLevelButton_OnClick();
  Advance(2.0);
  EXPECT_EQ(CurrentLevel(), "day10");
  EXPECT_EQ(Inventory().Challenge().LastStartedLevelChallengeIndex(), 9);
  EXPECT_EQ(Inventory().General().LastGameplayEntryPoint(), GameplayEntryPoint::DailyChallenge);
}

TEST_F(LevelCompleteScreenTest, TheRatingIsAskedOnceAtTheThresholdAndTheWayOnWaitsForIt) {
  remote->values["completed_levels_count_to_show_rate_game"] = 2;
  Enter("a1");
  // Only a1 is complete here, one short of the threshold of 2, so Next goes straight on.
  Win(kNextPuzzle)->NextLevelButton_OnClick();
  Advance(2.0);
  EXPECT_EQ(CurrentLevel(), "a2");  // one level complete: no rating yet
  EXPECT_FALSE(Inventory().General().IsRateAppShown());

  Win(kNextPuzzle)->NextLevelButton_OnClick();
  Advance(1.0);
  ASSERT_EQ(Director::UI()->Screens.Count(), 2U);
  auto* rate = dynamic_cast<UIRateGameScreen*>(Director::UI()->Screens.At(1));
  ASSERT_NE(rate, nullptr);
  // The flag is saved when the rating appears, not when it is answered, so leaving it unanswered
  // does not bring it back.
  EXPECT_TRUE(Inventory().General().IsRateAppShown());
  EXPECT_EQ(CurrentLevel(), "a2");  // the way on waits for the rating screen
  // The star index counts from 0: clicking 3 lights stars 0 to 3, four of the five.
  rate->OnStarClicked(3);
  std::vector<bool> lit(rate->stars.size());
  for (std::size_t i = 0; i < lit.size(); ++i) lit[i] = rate->stars[i]->IsLit();
  EXPECT_EQ(lit, (std::vector<bool>{true, true, true, true, false}));
  // Set before the rating closes, since the interrupted way on then resumes and needs an earned
  // video to enter r3.
  sdk->SetRewardedOffer(RewardedOffer::Earned);  // r3 is rewarded
  rate->Hide();
  Advance(2.0);
  EXPECT_EQ(CurrentLevel(), "r3");

  // The count is still past the threshold, so only the saved flag keeps the rating away. Nothing
  // follows r3, which is why this ends in the collection.
  Win(kNextPuzzle)->NextLevelButton_OnClick();
  Advance(1.0);
  // Never again (the menu's own announcement may show in the collection).
  for (std::size_t i = 0; i < Director::UI()->Screens.Count(); ++i) {
    EXPECT_EQ(dynamic_cast<UIRateGameScreen*>(Director::UI()->Screens.At(i)), nullptr);
  }
  EXPECT_TRUE(InCollection());
}

TEST_F(LevelCompleteScreenTest, TheSdkRatingPromptTakesNoScreenAndTheWayOnGoesOnAtOnce) {
  remote->values["rate_the_us_version"] = "V2";
  // With a threshold of 0 the first win already qualifies. The flag is set as with the screen, but
  // nothing waits to be closed.
  remote->values["completed_levels_count_to_show_rate_game"] = 0;
  Enter("a1");
  Win(kNextPuzzle)->NextLevelButton_OnClick();
  Advance(2.0);
  EXPECT_TRUE(Inventory().General().IsRateAppShown());
  EXPECT_EQ(CurrentLevel(), "a2");
}

// The rating rises over the win screen in the same style as every other pop-up, and changes with it.
TEST_F(LevelCompleteScreenTest, TheRatingScreenFollowsTheActiveStyle) {
  namespace kit = engine::ui::kit;
  // Set before the screen is created, to show that it starts in the active style; the change back
  // further down covers a screen already open.
  Inventory().General().SetStyle("dark");
  auto* rate = Director::UI()->Screens.CreateScreen<UIRateGameScreen>(UIKeys::Screens::RateGame);
  ASSERT_NE(rate, nullptr);
  rate->Show({});
  Advance(0.5);
  const auto* card = rate->GetNode().Find("PopUp/Card")->GetComponent<engine::ui::Image>();
  const auto* title = rate->GetNode().Find("PopUp/Card/Title")->GetComponent<engine::ui::Label>();
  ASSERT_NE(card, nullptr);
  ASSERT_NE(title, nullptr);
  ASSERT_NE(kit::GetTheme("dark").card, kit::GetTheme("default").card);
  EXPECT_EQ(card->Color(), kit::GetTheme("dark").card);
  EXPECT_EQ(title->Color(), kit::GetTheme("dark").text);
  Inventory().General().SetStyle("default");
  EXPECT_EQ(card->Color(), kit::GetTheme("default").card);
  rate->Hide();
  Advance(1.0);
}

TEST_F(LevelCompleteScreenTest, TheStoreButtonNeedsTheNetworkAndTheReturnFromTheStoreEndsTheRating) {
  auto* rate = Director::UI()->Screens.CreateScreen<UIRateGameScreen>(UIKeys::Screens::RateGame);
  ASSERT_NE(rate, nullptr);
  const engine::Ref<UIRateGameScreen> alive = rate;
  int ended = 0;
  // Counts the calls, so the check for 1 below also catches an ending reported twice.
  rate->Show([&ended] { ++ended; });
  Advance(0.5);
  network.online = false;
  // Offline, the tap opens a pop-up over the rating and leaves the store address untouched.
  rate->OpenStore();
  Advance(0.5);
  ASSERT_EQ(Director::UI()->Screens.Count(), 2U);
  auto* info = dynamic_cast<UI::UIInfoPopup*>(Director::UI()->Screens.At(1));
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->label->Text(), "Connect to internet");
  EXPECT_TRUE(urls.opened.empty());
  info->Hide();
  network.online = true;
  rate->OpenStore();
  EXPECT_EQ(urls.opened.size(), 1U);
  // Pausing and resuming stands for the player going to the store and coming back. The rating ends
  // within the resume, before a frame runs; the second that follows is for the screen to close and
  // be destroyed.
  run->SetPaused(true);
  run->SetPaused(false);
  EXPECT_EQ(ended, 1);
  Advance(1.0);
  EXPECT_FALSE(alive);
}

}  // namespace
