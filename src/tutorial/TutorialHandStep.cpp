#include "tutorial/TutorialHandStep.h"

#include "core/Director.h"
#include "save/InventoryManager.h"

#include "engine/scene/Node.h"

namespace Quarnel::Pellion {

TutorialSaveData* TutorialHandStep::Save() {
  const auto inventory = Director::Inventory();
  return inventory ? &inventory->Tutorial() : nullptr;
}

void TutorialHandStep::ShowHandAt(engine::Node* target, TutorialHand::Layer layer, bool follow) {
  // A hand of an earlier showing still fading keeps its own listeners until it is gone.
  if (TutorialHand* old = Hand()) {
    old->OnShown.Disconnect(this, &TutorialHandStep::Hand_OnShown);
    old->OnHidden.Disconnect(this, &TutorialHandStep::Hand_OnHidden);
    engine::Destroy(&old->GetNode());
  }
  TutorialHand* hand = CreateHand();
  hand_ = hand;
  if (hand == nullptr) return;
  hand->SetTargetsLayer(layer);
  hand->OnShown.Connect(this, &TutorialHandStep::Hand_OnShown);
  hand->OnHidden.Connect(this, &TutorialHandStep::Hand_OnHidden);
  if (target != nullptr) {
    if (follow) {
      hand->SetFollowTransform(target);
      hand->PlaceAt(*target);
    } else {
      // A button: the hand points at its middle from the rim, wherever the button's pivot is.
      hand->PointAt(*target);
    }
  }
  hand->Show();
}

void TutorialHandStep::HideHand() {
  if (TutorialHand* hand = Hand()) hand->Hide();
}

void TutorialHandStep::Hand_OnShown() {
  TutorialHand* hand = Hand();
  if (hand == nullptr) return;
  if (gesture_ == Gesture::DoubleTap) {
    hand->DoubleTap();
  } else {
    hand->Tap();
  }
}

void TutorialHandStep::Hand_OnHidden() {
  if (TutorialHand* hand = Hand()) {
    hand->OnShown.Disconnect(this, &TutorialHandStep::Hand_OnShown);
    hand->OnHidden.Disconnect(this, &TutorialHandStep::Hand_OnHidden);
    engine::Destroy(&hand->GetNode());
  }
  hand_ = nullptr;
}

}  // namespace Quarnel::Pellion
