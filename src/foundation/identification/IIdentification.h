#pragma once
// The host's identification facade. No identification service exists in this game: IsAvailable is false
// and UserID is nothing.
#include "foundation/host/AppHost.h"
#include "foundation/logging/HostLogging.h"
#include "foundation/services/IServiceContainer.h"

#include <optional>
#include <string>

namespace Quarnel::Foundation {

class IIdentificationService {
 public:
  virtual ~IIdentificationService() = default;
  virtual std::string UserID() const = 0;
};

class IIdentification {
 public:
  virtual ~IIdentification() = default;
  virtual bool IsAvailable() = 0;
  virtual std::optional<std::string> UserID() = 0;
};

class CommonIdentification final : public IIdentification {
 public:
  bool IsAvailable() override {
    const bool available = AppHost::ServiceContainer()->GetService<IIdentificationService>() != nullptr;
    HostLog(LoggingModules::Identification, "[Foundation.Identification] availability: {0}",
            available ? "True" : "False");
    return available;
  }
  std::optional<std::string> UserID() override {
    HostLog(LoggingModules::Identification, "[Foundation.Identification] trying to get user ID");
    const auto service = AppHost::ServiceContainer()->GetService<IIdentificationService>();
    if (!service) return std::nullopt;
    auto id = service->UserID();
    HostLog(LoggingModules::Identification, "[Foundation.Identification] user ID: '{}'", id);
    return id;
  }
};

}  // namespace Quarnel::Foundation
