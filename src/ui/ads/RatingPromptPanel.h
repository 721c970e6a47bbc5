#pragma once
// The offline SDK's rating prompt: a small panel that asks for a rating it has no store to take, and
// closes when the player does.
#include "modules/movasi/OfflineMovasiSdk.h"
#include "ui/ads/OfflinePanel.h"

namespace Quarnel::Pellion {

class RatingPromptPanel : public OfflinePanel {
 public:
  // Lets the offline SDK show its rating prompt as this panel.
  static void Install(Modules::MovasiSDK::OfflineMovasiSdk& sdk);
  // Builds and shows a panel over everything, in the persistent scene.
  static RatingPromptPanel& Open();

  void Close() { Dismiss(); }
};

}  // namespace Quarnel::Pellion
