/*
 * Runs a countdown in a pop-up and reports through the request's close callback whether the reward
 * was earned. Three paths end in Finish: the countdown reaching zero, the player closing, and the
 * panel's destruction; the first one decides the result.
 */
#include "ui/ads/RewardedVideoPanel.h"

#include "engine/async/Scheduler.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

#include <cmath>
#include <utility>

namespace Quarnel::Pellion {

void RewardedVideoPanel::Install(Modules::MovasiSDK::OfflineMovasiSdk& sdk) {
  sdk.SetRewardedPanel([](Modules::MovasiSDK::RewardedPanelRequest request) { Open(std::move(request)); });
}

RewardedVideoPanel& RewardedVideoPanel::Open(Modules::MovasiSDK::RewardedPanelRequest request) {
  engine::Node& root = MakeRoot("RewardedVideoPanel");
  auto* panel = root.AddComponent<RewardedVideoPanel>();
  panel->request_ = std::move(request);
  // Rounded up, so a request for 4.2 seconds counts down from 5.
  panel->secondsLeft_ = static_cast<int>(std::ceil(panel->request_.seconds));
  panel->Build();
  panel->Title("offline_video_title", "Rewarded video");
  panel->Text("offline_video_text",
              "This copy of the game shows no advertisements. Wait for the countdown to earn the reward.");
  panel->countdown_ = &panel->Line("Countdown");
  panel->CloseButton().OnClick.Connect(panel, &RewardedVideoPanel::Close);
  panel->ShowSeconds();
  panel->Wake();
  // The token source has to exist before CountDown can be given its token.
  panel->ticking_.emplace();
  panel->CountDown(panel->ticking_->Token()).Detach();
  return *panel;
}

void RewardedVideoPanel::ShowSeconds() {
  if (countdown_ != nullptr) countdown_->SetText(std::to_string(secondsLeft_));
}

// Real time: the settings screen may have stopped the game's clock.
engine::Task<> RewardedVideoPanel::CountDown(engine::CancellationToken token) {
  while (secondsLeft_ > 0) {
    co_await engine::Delay(1.0, token);
    --secondsLeft_;
    ShowSeconds();
  }
  Finish(true);
}

void RewardedVideoPanel::Finish(bool earned) {
  if (finished_) return;
  // Set before Cancel and the callback, so a call that comes back in through either finds the work
  // done and cannot report twice.
  finished_ = true;
  if (ticking_) ticking_->Cancel();
  if (request_.close) request_.close(earned);
  Dismiss();
}

void RewardedVideoPanel::OnDestroy() {
  // A panel torn down with the run earns nothing.
  OfflinePanel::OnDestroy();
  countdown_ = nullptr;
  // Does nothing if a result was already reported.
  Finish(false);
}

}  // namespace Quarnel::Pellion
