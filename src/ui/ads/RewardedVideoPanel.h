#pragma once
// The offline rewarded video: an honest placeholder that says what it is and counts down. Only a panel
// that reaches the end of its countdown earns the reward; closing it early earns nothing.
#include "engine/async/Task.h"
#include "modules/movasi/OfflineMovasiSdk.h"
#include "ui/ads/OfflinePanel.h"

#include <optional>

namespace Quarnel::Pellion {

class RewardedVideoPanel : public OfflinePanel {
 public:
  // Lets the offline SDK show its rewarded videos as this panel.
  static void Install(Modules::MovasiSDK::OfflineMovasiSdk& sdk);
  // Builds and shows a panel over everything, in the persistent scene.
  static RewardedVideoPanel& Open(Modules::MovasiSDK::RewardedPanelRequest request);

  int SecondsLeft() const { return secondsLeft_; }
  void Close() { Finish(false); }

 protected:
  void OnDestroy() override;

 private:
  engine::Task<> CountDown(engine::CancellationToken token);
  void Finish(bool earned);
  void ShowSeconds();

  Modules::MovasiSDK::RewardedPanelRequest request_;
  engine::ui::Label* countdown_ = nullptr;
  std::optional<engine::CancellationTokenSource> ticking_;
  int secondsLeft_ = 0;
  bool finished_ = false;
};

}  // namespace Quarnel::Pellion
