#pragma once
// Published on the host's bus for every key that a fetched answer writes.
#include "foundation/remoteconfig/IRemoteConfig.h"

#include <memory>
#include <string>
#include <utility>

namespace Quarnel::Foundation {

class RemoteConfigValueUpdatedEvent {
 public:
  RemoteConfigValueUpdatedEvent(std::shared_ptr<IRemoteConfigService> service, std::string key)
      : Service(std::move(service)), Key(std::move(key)) {}

  // Re-reads the key from the service.
  template <class T>
  bool TryGetValue(T& value) const {
    return Service->TryGetValue(Key, value);
  }

  std::shared_ptr<IRemoteConfigService> Service;
  std::string Key;
};

}  // namespace Quarnel::Foundation
