/*
 * Runs tweens one at a time from a queue whose front is the playing sequence; its completion
 * removes it and starts the next.
 */
#include "utils/animation/TweenChain.h"

#include "engine/tween/Tweens.h"

namespace Quarnel::Foundation::Utils {

void TweenChain::AddAndPlay(std::shared_ptr<engine::Tween> tween) {
  auto sequence = engine::tween::NewSequence();
  sequence->Pause();
  sequence->Append(std::move(tween));
  std::weak_ptr<State> weak = state_;
  // A weak pointer avoids a cycle, since the state owns the sequence and the sequence owns this
  // callback.
  sequence->OnComplete([weak] {
    const auto state = weak.lock();
    if (!state || state->sequencesQueue.empty()) return;
    state->sequencesQueue.pop_front();
    if (!state->sequencesQueue.empty()) state->sequencesQueue.front()->Play();
  });
  state_->sequencesQueue.push_back(sequence);
  // A size of 1 means nothing was running, so no completion would start this one.
  if (state_->sequencesQueue.size() == 1) sequence->Play();
}

void TweenChain::Destroy() {
  // Emptying the queue before the kills means a completion callback would find nothing to start.
  auto sequencesQueue = std::move(state_->sequencesQueue);
  state_->sequencesQueue.clear();
  for (const auto& sequence : sequencesQueue) sequence->Kill(false);
}

}  // namespace Quarnel::Foundation::Utils
