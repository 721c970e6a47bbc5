#include "foundation/host/AppHost.h"
#include "foundation/localization/ILocalizationService.h"
#include "foundation/logging/HostLogging.h"
#include "foundation/services/IServiceContainer.h"
#include "foundation/utils/RunScoped.h"

#include <algorithm>
#include <cstdlib>

namespace Quarnel::Foundation {

bool CommonLocalization::TryGetValue(std::string_view culture, std::string_view id, bool isBold, std::string& value,
                                     std::optional<FontAsset>& font) {
  HostLog(LoggingModules::Localization, "[Foundation.Localization] trying to get value for ID '{}'", id);
  value.clear();
  font.reset();
  const auto services = AppHost::ServiceContainer()->GetServices<ILocalizationService>();
  if (!services) return false;
  for (const auto& service : *services) {
    if (service && service->TryGetValue(culture, id, isBold, value, font)) {
      HostLog(LoggingModules::Localization, "[Foundation.Localization] retrived value '{}' for ID '{}'", value, id);
      return true;
    }
  }
  return false;
}

namespace {
struct CultureSlot {
  std::string culture;
};
std::string& CultureOverride() { return Utils::RunScoped<CultureSlot>().culture; }
}  // namespace

void SetCultureOverride(std::string culture) { CultureOverride() = std::move(culture); }

std::string CurrentCulture() {
  if (!CultureOverride().empty()) return CultureOverride();
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') continue;
    // "pt_BR.UTF-8@euro" -> "pt-BR"; "C.UTF-8", a common default, names no language.
    std::string locale{value};
    locale = locale.substr(0, locale.find_first_of(".@"));
    if (locale == "C" || locale == "POSIX") return {};
    std::ranges::replace(locale, '_', '-');
    return locale;
  }
  return {};
}

}  // namespace Quarnel::Foundation
