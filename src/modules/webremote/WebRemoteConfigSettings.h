#pragma once
#include <string>
#include <vector>

namespace Quarnel::Modules::WebRemoteConfig {

enum class WebRemoteUpdateType { OnlyOnStart = 0, Interval = 1 };
enum class WebRemoteEntryUpdateType { WhenAvailable = 0, LockOnFirstCall = 1 };

// A default value, as text. LockOnFirstCall keeps the first value the key ever has.
struct WebRemoteEntry {
  std::string key;
  std::string value;
  WebRemoteEntryUpdateType updateType = WebRemoteEntryUpdateType::WhenAvailable;
};

struct WebRemoteConfigSettings {
  std::string name = "remote";  // the cache file is "wrc-" + name
  WebRemoteUpdateType updateType = WebRemoteUpdateType::OnlyOnStart;
  int interval = 300;  // seconds between fetches, for Interval
  int timeout = 60;    // seconds for one request
  std::vector<WebRemoteEntry> defaultValues;
};

}  // namespace Quarnel::Modules::WebRemoteConfig
