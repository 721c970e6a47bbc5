/*
 * Runs start-up as a chain of detached tasks, each wrapped so that an exception ends in
 * ReportFailure. Configuration begins in Awake and Load begins on the animation event; they meet
 * at the wait for the Configured state, so the animation may finish before or after the
 * configuration does. Load then brings up the host and the root, applies the saved switches and
 * launches LoadInitialPlayground as a task of its own. The failure handlers hold an engine::Ref
 * and test it, because this component may be gone by the time a task fails.
 */
#include "flow/AppLoader.h"

#include "core/AdvertisingHelper.h"
#include "core/AnalyticsHelper.h"
#include "core/Director.h"
#include "core/SoundKeys.h"
#include "core/SoundsManager.h"
#include "core/VibrationManager.h"
#include "data/ContentManager.h"
#include "engine/log/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Label.h"
#include "flow/FinishedLevels.h"
#include "flow/PlaygroundsManager.h"
#include "foundation/analytics/IAnalytics.h"
#include "foundation/host/AppHost.h"
#include "foundation/services/IServiceContainer.h"
#include "foundation/utils/EngineCancellationTokenSource.h"
#include "modules/movasi/MovasiAnalyticsService.h"
#include "save/GeneralSaveData.h"
#include "save/InventoryManager.h"
#include "tutorial/TutorialController.h"
#include "ui/menu/CollectionController.h"
#include "utils/async/TaskExtensions.h"
#include "utils/timing/DeltaTimeMarker.h"

using Quarnel::Foundation::AppHost;
using Quarnel::Foundation::Utils::AsyncOperationStatus;
using Quarnel::Foundation::Utils::EngineCancellationTokenSource;
using Quarnel::Foundation::Utils::TaskExtensions;
using Quarnel::Pellion::Director;
using Quarnel::Pellion::DirectorState;

namespace {

// An unset list does nothing, and a template that yields no node is skipped. The copies are marked
// to survive scene changes, since the loading scene is unloaded at the end of start-up.
void Instantiate(const std::optional<std::vector<engine::Template>>& templates) {
  if (!templates) return;
  auto& scenes = engine::SceneManager::Current();
  for (const auto& made : *templates) {
    if (engine::Node* copy = made.Instantiate()) scenes.DontDestroyOnLoad(copy);
  }
}

}  // namespace

void AppLoader::Awake() {
  RegisterAnimationEvent("Animator_OnReadyToLoadApp",
                         [this](const engine::AnimationEvent& /*event*/) { Animator_OnReadyToLoadApp(); });
  if (Director::State() == DirectorState::NonConfigured) StartConfiguration();
}

void AppLoader::StartConfiguration() {
  TaskExtensions::ApplyCustomExceptionHandler(Director::ConfigureAsync(globalSettings),
                                              [self = engine::Ref<AppLoader>(this)](const std::exception_ptr& error) {
                                                if (self) self->ReportFailure(error);
                                              })
      .Detach();
}

void AppLoader::Animator_OnReadyToLoadApp() {
  TaskExtensions::ApplyCustomExceptionHandler(Load(), [self = engine::Ref<AppLoader>(this)](
                                                          const std::exception_ptr& error) {
    if (self) self->ReportFailure(error);
  }).Detach();
}

void AppLoader::ReportFailure(const std::exception_ptr& error) {
  // Rethrowing puts the stored exception in flight again, so the log call in the catch block can
  // read it as the current one. The pointer must not be null, as std::rethrow_exception requires.
  try {
    std::rethrow_exception(error);
  } catch (...) {
    engine::log::CurrentException("The game could not start");
  }
  // If the label is already gone, the failure is only logged.
  if (auto* label = messageLabel.TryGet()) {
    label->SetText("Glintora could not start. Please close it and open it again.");
  }
}

engine::Task<> AppLoader::Load() {
  // The measured span ends once LoadInitialPlayground has been launched; it does not wait for the
  // first playground to open.
  Quarnel::Foundation::Utils::DeltaTimeMarker marker{"initial_loading"};
  marker.Begin();
  // Covers a root that is still unconfigured when the animation event arrives. In any other state
  // there is only the wait below.
  if (Director::State() == DirectorState::NonConfigured) StartConfiguration();
  const auto token = EngineCancellationTokenSource::GlobalToken();
  co_await Director::WaitForState(DirectorState::Configured, token);
  // Tested straight after the wait, so a cancelled start creates no objects and does not touch the
  // host.
  if (token.IsCancellationRequested()) co_return;
  // This batch is created before the host and the root are initialised, the second batch after
  // both. A template that needs either of them in its first moments belongs in the second list.
  CreatePreinitInstantiations();
  co_await AppHost::Initialize();
  Quarnel::Pellion::AdvertisingHelper::HideBanner();
  Director::Initialize();
  CreatePostinitInstantiations();
  // The inventory is used without a null check, so it must exist once Director::Initialize
  // returns; the sounds may be absent.
  auto& general = Director::Inventory()->General();
  if (const auto sounds = Director::Sounds()) {
    sounds->SetIsMusicEnabled(general.IsMusicEnabled());
    sounds->SetIsSoundsEnabled(general.IsSoundsEnabled());
  }
  Quarnel::Pellion::VibrationManager::SetIsHapticEnabled(general.IsHapticEnabled());
  if (general.IsFirstLaunch()) HandleFirstLaunch();
  HandleStartupAnalytics();
  // Not awaited, so an exception in it cannot reach the handler around Load; that is why it has a
  // handler of its own.
  TaskExtensions::ApplyCustomExceptionHandler(LoadInitialPlayground(), [self = engine::Ref<AppLoader>(this)](
                                                                           const std::exception_ptr& error) {
    if (self) self->ReportFailure(error);
  }).Detach();
  marker.End();
}

void AppLoader::CreatePreinitInstantiations() { Instantiate(preinitInstantiations); }

void AppLoader::CreatePostinitInstantiations() { Instantiate(postinitInstantiations); }

// The install event goes out through two separate channels, and a missing one is skipped without
// stopping the other. The launch is tracked last, after both.
void AppLoader::HandleFirstLaunch() {
  if (const auto analytics = AppHost::Analytics()) analytics->CreateEvent("app_install")->Send();
  const auto container = AppHost::ServiceContainer();
  if (const auto service =
          container ? container->GetService<Quarnel::Modules::MovasiSDK::MovasiAnalyticsService>() : nullptr) {
    service->SendEvent(Quarnel::Foundation::GenericAnalyticsEvent("app_install"));
  }
  Director::Inventory()->General().TrackLaunch();
}

void AppLoader::HandleStartupAnalytics() {
  if (const auto analytics = AppHost::Analytics()) {
    const auto content = Director::Content();
    analytics->SetUserProperty("levels_progression", content ? content->GetLevelsProgression().Name() : std::string{});
  }
  Quarnel::Pellion::AnalyticsHelper::LogTutorialStepComplete("tech_funnel", "start_loading");
}

engine::Task<> AppLoader::LoadInitialPlayground() {
  auto& scenes = engine::SceneManager::Current();
  // Taken before the switch: a playground makes its own scene active while it loads, so asking
  // afterwards would give the new scene and unload that one.
  const engine::SceneHandle loadingScene = scenes.ActiveScene();
  const auto token = EngineCancellationTokenSource::GlobalToken();
  if (const auto sounds = Director::Sounds()) sounds->PlayMusic(Quarnel::Pellion::SoundKeys::BackgroundMusic);
  // Before the first screen is chosen: a level finished just before the game ended counts as won.
  co_await Quarnel::Pellion::FinishedLevels::RecordUnrecordedWins();
  const auto playgrounds = Director::Playgrounds();
  const auto tutorial = Director::Tutorial();
  if (tutorial && tutorial->IsOnboardingRequired()) {
    const auto status = co_await playgrounds->EnterGameplayAsync(tutorial->GetOnboardingLevelPreset(),
                                                                 Quarnel::Pellion::LevelType::Tutorial, token);
    // On any other status the loading scene stays where it is, and the collection is not tried
    // instead.
    if (status == AsyncOperationStatus::Succeeded) {
      engine::log::Info("The game is ready: the first level is open");
      scenes.UnloadAsync(loadingScene).Detach();
    }
    co_return;
  }
  const auto status = co_await playgrounds->EnterCollectionAsync(token);
  if (status != AsyncOperationStatus::Succeeded) co_return;
  // The loading scene stays until the icons are ready, so the collection is not revealed half
  // filled. Without a collection controller there is nothing to wait for and the scene goes at
  // once.
  if (auto* collection = scenes.FindObjectOfType<Quarnel::Pellion::CollectionController>(true)) {
    co_await collection->WaitRequiredIconsToLoad(token);
  }
  engine::log::Info("The game is ready: the collection is open");
  scenes.UnloadAsync(loadingScene).Detach();
}
