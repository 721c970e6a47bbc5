#pragma once
// Reading a key with a fallback for "no service answered", for the readers whose unanswered value is not
// the type's default (the text hints and the progress bar are shown unless answered false).
#include "foundation/remoteconfig/IRemoteConfig.h"

#include <string_view>

namespace Quarnel::Foundation {

template <class T>
T RemoteValueOr(IRemoteConfig& config, std::string_view key, T unanswered) {
  T value{};
  return config.TryGetValue(key, value) ? value : unanswered;
}

}  // namespace Quarnel::Foundation
