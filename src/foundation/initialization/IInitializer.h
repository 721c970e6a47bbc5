#pragma once
#include "engine/async/Task.h"

namespace Quarnel::Foundation {

class IInitializer {
 public:
  virtual ~IInitializer() = default;
  virtual engine::Task<> Initialize() = 0;
};

// A step of the host's settings: the publisher-SDK services, the web remote configuration or a delay.
class ScriptableInitializer : public IInitializer {};

enum class InitializationState { Waiting = 0, InProgress = 1, Success = 2, Failed = 3 };

}  // namespace Quarnel::Foundation
