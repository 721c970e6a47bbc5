/*
 * Runs the real screens, loaders and offline ad panels on a real engine and UI manager, with fakes
 * for the clock, the network, localization and analytics. The fixture binds the fakes and fills
 * Director before a test creates its first screen, since screens reach their data, stacks and
 * services through it. A test then shows a screen, emits button clicks, moves the clock with
 * Advance and reads labels, stack counts, sent events and files on the in-memory disk. A hidden
 * screen stays on its stack until its clip has ended, so the checks before and after an Advance
 * differ on purpose.
 */
#include "authored/screens/ScreenTemplates.h"
#include "core/Director.h"
#include "data/ContentManager.h"
#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/device/Reachability.h"
#include "engine/io/MemoryFileSystem.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/kit/Theme.h"
#include "foundation/analytics/IAnalytics.h"
#include "foundation/host/AppHost.h"
#include "foundation/services/ServiceDescriptor.h"
#include "save/InventoryManager.h"
#include "ui/ads/RatingPromptPanel.h"
#include "ui/ads/RewardedVideoPanel.h"
#include "ui/screens/GameplayEntry.h"
#include "ui/screens/InfoPopUps.h"
#include "ui/screens/Loaders.h"
#include "ui/screens/OfferButtons.h"
#include "ui/screens/UIRewardedLevelScreen.h"
#include "ui/screens/UISettingsScreen.h"
#include "utils/ui/UIScreensBase.h"

#include "engine/EngineFixture.h"
#include "framework/HostFixture.h"
#include "game/data/ContentFixture.h"
#include "testkit/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Quarnel::Pellion;
using namespace Quarnel::Pellion::UI;
using Quarnel::Foundation::FontAsset;
using Quarnel::Foundation::UI::UIKeys;

// The engine holds a pointer to this object, so a test can flip the field in mid-run and the next
// query sees it.
struct FakeNetwork final : engine::Reachability {
  bool Online() const override { return online; }
  bool online = true;
};

// Knows one id in German, with a font of its own, and the offline panels' words in a language of its own.
struct FakeLocalization final : Quarnel::Foundation::ILocalizationService {
  // A false return leaves both outputs untouched, and the caller falls back to its own text and
  // font. The offline panels' ids give a value without a font, so the prefix in the text is the
  // only trace of the lookup.
  bool TryGetValue(std::string_view /*culture*/, std::string_view id, bool /*isBold*/, std::string& value,
                   std::optional<FontAsset>& font) override {
    if (id == "offline_video_title" || id == "offline_rating_title" || id == "screens_close") {
      value = "ru:" + std::string(id);
      return true;
    }
    if (id != "net_de") return false;
    value = "Kein Netz";
    font = "Fonts/German-Bold";
    return true;
  }
};

// Flattens whatever is sent into one line per call, in order, so a test can compare a whole
// sequence at once, such as "watch_ad type=rewarded source=level_button". A leading plus marks an
// addition to a user property; plain sets are dropped.
struct SentEvents final : Quarnel::Foundation::IAnalyticsService, Quarnel::Foundation::IAnalyticsUserPropertiesService {
  void SendEvent(const Quarnel::Foundation::IAnalyticsEvent& event) override {
    if (event.Key().starts_with("perf_")) return;  // timings of screen creation
    std::string line = event.Key();
    for (const auto& [key, value] : event.Parameters()) line += " " + key + "=" + value.get<std::string>();
    lines.push_back(line);
  }
  void SetUserProperty(std::string_view /*key*/, const Quarnel::Foundation::AnalyticsValue& /*value*/) override {}
  void AddUserProperty(std::string_view key, const Quarnel::Foundation::AnalyticsValue& value) override {
    // The value is written as JSON text, so the number 1 ends the line as "=1".
    lines.push_back("+" + std::string(key) + "=" + value.dump());
  }
  std::vector<std::string> lines;
};

// What the last entry into gameplay was given, and how many entries there were.
struct EnteredLevel {
  std::string id;
  LevelType type = LevelType::Default;
  int times = 0;
};
// Outlives a single test, so a test that reads it has to reset it first.
EnteredLevel entered;

// Takes the place of gameplay: it notes its arguments and finishes without waiting, so the code
// that called it goes straight on to its own clean-up. A null preset is noted as an empty id.
engine::Task<> RecordEntry(std::shared_ptr<const LevelPreset> preset, LevelType type,
                           engine::CancellationToken /*token*/) {
  entered.id = preset ? preset->ID() : "";
  entered.type = type;
  ++entered.times;
  co_return;
}

// Sets up host, services, save data, content and UI for each test, and owns the engine whose time
// the test drives.
class ScreensTest : public testkit::HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    Quarnel::Foundation::AppHost::SetLocalization(std::make_shared<FakeLocalization>());
    Configure();
    // One object is bound under both interfaces, so events and user properties land in the same
    // list in the order they were sent.
    auto events = std::make_shared<SentEvents>();
    Quarnel::Foundation::ServiceContainerExtension::CreateServiceDescriptor(Container(), events)
        .BindTo<Quarnel::Foundation::IAnalyticsService>()
        .BindTo<Quarnel::Foundation::IAnalyticsUserPropertiesService>()
        .Add();
    // A plain pointer for the tests to read through; it does not keep the object alive, the
    // container's share does.
    sent = events.get();
    engine::ui::UiSystem::Current().SetScreen({1080, 2160}, 200);
    Director::SetDataFolder(disk);
    auto settings = std::make_shared<GlobalSettings>();
    settings->contentSettings.availableLevels = {contenttest::Preset("L1")};
    // Waits for the result, because the content manager below is built from the inventory that
    // this call sets up.
    Director::ConfigureAsync(settings).Result();
    Director::SetContent(std::make_shared<ContentManager>(settings, nullptr, Director::Inventory()->ProgressRecord()));
    Director::SetUI(Quarnel::Foundation::UI::UIManager::MakeAddressable());
    Authored::RegisterScreenTemplates();
    // Drops what the set-up itself logged, so the log starts empty for the test.
    testkit::Logged().clear();
  }
  void TearDown() override {
    // Director lets go of its objects while the engine still exists, and the engine goes before
    // the host services.
    Director::Reset();
    run.reset();
    HostFixture::TearDown();
  }
  void Advance(double seconds) {
    // Steps of 10 ms, fine enough to look just before and just after a delay. The count is rounded
    // because a product such as 0.29 * 100 comes out slightly under 29 and would lose a step if
    // cut off.
    for (long i = 0; i < std::lround(seconds * 100); ++i) {
      clock.seconds += 0.01;
      run->Step();
    }
  }
  Quarnel::Foundation::UI::UIManager& Stacks() { return *Director::UI(); }
  GeneralSaveData& General() { return Director::Inventory()->General(); }

  // Shared with Director as its data folder, so a test can look for a save file or remove one.
  std::shared_ptr<engine::MemoryFileSystem> disk = std::make_shared<engine::MemoryFileSystem>();
  SentEvents* sent = nullptr;
  enginetest::FakeClock clock;
  FakeNetwork network;
  // Declared after the clock and the network because it is built from their addresses and must be
  // destroyed before them.
  std::unique_ptr<engine::Engine> run =
      std::make_unique<engine::Engine>(engine::Device{.clock = &clock, .reachability = &network});
};

TEST_F(ScreensTest, TheTransitionLoaderHidesAfterItsDelayAndGoesWhenItsClipEnds) {
  // Without a delay the hide clip starts within the call to Hide. With 0.35 s it has not started
  // after 34 steps and has after 36.
  for (float delay : {0.0F, 0.35F}) {
    SCOPED_TRACE(delay);
    auto* loader = Stacks().Loaders.CreateScreen<UIBackgroundLoader>(UIKeys::Loaders::Background);
    ASSERT_NE(loader, nullptr);
    // The Ref turns false once the loader is destroyed, which the plain pointer cannot show.
    const engine::Ref<UIBackgroundLoader> alive = loader;
    int showed = 0;
    loader->Show([&showed] { ++showed; });
    EXPECT_EQ(Stacks().Loaders.Count(), 1U);
    EXPECT_EQ(showed, 0);  // not before the cover is in place
    Advance(0.5);
    EXPECT_EQ(showed, 1);
    loader->Hide(delay);
    if (delay > 0) {
      Advance(0.34);
      EXPECT_NE(loader->animator->Current(), "Hide");
      Advance(0.02);
    }
    EXPECT_EQ(loader->animator->Current(), "Hide");
    Advance(0.5);
    EXPECT_FALSE(alive);
    EXPECT_EQ(Stacks().Loaders.Count(), 0U);
    // Hiding and leaving the stack must not call the show callback a second time.
    EXPECT_EQ(showed, 1);
  }
}

TEST_F(ScreensTest, AnInformationPopUpShowsTheLastRecordOfItsTypeLocalizedWhenItCanBe) {
  using Type = UINoInternetScreenType;
  // Covers each way to a text: of two Collection records the later one wins, a known id replaces
  // the literal and brings its font, and an unknown id falls back to the literal, which is empty
  // here. Roulette has no record at all and ends with an empty text in the usual font.
  const std::vector<UINoInternetScreenData> records = {
      {Type::Collection, "first", ""},
      {Type::Collection, "second", ""},
      {Type::Gameplay, "literal", "net_de"},
      {Type::Scenes, "", "unknown_id"},
  };
  struct Case {
    Type type;
    std::string text;
    std::string font;
  };
  for (const Case& c : std::vector<Case>{{Type::Collection, "second", "Regular"},
                                         {Type::Gameplay, "Kein Netz", "Fonts/German-Bold"},
                                         {Type::Scenes, "", "Regular"},
                                         {Type::Roulette, "", "Regular"}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    auto* screen = Stacks().Screens.CreateScreen<UINoInternetScreen>(UIKeys::Screens::NoInternet);
    ASSERT_NE(screen, nullptr);
    const engine::Ref<UINoInternetScreen> alive = screen;
    // The records have to be in place before Show, which picks the text from them.
    screen->data = records;
    int hidden = 0;
    screen->Show(c.type, [&hidden] { ++hidden; });
    EXPECT_EQ(screen->textLabel->Text(), c.text);
    EXPECT_EQ(screen->textLabel->Style().font, c.font);
    Advance(0.5);
    screen->Hide();
    // The repeated call must be ignored. The callback has run once by now, before the hide clip
    // has played, unlike that of the info pop-up in the next test.
    screen->Hide();
    EXPECT_EQ(hidden, 1);
    Advance(0.5);
    EXPECT_FALSE(alive);
    EXPECT_EQ(Stacks().Screens.Count(), 0U);
  }
}

TEST_F(ScreensTest, AnInfoPopUpReportsItsEndOnlyOnceItHasLeftTheStack) {
  auto* popUp = Stacks().Screens.CreateScreen<UIInfoPopup>(UIKeys::Screens::Info);
  ASSERT_NE(popUp, nullptr);
  // Notes the stack's size at the moment of the callback. A single 0 proves both that it ran once
  // and that the pop-up was already off the stack, so the callback may open another screen.
  std::vector<std::size_t> stackedAtEnd;
  popUp->Show("Try again later", [this, &stackedAtEnd] { stackedAtEnd.push_back(Stacks().Screens.Count()); });
  EXPECT_EQ(popUp->label->Text(), "Try again later");
  Advance(0.5);
  popUp->Hide();
  EXPECT_TRUE(stackedAtEnd.empty());  // the hide clip plays first
  Advance(0.5);
  EXPECT_EQ(stackedAtEnd, std::vector<std::size_t>{0});
}

TEST_F(ScreensTest, SettingsStopTheGameWhileOpenAndASwitchIsSavedOnlyWhenTapped) {
  General().SetIsMusicEnabled(false);
  // Removed so that the file can only reappear through a new save; otherwise the checks on it
  // would see whatever was written before the screen opened.
  disk->Remove("Saves/generalData");
  auto* settings = Stacks().Screens.CreateScreen<UISettingsScreen>(UIKeys::Screens::Settings);
  ASSERT_NE(settings, nullptr);
  const engine::Ref<UISettingsScreen> alive = settings;
  settings->Show();
  EXPECT_EQ(engine::Time::Current().TimeScale(), 0);
  EXPECT_FALSE(settings->musicToggle->IsEnabled());
  EXPECT_TRUE(settings->soundsToggle->IsEnabled());
  EXPECT_FALSE(disk->Exists("Saves/generalData"));             // showing the saved state changes nothing
  EXPECT_FALSE(settings->gdprButton->GetNode().ActiveSelf());  // the offline SDK has no consent rules
  Advance(0.5);  // the show clip runs in real time while the game stands still
  EXPECT_FALSE(settings->animator->Card().GetComponent<engine::ui::kit::Clip>()->Playing());

  std::vector<bool> reported;
  settings->musicToggle->OnStateChanged.Add([&reported](bool on) { reported.push_back(on); });
  // Goes through the button as a tap does, so one click has to flip the switch, report the new
  // state and write the save.
  settings->musicToggle->button->OnClick.Emit();
  EXPECT_EQ(reported, std::vector<bool>{true});
  EXPECT_TRUE(General().IsMusicEnabled());
  EXPECT_TRUE(disk->Exists("Saves/generalData"));
  settings->hapticToggle->button->OnClick.Emit();
  EXPECT_FALSE(General().IsHapticEnabled());

  settings->closeButton->OnClick.Emit();
  // Time runs again as soon as close is tapped, before the hide clip has played.
  EXPECT_EQ(engine::Time::Current().TimeScale(), 1);
  Advance(0.5);
  EXPECT_FALSE(alive);
  EXPECT_EQ(Stacks().Screens.Count(), 0U);
}

TEST_F(ScreensTest, SettingsDestroyedWhileOpenLetTheGameGoOn) {
  auto* settings = Stacks().Screens.CreateScreen<UISettingsScreen>(UIKeys::Screens::Settings);
  ASSERT_NE(settings, nullptr);
  settings->Show();
  Advance(0.1);
  // Bypasses the close button. The time scale must be given back by the destruction too, or the
  // game would stay frozen.
  engine::Destroy(&settings->GetNode());
  Advance(0.1);
  EXPECT_EQ(engine::Time::Current().TimeScale(), 1);
}

TEST_F(ScreensTest, TheRewardedOfferRecordsTheLevelButNotTheEntryPoint) {
  entered = {};
  InstallGameplayEntry(RecordEntry);
  const auto puzzle = std::make_shared<PuzzlePreset>();
  // The factory hands out the same object each time, so the preview can be checked for this very
  // preset and not just an equal one.
  engine::Assets::Current().Register<PuzzlePreset>("puzzles/L1.json",
                                                   [puzzle] { return std::shared_ptr<PuzzlePreset>(puzzle); });
  sdk->SetRewardedOffer(Quarnel::Modules::MovasiSDK::RewardedOffer::Earned);
  // Set to a value that the rewarded path would not choose by itself, so the check near the end
  // can tell that it was left alone.
  General().SetLastGameplayEntryPoint(GameplayEntryPoint::Scenes);

  auto* offer = Stacks().Screens.CreateScreen<UIRewardedLevelScreen>(UIKeys::Screens::RewardedLevel);
  ASSERT_NE(offer, nullptr);
  auto shown = offer->Show(LevelConfig("L1", LevelType::Rewarded));
  // Long enough for the task from Show to end; the spinner then gives way to the preview.
  Advance(0.5);
  ASSERT_TRUE(shown.IsDone());
  EXPECT_FALSE(offer->spinner->ActiveSelf());
  EXPECT_TRUE(offer->levelPreview->GetNode().ActiveSelf());
  EXPECT_EQ(offer->levelPreview->GetPuzzlePreset(), puzzle);
  EXPECT_TRUE(offer->levelPreview->GetMaterial().parameters.Has("_GlarePointAndDirection"));

  // Offline: the offer stays, its stars pause while the pop-up is up.
  network.online = false;
  offer->offerButton->OnClick.Emit();
  // The offer stays at index 0 and the pop-up lies above it at index 1.
  ASSERT_EQ(Stacks().Screens.Count(), 2U);
  EXPECT_FALSE(offer->starsParticle->ActiveSelf());
  auto* noInternet = dynamic_cast<UINoInternetScreen*>(Stacks().Screens.At(1));
  ASSERT_NE(noInternet, nullptr);
  noInternet->Hide();
  // The stars come back from the pop-up's hide callback, without waiting for its clip.
  EXPECT_TRUE(offer->starsParticle->ActiveSelf());
  Advance(0.5);
  EXPECT_EQ(entered.times, 0);

  network.online = true;
  // Drops what was sent before the click, so the comparison below covers the video alone.
  sent->lines.clear();
  offer->offerButton->OnClick.Emit();
  // Covers the video, the entry and the loader's way in and out, so both stacks have to be empty
  // afterwards.
  Advance(1.5);
  EXPECT_EQ(entered.times, 1);
  EXPECT_EQ(entered.id, "L1");
  EXPECT_EQ(entered.type, LevelType::Rewarded);
  EXPECT_EQ(Director::Inventory()->Progress().LastStartedCollectionLevelId(), std::optional<std::string>("L1"));
  EXPECT_EQ(General().LastGameplayEntryPoint(), GameplayEntryPoint::Scenes);
  EXPECT_EQ(sent->lines,
            (std::vector<std::string>{"watch_ad type=rewarded source=level_button", "+watch_ad_reward=1"}));
  EXPECT_EQ(Stacks().Screens.Count(), 0U);
  EXPECT_EQ(Stacks().Loaders.Count(), 0U);
}

// Builds the button by hand on a bare canvas and keeps it shown throughout, so each click meets a
// different state of the network and the video with nothing else changed.
TEST_F(ScreensTest, TheRewardedButtonAnswersEachStateOfTheNetworkAndTheVideo) {
  engine::Node* canvas = engine::Node::Create("Canvas");
  canvas->AddComponent<engine::ui::Canvas>();
  engine::Node* node = engine::Node::Create("Offer", canvas);
  engine::ui::RectTransform::Of(*node);
  node->AddComponent<engine::ui::Image>();
  auto* button = node->AddComponent<engine::ui::Button>();
  node->AddComponent<engine::ui::kit::Clip>();
  auto* offer = node->AddComponent<RewardedButton>();
  std::vector<Quarnel::Foundation::RewardedVideoResult> results;
  offer->OnInteractionComplete = [&results](Quarnel::Foundation::RewardedVideoResult r) { results.push_back(r); };
  // Switched off beforehand, so only the end of the show clip can explain why it takes clicks
  // later.
  offer->SetIsInteractable(false);
  offer->Show(UINoInternetScreenType::Gameplay, "ad_rewarded_hints_popup");
  EXPECT_FALSE(offer->IsInteractable());  // not before its show clip has ended
  Advance(0.5);
  EXPECT_TRUE(offer->IsInteractable());

  network.online = false;
  button->OnClick.Emit();
  auto* noInternet = dynamic_cast<UINoInternetScreen*>(Stacks().Screens.At(0));
  ASSERT_NE(noInternet, nullptr);
  // The text follows from the screen type passed to Show, so another type there would need another
  // text here.
  EXPECT_EQ(noInternet->textLabel->Text(), "Connect to the internet to get a hint.");
  noInternet->Hide();

  network.online = true;
  sdk->SetRewardedOffer(Quarnel::Modules::MovasiSDK::RewardedOffer::None);
  button->OnClick.Emit();
  // No time has passed since the first pop-up was hidden, so it is still at index 0 playing its
  // clip, and the new screen sits at index 1.
  ASSERT_EQ(Stacks().Screens.Count(), 2U);
  EXPECT_NE(dynamic_cast<UIAdvertisingInfoScreen*>(Stacks().Screens.At(1)), nullptr);
  // Being offline and having no video are both answered with a pop-up only. The callback stays
  // silent, so the same offer can be tapped again.
  EXPECT_TRUE(results.empty());

  sdk->SetRewardedOffer(Quarnel::Modules::MovasiSDK::RewardedOffer::Earned);
  sent->lines.clear();
  button->OnClick.Emit();
  Advance(0.5);
  EXPECT_EQ(results,
            std::vector<Quarnel::Foundation::RewardedVideoResult>{Quarnel::Foundation::RewardedVideoResult::Succeeded});
  EXPECT_EQ(sent->lines,
            (std::vector<std::string>{"watch_ad type=rewarded source=ad_rewarded_hints_popup", "+watch_ad_reward=1"}));
}

// The offline SDK's panels speak the player's language and rise in the active style, as the screens do.
TEST_F(ScreensTest, TheOfflinePanelsSpeakThePlayersLanguageInTheActiveStyle) {
  namespace kit = engine::ui::kit;
  // Chosen before the panels open, so they have to pick it up while being built.
  General().SetStyle("dark");
  auto& video = RewardedVideoPanel::Open({"ad_hint", 5, [](bool /*earned*/) {}});
  auto& rating = RatingPromptPanel::Open();
  Advance(0.5);
  // The paths name nodes inside the panels, so a node renamed there has to be renamed here as
  // well.
  const auto text = [](engine::Component& panel, const char* path) {
    return panel.GetNode().Find(path)->GetComponent<engine::ui::Label>()->Text();
  };
  const auto card = [](engine::Component& panel) {
    return panel.GetNode().Find("PopUp/Card")->GetComponent<engine::ui::Image>()->Color();
  };
  EXPECT_EQ(text(video, "PopUp/Card/Title"), "ru:offline_video_title");
  EXPECT_EQ(text(video, "PopUp/Card/Close/Label"), "ru:screens_close");
  EXPECT_EQ(text(rating, "PopUp/Card/Title"), "ru:offline_rating_title");
  EXPECT_EQ(text(rating, "PopUp/Card/Close/Label"), "ru:screens_close");
  // Guards the colour checks: if both styles had the same card colour, they would pass without
  // proving a thing.
  ASSERT_NE(kit::GetTheme("dark").card, kit::GetTheme("default").card);
  EXPECT_EQ(card(video), kit::GetTheme("dark").card);
  EXPECT_EQ(card(rating), kit::GetTheme("dark").card);
  General().SetStyle("default");
  // Read without running a frame, so an open panel has to take the new colour within the style
  // change itself.
  EXPECT_EQ(card(rating), kit::GetTheme("default").card);
  const engine::Ref<RatingPromptPanel> alive = &rating;
  // The two panels are closed in different ways, one by its own button and the other by a direct
  // call; the Ref follows the one closed by its button.
  rating.GetNode().Find("PopUp/Card/Close")->GetComponent<engine::ui::Button>()->OnClick.Emit();
  video.Close();
  Advance(1.0);
  EXPECT_FALSE(alive);
}

}  // namespace
