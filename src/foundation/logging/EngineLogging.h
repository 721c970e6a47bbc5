#pragma once
// Writes the text unchanged to the engine's log at information level.
#include "foundation/logging/ILogging.h"

namespace Quarnel::Foundation {

class EngineLogging final : public ILogging {
 public:
  void Log(std::string_view info) override;
};

}  // namespace Quarnel::Foundation
