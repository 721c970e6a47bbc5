#pragma once
// What the rewarded-video offers share: the network check, the pop-ups that answer a missing network or
// video, and the record of a watched video.
#include "ui/screens/InfoPopUps.h"

#include <functional>
#include <string>

namespace Quarnel::Pellion::UI {

// The device's reachability; a device that cannot tell counts as online.
bool IsOnline();
// Opens "No_Internet" for `type`; `onHide` runs when it is closed. Nothing when the stack is missing.
void OpenNoInternet(UINoInternetScreenType type, std::function<void()> onHide = {});
// Opens "Advertising_Info" for a rewarded video that is not ready.
void OpenAdvertisingInfo();
// The generic event "watch_ad" (type "rewarded", the given source) and one more "watch_ad_reward".
void LogRewardedVideoWatched(const std::string& source);

}  // namespace Quarnel::Pellion::UI
