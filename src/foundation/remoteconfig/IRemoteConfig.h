#pragma once
// Typed lookups of remote-configuration keys. A key that no service answers reads as the type's default
// (false, 0, the enum's first member, null) with the result false.
#include "foundation/remoteconfig/RemoteValueType.h"

#include <string_view>

namespace Quarnel::Foundation {

class IRemoteConfigService {
 public:
  virtual ~IRemoteConfigService() = default;
  // Leaves the value at the type's default when it does not answer.
  virtual bool TryGetValue(std::string_view key, const RemoteValueOut& value) = 0;

  template <class T>
  bool TryGetValue(std::string_view key, T& value) {
    return TryGetValue(key, RemoteValueOut{&RemoteValueTypeOf<T>(), &value});
  }
};

class IRemoteConfig {
 public:
  virtual ~IRemoteConfig() = default;
  virtual bool TryGetValue(std::string_view key, const RemoteValueOut& value) = 0;

  template <class T>
  bool TryGetValue(std::string_view key, T& value) {
    return TryGetValue(key, RemoteValueOut{&RemoteValueTypeOf<T>(), &value});
  }
};

}  // namespace Quarnel::Foundation
