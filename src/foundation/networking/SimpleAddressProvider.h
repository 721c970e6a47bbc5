#pragma once
// The address of a web service: a base address and the query parameters of the app, joined as they are
// (no escaping): B?is_debug=false&app_id=A&platform=android&version=2.0.
#include <optional>
#include <string>
#include <string_view>

namespace Quarnel::Foundation::Networking {

class IAddressProvider {
 public:
  virtual ~IAddressProvider() = default;
  virtual std::string Address() const = 0;
};

class SimpleAddressProvider final : public IAddressProvider {
 public:
  SimpleAddressProvider() = default;
  explicit SimpleAddressProvider(std::string baseAddress) : baseAddress(std::move(baseAddress)) {}

  std::string Address() const override { return GetAddress(); }
  std::string GetAddress() const { return GetAddress(PlatformName()); }
  // With a given platform name (none: the parameter is left out).
  std::string GetAddress(std::optional<std::string_view> platform) const;
  // "ios" or "android" on the phones; none on the desktop.
  static std::optional<std::string_view> PlatformName();

  std::string baseAddress;
  std::string appID;
  std::string version;
  bool isDebug = false;
};

}  // namespace Quarnel::Foundation::Networking
