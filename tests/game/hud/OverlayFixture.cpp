/*
 * Sets up and tears down what a HUD test needs around a level: screen, saves kept in memory, UI,
 * tutorial, sounds and, on request, a configured host. The constructor fills the static Director;
 * a test then calls Remote, CompleteTutorials or EnableCollection as it needs, and StartHud last,
 * which builds the overlay, starts the level and initialises the overlay with it. Analytics calls
 * end up as text lines in SentEvents, where Has finds them. The destructor undoes the static
 * state, the host's only if Remote was used.
 */
#include "game/hud/OverlayFixture.h"

#include "game/data/ContentFixture.h"

#include "authored/GameplayOverlayLayout.h"
#include "authored/screens/ScreenTemplates.h"
#include "data/ContentManager.h"
#include "engine/io/MemoryFileSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "flow/PlaygroundsManager.h"
#include "foundation/host/AppHost.h"
#include "foundation/host/AppHostSettings.h"
#include "foundation/services/ServiceDescriptor.h"
#include "foundation/utils/EngineCancellationTokenSource.h"
#include "gameplay/hud/PuzzleOffscreenHelper.h"
#include "modules/movasi/IMovasiSdk.h"
#include "save/InventoryManager.h"
#include "save/SaverJsonCompressed.h"
#include "tutorial/TutorialController.h"
#include "ui/menu/UIMainMenu.h"
#include "utils/ui/UIScreensBase.h"

#include "testkit/LogCapture.h"

#include <algorithm>

namespace hudtest {

namespace Foundation = Quarnel::Foundation;

// Strings go in bare and other values as JSON: an event "open" with id "a" and count 3 becomes
// "open id=a count=3", in the order of its parameters.
void SentEvents::SendEvent(const Foundation::IAnalyticsEvent& event) {
  if (event.Key().starts_with("perf_")) return;  // timings of screen creation
  std::string line = event.Key();
  for (const auto& [key, value] : event.Parameters())
    line += " " + key + "=" + (value.is_string() ? value.get<std::string>() : value.dump());
  lines.push_back(line);
}

// Here strings keep their JSON quotes, unlike in events: the value "a" gives +key="a".
void SentEvents::AddUserProperty(std::string_view key, const Foundation::AnalyticsValue& value) {
  lines.push_back("+" + std::string(key) + "=" + value.dump());
}

// The whole line has to match, so a test must give all the parameters in their order.
bool SentEvents::Has(const std::string& line) const { return std::ranges::find(lines, line) != lines.end(); }

OverlayTest::OverlayTest() : LevelTest(engine::Device{.audio = &audio, .reachability = &network, .haptics = &haptics}) {
  engine::ui::UiSystem::Current().SetScreen({1080, 2160}, 200);
  auto disk = std::make_shared<engine::MemoryFileSystem>();
  Director::SetDataFolder(disk);
  // The result is read without stepping a frame, so loading from the memory disk has to be
  // finished when the call returns.
  Director::SetInventory(InventoryManager::LoadInventory(std::make_shared<SaverJsonCompressed>(disk),
                                                         std::make_shared<LoaderJsonCompressed>(disk), disk)
                             .Result());
  Director::SetUI(Foundation::UI::UIManager::MakeAddressable());
  Director::SetTutorial(std::make_shared<TutorialController>());
  Authored::RegisterScreenTemplates();
  soundSettings.availableSounds = {{"click", "sounds/click.wav", 1}, {"hint_used", "sounds/hint.wav", 1}};
  // The manager gets the address of a member of this fixture. The destructor resets the Director
  // in its body, before the members go.
  Director::SetSounds(std::make_shared<SoundsManager>(&audio, &soundSettings));
}

OverlayTest::~OverlayTest() {
  // Scene objects end first, while the services they use are still set.
  EndRun();
  Director::Reset();
  if (hostConfigured_) {
    Foundation::AppHost::Reset();
    Foundation::AppHostSettings::Provide(nullptr);
    Quarnel::Modules::MovasiSDK::MovasiSdk::Reset();
  }
  Foundation::Utils::EngineCancellationTokenSource::ResetGlobal();
}

// The settings, the SDK and the remote answers have to be in place before Configure. The analytics
// service is bound after it, into the container of the configured host.
void OverlayTest::Remote(nlohmann::json values) {
  Foundation::AppHostSettings::Provide(std::make_shared<Foundation::AppHostSettings>());
  sdk = std::make_shared<Quarnel::Modules::MovasiSDK::OfflineMovasiSdk>(Quarnel::Modules::MovasiSDK::MovasiGameConfig{},
                                                                        nullptr);
  Quarnel::Modules::MovasiSDK::MovasiSdk::Install(sdk);
  auto answers = std::make_shared<contenttest::FakeRemote>(std::move(values));
  // Points into the object handed to the AppHost, so a test's later changes reach the host's
  // reads.
  remote = &answers->values;
  Foundation::AppHost::SetRemoteConfig(answers);
  Foundation::AppHost::Configure();
  // One object is bound to both interfaces, so events and user properties share a single list in
  // the order they were sent.
  Foundation::ServiceContainerExtension::CreateServiceDescriptor(*Foundation::AppHost::ServiceContainer(), sent)
      .BindTo<Foundation::IAnalyticsService>()
      .BindTo<Foundation::IAnalyticsUserPropertiesService>()
      .Add();
  hostConfigured_ = true;
  // Drops what configuring logged, so a test finds only its own errors.
  testkit::TakeErrors();
}

void OverlayTest::CompleteTutorials() {
  auto& tutorial = Director::Inventory()->Tutorial();
  tutorial.Complete(TutorialType::Onboarding);
  tutorial.Complete(TutorialType::Collection);
  // The hint and zoom tutorials would take their buttons away until they come.
  tutorial.Complete(TutorialType::Hint);
  tutorial.Complete(TutorialType::Zoom);
}

void OverlayTest::EnableCollection() {
  settings->playgroundsSettings.availablePlaygrounds = {std::make_shared<PlaygroundSettings>("Collection", "Menu")};
  Director::SetGlobalSettings(settings);
  Director::SetPlaygrounds(std::make_shared<PlaygroundsManager>());
  Scenes().Register("Menu", [](engine::Scene& /*scene*/) { engine::Node::Create("Menu")->AddComponent<UIMainMenu>(); });
}

int OverlayTest::Hints() { return Director::Inventory()->General().HintsCount(); }

leveltest::Level OverlayTest::StartHud(const std::string& id, const std::shared_ptr<PuzzlePreset>& preset) {
  settings->contentSettings.availableLevels = {contenttest::Preset(id)};
  // The content manager is made anew for each call, after the settings name this level as the only
  // one available.
  Director::SetContent(std::make_shared<ContentManager>(settings, nullptr, Director::Inventory()->ProgressRecord()));
  testkit::TakeErrors();  // no remote progression: the one that ships is used
  engine::Node* canvas = engine::Node::Create("Canvas " + id);
  engine::ui::RectTransform::Of(*canvas);
  canvas->AddComponent<engine::ui::Canvas>();
  Authored::BuildGameplayOverlay(*canvas);
  overlay = canvas->GetComponentInChildren<GameplayOverlay>();
  // The overlay's nodes exist before the level starts, but the arrow and the overlay are
  // initialised after it, since the arrow needs the level's view and camera service.
  const leveltest::Level level = StartLevel(id, preset);
  if (auto* arrow = canvas->GetComponentInChildren<PuzzleOffscreenHelper>())
    arrow->Initialize(container->GetService<IGameplayCameraController>(), level.view);
  auto levelPreset = std::make_shared<LevelPreset>(id, id, "puzzles/" + id);
  levelPreset->hintText = "A fox in the snow";
  overlay->Initialize(levelPreset);
  // One frame runs so that the test meets the HUD after an update, not straight after Initialize.
  Frame();
  return level;
}

}  // namespace hudtest
