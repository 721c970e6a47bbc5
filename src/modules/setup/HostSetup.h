#pragma once
// The services of the offline game, set up once at the start of a run (inside the engine's run, whose
// state they belong to):
// - the offline publisher SDK with the game configuration (code defaults, "default-game-config", the
//   --config file) and the string tables content/strings/<lang>.json, started as the SDK expects;
// - the culture: --lang when given, else the locale;
// - the host's settings: with --remote-url, the web remote configuration is the first step, so that its
//   values win over the SDK's; without it there is no such step and no request is made. Then the SDK step.
#include "foundation/host/AppHostSettings.h"

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace Quarnel::Modules {

struct HostSetupOptions {
  std::filesystem::path contentDir;  // holds default-game-config.json, fonts/ and strings/
  std::string configFile;            // --config, may be empty
  std::string remoteUrl;             // --remote-url, may be empty
  std::string lang;                  // --lang, may be empty
  int debugLoggingMask = 0;
};

// A bad option (a --config file that is missing or not a JSON object of game configuration fields, a
// --remote-url that is not http or https), or a content file that is missing or broken. The message
// names the option and the file.
class HostSetupError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::shared_ptr<Foundation::AppHostSettings> MakeAppHostSettings(const std::string& remoteUrl, int debugLoggingMask);

// Installs and starts the SDK, provides the languages' fonts (fonts/LocalizationSettings.json) and the
// host's settings; raises HostSetupError.
void SetUpHostServices(const HostSetupOptions& options);

}  // namespace Quarnel::Modules
