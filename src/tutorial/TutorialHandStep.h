#pragma once
// A message step with a hand on a button or a star: the hand of the content's template is made at each
// showing, plays its gesture once shown, and is destroyed when its hide animation ends.
#include "tutorial/TutorialGameplayMessageStep.h"
#include "tutorial/TutorialHand.h"

#include "engine/scene/Object.h"

namespace engine {
class Node;
}

namespace Quarnel::Pellion {

class TutorialSaveData;

class TutorialHandStep : public TutorialGameplayMessageStep {
 public:
  enum class Gesture { Tap, DoubleTap };

  TutorialHandStep(std::string localizationID, std::string defaultMessage, Gesture gesture)
      : TutorialGameplayMessageStep(std::move(localizationID), std::move(defaultMessage)), gesture_(gesture) {}

  TutorialHand* Hand() const { return hand_.TryGet(); }

  // The tutorial counters, or null before the saves are loaded.
  static TutorialSaveData* Save();

 protected:
  // A hand put once at the button's place (UI layer).
  template <class Button>
  void ShowHandOn(const std::shared_ptr<Button>& button) {
    ShowHandAt(button && button->IsAlive() ? &button->GetNode() : nullptr, TutorialHand::Layer::UI, false);
  }
  // A hand at `target`, following it when asked.
  void ShowHandAt(engine::Node* target, TutorialHand::Layer layer, bool follow);
  void HideHand();

 private:
  void Hand_OnShown();
  void Hand_OnHidden();

  Gesture gesture_;
  engine::Ref<TutorialHand> hand_;
};

}  // namespace Quarnel::Pellion
