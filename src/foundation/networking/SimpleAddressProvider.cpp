/*
 * Builds the address by plain appending, with is_debug always written first so that each later
 * parameter can start with "&".
 */
#include "foundation/networking/SimpleAddressProvider.h"

namespace Quarnel::Foundation::Networking {

std::string SimpleAddressProvider::GetAddress(std::optional<std::string_view> platform) const {
  std::string address = baseAddress + "?is_debug=" + (isDebug ? "true" : "false");
  if (!appID.empty()) address += "&app_id=" + appID;
  // Presence is tested here, not emptiness: a given but empty name still adds "&platform=", while
  // an empty appID or version drops its parameter.
  if (platform) address += "&platform=" + std::string(*platform);
  if (!version.empty()) address += "&version=" + version;
  return address;
}

std::optional<std::string_view> SimpleAddressProvider::PlatformName() {
#if defined(__ANDROID__)
  return "android";
#elif defined(__APPLE__)
  return "ios";
#else
  return std::nullopt;
#endif
}

}  // namespace Quarnel::Foundation::Networking
