#include "foundation/initialization/InitializationPipeline.h"

#include "engine/log/Log.h"
#include "foundation/utils/EngineCancellationTokenSource.h"

namespace Quarnel::Foundation {

engine::Task<> InitializationPipeline::Initialize() {
  switch (state_) {
    case InitializationState::InProgress:
      engine::log::Warning("[InitializationPipeline] already in progress");
      return engine::CompletedTask();
    case InitializationState::Success:
      engine::log::Warning("[InitializationPipeline] already ininitialized");
      return engine::CompletedTask();
    case InitializationState::Failed:
      engine::log::Warning("[InitializationPipeline] already failed initialization");
      return engine::CompletedTask();
    case InitializationState::Waiting:
      break;
  }
  state_ = InitializationState::InProgress;
  return Run(shared_from_this());
}

engine::Task<> InitializationPipeline::Run(std::shared_ptr<InitializationPipeline> self) {
  try {
    // The list is read by index on every step: a step may append to it.
    for (std::size_t index = 0; index < self->initializers_.size(); ++index) {
      const auto step = self->initializers_[index];
      co_await step->Initialize();
      Utils::EngineCancellationTokenSource::GlobalToken().ThrowIfCancellationRequested();
    }
  } catch (...) {
    self->state_ = InitializationState::Failed;
    throw;
  }
  self->state_ = InitializationState::Success;
}

}  // namespace Quarnel::Foundation
