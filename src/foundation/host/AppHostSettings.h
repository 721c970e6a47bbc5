#pragma once
// The host's settings asset: the initializers in run order and the module logging mask. The game's wiring
// provides the asset under its name before the host is first used; Instance answers null without one.
#include "foundation/initialization/IInitializer.h"
#include "foundation/initialization/InitializationPipeline.h"
#include "foundation/logging/ILogging.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace Quarnel::Foundation {

class AppHostSettings {
 public:
  static constexpr std::string_view AssetName = "AppHostSettings";
  static constexpr std::string_view DefaultPath = "Modules/Data/Resources";

  // The asset named AssetName, or null when none was provided.
  static std::shared_ptr<AppHostSettings> Instance();
  // Cheaper than Instance for checks on hot paths; the pointer is valid until the asset is replaced.
  static const AppHostSettings* Find();
  // Provides (or with null withdraws) the asset for this run of the engine.
  static void Provide(std::shared_ptr<AppHostSettings> settings);

  // A new pipeline over a copy of the initializers on every call.
  std::shared_ptr<InitializationPipeline> Initializer() const;
  bool IsModuleLoggingEnabled(LoggingModules module) const {
    return (static_cast<std::int32_t>(module) & debugLoggingMask) != 0;
  }

  std::vector<std::shared_ptr<ScriptableInitializer>> initializers;
  std::int32_t debugLoggingMask = 0;
  bool isBuildBackupEnabled = true;
};

}  // namespace Quarnel::Foundation
