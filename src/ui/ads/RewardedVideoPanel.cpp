#include "ui/ads/RewardedVideoPanel.h"

#include "engine/Engine.h"
#include "engine/async/Scheduler.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/kit/Kit.h"
#include "engine/ui/kit/PopUp.h"

#include <cmath>
#include <utility>

namespace Quarnel::Pellion {
namespace {

// Above every screen and loader.
constexpr int kSortOrder = 1000;

}  // namespace

void RewardedVideoPanel::Install(Modules::MovasiSDK::OfflineMovasiSdk& sdk, std::string style) {
  sdk.SetRewardedPanel([style = std::move(style)](Modules::MovasiSDK::RewardedPanelRequest request) {
    Open(std::move(request), style);
  });
}

RewardedVideoPanel& RewardedVideoPanel::Open(Modules::MovasiSDK::RewardedPanelRequest request,
                                             const std::string& style) {
  namespace kit = engine::ui::kit;
  const kit::Theme& theme = kit::GetTheme(style);
  engine::Node* root = engine::Node::Create("RewardedVideoPanel");
  engine::Engine::Current().Scenes().DontDestroyOnLoad(root);
  root->AddComponent<engine::ui::Canvas>()->SetSortOrder(kSortOrder);
  auto* panel = root->AddComponent<RewardedVideoPanel>();
  panel->request_ = std::move(request);
  panel->secondsLeft_ = static_cast<int>(std::ceil(panel->request_.seconds));

  kit::PopUp& popUp = kit::PopUp::Make(*root, "PopUp", theme);
  panel->popUp_ = &popUp;
  engine::Node& card = popUp.Card();
  kit::Text(card, "Title", "Rewarded video", theme, kit::TextRole::Title);
  kit::Text(card, "Body", "This copy of the game shows no advertisements. Wait for the countdown to earn the reward.",
            theme);
  panel->countdown_ = &kit::Text(card, "Countdown", "", theme, kit::TextRole::Title);
  kit::PushButton(card, "Close", "Close", theme, kit::ButtonKind::Secondary)
      .OnClick.Connect(panel, &RewardedVideoPanel::Close);
  popUp.ClipEnded.Connect(panel, &RewardedVideoPanel::OnClipEnded);
  panel->ShowSeconds();
  popUp.Show();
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
  finished_ = true;
  if (ticking_) ticking_->Cancel();
  if (request_.close) request_.close(earned);
  if (popUp_ != nullptr) popUp_->Hide();
}

void RewardedVideoPanel::OnClipEnded(const std::string& /*clip*/) {
  if (finished_ && popUp_ != nullptr && !popUp_->Visible()) engine::Destroy(&GetNode());
}

void RewardedVideoPanel::OnDestroy() {
  // A panel torn down with the run earns nothing.
  popUp_ = nullptr;
  Finish(false);
}

}  // namespace Quarnel::Pellion
