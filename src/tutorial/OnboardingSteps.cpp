/*
 * Plays the guided steps of the first level, two of them with a hand that acts out the stroke over
 * the board. Each override calls the base TryShow or TryHide first and goes on only when that
 * returns true, which keeps subscriptions, hands and timers paired. The hand runs on its own
 * signals: shown starts the sweep, target reached hides it, hidden either begins another pass or
 * destroys it. Board and input events arrive over the Director's event bus, and progress goes out
 * as funnel reports.
 */
#include "tutorial/OnboardingSteps.h"

#include "core/AnalyticsHelper.h"
#include "core/Director.h"
#include "gameplay/controller/PuzzleController.h"
#include "gameplay/model/PuzzleVertex.h"
#include "gameplay/view/PuzzleVertexView.h"
#include "tutorial/TutorialHand.h"
#include "tutorial/TutorialTexts.h"

#include "engine/scene/Node.h"
#include "foundation/events/EventBusExtension.h"
#include "utils/timing/Timer.h"

namespace Quarnel::Pellion {

namespace {

using Foundation::EventBusExtension;

void Funnel(const char* step) { AnalyticsHelper::LogTutorialStepComplete(FunnelSteps::TechFunnel, step); }

// Both states count as a finger on the board, so going from Selecting to Connecting is still one
// touch.
bool IsTouching(PuzzleInputState state) {
  return state == PuzzleInputState::Selecting || state == PuzzleInputState::Connecting;
}

// A hand of the content's template over the board, listening to `step`.
template <class Step>
TutorialHand* BoardHand(Step* step, void (Step::*shown)(), void (Step::*hidden)(), void (Step::*reached)()) {
  // A null hand is passed on and every user checks for it, so a step can run with its bubble
  // alone.
  TutorialHand* hand = TutorialGameplayMessageStep::CreateHand();
  if (hand == nullptr) return nullptr;
  hand->SetTargetsLayer(TutorialHand::Layer::World);
  hand->OnShown.Connect(step, shown);
  hand->OnHidden.Connect(step, hidden);
  hand->OnTargetReached.Connect(step, reached);
  return hand;
}

// Takes the same three handlers that BoardHand connected. They are disconnected before the node is
// destroyed, so a dying hand can't call back into the step. A second call finds an empty ref and
// does nothing.
template <class Step>
void DropBoardHand(engine::Ref<TutorialHand>& ref, Step* step, void (Step::*shown)(), void (Step::*hidden)(),
                   void (Step::*reached)()) {
  if (TutorialHand* hand = ref.TryGet()) {
    hand->OnShown.Disconnect(step, shown);
    hand->OnHidden.Disconnect(step, hidden);
    hand->OnTargetReached.Disconnect(step, reached);
    engine::Destroy(&hand->GetNode());
  }
  ref = nullptr;
}

// Sets the node to follow as well as the position. With no vertex the hand stays as it was.
void StandAt(TutorialHand& hand, PuzzleVertexView* vertex) {
  if (vertex == nullptr) return;
  hand.SetFollowTransform(&vertex->GetNode());
  hand.PlaceAt(vertex->GetNode());
}

}  // namespace

// --- vertices connection ---

TutorialVerticesConnectionStep::TutorialVerticesConnectionStep()
    : TutorialGameplayMessageStep(TutorialTexts::VerticesConnection.id, TutorialTexts::VerticesConnection.english) {}

// Stops at once when the step is already shown; otherwise a second hand and a second subscription
// would be made.
bool TutorialVerticesConnectionStep::TryShow() {
  if (!TutorialGameplayMessageStep::TryShow()) return false;
  if (const auto puzzle = Puzzle()) {
    const auto vertices = puzzle->GetAvailableVertices();
    // The pair is chosen once per showing. With a single open star the end stays null, and
    // Hand_OnShown then starts no sweep.
    startVertex = vertices.size() > 0 ? vertices[0] : nullptr;
    endVertex = vertices.size() > 1 ? vertices[1] : nullptr;
  }
  if (TutorialHand* hand =
          BoardHand(this, &TutorialVerticesConnectionStep::Hand_OnShown, &TutorialVerticesConnectionStep::Hand_OnHidden,
                    &TutorialVerticesConnectionStep::Hand_OnTargetReached)) {
    // Stored before Show, because Hand_OnShown finds the hand through this ref.
    hand_ = hand;
    StandAt(*hand, startVertex.TryGet());
    hand->Show();
  }
  if (const auto bus = Director::EventBus())
    EventBusExtension::SubscribeAssignable<PuzzleConnectionAddedEvent>(
        *bus, this, &TutorialVerticesConnectionStep::Puzzle_OnConnectionAdded);
  return true;
}

void TutorialVerticesConnectionStep::Hand_OnShown() {
  PuzzleVertexView* start = startVertex.TryGet();
  PuzzleVertexView* end = endVertex.TryGet();
  if (TutorialHand* hand = Hand(); hand != nullptr && start != nullptr && end != nullptr)
    hand->Move(&start->GetNode(), &end->GetNode());
}

void TutorialVerticesConnectionStep::Hand_OnTargetReached() {
  TutorialHand* hand = Hand();
  if (hand == nullptr) return;
  // It fades where the sweep ended.
  if (PuzzleVertexView* end = endVertex.TryGet()) hand->SetFollowTransform(&end->GetNode());
  hand->Hide();
}

// Closes the loop: until a line is drawn, the hand goes back to the start star and is shown again,
// which leads to Hand_OnShown and the next sweep. After that it is destroyed.
void TutorialVerticesConnectionStep::Hand_OnHidden() {
  TutorialHand* hand = Hand();
  if (hand == nullptr) return;
  if (!isConnected) {
    StandAt(*hand, startVertex.TryGet());
    hand->Show();
    return;
  }
  DropHand();
}

void TutorialVerticesConnectionStep::DropHand() {
  DropBoardHand(hand_, this, &TutorialVerticesConnectionStep::Hand_OnShown,
                &TutorialVerticesConnectionStep::Hand_OnHidden, &TutorialVerticesConnectionStep::Hand_OnTargetReached);
}

// The event isn't looked at, so any added line reaches the goal, whether or not the picture needs
// it.
void TutorialVerticesConnectionStep::Puzzle_OnConnectionAdded(const PuzzleConnectionAddedEvent& /*event*/) {
  Funnel(FunnelSteps::FirstSwipe);
  // Set before TryHide: the hand's hidden handler reads this flag, and while it is false it would
  // show the hand again instead of dropping it.
  isConnected = true;
  TryHide();
}

bool TutorialVerticesConnectionStep::TryHide() {
  if (!TutorialGameplayMessageStep::TryHide()) return false;
  if (TutorialHand* hand = Hand()) {
    // A hand that is already hidden has no hide left to finish, so it is dropped here. A visible
    // one is told to hide, and Hand_OnHidden drops it afterwards.
    if (hand->State() == TutorialHand::HandState::Hidden) {
      DropHand();
    } else {
      hand->Hide();
    }
  }
  if (const auto bus = Director::EventBus())
    EventBusExtension::UnsubscribeAssignable<PuzzleConnectionAddedEvent>(
        *bus, this, &TutorialVerticesConnectionStep::Puzzle_OnConnectionAdded);
  return true;
}

// --- triangle ---

TutorialTriangleStep::TutorialTriangleStep()
    : TutorialGameplayMessageStep(TutorialTexts::Triangle.id, TutorialTexts::Triangle.english) {}

// Makes the hand but doesn't show it: the first pass waits until the timer has run for WaitTime, 3
// seconds.
bool TutorialTriangleStep::TryShow() {
  if (!TutorialGameplayMessageStep::TryShow()) return false;
  hand_ = BoardHand(this, &TutorialTriangleStep::Hand_OnShown, &TutorialTriangleStep::Hand_OnHidden,
                    &TutorialTriangleStep::Hand_OnTargetReached);
  auto* timer = Foundation::Utils::Timer::CreateTimer("TutorialInputTimer");
  timer->SetDuration(WaitTime);
  // Connected before Begin so that the completion can't be missed.
  timer->OnComplete.Connect(this, &TutorialTriangleStep::Timer_OnComplete);
  timer->Begin();
  timer_ = timer;
  if (const auto bus = Director::EventBus())
    EventBusExtension::SubscribeAssignable<PuzzleInputStateChangedEvent>(*bus, this,
                                                                         &TutorialTriangleStep::Input_OnStateChanged);
  return true;
}

// Picks the line to act out afresh each time the wait ends, since the player may have drawn lines
// in between.
void TutorialTriangleStep::Timer_OnComplete() {
  const auto puzzle = Puzzle();
  if (!puzzle) return;
  const auto vertices = puzzle->GetAvailableVertices();
  if (vertices.size() < 2) return;
  PuzzleVertexView* start = vertices.front();
  startVertex = start;
  // The start is always the first open star, and the end is the first other star it still needs a
  // line to. With stars A, B and C, where A needs both and A to B is drawn, B is passed over and C
  // becomes the end.
  for (std::size_t i = 1; i < vertices.size(); ++i) {
    const PuzzleVertex* from = start->Data();
    const PuzzleVertex* to = vertices[i]->Data();
    if (from != nullptr && to != nullptr && from->ContainsRequiredAvailableConnection(*to) &&
        !from->ContainsActiveConnection(*to)) {
      endVertex = vertices[i];
      break;
    }
  }
  // With no line left from the first star, the previous pass's end stands.
  if (!endVertex) return;
  ShowHandAtStart();
}

void TutorialTriangleStep::ShowHandAtStart() {
  TutorialHand* hand = Hand();
  if (hand == nullptr) return;
  StandAt(*hand, startVertex.TryGet());
  hand->Show();
}

void TutorialTriangleStep::Hand_OnShown() {
  PuzzleVertexView* start = startVertex.TryGet();
  PuzzleVertexView* end = endVertex.TryGet();
  if (TutorialHand* hand = Hand(); hand != nullptr && start != nullptr && end != nullptr)
    hand->Move(&start->GetNode(), &end->GetNode());
}

void TutorialTriangleStep::Hand_OnTargetReached() {
  TutorialHand* hand = Hand();
  if (hand == nullptr) return;
  if (PuzzleVertexView* end = endVertex.TryGet()) hand->SetFollowTransform(&end->GetNode());
  hand->Hide();
}

// The step's own state decides first: once the step is hidden, the hand's last pass ends in its
// removal. While the step is shown, the pass repeats only if the timer stands completed; after a
// touch has reset it, the hand waits for the next completion.
void TutorialTriangleStep::Hand_OnHidden() {
  if (State() == TutorialStepState::Hidden) {
    DropHand();
    return;
  }
  Foundation::Utils::Timer* timer = Timer();
  if (timer != nullptr && timer->IsCompleted()) ShowHandAtStart();
}

void TutorialTriangleStep::DropHand() {
  DropBoardHand(hand_, this, &TutorialTriangleStep::Hand_OnShown, &TutorialTriangleStep::Hand_OnHidden,
                &TutorialTriangleStep::Hand_OnTargetReached);
}

// A touch cancels the wait and hides the hand; letting go starts the wait over. Changes between
// two states without a touch leave the timer alone.
void TutorialTriangleStep::Input_OnStateChanged(const PuzzleInputStateChangedEvent& event) {
  Foundation::Utils::Timer* timer = Timer();
  if (timer == nullptr) return;
  if (IsTouching(event.current)) {
    timer->Reset();
    timer->Stop();
    if (TutorialHand* hand = Hand()) hand->Hide();
  } else if ((!timer->IsActive() || timer->IsCompleted()) && IsTouching(event.previous)) {
    timer->Begin();
  }
}

bool TutorialTriangleStep::TryHide() {
  if (!TutorialGameplayMessageStep::TryHide()) return false;
  Funnel(FunnelSteps::ThreeDotsConnected);
  // Only a hidden hand is dropped here. One still on screen finishes its pass, and Hand_OnHidden
  // then sees the step's Hidden state and drops it.
  if (TutorialHand* hand = Hand(); hand != nullptr && hand->State() == TutorialHand::HandState::Hidden) DropHand();
  if (Foundation::Utils::Timer* timer = Timer()) {
    // The timer is this step's own, made anew by each TryShow, so it is disconnected and destroyed
    // with the showing.
    timer->OnComplete.Disconnect(this, &TutorialTriangleStep::Timer_OnComplete);
    engine::Destroy(&timer->GetNode());
  }
  timer_ = nullptr;
  if (const auto bus = Director::EventBus())
    EventBusExtension::UnsubscribeAssignable<PuzzleInputStateChangedEvent>(*bus, this,
                                                                           &TutorialTriangleStep::Input_OnStateChanged);
  return true;
}

// --- remaining connections ---

TutorialRemainingConnectionsStep::TutorialRemainingConnectionsStep()
    : TutorialGameplayMessageStep(TutorialTexts::RemainingConnections.id, TutorialTexts::RemainingConnections.english) {
}

// Reports after the base check, so hiding a hidden step sends nothing.
bool TutorialRemainingConnectionsStep::TryHide() {
  if (!TutorialGameplayMessageStep::TryHide()) return false;
  Funnel(FunnelSteps::RemainingConnections);
  return true;
}

// --- triangles fill ---

TutorialTrianglesFillStep::TutorialTrianglesFillStep()
    : TutorialGameplayMessageStep(TutorialTexts::TrianglesFill.id, TutorialTexts::TrianglesFill.english) {}

bool TutorialTrianglesFillStep::TryShow() {
  if (!TutorialGameplayMessageStep::TryShow()) return false;
  if (const auto bus = Director::EventBus())
    EventBusExtension::SubscribeAssignable<PuzzleCompleteEvent>(*bus, this,
                                                                &TutorialTrianglesFillStep::Puzzle_OnComplete);
  return true;
}

// Only reports progress and leaves the bubble up, so it stays through these segments until the
// puzzle completes. Other indices, such as 2 or 6, report nothing.
void TutorialTrianglesFillStep::Puzzle_OnSegmentComplete(const PuzzleSegmentCompleteEvent& event) {
  switch (event.segmentIndex) {
    case 3:
      Funnel(FunnelSteps::CorrectTriangles);
      break;
    case 4:
      Funnel(FunnelSteps::CrystalRightSide);
      break;
    case 5:
      Funnel(FunnelSteps::CrystalLeftSide);
      break;
    default:
      break;
  }
}

void TutorialTrianglesFillStep::Puzzle_OnComplete(const PuzzleCompleteEvent& /*event*/) { TryHide(); }

// Reached from Puzzle_OnComplete or from whoever else hides the step; the subscription goes either
// way, and the next TryShow makes a new one.
bool TutorialTrianglesFillStep::TryHide() {
  if (!TutorialGameplayMessageStep::TryHide()) return false;
  if (const auto bus = Director::EventBus())
    EventBusExtension::UnsubscribeAssignable<PuzzleCompleteEvent>(*bus, this,
                                                                  &TutorialTrianglesFillStep::Puzzle_OnComplete);
  return true;
}

}  // namespace Quarnel::Pellion
