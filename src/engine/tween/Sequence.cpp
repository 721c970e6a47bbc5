#include "engine/tween/Sequence.h"

#include <algorithm>

namespace engine {
namespace {
// A nested tween's length on the timeline; an endless one counts once.
float Span(const Tween& tween) {
  return tween.Loops() == Tween::Infinite ? tween.Delay() + tween.Duration() : tween.FullDuration();
}
}  // namespace

void Sequence::Place(float at, std::shared_ptr<Tween> tween) {
  if (!tween) return;
  tween->nested_ = true;
  tween->elapsed_ = 0;
  SetDuration(std::max(Duration(), at + Span(*tween)));
  items_.push_back({at, std::move(tween), {}, false});
}

Sequence& Sequence::Append(std::shared_ptr<Tween> tween) {
  lastStart_ = Duration();
  Place(lastStart_, std::move(tween));
  return *this;
}

Sequence& Sequence::Join(std::shared_ptr<Tween> tween) {
  Place(lastStart_, std::move(tween));
  return *this;
}

Sequence& Sequence::Insert(float at, std::shared_ptr<Tween> tween) {
  Place(std::max(at, 0.0F), std::move(tween));
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  SetDuration(Duration() + std::max(seconds, 0.0F));
  return *this;
}

Sequence& Sequence::AppendCallback(Callback callback) { return InsertCallback(Duration(), std::move(callback)); }

Sequence& Sequence::InsertCallback(float at, Callback callback) {
  SetDuration(std::max(Duration(), at));
  items_.push_back({std::max(at, 0.0F), nullptr, std::move(callback), false});
  return *this;
}

void Sequence::PlaySpan(float from, float to) {
  // By index: a callback may not add items, but it may kill the sequence; the items stay valid.
  for (std::size_t i = 0; i < items_.size(); ++i) {
    Item& item = items_[i];
    if (item.callback) {
      const bool passed = item.start <= to && (item.start > from || (from < 0 && item.start == 0));
      if (passed && to >= from) item.callback();
      continue;
    }
    Tween& tween = *item.tween;
    const float local = to - item.start;
    if (local < 0 && !tween.begun_) continue;
    if (!tween.TargetAlive() || tween.killed_) continue;
    // A nested tween counts as complete (for its awaiters too) from its end until the timeline
    // comes back before it.
    if (tween.Goto(std::max(local, 0.0F)) && !item.finished) {
      item.finished = tween.completed_ = true;
      if (tween.onComplete_) tween.onComplete_();
    } else if (local < Span(tween)) {
      item.finished = tween.completed_ = false;
    }
  }
}

void Sequence::Render(float loopTime, int loopIndex) {
  if (loopIndex != loop_ && loopType_ == LoopType::Restart) {
    // Finish the loop that ended, then play the new one from its beginning.
    if (previous_ <= Duration()) PlaySpan(previous_, Duration());
    previous_ = -1;
    for (auto& item : items_) {
      item.finished = false;
      if (item.tween) item.tween->completed_ = false;
    }
  }
  // A yoyo runs the timeline backwards on odd loops: the tweens follow, callbacks wait for forward time.
  loop_ = loopIndex;
  PlaySpan(previous_, loopTime);
  previous_ = loopTime;
}

}  // namespace engine
