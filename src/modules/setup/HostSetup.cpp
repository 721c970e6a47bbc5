/*
 * Turns the run's options and the content folder into installed services. SetUpHostServices checks
 * the remote address, then reads the configuration and the fonts, and only after that installs the
 * SDK, the culture and the host settings; init comes last, once these are in place. A refused
 * address or a bad configuration therefore stops the setup before anything is installed. Errors of
 * the configuration and font parsers are rethrown as HostSetupError with their own text.
 */
#include "modules/setup/HostSetup.h"

#include "foundation/host/AppVersion.h"
#include "foundation/localization/ILocalizationService.h"
#include "modules/movasi/MovasiApp.h"
#include "modules/movasi/MovasiGameConfig.h"
#include "modules/movasi/MovasiLocalizationService.h"
#include "modules/movasi/MovasiServicesInitializer.h"
#include "modules/movasi/OfflineMovasiSdk.h"
#include "modules/webremote/WebRemoteConfigInitializer.h"

#include <fstream>
#include <optional>
#include <sstream>

namespace Quarnel::Modules {
namespace {

// nullopt means the file could not be opened; an empty file gives an empty string.
std::optional<std::string> ReadText(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The code becomes part of a file name, so just two lowercase ASCII letters pass: "en" leads to
// strings/en.json, while "EN", "en-US" and "../x" give no table.
bool IsLanguageCode(std::string_view code) {
  return code.size() == 2 && code[0] >= 'a' && code[0] <= 'z' && code[1] >= 'a' && code[1] <= 'z';
}

}  // namespace

std::shared_ptr<Foundation::AppHostSettings> MakeAppHostSettings(const std::string& remoteUrl, int debugLoggingMask) {
  auto settings = std::make_shared<Foundation::AppHostSettings>();
  settings->debugLoggingMask = debugLoggingMask;
  if (!remoteUrl.empty()) {
    auto web = std::make_shared<WebRemoteConfig::WebRemoteConfigInitializer>();
    web->addressProvider.baseAddress = remoteUrl;
    web->addressProvider.version = Foundation::AppVersion;
    settings->initializers.push_back(std::move(web));
  }
  settings->initializers.push_back(std::make_shared<MovasiSDK::MovasiServicesInitializer>());
  return settings;
}

void SetUpHostServices(const HostSetupOptions& options) {
  if (!options.remoteUrl.empty() && !options.remoteUrl.starts_with("http://") &&
      !options.remoteUrl.starts_with("https://")) {
    throw HostSetupError("--remote-url " + options.remoteUrl + ": only http and https addresses are accepted");
  }
  const auto defaults = ReadText(options.contentDir / "default-game-config.json");
  if (!defaults) {
    throw HostSetupError("missing content file " + (options.contentDir / "default-game-config.json").string());
  }
  MovasiSDK::MovasiGameConfig config;
  try {
    config = MovasiSDK::LoadGameConfig(*defaults, options.configFile);
  } catch (const MovasiSDK::GameConfigError& error) {
    throw HostSetupError(error.what());
  }
  const auto fontsFile = options.contentDir / "fonts" / "LocalizationSettings.json";
  const auto fonts = ReadText(fontsFile);
  if (!fonts) throw HostSetupError("missing content file " + fontsFile.string());
  try {
    MovasiSDK::LocalizationSettings::Provide(MovasiSDK::LocalizationSettings::Parse(*fonts, fontsFile.string()));
  } catch (const MovasiSDK::LocalizationSettingsError& error) {
    throw HostSetupError(error.what());
  }
  const auto strings = options.contentDir / "strings";
  // The lambda holds its own copy of the path, since `options` is just borrowed for this call.
  auto sdk = std::make_shared<MovasiSDK::OfflineMovasiSdk>(
      std::move(config), [strings](std::string_view language) -> std::optional<std::string> {
        if (!IsLanguageCode(language)) return std::nullopt;
        return ReadText(strings / (std::string(language) + ".json"));
      });
  MovasiSDK::MovasiSdk::Install(std::move(sdk));
  Foundation::SetCultureOverride(options.lang);
  Foundation::AppHostSettings::Provide(MakeAppHostSettings(options.remoteUrl, options.debugLoggingMask));
  MovasiSDK::MovasiApp::init();
}

}  // namespace Quarnel::Modules
