/*
 * Watches one level's events for signs that the player is stuck and draws help on the board.
 * Failed lines and undos lead straight to the dotted line, while the pulse waits for
 * InactivityHandler, whose timer runs on the frame update. Each hint is a flag in a shared state:
 * a dotted line holds the pulse back, and drawing the suggested line clears its flag. Nothing is
 * heard before Subscribe, and Dispose takes the listeners off again.
 */
#include "gameplay/controller/HintsController.h"

#include "core/Director.h"
#include "gameplay/camera/IGameplayCameraController.h"
#include "gameplay/controller/GameplayPuzzleServices.h"
#include "gameplay/controller/PuzzleController.h"
#include "gameplay/model/PuzzleVertex.h"
#include "gameplay/view/PuzzleView.h"

#include "engine/Engine.h"
#include "foundation/events/EventBusExtension.h"
#include "utils/timing/UpdateManager.h"

namespace Quarnel::Pellion {

using Foundation::EventBusExtension;

HintsController::HintsController(PuzzleController* controller, std::shared_ptr<IGameplayCameraController> camera)
    : controller_(controller), camera_(std::move(camera)) {}

void HintsController::Subscribe() {
  bus_ = Director::EventBus();
  if (!bus_) return;
  EventBusExtension::SubscribeAssignable(*bus_, this, &HintsController::OnConnectionFailed);
  EventBusExtension::SubscribeAssignable(*bus_, this, &HintsController::OnUndoPerformed);
  EventBusExtension::SubscribeAssignable(*bus_, this, &HintsController::OnConnectionAdded);
}

// A second call skips the bus part, because bus_ is empty by then.
void HintsController::Dispose() {
  if (bus_) {
    EventBusExtension::UnsubscribeAssignable(*bus_, this, &HintsController::OnConnectionFailed);
    EventBusExtension::UnsubscribeAssignable(*bus_, this, &HintsController::OnUndoPerformed);
    EventBusExtension::UnsubscribeAssignable(*bus_, this, &HintsController::OnConnectionAdded);
    bus_.reset();
  }
  StopListening(vertexA_.TryGet());
  StopListening(vertexB_.TryGet());
}

// Compares addresses. The test of Data() keeps a null sender from matching a controller that has
// no puzzle yet.
bool HintsController::IsOwn(const Puzzle* sender) const {
  const auto* controller = controller_.TryGet();
  return controller != nullptr && controller->Data() != nullptr && sender == controller->Data();
}

void HintsController::StopListening(PuzzleVertexView* view) {
  if (view != nullptr) view->OnAnimationChanged.Disconnect(this, &HintsController::OnAnimationChanged);
}

void HintsController::OnConnectionFailed(const PuzzleConnectionFailedEvent& event) {
  if (IsOwn(event.sender)) TryShowConnectionHint();
}

void HintsController::OnUndoPerformed(const PuzzleUndoPerformedEvent& event) {
  if (IsOwn(event.sender)) TryShowConnectionHint();
}

void HintsController::OnConnectionAdded(const PuzzleConnectionAddedEvent& event) {
  // Only the suggested line itself ends the hint; other lines the player adds leave the flag set.
  if (!IsOwn(event.sender) || event.connection.ID() != lineID_) return;
  lineID_ = -1;
  Clear(HintsState::DottedLineHint);
}

bool HintsController::TryShowConnectionHint() {
  auto* controller = controller_.TryGet();
  if (controller == nullptr || controller->Data() == nullptr) return false;
  Puzzle& puzzle = *controller->Data();
  const PuzzleVertex* start = puzzle.LastIncorrectConnectionStart();
  if (start == nullptr) return false;
  // The hint needs more wrong attempts than the configured number. With 3, the third attempt gives
  // 3 >= 3 and stops here, and the fourth goes on. Without a configuration the number is 0, so one
  // attempt is enough.
  if (GameplayPuzzleServices::RemoteInt("errors_count_before_line_hint") >= puzzle.IncorrectConnectionsAttempts())
    return false;
  const auto partner = start->TryGetRequiredAvailableConnection();
  auto* view = controller->View();
  // There is nothing to show when the vertex has no needed line open, or when the board already
  // has that line, perhaps from an earlier hint.
  if (!partner || view == nullptr || view->HasLine(start->Index(), *partner)) return false;
  const auto& vertices = puzzle.Vertices();
  const int id = PuzzleView::GetLineID(start->Index(), *partner);
  auto* line = view->AddLine(id, start->Position(), vertices.at(static_cast<std::size_t>(*partner)).Position());
  if (line == nullptr) return false;
  lineID_ = id;
  line->HighlightDots();
  Set(HintsState::DottedLineHint);
  return true;
}

void HintsController::TryShowPulseVertexHint() {
  auto* controller = controller_.TryGet();
  if (!camera_ || controller == nullptr) return;
  // A dotted line outranks the pulse. The request is dropped, not queued: the handler's timer has
  // run out and asks again only after its next reset.
  if (!GameplayPuzzleServices::RemoteSwitch("is_inactivity_hint_enabled") || Has(HintsState::DottedLineHint)) return;
  const auto pair = controller->GetVerticesForConnectionInBounds(camera_->GetWorldViewBounds());
  if (pair.size() < 2) return;
  vertexA_ = pair[0];
  vertexB_ = pair[1];
  pair[0]->HighlightWaveLoop();
  pair[1]->HighlightWaveLoop();
  pair[0]->OnAnimationChanged.Connect(this, &HintsController::OnAnimationChanged);
  pair[1]->OnAnimationChanged.Connect(this, &HintsController::OnAnimationChanged);
  Set(HintsState::InactivityHint);
}

void HintsController::OnAnimationChanged(const std::string& name) {
  // A vertex that falls back to its "default" animation would stop pulsing. Both waves are
  // restarted together, not just the one that reported. Once the hint's flag is cleared this does
  // nothing.
  if (!Has(HintsState::InactivityHint) || name != "default") return;
  if (auto* a = vertexA_.TryGet()) a->HighlightWaveLoop();
  if (auto* b = vertexB_.TryGet()) b->HighlightWaveLoop();
}

void HintsController::TryStopPulseVertexHint() {
  for (auto* ref : {&vertexA_, &vertexB_}) {
    if (auto* view = ref->TryGet()) {
      // Disconnect before going back to the default look: the hint's flag is still set here, so a
      // report of "default" would start the wave again.
      StopListening(view);
      view->HighlightDefault();
    }
    *ref = nullptr;
  }
  Clear(HintsState::InactivityHint);
}

InactivityHandler::InactivityHandler(std::shared_ptr<HintsController> hints, float interval)
    : interval_(interval), hints_(std::move(hints)) {}

void InactivityHandler::Subscribe() {
  Foundation::Utils::UpdateManager::Instance().OnUpdate.Connect(this, &InactivityHandler::OnUpdate);
  bus_ = Director::EventBus();
  if (!bus_) return;
  EventBusExtension::SubscribeAssignable(*bus_, this, &InactivityHandler::OnConnectionAdded);
  EventBusExtension::SubscribeAssignable(*bus_, this, &InactivityHandler::OnUndoPerformed);
}

void InactivityHandler::Dispose() {
  if (bus_) {
    EventBusExtension::UnsubscribeAssignable(*bus_, this, &InactivityHandler::OnConnectionAdded);
    EventBusExtension::UnsubscribeAssignable(*bus_, this, &InactivityHandler::OnUndoPerformed);
    bus_.reset();
  }
  // The engine may already be gone at shutdown, and the update manager is then left alone.
  if (engine::Engine::TryCurrent() != nullptr)
    Foundation::Utils::UpdateManager::Instance().OnUpdate.Disconnect(this, &InactivityHandler::OnUpdate);
}

void InactivityHandler::OnTimerElapsed() {
  if (hints_) hints_->TryShowPulseVertexHint();
}

void InactivityHandler::OnUpdate() {
  // Once the interval is reached the timer stands still until Reset, so each quiet spell asks
  // once. With an interval of 5, a timer at 4.9 and a frame of 0.2 seconds, the timer becomes 5.1
  // and the hint is asked for; the next frame returns here.
  if (timer_ >= interval_) return;
  timer_ += engine::Engine::Current().GetTime().Delta();
  if (timer_ >= interval_ && hints_) hints_->TryShowPulseVertexHint();
}

// Runs for a line or an undo in this level. Stopping is harmless when no pulse is showing, since
// the vertex references are then empty.
void InactivityHandler::Reset() {
  timer_ = 0.0F;
  if (hints_) hints_->TryStopPulseVertexHint();
}

void InactivityHandler::OnConnectionAdded(const PuzzleConnectionAddedEvent& event) {
  if (hints_ && hints_->IsOwn(event.sender)) Reset();
}

void InactivityHandler::OnUndoPerformed(const PuzzleUndoPerformedEvent& event) {
  if (hints_ && hints_->IsOwn(event.sender)) Reset();
}

}  // namespace Quarnel::Pellion
