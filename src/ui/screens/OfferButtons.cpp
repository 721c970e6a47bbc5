/*
 * Both buttons follow one cycle: OnEnable finds the clip and button and connects their signals,
 * Show leads to the show clip, its end turns taps on, and Hide turns them off before playing the
 * hide clip. A tap on NoThanksButton goes straight to OnInteractionComplete. A tap on
 * RewardedButton first passes the network and video checks.
 */
#include "ui/screens/OfferButtons.h"

#include "core/AdvertisingHelper.h"
#include "engine/tween/Tweens.h"
#include "ui/screens/OfferFlow.h"

namespace Quarnel::Pellion::UI {

using engine::ui::kit::Clip;

// Fills in only references still unset, so ones assigned beforehand stay. Show and Hide call it
// too, so they do not depend on OnEnable having run.
void NoThanksButton::Find() {
  if (!animator) animator = GetNode().GetComponent<Clip>();
  if (!button) button = GetNode().GetComponent<engine::ui::Button>();
}

void NoThanksButton::OnEnable() {
  Find();
  if (button) button->OnClick.Connect(this, &NoThanksButton::OnClick);
  if (animator) animator->Ended.Connect(this, &NoThanksButton::OnClipEnded);
}

void NoThanksButton::OnDisable() {
  if (button) button->OnClick.Disconnect(this, &NoThanksButton::OnClick);
  if (animator) animator->Ended.Disconnect(this, &NoThanksButton::OnClipEnded);
}

void NoThanksButton::OnDestroy() { KillTweens(); }

void NoThanksButton::KillTweens() {
  if (delay_) delay_->Kill();
  delay_.reset();
}

void NoThanksButton::Show(float delay) {
  Find();
  // A second Show restarts the wait instead of leaving two pending.
  KillTweens();
  // The ref is tested when the wait ends, as the button may be gone by then.
  engine::Ref<NoThanksButton> self = this;
  delay_ = engine::tween::Wait(delay);
  delay_->SetTarget(*this).OnComplete([self] {
    if (self && self->animator) self->animator->Play(Clip::Show);
  });
}

void NoThanksButton::Hide() {
  Find();
  // A Show still waiting would otherwise play the show clip after the hide and turn taps back on.
  KillTweens();
  SetIsInteractable(false);
  if (animator) animator->Play(Clip::Hide);
}

bool NoThanksButton::IsInteractable() const { return button && button->Interactable(); }

void NoThanksButton::SetIsInteractable(bool value) {
  if (button) button->SetInteractable(value);
}

void NoThanksButton::OnClipEnded(const std::string& clip) {
  if (clip == Clip::Show) SetIsInteractable(true);
}

void NoThanksButton::OnClick() {
  // Calls a copy, so the callback may replace or clear the member while it runs.
  if (auto callback = OnInteractionComplete) callback();
}

void RewardedButton::Find() {
  if (!animator) animator = GetNode().GetComponent<Clip>();
  if (!button) button = GetNode().GetComponent<engine::ui::Button>();
}

void RewardedButton::OnEnable() {
  Find();
  if (button) button->OnClick.Connect(this, &RewardedButton::OnClick);
  if (animator) animator->Ended.Connect(this, &RewardedButton::OnClipEnded);
}

void RewardedButton::OnDisable() {
  if (button) button->OnClick.Disconnect(this, &RewardedButton::OnClick);
  if (animator) animator->Ended.Disconnect(this, &RewardedButton::OnClipEnded);
}

void RewardedButton::Show(UINoInternetScreenType type, std::string placement) {
  Find();
  screenType = type;
  this->placement = std::move(placement);
  if (animator) animator->Play(Clip::Show);
}

void RewardedButton::Hide() {
  Find();
  SetIsInteractable(false);
  if (animator) animator->Play(Clip::Hide);
}

bool RewardedButton::IsInteractable() const { return button && button->Interactable(); }

void RewardedButton::SetIsInteractable(bool value) {
  if (button) button->SetInteractable(value);
}

void RewardedButton::OnClipEnded(const std::string& clip) {
  if (clip == Clip::Show) SetIsInteractable(true);
}

void RewardedButton::OnClick() {
  // Offline is tested first, so without a network the player gets that pop-up even when no video
  // is ready. Neither pop-up leads to OnInteractionComplete; a video result does.
  if (!IsOnline()) {
    OpenNoInternet(screenType);
  } else if (AdvertisingHelper::IsRewardedVideoAvailable(placement)) {
    engine::Ref<RewardedButton> self = this;
    AdvertisingHelper::TryShowRewardedVideo(placement, [self](Foundation::RewardedVideoResult result) {
      if (self) self->OnVideoResult(result);
    });
  } else {
    OpenAdvertisingInfo();
  }
}

void RewardedButton::OnVideoResult(Foundation::RewardedVideoResult result) {
  // Other results are not recorded but still reach the callback.
  if (result == Foundation::RewardedVideoResult::Succeeded) LogRewardedVideoWatched(placement);
  if (auto callback = OnInteractionComplete) callback(result);
}

}  // namespace Quarnel::Pellion::UI
