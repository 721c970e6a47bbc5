#pragma once
// Runs its initializers one after the other, once. After the first run has started, Initialize only logs
// its refusal and completes at once. The first failure (an initializer that throws or faults, or the
// global token cancelled between steps) ends the run: State becomes Failed and the run's task ends with
// that error; the later steps do not run.
#include "foundation/initialization/IInitializer.h"

#include <memory>
#include <vector>

namespace Quarnel::Foundation {

class InitializationPipeline final : public IInitializer, public std::enable_shared_from_this<InitializationPipeline> {
 public:
  InitializationPipeline() = default;
  explicit InitializationPipeline(std::vector<std::shared_ptr<IInitializer>> initializers)
      : initializers_(std::move(initializers)) {}

  void AddInitializer(std::shared_ptr<IInitializer> initializer) { initializers_.push_back(std::move(initializer)); }
  engine::Task<> Initialize() override;
  InitializationState State() const { return state_; }

 private:
  // Holds the pipeline for the whole run, wherever its owner goes.
  static engine::Task<> Run(std::shared_ptr<InitializationPipeline> self);

  std::vector<std::shared_ptr<IInitializer>> initializers_;
  InitializationState state_ = InitializationState::Waiting;
};

}  // namespace Quarnel::Foundation
