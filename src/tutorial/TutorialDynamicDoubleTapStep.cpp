/*
 * Aims a hand and a second small bubble at the vertex with the most wrong connections while the
 * step is shown. TryShow picks the target, records the showing and starts listening for removed
 * connections. Each removal then keeps the target, moves the hand and bubble to a new one, or
 * completes the tutorial and hides the step. The step owns the small bubble: it is destroyed on
 * its own hidden signal, or at the next showing if that comes first.
 */
#include "tutorial/TutorialDynamicDoubleTapStep.h"

#include "core/Director.h"
#include "data/ContentSettings.h"
#include "gameplay/controller/PuzzleController.h"
#include "gameplay/model/PuzzleVertex.h"
#include "gameplay/view/PuzzleVertexView.h"
#include "save/TutorialSaveData.h"
#include "tutorial/TutorialMessage.h"
#include "tutorial/TutorialTexts.h"

#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "foundation/events/EventBusExtension.h"

namespace Quarnel::Pellion {

using Foundation::EventBusExtension;

TutorialDynamicDoubleTapStep::TutorialDynamicDoubleTapStep()
    : TutorialHandStep(TutorialTexts::DoubleTap.id, TutorialTexts::DoubleTap.english, Gesture::DoubleTap) {}

PuzzleVertexView* TutorialDynamicDoubleTapStep::TargetVertex() const { return targetVertex_.TryGet(); }

TutorialMessage* TutorialDynamicDoubleTapStep::AdditionalMessage() const { return additionalMessage_.TryGet(); }

bool TutorialDynamicDoubleTapStep::TryShow() {
  if (!TutorialHandStep::TryShow()) return false;
  TutorialSaveData* save = Save();
  // The save treats this step as an undo tutorial too, so the showing here and the completion in
  // Puzzle_OnConnectionRemoved are each recorded under both types.
  if (save != nullptr) {
    save->TrackShow(TutorialType::DynamicDoubleTap);
    save->TrackShow(TutorialType::Undo);
  }
  const auto puzzle = Puzzle();
  // Chosen before the hand and the bubble are made, since both are aimed at it. Without a puzzle
  // the target is null and the hand gets no node to point at.
  targetVertex_ = puzzle ? puzzle->GetVertexWithMostIncorrectConnections() : nullptr;
  PuzzleVertexView* target = TargetVertex();
  ShowHandAt(target != nullptr ? &target->GetNode() : nullptr, TutorialHand::Layer::World, true);
  ShowAdditionalMessage();
  if (save != nullptr) save->SetDoubleTapTutorialImpressionsCount(save->DoubleTapTutorialImpressionsCount() + 1);
  if (const auto bus = Director::EventBus())
    EventBusExtension::SubscribeAssignable<PuzzleConnectionRemovedEvent>(
        *bus, this, &TutorialDynamicDoubleTapStep::Puzzle_OnConnectionRemoved);
  return true;
}

void TutorialDynamicDoubleTapStep::ShowAdditionalMessage() {
  // The step can be shown again while the last small bubble is still playing its hide animation.
  // That bubble is disconnected before it is destroyed, because a late hidden signal would make
  // the handler destroy whichever bubble additionalMessage_ holds by then, the new one.
  if (TutorialMessage* old = AdditionalMessage()) {
    old->OnHidden.Disconnect(this, &TutorialDynamicDoubleTapStep::AdditionalMessage_OnHidden);
    engine::Destroy(&old->GetNode());
  }
  const auto settings = Director::GlobalSettings();
  engine::Node* node =
      settings ? InstantiateOnOverlay(settings->Content().tutorialGameplayMessageWithoutPaddingsTemplate) : nullptr;
  auto* message = node != nullptr ? node->GetComponent<TutorialMessage>() : nullptr;
  // Stored before the null check, so a failed creation also clears the reference to the bubble
  // destroyed above.
  additionalMessage_ = message;
  if (message == nullptr) return;
  message->OnHidden.Connect(this, &TutorialDynamicDoubleTapStep::AdditionalMessage_OnHidden);
  message->SetTargetsLayer(TutorialMessage::Layer::World);
  engine::ui::RectTransform& rect = message->RectTransform();
  rect.SetSizeWithCurrentAnchors(engine::ui::Axis::Horizontal, AdditionalMessageWidth);
  rect.SetSizeWithCurrentAnchors(engine::ui::Axis::Vertical, AdditionalMessageHeight);
  message->SetBackgroundPixelsPerUnitMultiplier(2);
  // Above the star, and on the screen when the star is near its edge.
  rect.SetPivot({0.5F, -0.5F});
  message->keepOnScreen = true;
  if (TutorialMessage* main = Message()) message->keepClearOf = &main->GetNode();
  // Has to come after additionalMessage_ is set, because Follow finds the bubble through it; the
  // hand is aimed again on the way.
  Follow(TargetVertex());
  std::string font;
  message->Show(Localize(TutorialTexts::DoubleTapSmall.id, TutorialTexts::DoubleTapSmall.english, &font));
  if (!font.empty()) message->SetFont(font);
}

// Keeps the hand and the small bubble on the same vertex. A null vertex clears what they follow,
// and the hand is then left where it stands.
void TutorialDynamicDoubleTapStep::Follow(PuzzleVertexView* vertex) {
  engine::Node* target = vertex != nullptr ? &vertex->GetNode() : nullptr;
  if (TutorialHand* hand = Hand()) {
    hand->SetFollowTransform(target);
    if (target != nullptr) hand->PlaceAt(*target);
  }
  if (TutorialMessage* message = AdditionalMessage()) message->SetFollowTransform(target);
}

void TutorialDynamicDoubleTapStep::AdditionalMessage_OnHidden() {
  if (TutorialMessage* message = AdditionalMessage()) {
    message->OnHidden.Disconnect(this, &TutorialDynamicDoubleTapStep::AdditionalMessage_OnHidden);
    engine::Destroy(&message->GetNode());
  }
  additionalMessage_ = nullptr;
}

void TutorialDynamicDoubleTapStep::Puzzle_OnConnectionRemoved(const PuzzleConnectionRemovedEvent& /*event*/) {
  const auto puzzle = Puzzle();
  if (!puzzle || !puzzle->ContainsIncorrectConnections()) {
    if (TutorialSaveData* save = Save()) {
      save->Complete(TutorialType::DynamicDoubleTap);
      save->Complete(TutorialType::Undo);
    }
    TryHide();
    return;
  }
  PuzzleVertexView* target = TargetVertex();
  const PuzzleVertex* data = target != nullptr ? target->Data() : nullptr;
  // The hand stays with its star until that star has no wrong line left, even if another now has
  // more. With A at 3 and B at 2, removing two lines of A alone leaves A at 1 and still the
  // target; removing the third moves the hand to B.
  if (data != nullptr && data->IncorrectConnectionsCount() > 0) return;
  targetVertex_ = puzzle->GetVertexWithMostIncorrectConnections();
  Follow(TargetVertex());
}

bool TutorialDynamicDoubleTapStep::TryHide() {
  if (!TutorialHandStep::TryHide()) return false;
  // Only starts the hiding: the reference is kept so that AdditionalMessage_OnHidden can destroy
  // the bubble when its animation ends.
  if (TutorialMessage* message = AdditionalMessage()) message->Hide();
  HideHand();
  if (const auto bus = Director::EventBus())
    EventBusExtension::UnsubscribeAssignable<PuzzleConnectionRemovedEvent>(
        *bus, this, &TutorialDynamicDoubleTapStep::Puzzle_OnConnectionRemoved);
  return true;
}

}  // namespace Quarnel::Pellion
