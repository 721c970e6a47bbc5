#pragma once
// Turns events named in the SDK's vocabulary into one tracking call of the SDK each. Registered under its
// own type only: game code fetches it from the host's container and sends to it directly.
#include "foundation/analytics/IAnalytics.h"

namespace Quarnel::Modules::MovasiSDK {

class IMovasiSdk;

class MovasiAnalyticsService final : public Foundation::IAnalyticsService {
 public:
  void SendEvent(const Foundation::IAnalyticsEvent& event) override;
  // The same with a given SDK (the installed one above).
  static void SendEvent(IMovasiSdk& sdk, const Foundation::IAnalyticsEvent& event);
};

}  // namespace Quarnel::Modules::MovasiSDK
