#pragma once
// The showcase's UI: a title, a caption, a pulsing star run by an animator, and a card with two buttons,
// a counter, a toggle, a slider driving a filled bar, and a masked scroll view of rows. Its handlers
// answer the widgets, so that a tap in a screenshot shows its effect.
#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace showcase {

class Panel : public engine::Component, public engine::AnimationEventReceiver {
 public:
  // Builds the canvas and its widgets under a new root named "Showcase UI".
  static Panel& Build();

  int Presses() const { return presses_; }
  int Beats() const { return beats_; }

  void Press();
  void Reset();
  void Toggled(bool on);
  void Slid(float value);

 private:
  void ShowCount();

  engine::ui::Label* count_ = nullptr;
  engine::ui::Label* toggleLabel_ = nullptr;
  engine::ui::Image* bar_ = nullptr;
  int presses_ = 0;
  int beats_ = 0;
};

}  // namespace showcase
