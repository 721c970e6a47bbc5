#pragma once
// The pipeline step of the publisher SDK: registers the SDK-backed services in the host's container, then
// waits, a frame at a time, until the SDK reports itself started. The services answer (with the SDK's
// defaults) while it waits.
#include "foundation/initialization/IInitializer.h"

namespace Quarnel::Modules::MovasiSDK {

class MovasiServicesInitializer final : public Foundation::ScriptableInitializer {
 public:
  engine::Task<> Initialize() override;

  bool IsCustomConfigEnabled() const { return false; }
  bool IsAnalyticsEnabled() const { return true; }
  bool IsLocalizationEnabled() const { return isLocalizationEnabled; }

  bool isCustomConfigEnabled = false;  // not read
  bool isLocalizationEnabled = true;
  bool isAnalyticsEnabled = true;  // not read
};

}  // namespace Quarnel::Modules::MovasiSDK
