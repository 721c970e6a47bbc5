#include "foundation/host/AppHostSettings.h"

#include "foundation/logging/LoggingExtensions.h"
#include "foundation/utils/RunScoped.h"

namespace Quarnel::Foundation {
namespace {
struct SettingsSlot {
  std::shared_ptr<AppHostSettings> resource;
};
std::shared_ptr<AppHostSettings>& Resource() { return Utils::RunScoped<SettingsSlot>().resource; }
}  // namespace

std::shared_ptr<AppHostSettings> AppHostSettings::Instance() { return Resource(); }
const AppHostSettings* AppHostSettings::Find() { return Resource().get(); }
void AppHostSettings::Provide(std::shared_ptr<AppHostSettings> settings) { Resource() = std::move(settings); }

std::shared_ptr<InitializationPipeline> AppHostSettings::Initializer() const {
  return std::make_shared<InitializationPipeline>(
      std::vector<std::shared_ptr<IInitializer>>(initializers.begin(), initializers.end()));
}

bool LoggingExtensions::IsEnabled(LoggingModules module) {
  const auto* settings = AppHostSettings::Find();
  return settings != nullptr && settings->IsModuleLoggingEnabled(module);
}

}  // namespace Quarnel::Foundation
