#pragma once
// A tween made of tweens, intervals and callbacks placed on one timeline. The sequence owns what is
// put in it: those tweens no longer run by themselves. A nested tween starts when the timeline reaches
// it; a nested tween whose target is gone is skipped. Callbacks run when the timeline passes their time.
#include "engine/tween/Tween.h"

#include <memory>
#include <vector>

namespace engine {

class Sequence final : public Tween {
 public:
  Sequence() : Tween(0) {}

  // At the end of the timeline.
  Sequence& Append(std::shared_ptr<Tween> tween);
  // At the start of the tween appended or joined last.
  Sequence& Join(std::shared_ptr<Tween> tween);
  Sequence& Insert(float at, std::shared_ptr<Tween> tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(Callback callback);
  Sequence& InsertCallback(float at, Callback callback);

 protected:
  void Render(float loopTime, int loopIndex) override;

 private:
  struct Item {
    float start = 0;
    std::shared_ptr<Tween> tween;
    Callback callback;
    bool finished = false;
  };
  void Place(float at, std::shared_ptr<Tween> tween);
  void PlaySpan(float from, float to);

  std::vector<Item> items_;
  float lastStart_ = 0;
  float previous_ = -1;
  int loop_ = 0;
};

}  // namespace engine
