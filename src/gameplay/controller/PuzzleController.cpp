/*
 * Stands between the rules of one puzzle and the board that shows it. Load builds the rules, and
 * Initialize then wires the events and starts them, so it must come second. A drag becomes a
 * temporary line, which is judged when the finger lifts; the lasting line is drawn when the rules
 * report it through the event bus. A completed segment starts a coroutine that waits for the
 * animation and then opens the next segment or reports the whole puzzle complete. The board is
 * held by a weak reference, so it is looked up and tested for null before each use.
 */
#include "gameplay/controller/PuzzleController.h"

#include "core/AdvertisingHelper.h"
#include "core/AnalyticsHelper.h"
#include "core/Director.h"
#include "core/SoundsManager.h"
#include "core/VibrationManager.h"
#include "data/puzzle/PuzzleTextures.h"
#include "gameplay/view/PuzzleView.h"
#include "save/InventoryManager.h"
#include "save/TutorialSaveData.h"
#include "save/TutorialType.h"

#include "engine/Errors.h"
#include "foundation/events/EventBusExtension.h"
#include "foundation/services/IServiceContainer.h"
#include "foundation/services/ServiceDescriptor.h"
#include "utils/async/TaskExtensions.h"

#include <algorithm>

namespace Quarnel::Pellion {

using Foundation::EventBusExtension;

namespace {
void PlaySound(const char* key) {
  if (const auto sounds = Director::Sounds()) sounds->PlaySound(key);
}

// The onboarding and the collection tutorial have both been completed.
bool IsMainTutorialComplete() {
  const auto inventory = Director::Inventory();
  // No inventory counts as not complete, which also keeps the interstitial between segments from
  // showing.
  if (!inventory) return false;
  const auto& tutorial = inventory->Tutorial();
  return tutorial.GetCompleteCount(TutorialType::Onboarding) > 0 &&
         tutorial.GetCompleteCount(TutorialType::Collection) > 0;
}
}  // namespace

void PuzzleController::SetView(PuzzleView* view) { _view = view; }
PuzzleView* PuzzleController::View() const { return _view.TryGet(); }

template <class T>
void PuzzleController::Publish(const T& event) const {
  // The bus is asked for afresh instead of taken from bus_, so publishing does not depend on
  // Initialize. Without a bus the event is dropped.
  if (const auto bus = Director::EventBus()) bus->Publish(event);
}

engine::Task<PuzzleController::AsyncOperationStatus> PuzzleController::Load(
    std::shared_ptr<const LevelPreset> levelPreset) {
  const auto status = co_await resources_.LoadAllResources(levelPreset);
  // A failure leaves data_ and preset_ as they were.
  if (status != AsyncOperationStatus::Succeeded || !resources_.Puzzle()) co_return AsyncOperationStatus::Failed;
  preset_ = levelPreset;
  data_ = std::make_unique<Puzzle>(resources_.Puzzle(), levelPreset->ID());
  // The services go in before the rules load, so that whatever the load asks of the game has
  // somewhere to go.
  data_->SetServices(&services_);
  co_await data_->Load();
  co_return AsyncOperationStatus::Succeeded;
}

void PuzzleController::Initialize() {
  if (!data_) throw engine::InvalidOperationError("PuzzleController is not loaded");
  // A realistic picture is its texture; flat colours draw on white.
  if (auto* view = View()) view->Initialize(data_->Vertices(), data_->Preset(), PuzzleTextures::Of(data_->Preset()));
  if (const auto container = Director::Container()) {
    // The container shares ownership, so this controller must itself be held by a shared_ptr.
    // OnDestroy takes the service out again.
    auto self = std::static_pointer_cast<PuzzleController>(shared_from_this());
    Foundation::ServiceContainerExtension::CreateServiceDescriptor(*container, std::move(self))
        .BindTo<PuzzleController>()
        .Add();
  }
  bus_ = Director::EventBus();
  // The rules get a plain pointer, while bus_ keeps the bus alive. Unwire therefore clears that
  // pointer before OnDestroy lets bus_ go.
  data_->SetEventBus(bus_.get());
  if (bus_) {
    EventBusExtension::SubscribeAssignable(*bus_, this, &PuzzleController::OnTriangleComplete);
    EventBusExtension::SubscribeAssignable(*bus_, this, &PuzzleController::OnConnectionAdded);
    EventBusExtension::SubscribeAssignable(*bus_, this, &PuzzleController::OnSegmentComplete);
  }
  // All of the puzzle's handlers are in place before data_->Initialize, so events it raises, such
  // as the opening of the first segment, already reach the board.
  data_->OnSegmentOpened.Connect(this, &PuzzleController::OnSegmentOpened);
  // Set before the rules start, so that Unwire still removes the handlers if starting them throws.
  wired_ = true;
  data_->Initialize();
  Publish(PuzzleStartedEvent{this});
  // Input changes are heard only from here on, so those made while the puzzle starts are not
  // counted as zooms.
  if (bus_) EventBusExtension::SubscribeAssignable(*bus_, this, &PuzzleController::OnInputStateChanged);
}

void PuzzleController::Unwire() {
  // Makes a second call, or a call on a controller that was never initialized, do nothing.
  if (!wired_) return;
  wired_ = false;
  if (bus_) {
    EventBusExtension::UnsubscribeAssignable(*bus_, this, &PuzzleController::OnInputStateChanged);
    EventBusExtension::UnsubscribeAssignable(*bus_, this, &PuzzleController::OnTriangleComplete);
    EventBusExtension::UnsubscribeAssignable(*bus_, this, &PuzzleController::OnConnectionAdded);
    EventBusExtension::UnsubscribeAssignable(*bus_, this, &PuzzleController::OnSegmentComplete);
  }
  if (data_) {
    data_->OnSegmentOpened.Disconnect(this, &PuzzleController::OnSegmentOpened);
    data_->SetEventBus(nullptr);
  }
}

void PuzzleController::OnDestroy() {
  // Goes out first, while the puzzle and its resources are still there for listeners to read.
  Publish(PuzzleDestroyedEvent{this});
  Unwire();
  bus_.reset();
  if (const auto container = Director::Container()) container->RemoveService(this);
  // Tells a waiting CompleteSegmentAsync to stop at its next check of the token.
  objectCTS_.Cancel();
  objectCTS_.Dispose();
  resources_.Dispose();
}

// --- The puzzle's events ---

void PuzzleController::OnConnectionAdded(const PuzzleConnectionAddedEvent& event) {
  // Another level's controller may be alive on the same bus, so the sender decides whose line this
  // is.
  if (!data_ || event.sender != data_.get()) return;
  const auto& c = event.connection;
  auto& vertices = data_->Vertices();
  auto* view = View();
  if (view == nullptr) return;
  view->AddLine(c.ID(), vertices.at(c.IndexA()).Position(), vertices.at(c.IndexB()).Position());
  PuzzleVertexView* a = nullptr;
  PuzzleVertexView* b = nullptr;
  // The highlight comes only for a line the picture needs, and only when both ends have a view. A
  // line that is allowed but wrong is drawn without it.
  if (view->TryGetVertex(c.IndexA(), a) && view->TryGetVertex(c.IndexB(), b) &&
      GameplayPuzzleServices::RemoteSwitch("is_correct_connection_animation_enabled") &&
      data_->IsConnectionRequiredAndAvailable(vertices.at(c.IndexA()), vertices.at(c.IndexB()))) {
    a->HighlightCorrectConnection();
    b->HighlightCorrectConnection();
  }
}

void PuzzleController::OnTriangleComplete(const PuzzleTriangleCompleteEvent& event) {
  if (!data_ || event.sender != data_.get() || event.triangle == nullptr) return;
  auto* view = View();
  if (view == nullptr) return;
  const auto& t = *event.triangle;
  const auto& preset = t.PresetTriangle();
  const auto& vertices = data_->Vertices();
  // Puts together one corner from the vertex's position on the board, its place in the texture and
  // its index.
  const auto corner = [&](int index, glm::vec2 uv) {
    return PuzzleTriangleViewVertex{vertices.at(index).Position(), uv, index};
  };
  view->AddTriangle(t.Index(), corner(t.A(), preset.uvA), corner(t.B(), preset.uvB), corner(t.C(), preset.uvC),
                    preset.color);
  // Without the animation the handler's first step shows the triangle full.
  if (GameplayPuzzleServices::RemoteSwitch("is_triangle_fill_animation_available"))
    view->FillTriangle(t.Index(), event.lastConnection);
}

void PuzzleController::OnSegmentOpened(const PuzzleSegmentOpenedEvent& event) {
  // No sender test is needed here: this handler is connected to the signal of its own puzzle, not
  // to the bus.
  if (!data_) return;
  if (auto* view = View()) {
    for (auto& vertex : data_->Vertices()) {
      // Only the vertices of the segment now open get a view; the others wait until their own
      // segment opens.
      if (vertex.IsBelongsToSegment(data_->CurrentSegment())) view->AddVertex(vertex);
    }
  }
  // Passed on to the bus with the sender filled in, after the new vertices are on the board, so
  // listeners find them there.
  auto forwarded = event;
  forwarded.sender = data_.get();
  Publish(forwarded);
}

void PuzzleController::OnSegmentComplete(const PuzzleSegmentCompleteEvent& event) {
  if (!data_ || event.sender != data_.get()) return;
  // Nobody awaits this coroutine, so an exception inside it is handed to the logger.
  Foundation::Utils::TaskExtensions::ApplyExceptionEngineLogger(CompleteSegmentAsync()).Detach();
}

void PuzzleController::OnInputStateChanged(const PuzzleInputStateChangedEvent& event) {
  if (event.current != PuzzleInputState::Zooming || !data_) return;
  if (const auto& save = data_->PuzzleSave()) save->IncreaseLevelTotalZoomsFingers();
}

// Each wait may outlast the controller. That is why the token is a local copy and is tested before
// data_ after every co_await, and why the view is looked up again.
engine::Task<> PuzzleController::CompleteSegmentAsync() {
  const auto token = objectCTS_.Token();
  if (auto* view = View()) co_await view->WaitTriangleAnimationComplete(token);
  if (token.IsCancellationRequested() || !data_) co_return;
  if (auto* view = View()) view->RealizeVertices();
  // Triangles left means there are more segments to open. An ad may come first, but not before the
  // main tutorials are complete, and the next segment waits until it has ended.
  if (data_->TrianglesLeftToComplete() > 0) {
    if (IsMainTutorialComplete()) {
      co_await AdvertisingHelper::TryShowInterstitial(AdvertisingKeys::InterstitialPlacements::PuzzleSegment);
      if (token.IsCancellationRequested() || !data_) co_return;
    }
    data_->TryOpenNextSegment();
  } else {
    Publish(PuzzleCompleteEvent{this});
  }
}

// --- Drawing ---

void PuzzleController::StartConnection(PuzzleVertexView* startVertex, glm::vec2 point) {
  auto* view = View();
  if (view == nullptr || startVertex == nullptr) return;
  // The dragged line has one ID of its own, which the start, the update and the end of the drag
  // all use to find it.
  auto* line = view->AddLine(PuzzleView::GetActiveID(), glm::vec2(startVertex->GetNode().LocalPosition()), point);
  if (line != nullptr && GameplayPuzzleServices::RemoteSwitch("is_interactive_connection_dotted"))
    line->HighlightDots();
}

void PuzzleController::UpdateConnection(PuzzleVertexView* startVertex, glm::vec2 point) {
  auto* view = View();
  if (view == nullptr || startVertex == nullptr) return;
  view->TryUpdateLine(PuzzleView::GetActiveID(), glm::vec2(startVertex->GetNode().LocalPosition()), point);
}

void PuzzleController::EndConnection() {
  if (auto* view = View()) view->RemoveLine(PuzzleView::GetActiveID());
}

void PuzzleController::EndConnection(PuzzleVertexView* startVertex, glm::vec2 point) {
  PuzzleVertexView* end = nullptr;
  // A lift away from any vertex, or over a view without data, just takes the dragged line off the
  // board.
  if (startVertex != nullptr && TryGetVertex(point, end) && end->Data() != nullptr) {
    EndConnection(startVertex, end->Data()->Index());
  } else {
    EndConnection();
  }
}

bool PuzzleController::IsValidConnection(PuzzleVertexView* startVertex, int endVertexIndex,
                                         PuzzleVertexView*& endVertex) const {
  // Cleared first, so the caller never sees an old view. It may still be set when the answer is
  // false, for instance when the vertex has no connections left.
  endVertex = nullptr;
  auto* view = View();
  if (view == nullptr || !data_ || startVertex == nullptr || startVertex->Data() == nullptr) return false;
  const auto& vertices = data_->Vertices();
  const int start = startVertex->Data()->Index();
  // The index is checked against the vertex list before it is used, and a vertex cannot be joined
  // to itself.
  if (endVertexIndex < 0 || endVertexIndex >= static_cast<int>(vertices.size()) || endVertexIndex == start)
    return false;
  if (!view->TryGetVertex(endVertexIndex, endVertex) || endVertex->Data() == nullptr) return false;
  const auto& end = *endVertex->Data();
  return end.IsAvailable() && end.CurrentConnectionsLeft() > 0 && !data_->IsConnectionExists(start, endVertexIndex);
}

void PuzzleController::EndConnection(PuzzleVertexView* startVertex, int endVertexIndex) {
  auto* view = View();
  if (view == nullptr || !data_) return;
  // Takes the line out of the board's records without destroying it. From here on this method must
  // get rid of it on every path, either at once or through its disappearing animation.
  PuzzleLineView* dragLine = view->RemoveLineFromTrack(PuzzleView::GetActiveID());
  const auto destroyLine = [&] {
    if (dragLine != nullptr) engine::Destroy(&dragLine->GetNode());
  };
  PuzzleVertexView* endVertex = nullptr;
  // A lift that does not count as an attempt ends quietly: no sound, no statistics and no failure
  // event.
  if (!IsValidConnection(startVertex, endVertexIndex, endVertex)) return destroyLine();
  // Whatever the rules do next may release both views (a completed segment): keep what is needed.
  PuzzleVertex& a = *startVertex->Data();
  PuzzleVertex& b = *endVertex->Data();
  const engine::Ref<PuzzleVertexView> startRef(startVertex);
  const engine::Ref<PuzzleVertexView> endRef(endVertex);
  // Snaps the loose end from the finger to the centre of the vertex view.
  if (dragLine != nullptr) dragLine->SetEndPosition(glm::vec2(endVertex->GetNode().LocalPosition()));
  const auto& save = data_->PuzzleSave();
  if (data_->TryAddConnection(a, b, true, true)) {
    PlaySound("correct");
    VibrationManager::Play(VibrationType::Light);
    destroyLine();
    // The rules can accept a line the picture does not need. It stays on the board but counts as
    // an error in the completed lines.
    if (!data_->IsConnectionRequiredAndAvailable(a, b)) data_->IncreaseLevelTotalCompletedLinesErrors();
    return;
  }
  PlaySound("incorrect");
  VibrationManager::Play(VibrationType::Failure);
  if (auto* s = startRef.TryGet()) s->HighlightIncorrectConnection();
  if (auto* e = endRef.TryGet()) e->HighlightIncorrectConnection();
  if (save) data_->IncreaseLevelTotalWrongLinesErrors();
  AnalyticsHelper::LogLevelAlert(data_->ID(), a.Index(), b.Index());
  // With the animation on, the line removes itself when it is done, so it must not be destroyed
  // here as well.
  if (dragLine != nullptr && GameplayPuzzleServices::RemoteSwitch("is_incorrect_line_remove_animation_enabled")) {
    dragLine->HighlightIncorrectAndDisappear();
  } else {
    destroyLine();
  }
  // Published last, when the dragged line is off the board's records and the attempt is counted,
  // because HintsController may answer by adding a dotted line.
  Publish(PuzzleConnectionFailedEvent{data_.get()});
}

bool PuzzleController::TryGetVertex(glm::vec2 point, PuzzleVertexView*& view) const {
  view = nullptr;
  auto* board = View();
  return board != nullptr && board->TryGetVertex(point, view);
}

bool PuzzleController::TryGetVertexForConnection(glm::vec2 point, int currentIndex, PuzzleVertexView*& view) const {
  view = nullptr;
  auto* board = View();
  // A negative index means there is no current vertex, and then nothing is found.
  return currentIndex >= 0 && board != nullptr && board->TryGetVertexForConnection(point, currentIndex, view);
}

// --- Removal, undo, double tap, hint ---

bool PuzzleController::RemoveActiveConnection(const PuzzleConnection& connection) {
  if (!data_) return false;
  // Lines are matched by ID, so the argument may be a copy of the one the rules hold.
  const auto has = [&] {
    return std::ranges::any_of(data_->ActiveConnections(),
                               [&](const PuzzleConnection& c) { return c.ID() == connection.ID(); });
  };
  const bool had = has();
  data_->RemoveActiveConnection(connection);
  // True only if the line was there before and is gone after. The board's line is removed and the
  // event sent in either case, so the view cannot keep a line the rules have lost.
  const bool removed = had && !has();
  if (auto* view = View()) view->RemoveLine(connection.ID());
  Publish(PuzzleConnectionRemovedEvent{connection, data_.get()});
  return removed;
}

void PuzzleController::RemoveVertexActiveConnections(const PuzzleVertex& vertex) {
  if (!data_) return;
  const auto lines = data_->GetVertexActiveConnections(vertex);
  // The segment's double-tap undos count the taps that took lines away, not the lines.
  if (!lines.empty()) data_->IncreaseSegmentDoubleTapUndosCount();
  for (const auto& c : lines) RemoveActiveConnection(c);
}

bool PuzzleController::TryUndo() {
  if (!data_) return false;
  const auto list = data_->GetUndoConnections();
  // An empty list is not an undo: nothing is counted and no event goes out.
  if (list.empty()) return false;
  // Counts once per undo, however many lines it takes back.
  data_->IncreaseSegmentUndosCount();
  for (const auto& c : list) RemoveActiveConnection(c);
  // Sent after the last removal, so listeners see the board as the undo leaves it. It restarts the
  // inactivity timer and may bring up the dotted line.
  Publish(PuzzleUndoPerformedEvent{data_.get()});
  return true;
}

bool PuzzleController::TryUseHint() {
  if (!data_) return false;
  // Both lists are taken before anything changes, so they describe the same board.
  const auto toRemove = data_->GetHintConnectionsToRemove();
  const auto toAdd = data_->GetHintConnectionsToAdd();
  // Only lines that really changed count: a listed line may already be gone or already drawn.
  int changed = 0;
  for (const auto& c : toRemove) changed += RemoveActiveConnection(c) ? 1 : 0;
  for (const auto& c : toAdd) {
    const bool existed = data_->IsConnectionExists(c.IndexA(), c.IndexB());
    // Success alone is not enough: the line must be missing before and present after. If two lines
    // are listed for removal and one is already gone, that adds 1; if three are to be added and
    // one is already drawn, that adds 2, so changed ends at 3.
    if (data_->TryAddConnection(c.IndexA(), c.IndexB(), false, false) && !existed &&
        data_->IsConnectionExists(c.IndexA(), c.IndexB()))
      ++changed;
  }
  // Completeness is checked once for the whole batch, after all its lines are in place, and also
  // when nothing changed.
  data_->CheckTrianglesCompleteness();
  data_->CheckSegmentCompleteness();
  // A hint that changed nothing is not used up: hintsUsed_ stays the same, there is no sound or
  // event, and the caller gets false.
  if (changed < 1) return false;
  ++hintsUsed_;
  PlaySound("hint_used");
  Publish(PuzzleHintAppliedEvent{data_.get()});
  return true;
}

// --- Queries ---

PuzzleVertexView* PuzzleController::GetAvailableVertex() const {
  auto* view = View();
  return view != nullptr ? view->GetAvailableVertex() : nullptr;
}

std::vector<PuzzleVertexView*> PuzzleController::GetAvailableVertices() const {
  auto* view = View();
  return view != nullptr ? view->GetAvailableVertices() : std::vector<PuzzleVertexView*>{};
}

std::vector<PuzzleVertexView*> PuzzleController::GetVerticesForConnectionInBounds(const engine::Bounds& bounds) const {
  auto* view = View();
  return view != nullptr ? view->GetVerticesForConnectionInBounds(bounds) : std::vector<PuzzleVertexView*>{};
}

PuzzleVertexView* PuzzleController::GetVertexWithMostIncorrectConnections() const {
  auto* view = View();
  if (view == nullptr || !data_) return nullptr;
  auto* vertex = data_->GetVertexWithMostIncorrectConnections();
  // The rules choose the vertex and the board finds its view. The result is null when there is no
  // such vertex.
  return vertex != nullptr ? view->FindView(*vertex) : nullptr;
}

}  // namespace Quarnel::Pellion
