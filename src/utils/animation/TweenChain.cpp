#include "utils/animation/TweenChain.h"

#include "engine/tween/Tweens.h"

namespace Quarnel::Foundation::Utils {

void TweenChain::AddAndPlay(std::shared_ptr<engine::Tween> tween) {
  auto sequence = engine::tween::NewSequence();
  sequence->Pause();
  sequence->Append(std::move(tween));
  std::weak_ptr<State> weak = state_;
  sequence->OnComplete([weak] {
    const auto state = weak.lock();
    if (!state || state->queue.empty()) return;
    state->queue.pop_front();
    if (!state->queue.empty()) state->queue.front()->Play();
  });
  state_->queue.push_back(sequence);
  if (state_->queue.size() == 1) sequence->Play();
}

void TweenChain::Destroy() {
  auto queue = std::move(state_->queue);
  state_->queue.clear();
  for (const auto& sequence : queue) sequence->Kill(false);
}

}  // namespace Quarnel::Foundation::Utils
