#include "challenge/cells/ChallengeHand.h"

#include "authored/TutorialTemplates.h"
#include "core/Director.h"
#include "data/ContentManager.h"
#include "tutorial/TutorialHand.h"

namespace Quarnel::Pellion {

std::string HandTemplateAddress() {
  const auto content = Director::Content();
  const std::string address = content ? content->Settings().tutorialHandTemplate : std::string();
  return address.empty() ? Authored::TutorialTemplateAddresses::Hand : address;
}

void ShowTappingHand(engine::Node& node) {
  node.SetActive(true);
  auto* hand = node.GetComponent<TutorialHand>();
  if (hand == nullptr) return;
  hand->SetTargetsLayer(TutorialTargetsLayer::UI);
  // It stands where it was put, over its parent's point, and taps there once it has shown.
  const engine::Ref<TutorialHand> target = hand;
  hand->OnShown.Add([target] {
    if (auto* shown = target.TryGet()) shown->Tap();
  });
  hand->Show();
}

}  // namespace Quarnel::Pellion
