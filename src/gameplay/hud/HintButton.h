#pragma once
// The hint button: spends one of the player's hints on the running puzzle, or, with none left, offers
// a rewarded video that brings more. Its counter follows the saved hint count.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Signal.h"

namespace engine {
class Animator;
}
namespace engine::ui {
class Button;
class Graphic;
class Label;
class RectTransform;
}  // namespace engine::ui

namespace Quarnel::Pellion {

struct HintsCountChangedEvent;

class HintButton final : public engine::Component {
 public:
  // Editor-set fields; `animator` and `button` are taken from this node on first use when not set.
  engine::Ref<engine::ui::Label> hintsCounter;
  engine::Ref<engine::ui::Label> hintsIncreaseLabel;
  engine::Ref<engine::ui::RectTransform> availableRoot;
  engine::Ref<engine::ui::RectTransform> unavailableRoot;
  engine::Ref<engine::Animator> counterAnimator;
  engine::Ref<engine::ui::Graphic> iconGetHintsByVideo;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::ui::Button> button;

  // Plays the "Show" animation when there is an animator.
  void Show();
  bool IsInteractable();
  void SetIsInteractable(bool value);

  void OnHintsCountChanged(const HintsCountChangedEvent& event);
  void OnClick();

  // Whether a tap can bring a hint now: one is left, or a rewarded video can be watched for more.
  static bool CanGetHint();
  // After a tap that could bring no hint: "No_Internet" or "Advertising_Info" is open instead.
  engine::Signal<> OnHintUnavailable;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  engine::Animator* Animator();
  engine::ui::Button* Button();
  void UpdateAvailability(int count);
  void ShowRewardedOffer();
};

}  // namespace Quarnel::Pellion
