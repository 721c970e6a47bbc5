/*
 * Runs one level from the loading of its puzzle to the opening of its level-complete screen.
 * LoadAdditionalObjects loads the puzzle first, connects the camera, input, viewport and overlay
 * to it, and then subscribes to the event bus. When the bus reports the end of the puzzle,
 * Puzzle_OnComplete picks a screen variant and a delay, and ShowLevelComplete opens the screen
 * after that delay if the level is still loaded. UnloadAdditionalObjects drops the subscription,
 * cancels the level's own work and hands over to the base class.
 */
#include "flow/GameplayPlayground.h"

#include "core/AdvertisingHelper.h"
#include "core/AnalyticsHelper.h"
#include "core/Director.h"
#include "data/puzzle/PuzzlePreset.h"
#include "engine/log/Log.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tweens.h"
#include "flow/PlaygroundsManager.h"
#include "foundation/events/EventBusExtension.h"
#include "foundation/events/IEventBus.h"
#include "foundation/host/AppHost.h"
#include "foundation/remoteconfig/IRemoteConfig.h"
#include "foundation/remoteconfig/RemoteConfigExtensions.h"
#include "foundation/remoteconfig/RemoteConfigKeys.h"
#include "gameplay/camera/GameplayCameraAnimator.h"
#include "gameplay/camera/GameplayCameraController.h"
#include "gameplay/camera/IGameplayCameraController.h"
#include "gameplay/camera/UIPuzzleViewport.h"
#include "gameplay/controller/HintsController.h"
#include "gameplay/controller/PuzzleController.h"
#include "gameplay/hud/GameplayOverlay.h"
#include "gameplay/hud/PuzzleOffscreenHelper.h"
#include "gameplay/input/PuzzleInput.h"
#include "gameplay/model/PuzzleEvents.h"
#include "gameplay/view/PuzzleView.h"
#include "save/InventoryManager.h"
#include "save/TutorialSaveData.h"
#include "ui/complete/UILevelCompleteScreen.h"
#include "utils/ui/UIScreensBase.h"

#include <algorithm>
#include <cctype>

namespace Quarnel::Pellion {
namespace {

using Foundation::RemoteConfigKeys;

std::shared_ptr<const PlaygroundSettings> LookUp(const char* name) {
  const auto manager = Director::Playgrounds();
  return manager ? manager->Settings().GetSettings(name) : nullptr;
}

// Without a remote config the result is empty, which ShowLevelComplete turns into the first
// variant.
std::string RemoteString(std::string_view key) {
  const auto remote = Foundation::AppHost::RemoteConfig();
  std::string value;
  if (remote) remote->TryGetValue(key, value);
  return value;
}

// The camera as the rest of the level holds it.
std::shared_ptr<IGameplayCameraController> Shared(GameplayCameraController* camera) {
  // shared_from_this joins the ownership the component already has; a new shared pointer made from
  // the raw one would delete it a second time.
  return camera != nullptr ? std::static_pointer_cast<GameplayCameraController>(camera->shared_from_this()) : nullptr;
}

}  // namespace

GameplayPlayground::GameplayPlayground(std::shared_ptr<const Pellion::LevelPreset> preset, Pellion::LevelType type)
    : levelPreset_(std::move(preset)),
      levelType_(type),
      cancellationSource_(std::make_unique<Foundation::Utils::EngineCancellationTokenSource>()) {
  SetSettings(LookUp(Name));
}

GameplayPlayground::~GameplayPlayground() = default;

PuzzleController* GameplayPlayground::Puzzle() const { return puzzle_.TryGet(); }
GameplayOverlay* GameplayPlayground::Overlay() const { return overlay_.TryGet(); }

// Setting the present state again emits nothing. The field is written before the signal, so a
// listener that reads State sees the new value.
void GameplayPlayground::SetState(GameplayState value) {
  if (state_ == value) return;
  state_ = value;
  onStateChanged_.Emit(value);
}

engine::Task<bool> GameplayPlayground::LoadAdditionalObjects(engine::CancellationToken token) {
  puzzle_ = GetObject<PuzzleController>(false);
  overlay_ = GetObject<GameplayOverlay>(false);
  if (!puzzle_) {
    engine::log::Error("The gameplay scene has no puzzle controller");
    co_return false;
  }
  // Loaded before any wiring, because the steps below read the puzzle's resources and view.
  const auto status = co_await puzzle_->Load(levelPreset_);
  if (token.IsCancellationRequested()) co_return false;
  AnalyticsHelper::LogLevelStarted(levelPreset_ ? levelPreset_->ID() : std::string{});
  // The controller is tested again because it may have been destroyed during the wait.
  if (status != Foundation::Utils::AsyncOperationStatus::Succeeded || !puzzle_) co_return false;

  auto* input = GetObject<PuzzleInput>(false);
  auto* cameraController = GetObject<GameplayCameraController>(false);
  const std::shared_ptr<IGameplayCameraController> camera = Shared(cameraController);
  if (camera && puzzle_->Resources().Puzzle()) camera->SetMaxZoom(puzzle_->Resources().Puzzle()->maxZoom);
  PuzzleView* view = puzzle_->View();
  // The viewport needs a camera controller, while the view and the input are optional: a missing
  // one leaves its targets unset.
  if (auto* viewport = GetObject<UIPuzzleViewport>(false); viewport != nullptr && cameraController != nullptr) {
    PuzzleViewportTargets targets;
    if (view != nullptr) targets.setScaleMultiplier = engine::Listener<float>(view, &PuzzleView::SetScaleMultiplier);
    if (input != nullptr) {
      // The cast picks the overload without parameters, which the bare name would leave ambiguous.
      targets.requestInputBlock =
          engine::Listener<>(input, static_cast<void (PuzzleInput::*)()>(&PuzzleInput::RequestBlock));
      targets.requestInputUnblock =
          engine::Listener<>(input, static_cast<void (PuzzleInput::*)()>(&PuzzleInput::RequestUnblock));
    }
    viewport->Initialize(engine::Ref<GameplayCameraController>(cameraController), std::move(targets));
  }
  if (auto* offscreen = GetObject<PuzzleOffscreenHelper>(false)) offscreen->Initialize(camera, view);
  if (auto* animator = GetObject<GameplayCameraAnimator>(false)) animator->Follow(*puzzle_);
  // The viewport, the offscreen helper and the camera animator are attached by now, so they are in
  // place for whatever the puzzle does as it starts.
  puzzle_->Initialize();
  if (overlay_) overlay_->Initialize(levelPreset_);
  _hintsController = std::make_shared<HintsController>(puzzle_.Get(), camera);
  _hintsController->Subscribe();
  _inactivityHandler = std::make_shared<InactivityHandler>(_hintsController, 5.0F);
  _inactivityHandler->Subscribe();
  if (const auto bus = Director::EventBus()) {
    Foundation::EventBusExtension::SubscribeAssignable(*bus, this, &GameplayPlayground::Puzzle_OnComplete);
    // Lets the unload remove the subscription only if one was made, since there may have been no
    // bus.
    subscribed_ = true;
  }
  if (levelType_ != Pellion::LevelType::Rewarded) {
    co_await AdvertisingHelper::TryShowInterstitial("ad_interstitial_open_puzzle");
  }
  // The level may be cancelled while the ad is up; it must then neither become Active nor show a
  // banner.
  if (token.IsCancellationRequested()) co_return false;
  SetState(GameplayState::Active);
  // scripts/measure waits for this line.
  engine::log::Info("The level '{}' is open", levelPreset_ ? levelPreset_->ID() : std::string{});
  AdvertisingHelper::TryShowBanner();
  co_return true;
}

engine::Task<bool> GameplayPlayground::UnloadAdditionalObjects(engine::CancellationToken token) {
  if (subscribed_) {
    if (const auto bus = Director::EventBus()) {
      Foundation::EventBusExtension::UnsubscribeAssignable(*bus, this, &GameplayPlayground::Puzzle_OnComplete);
    }
    subscribed_ = false;
  }
  // Cancelled before it is released, so work that still holds a token sees the request.
  if (cancellationSource_) {
    cancellationSource_->Cancel();
    cancellationSource_.reset();
  }
  if (_hintsController) _hintsController->Dispose();
  if (_inactivityHandler) _inactivityHandler->Dispose();
  AdvertisingHelper::HideBanner();
  co_return co_await Playground::UnloadAdditionalObjects(token);
}

// Chooses the variant, then the delay, and leaves the opening to a tween sequence. An event that
// carries no puzzle is taken as this level's.
void GameplayPlayground::Puzzle_OnComplete(const PuzzleCompleteEvent& event) {
  // Another level's puzzle (the old one while Next loads this) is not ours.
  if (event.puzzle != nullptr && event.puzzle != puzzle_.TryGet()) return;
  std::string variant = RemoteString(RemoteConfigKeys::LevelCompletedScreenId);
  // Upper case makes "v3" and "V3" name the same screen. Taking each character as unsigned char
  // keeps std::toupper within its valid range for bytes above 127.
  std::ranges::transform(variant, variant.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  if (const auto inventory = Director::Inventory()) {
    const auto& tutorial = inventory->Tutorial();
    // Only V3 is replaced, and only while the Onboarding tutorial is complete but
    // IsOnboardingCompleted is still false. Without an inventory the variant stands.
    if (tutorial.IsComplete(TutorialType::Onboarding) && !tutorial.IsOnboardingCompleted() && variant == "V3") {
      variant = "V1";
    }
  }
  float delay = 0;
  const auto remote = Foundation::AppHost::RemoteConfig();
  const bool progressBar =
      remote ? Foundation::RemoteValueOr<bool>(*remote, RemoteConfigKeys::IsProgressBarAvailable, true) : true;
  // With the progress bar on, a level that is not a tutorial waits a fixed 1. Otherwise the
  // configured whole number is divided by 1000, so 1500 becomes 1.5. A tutorial level without a
  // remote config gets 0.
  if (levelType_ != Pellion::LevelType::Tutorial && progressBar) {
    delay = 1;
  } else if (remote) {
    delay = static_cast<float>(Foundation::RemoteValueOr<int>(*remote, RemoteConfigKeys::WinScreenDelay, 0)) / 1000.0F;
  }
  auto sequence = engine::tween::NewSequence();
  sequence->AppendInterval(delay);
  // The captured shared pointer keeps the playground alive until the callback has run, so
  // ShowLevelComplete can ask whether the level is still loaded.
  sequence->AppendCallback([self = std::static_pointer_cast<GameplayPlayground>(shared_from_this()), variant] {
    self->ShowLevelComplete(variant);
  });
}

void GameplayPlayground::ShowLevelComplete(const std::string& variant) {
  // The delay ends with its level: a level left meanwhile shows no screen.
  const auto ui = Director::UI();
  if (!ui || !IsLoaded() || !puzzle_) return;
  auto* cameraController = GetObject<GameplayCameraController>(false);
  const std::shared_ptr<IGameplayCameraController> camera = Shared(cameraController);
  // Without a variant, or with one that has no screen, the first variant still records the completion.
  std::string id = "Level_Complete_" + variant;
  // For V3 the template looked up is UI/Screens/Level_Complete_V3, while the screen itself is
  // created by its id without the folder.
  if (variant.empty() || !engine::Templates::Contains("UI/Screens/" + id)) {
    id = "Level_Complete_V1";
  }
  auto* screen = ui->Screens.CreateScreen<UILevelCompleteScreen>(id);
  if (screen != nullptr) screen->Show(puzzle_, camera, levelPreset_, levelType_);
}

}  // namespace Quarnel::Pellion
