/*
 * Spends saved hints on the running puzzle and turns to a rewarded video when none are left. The
 * saved count is the only source of truth: it is read again for each tap and each change event,
 * and no copy is kept in the button. A tap changes the save, while the counter and the two
 * availability roots are redrawn in OnHintsCountChanged. Awake draws the first state itself,
 * before any change has been reported.
 */
#include "gameplay/hud/HintButton.h"

#include "gameplay/hud/HudServices.h"

#include "core/AdvertisingHelper.h"
#include "core/AnalyticsHelper.h"
#include "core/Director.h"
#include "gameplay/controller/GameplayPuzzleServices.h"
#include "gameplay/controller/PuzzleController.h"
#include "save/GeneralSaveData.h"
#include "save/InventoryManager.h"
#include "ui/screens/OfferFlow.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "foundation/events/EventBusExtension.h"

#include <fmt/format.h>

namespace Quarnel::Pellion {

using Foundation::EventBusExtension;

namespace {
constexpr const char* kPlacement = AdvertisingKeys::RewardedPlacements::HintsPopup;

// Without an inventory the count reads as 0, so the button shows its unavailable state and a tap
// leads to the video offer.
int SavedHints() {
  const auto inventory = Director::Inventory();
  return inventory ? inventory->General().HintsCount() : 0;
}

// Runs when the video closes, whether or not this button still exists.
void OnRewardedVideo(RewardedVideoResult result) {
  if (result != RewardedVideoResult::Succeeded) return;
  UI::LogRewardedVideoWatched("hints_popup");
  if (const auto inventory = Director::Inventory()) {
    auto& general = inventory->General();
    // The reward is added to the count as it stands when the video closes: with 1 hint saved and a
    // reward of 2, the save becomes 3.
    general.SetHintsCount(general.HintsCount() + GameplayPuzzleServices::RemoteInt("hints_for_reward"));
  }
}
}  // namespace

engine::Animator* HintButton::Animator() {
  if (animator.TryGet() == nullptr) animator = GetNode().GetComponent<engine::Animator>();
  return animator.TryGet();
}

engine::ui::Button* HintButton::Button() {
  if (button.TryGet() == nullptr) button = GetNode().GetComponent<engine::ui::Button>();
  return button.TryGet();
}

void HintButton::Awake() {
  const int count = SavedHints();
  if (auto* counter = hintsCounter.TryGet()) counter->SetText(std::to_string(count));
  UpdateAvailability(count);
  if (auto* icon = iconGetHintsByVideo.TryGet()) icon->GetNode().SetActive(true);
  Hud::Register<HintButton>(*this);
}

void HintButton::OnDestroy() { Hud::Unregister(*this); }

void HintButton::OnEnable() {
  if (const auto bus = Director::EventBus())
    EventBusExtension::SubscribeAssignable(*bus, this, &HintButton::OnHintsCountChanged);
  if (auto* b = Button()) b->OnClick.Connect(this, &HintButton::OnClick);
}

void HintButton::OnDisable() {
  if (const auto bus = Director::EventBus())
    EventBusExtension::UnsubscribeAssignable(*bus, this, &HintButton::OnHintsCountChanged);
  // Uses the field rather than Button(), as a click handler can only have been connected to a
  // button that OnEnable had already resolved.
  if (auto* b = button.TryGet()) b->OnClick.Disconnect(this, &HintButton::OnClick);
}

void HintButton::Show() {
  if (auto* a = Animator()) a->SetTrigger("Show");
}

bool HintButton::IsInteractable() {
  auto* b = Button();
  return b != nullptr && b->Interactable();
}

void HintButton::SetIsInteractable(bool value) {
  if (auto* b = Button()) b->SetInteractable(value);
}

// The two roots are exclusive: a count of 1 shows the available one, 0 the other. The offer is
// logged on each call that finds no hints, so an extra call also means an extra log entry.
void HintButton::UpdateAvailability(int count) {
  if (auto* root = availableRoot.TryGet()) root->GetNode().SetActive(count > 0);
  if (auto* root = unavailableRoot.TryGet()) root->GetNode().SetActive(count <= 0);
  if (count <= 0) AnalyticsHelper::LogRewardedOffer(kPlacement);
}

void HintButton::OnHintsCountChanged(const HintsCountChangedEvent& event) {
  const int count = SavedHints();
  if (auto* counter = hintsCounter.TryGet()) counter->SetText(std::to_string(count));
  UpdateAvailability(count);
  const int increase = event.DeltaCount();
  // The counter is already redrawn for any change; only a gain goes on to the highlight. A delta
  // of 2 shows "+2", a delta of -1 stops here.
  if (increase <= 0) return;
  if (auto* label = hintsIncreaseLabel.TryGet()) label->SetText(fmt::format("+{0}", increase));
  if (auto* counterAnimation = counterAnimator.TryGet()) counterAnimation->SetTrigger("HighlightIncrease");
}

void HintButton::OnClick() {
  if (SavedHints() <= 0) {
    ShowRewardedOffer();
    return;
  }
  const auto puzzle = Hud::Find<PuzzleController>();
  // The hint is paid for only after the puzzle has accepted it, so a refused one costs nothing and
  // is not logged.
  if (!puzzle || !puzzle->TryUseHint()) return;
  if (const auto inventory = Director::Inventory()) {
    auto& general = inventory->General();
    general.SetHintsCount(general.HintsCount() - 1);
  }
  AnalyticsHelper::LogUseHint(Hud::RunningLevelId());
}

bool HintButton::CanGetHint() {
  // Keeps the same conditions as OnClick and ShowRewardedOffer; a change to one of them belongs in
  // the others too.
  return SavedHints() > 0 || (UI::IsOnline() && AdvertisingHelper::IsRewardedVideoAvailable(kPlacement));
}

void HintButton::ShowRewardedOffer() {
  if (!UI::IsOnline()) {
    UI::OpenNoInternet(UI::UINoInternetScreenType::Gameplay);
  } else if (!AdvertisingHelper::IsRewardedVideoAvailable(kPlacement)) {
    UI::OpenAdvertisingInfo();
  } else {
    AdvertisingHelper::TryShowRewardedVideo(kPlacement, OnRewardedVideo);
    return;
  }
  // Reached only from the two information screens, since the video branch returns before it.
  OnHintUnavailable.Emit();
}

}  // namespace Quarnel::Pellion
