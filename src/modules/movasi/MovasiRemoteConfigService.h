#pragma once
// Remote values from the SDK's game configuration: a key finds the field of the same name (exactly).
#include "foundation/remoteconfig/IRemoteConfig.h"
#include "modules/movasi/MovasiGameConfig.h"

#include <memory>

namespace Quarnel::Modules::MovasiSDK {

class MovasiRemoteConfigService final : public Foundation::IRemoteConfigService {
 public:
  explicit MovasiRemoteConfigService(bool isCustom);

  using Foundation::IRemoteConfigService::TryGetValue;
  bool TryGetValue(std::string_view key, const Foundation::RemoteValueOut& value) override;
  bool IsCustom() const { return customGameConfig != nullptr; }
  // The private object when custom, else the SDK's current one (read at every call).
  const MovasiGameConfig& GetGameConfig() const;

 private:
  std::unique_ptr<MovasiGameConfig> customGameConfig;
};

}  // namespace Quarnel::Modules::MovasiSDK
