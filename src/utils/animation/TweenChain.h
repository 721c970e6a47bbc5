#pragma once
// Tweens that play strictly one after another, in the order added.
#include "engine/tween/Sequence.h"

#include <deque>
#include <memory>

namespace Quarnel::Foundation::Utils {

class TweenChain {
 public:
  TweenChain() = default;
  TweenChain(const TweenChain&) = delete;
  TweenChain& operator=(const TweenChain&) = delete;
  ~TweenChain() { Destroy(); }

  // Queues the tween in a sequence of its own; it starts when the ones before it have ended.
  void AddAndPlay(std::shared_ptr<engine::Tween> tween);
  bool IsRunning() const { return !state_->sequencesQueue.empty(); }
  // Stops every queued sequence without completing it; no later one starts.
  void Destroy();

 private:
  struct State {
    std::deque<std::shared_ptr<engine::Sequence>> sequencesQueue;
  };
  // Shared with the completion callbacks, which may run after the chain is gone.
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace Quarnel::Foundation::Utils
