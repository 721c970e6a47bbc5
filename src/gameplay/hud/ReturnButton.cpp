/*
 * A press runs from OnClick through the loader's Show callback to EnterCollection, a detached task
 * whose exceptions go through a logging wrapper. The ad's result arrives separately in
 * OnInterstitial, which only records analytics and does not affect the switch. The click handler
 * is connected from OnEnable to OnDisable, while the Hud registration lasts from Awake to
 * OnDestroy.
 */
#include "gameplay/hud/ReturnButton.h"

#include "gameplay/hud/HudServices.h"

#include "core/AdvertisingHelper.h"
#include "flow/PlaygroundsManager.h"
#include "gameplay/controller/PuzzleController.h"
#include "ui/screens/Loaders.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "foundation/analytics/IAnalytics.h"
#include "foundation/host/AppHost.h"
#include "foundation/utils/EngineCancellationTokenSource.h"
#include "utils/async/TaskExtensions.h"
#include "utils/ui/UIScreensBase.h"

namespace Quarnel::Pellion {

namespace {
// The new playground shows for a moment before the cover lifts.
constexpr float kHideDelay = 0.35F;

void OnInterstitial(InterstitialResult result) {
  if (result != InterstitialResult::Succeeded) return;
  // The host's state is checked before its analytics are asked for.
  if (Foundation::AppHost::State() == Foundation::AppHostState::NotConfigured) return;
  const auto analytics = Foundation::AppHost::Analytics();
  if (!analytics) return;
  analytics->CreateEvent("watch_ad")
      ->AddParameter("type", "interstitial")
      .AddParameter("source", "return_button")
      .Send();
  analytics->AddUserProperty("watch_ad_interstitial", 1);
}
}  // namespace

engine::ui::Button* ReturnButton::Button() {
  if (button.TryGet() == nullptr) button = GetNode().GetComponent<engine::ui::Button>();
  return button.TryGet();
}

void ReturnButton::Awake() { Hud::Register<ReturnButton>(*this); }
void ReturnButton::OnDestroy() { Hud::Unregister(*this); }

void ReturnButton::OnEnable() {
  if (auto* b = Button()) b->OnClick.Connect(this, &ReturnButton::OnClick);
}

void ReturnButton::OnDisable() {
  // Reads the field rather than Button(), so disabling starts no component lookup.
  if (auto* b = button.TryGet()) b->OnClick.Disconnect(this, &ReturnButton::OnClick);
}

void ReturnButton::OnClick() {
  // All three conditions must hold to swallow the press; without a controller or puzzle data the
  // way back stays open.
  if (const auto puzzle = Hud::Find<PuzzleController>();
      puzzle && puzzle->Data() != nullptr && puzzle->TrianglesLeft() <= 0)
    return;
  AdvertisingHelper::TryShowInterstitial(AdvertisingKeys::InterstitialPlacements::ReturnButton, OnInterstitial);
  const auto ui = Director::UI();
  auto* loader =
      ui ? ui->Loaders.CreateScreen<UI::UIBackgroundLoader>(Foundation::UI::UIKeys::Loaders::Background) : nullptr;
  // With no cover to wait for, the switch starts at once and EnterCollection skips its Hide calls.
  if (loader == nullptr) {
    Foundation::Utils::TaskExtensions::ApplyExceptionEngineLogger(EnterCollection(nullptr)).Detach();
    return;
  }
  engine::Ref<UI::UIBackgroundLoader> cover = loader;
  loader->Show(
      [cover] { Foundation::Utils::TaskExtensions::ApplyExceptionEngineLogger(EnterCollection(cover)).Detach(); });
}

// Static and given the Ref by value, so the coroutine's frame keeps its own copy and never touches
// the button across the await.
engine::Task<> ReturnButton::EnterCollection(engine::Ref<UI::UIBackgroundLoader> loader) {
  try {
    if (const auto playgrounds = Director::Playgrounds())
      co_await playgrounds->EnterCollectionAsync(Foundation::Utils::EngineCancellationTokenSource::GlobalToken());
  } catch (...) {
    // The cover must lift after a failure as well, or it would stay over the screen. Rethrowing
    // then passes the exception on to the logging wrapper.
    if (auto* cover = loader.TryGet()) cover->Hide(kHideDelay);
    throw;
  }
  if (auto* cover = loader.TryGet()) cover->Hide(kHideDelay);
}

}  // namespace Quarnel::Pellion
