#pragma once
// A text bubble of the tutorials: shown and hidden by its animator (which reports the end of each through
// "OnShowAnimationEnd" and "OnHideAnimationEnd"), it can follow a target and show a small hand of its own
// under its text. It keeps no state: its owner destroys it once it is hidden.
#include "tutorial/TutorialPlacement.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Signal.h"

#include <optional>
#include <string>

#include <glm/vec2.hpp>

namespace engine::ui {
class Canvas;
class Image;
class Label;
class RectTransform;
}  // namespace engine::ui

namespace Quarnel::Pellion {

class TutorialHand;

class TutorialMessage final : public engine::Component, public engine::AnimationEventReceiver {
 public:
  using Layer = TutorialTargetsLayer;

  engine::Signal<> OnShown;
  engine::Signal<> OnHidden;
  // Editor fields; the label and the hand are the first among the children when not set.
  engine::ui::Label* label = nullptr;
  TutorialHand* hand = nullptr;
  engine::Animator* animator = nullptr;
  engine::ui::Image* image = nullptr;
  // The background's corner radius at a multiplier of 1, in canvas units: a larger multiplier draws
  // smaller corners, as a denser sprite would.
  float backgroundCornerRadius = 40;
  // A bubble that follows a target near the screen's edge slides along the edge instead of leaving the
  // screen, keeping this margin in canvas units.
  bool keepOnScreen = false;
  float screenMargin = 16;
  // Another bubble to keep clear of: while the two would overlap, this one takes `clearPivot` instead,
  // by default beside its target on the left, the side that a pointing hand leaves free.
  engine::Ref<engine::Node> keepClearOf;
  glm::vec2 clearPivot{1.15F, 0.5F};

  void Show(const std::string& message);
  void Hide();
  void SetFont(const std::string& font);
  // The text takes the upper half and the small hand shows below it.
  void EnableHand();
  void DisableHand();
  float BackgroundPixelsPerUnitMultiplier() const;
  void SetBackgroundPixelsPerUnitMultiplier(float value);
  engine::ui::RectTransform& RectTransform() const;
  TutorialHand* Hand();
  engine::ui::Label* Label();

  engine::Node* FollowTransform() const { return followTransform_.TryGet(); }
  void SetFollowTransform(engine::Node* target) { followTransform_ = target; }
  Layer TargetsLayer() const { return targetsLayer_; }
  void SetTargetsLayer(Layer layer) { targetsLayer_ = layer; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Fire(const std::string& trigger);
  void SetLabelBottom(float anchorY);
  void KeepOnScreen();
  void KeepClear();

  engine::ui::Canvas* canvas = nullptr;
  engine::Ref<engine::Node> lastParent;
  bool parentSeen_ = false;
  engine::Ref<engine::Node> followTransform_;
  Layer targetsLayer_ = Layer::UI;
  float pixelsPerUnitMultiplier_ = 1;
  std::optional<glm::vec2> ownPivot_;
};

}  // namespace Quarnel::Pellion
