/*
 * Once a frame, pointer samples become shared pointer records, which three recognizers read in the
 * order press, pan, scale. Their callbacks drive one state, and that state decides which gesture
 * may act on the board. Blocks are applied to the recognizers before the new samples are taken in.
 * The chosen vertices are held as references that may come up empty, so they are fetched and
 * tested again in each step. Lines go to the puzzle controller, moves and zooms to the camera, and
 * both are looked up through the service container.
 */
#include "gameplay/input/PuzzleInput.h"

#include "core/Director.h"
#include "gameplay/camera/IGameplayCameraController.h"
#include "gameplay/controller/GameplayPuzzleServices.h"
#include "gameplay/controller/PuzzleController.h"
#include "gameplay/model/PuzzleVertex.h"
#include "gameplay/view/PuzzleView.h"

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "foundation/events/IEventBus.h"
#include "foundation/services/IServiceContainer.h"
#include "foundation/services/ServiceDescriptor.h"

#include <ranges>

namespace Quarnel::Pellion {

namespace {
// Stands for "no earlier press". Any real time minus this is far above kDoubleTapThreshold, so the
// next press can't count as the second of a pair.
constexpr double kEarliest = -1e300;

bool Running(GestureState state) { return state == GestureState::Began || state == GestureState::Executing; }
bool Finished(GestureState state) {
  return state == GestureState::Ended || state == GestureState::Canceled || state == GestureState::Failed;
}
}  // namespace

PuzzleInput::PuzzleInput() = default;

void PuzzleInput::Awake() {
  if (const auto container = Director::Container()) {
    // shared_from_this needs a shared owner to exist already, so the registration can't be moved
    // into the constructor.
    auto self = std::static_pointer_cast<PuzzleInput>(shared_from_this());
    Foundation::ServiceContainerExtension::CreateServiceDescriptor(*container, std::move(self))
        .BindTo<PuzzleInput>()
        .Add();
  }
  press_.AddOnStateUpdatedListener({this, &PuzzleInput::OnPress});
  pan_.AddOnStateUpdatedListener({this, &PuzzleInput::OnPan});
  scale_.AddOnStateUpdatedListener({this, &PuzzleInput::OnScale});
  // The recognizers need the density to turn pixels into physical lengths. It is read once, here;
  // with no UI system they keep what they were built with.
  if (auto* ui = engine::ui::UiSystem::TryCurrent()) {
    press_.SetDpi(ui->Dpi());
    pan_.SetDpi(ui->Dpi());
    scale_.SetDpi(ui->Dpi());
  }
}

void PuzzleInput::OnDestroy() {
  press_.RemoveAllOnStateUpdatedListeners();
  pan_.RemoveAllOnStateUpdatedListeners();
  scale_.RemoveAllOnStateUpdatedListeners();
  // Reads the kept reference and not Controller(), which could find a controller and connect to
  // its view in the middle of the teardown.
  if (auto* controller = puzzle_.TryGet(); controller != nullptr && controller->View() != nullptr)
    controller->View()->OnVerticesReleased.Disconnect(this, &PuzzleInput::OnVerticesReleased);
  if (const auto container = Director::Container()) container->RemoveService(this);
}

// Keeps the controller on first success and connects to its view at that same moment, so later
// calls return early and don't connect again. IsBlocked reads only the kept reference, so every
// kind of input is blocked until this has found a controller.
PuzzleController* PuzzleInput::Controller() {
  if (auto* kept = puzzle_.TryGet()) return kept;
  const auto container = Director::Container();
  if (!container) return nullptr;
  // While a new level loads, the old level's controller is still registered: only this scene's counts,
  // so the new input never holds on to a finished level.
  const auto found = container->GetService<PuzzleController>();
  if (!found || !found->IsAlive() || found->GetNode().GetScene() != GetNode().GetScene()) return nullptr;
  puzzle_ = found.get();
  if (auto* view = found->View()) view->OnVerticesReleased.Connect(this, &PuzzleInput::OnVerticesReleased);
  return found.get();
}

std::shared_ptr<IGameplayCameraController> PuzzleInput::Camera() const {
  const auto container = Director::Container();
  return container ? container->GetService<IGameplayCameraController>() : nullptr;
}

// Publishes only a real change, and only after state_ is set, so a handler that asks for State()
// gets the new value.
void PuzzleInput::SetState(PuzzleInputState state) {
  if (state == state_) return;
  const auto previous = state_;
  state_ = state;
  if (const auto bus = Director::EventBus()) bus->Publish(PuzzleInputStateChangedEvent{previous, state, this});
}

// Requests add up per kind: after two blocks of Zoom, one unblock leaves a count of 1 and Zoom is
// still blocked. Each block therefore needs its own unblock. A kind outside the array makes at()
// throw.
void PuzzleInput::RequestBlock(std::initializer_list<PuzzleInputType> kinds) {
  for (auto kind : kinds) ++blockRequests_.at(static_cast<std::size_t>(kind));
}

void PuzzleInput::RequestUnblock(std::initializer_list<PuzzleInputType> kinds) {
  for (auto kind : kinds) --blockRequests_.at(static_cast<std::size_t>(kind));
}

// With no kept controller, no data or no triangles left, every kind is blocked whatever the counts
// say.
bool PuzzleInput::IsBlocked(PuzzleInputType kind) const {
  const auto* controller = puzzle_.TryGet();
  if (controller == nullptr || controller->Data() == nullptr || controller->TrianglesLeft() <= 0) return true;
  return blockRequests_.at(static_cast<std::size_t>(kind)) > 0;
}

// A press serves both selecting and double tapping, so it is unavailable only when both kinds are
// blocked. Pan below works the same way with lines and camera movement.
bool PuzzleInput::IsPressAvailable() const {
  return !IsBlocked(PuzzleInputType::Connection) || !IsBlocked(PuzzleInputType::DoubleTap);
}
bool PuzzleInput::IsPanAvailable() const {
  return !IsBlocked(PuzzleInputType::Connection) || !IsBlocked(PuzzleInputType::Movement);
}
bool PuzzleInput::IsScaleAvailable() const { return !IsBlocked(PuzzleInputType::Zoom); }

// When this node has a RectTransform, the topmost hit must be that very rectangle; when it has
// none, the point must hit no UI at all. Without a UI system every point is valid.
bool PuzzleInput::IsPositionValid(glm::vec2 screen) const {
  auto* ui = engine::ui::UiSystem::TryCurrent();
  if (ui == nullptr) return true;
  const auto* hit = ui->HitRect(screen);
  const auto* own = GetNode().GetComponent<engine::ui::RectTransform>();
  return own != nullptr ? hit == own : hit == nullptr;
}

bool PuzzleInput::TakesLineAt(glm::vec2 screen) const {
  if (!isInteractable_ || !IsActiveAndEnabled() || IsBlocked(PuzzleInputType::Connection)) return false;
  auto* ui = engine::ui::UiSystem::TryCurrent();
  return (ui == nullptr || ui->OnScreen(screen)) && IsPositionValid(screen);
}

// With no camera, the screen point itself is used as the board point.
glm::vec2 PuzzleInput::BoardPoint(glm::vec2 screen) {
  const auto camera = Camera();
  return camera ? camera->ScreenToWorldPoint(screen) : screen;
}

PuzzleVertexView* PuzzleInput::HitTest(glm::vec2 screen) {
  auto* controller = Controller();
  PuzzleVertexView* view = nullptr;
  if (controller != nullptr) controller->TryGetVertex(BoardPoint(screen), view);
  return view;
}

// --- The frame ---

void PuzzleInput::Update() {
  auto& engine = engine::Engine::Current();
  auto* ui = engine::ui::UiSystem::TryCurrent();
  if (ui == nullptr) return;
  HandleFrame(ui->LastInput(), engine.GetTime().RealNow());
}

void PuzzleInput::HandleFrame(const engine::InputFrame& frame, double realTime) {
  // Set before the recognizers run, because DoubleTapCheck, called from inside press_.Update,
  // measures its interval with it.
  now_ = realTime;
  // Controller() also fills the reference that IsBlocked reads, so this call has to come before
  // ValidateBlocks.
  if (Controller() == nullptr || !isInteractable_) return;
  ValidateBlocks();
  // When a mouse is present, the touches of the frame are not read.
  if (frame.mouse.present) {
    HandleMouse(frame.mouse, realTime);
  } else {
    HandleTouches(frame.touches, realTime);
  }
  // Press goes first, so a vertex selected by PressStart can already be in place when a pan begins
  // in the same frame.
  press_.Update(pointers_);
  pan_.Update(pointers_);
  scale_.Update(pointers_);
}

// Brings the recognizers in line with the blocks: a blocked one is canceled, and a canceled one is
// reset only once its input is free again, so it stays canceled for as long as the block lasts.
void PuzzleInput::ValidateBlocks() {
  const bool connection = IsBlocked(PuzzleInputType::Connection);
  const bool pressBlocked = connection && IsBlocked(PuzzleInputType::DoubleTap);
  if (press_.State() == GestureState::Canceled || press_.State() == GestureState::Failed) {
    if (!pressBlocked) press_.Reset();
  } else if (pressBlocked) {
    press_.Cancel();
  }
  const bool movement = IsBlocked(PuzzleInputType::Movement);
  // A Failed pan (a finger that moved during a centring, rested and lifted) is reset like a Canceled
  // one; kept, it would end every later pan before it began.
  if (pan_.State() == GestureState::Canceled || pan_.State() == GestureState::Failed) {
    if (!(connection && movement)) pan_.Reset();
  } else if ((connection && movement) || (state_ == PuzzleInputState::Connecting && connection) ||
             (state_ == PuzzleInputState::Moving && movement)) {
    pan_.Cancel();
  }
  const bool zoom = IsBlocked(PuzzleInputType::Zoom);
  if (scale_.State() == GestureState::Canceled) {
    if (!zoom) scale_.Reset();
  } else if (zoom) {
    scale_.Cancel();
  }
}

// The map and the list share one record per pointer. The recognizers read the list and the lookups
// use the map, so both must gain and lose a pointer together.
GesturePointerData& PuzzleInput::PointerFor(int id) {
  auto found = pointersLookup_.find(id);
  if (found != pointersLookup_.end()) return *found->second;
  auto made = std::make_shared<GesturePointerData>(id);
  pointers_.push_back(made);
  pointersLookup_[id] = made;
  return *made;
}

void PuzzleInput::DropPointer(int id) {
  auto found = pointersLookup_.find(id);
  if (found == pointersLookup_.end()) return;
  // A recognizer may still hold this record, as the scale one does with its pair. Canceling it
  // lets the holder see that the pointer is gone.
  found->second->Cancel();
  std::erase(pointers_, found->second);
  pointersLookup_.erase(found);
}

void PuzzleInput::HandleTouches(const std::vector<engine::Touch>& touches, double time) {
  std::vector<int> live;
  for (const auto& touch : touches) {
    const auto sample = ToTouchSample(touch, time);
    const bool down = sample.phase == TouchPhase::Began || sample.phase == TouchPhase::Moved ||
                      sample.phase == TouchPhase::Stationary;
    // Only the first contact is tested against the UI. A finger that went down on the board is
    // still followed when it slides over a button.
    if (!pointersLookup_.contains(touch.id)) {
      if (!down || !IsPositionValid(touch.position)) continue;
    }
    auto& pointer = PointerFor(touch.id);
    pointer.HandleTouch(sample);
    const auto state = pointer.State();
    if (state == GesturePointerState::Began || state == GesturePointerState::Moved ||
        state == GesturePointerState::Stationary)
      live.push_back(touch.id);
  }
  // Covers pointers missing from this frame and those whose touch has just ended. They are
  // gathered first because DropPointer erases from the map being walked here.
  std::vector<int> stale;
  for (const auto& [id, pointer] : pointersLookup_) {
    if (std::ranges::find(live, id) == live.end()) stale.push_back(id);
  }
  for (int id : stale) DropPointer(id);
}

// The mouse is one pointer with a fixed id, dropped in the first frame in which the button is
// neither down nor held.
void PuzzleInput::HandleMouse(const engine::MouseState& mouse, double time) {
  const auto sample = ToMouseSample(mouse, time);
  if (sample.buttonDown && !pointersLookup_.contains(kMousePointer) && !IsPositionValid(sample.position)) return;
  if (sample.buttonDown || sample.buttonHeld) {
    PointerFor(kMousePointer).HandleMouse(sample, kMousePointer);
  } else {
    DropPointer(kMousePointer);
  }
}

// --- Press ---

void PuzzleInput::OnPress(PressGestureRecognizer& recognizer) {
  const auto state = recognizer.State();
  if (state == GestureState::Began) {
    // Comes before the double tap check, which accepts the Selecting state that this call may set.
    PressStart(recognizer.Position());
    if (GameplayPuzzleServices::RemoteSwitch("is_undo_step_available")) DoubleTapCheck(recognizer.Position());
  } else if (Finished(state)) {
    PressEnd();
  }
}

void PuzzleInput::PressStart(glm::vec2 screen) {
  if (!IsPressAvailable() || state_ != PuzzleInputState::None) return;
  selectedVertex_ = HitTest(screen);
  if (auto* selected = Selected()) {
    selected->TrySelect();
    SetState(PuzzleInputState::Selecting);
  }
}

void PuzzleInput::DoubleTapCheck(glm::vec2 screen) {
  if (IsBlocked(PuzzleInputType::DoubleTap)) return;
  if (state_ != PuzzleInputState::None && state_ != PuzzleInputState::Selecting) return;
  auto* vertex = HitTest(screen);
  if (vertex == nullptr) {
    lastTouchedVertex_ = nullptr;
    lastPressTime_ = kEarliest;
  } else if (vertex == LastTouched() && now_ - lastPressTime_ <= kDoubleTapThreshold) {
    if (auto* controller = Controller(); controller != nullptr && vertex->Data() != nullptr)
      controller->RemoveVertexActiveConnections(*vertex->Data());
    // Forgets the pair, so a third quick press starts a new one and doesn't remove lines again.
    lastTouchedVertex_ = nullptr;
    lastPressTime_ = kEarliest;
  } else {
    lastTouchedVertex_ = vertex;
    lastPressTime_ = now_;
  }
}

void PuzzleInput::PressEnd() {
  // Once a pan has moved the state on to Connecting, the selected vertex is the start of the line
  // and must outlive the end of the press.
  if (state_ != PuzzleInputState::Selecting) return;
  if (auto* selected = Selected()) selected->TryDeselect();
  selectedVertex_ = nullptr;
  if (!Running(pan_.State()) && !Running(scale_.State())) {
    if (IsPressAvailable()) press_.Reset();
    SetState(PuzzleInputState::None);
  }
}

// --- Pan ---

void PuzzleInput::OnPan(PanGestureRecognizer& recognizer) {
  const auto state = recognizer.State();
  if (state == GestureState::Began) {
    PanStart(recognizer.InitialPosition(), recognizer.Position());
  } else if (state == GestureState::Executing) {
    PanUpdate(recognizer.Position(), recognizer.Delta());
  } else if (Finished(state)) {
    PanEnd(recognizer.Position());
  }
}

void PuzzleInput::PanStart(glm::vec2 screen, glm::vec2 current) {
  if (!IsPanAvailable() || (state_ != PuzzleInputState::None && state_ != PuzzleInputState::Selecting)) return;
  const glm::vec2 point = BoardPoint(screen);
  // A drag between two presses breaks the pair, so they don't count as a double tap.
  lastTouchedVertex_ = nullptr;
  // The vertex chosen by the press is kept. Otherwise it is sought where the finger went down, not
  // where the finger has got to since.
  if (Selected() == nullptr) selectedVertex_ = HitTest(screen);
  auto* start = Selected();
  // A line needs a start that is available and has connections left. A drag from a vertex with 0
  // left moves the camera, as a drag from empty space does.
  if (start != nullptr && !IsBlocked(PuzzleInputType::Connection) && start->Data() != nullptr &&
      start->Data()->IsAvailable() && start->Data()->CurrentConnectionsLeft() > 0) {
    SetState(PuzzleInputState::Connecting);
    start->TrySelect();
    lastTouchedVertex_ = start;
    if (auto* controller = Controller()) {
      controller->StartConnection(start, point);
      // The pan begins once the finger has travelled a little: the line reaches it in that same frame.
      controller->UpdateConnection(start, BoardPoint(current));
    }
  } else {
    SetState(PuzzleInputState::Moving);
  }
}

void PuzzleInput::PanUpdate(glm::vec2 screen, glm::vec2 delta) {
  if (state_ == PuzzleInputState::Moving) {
    // The camera moves against the finger, so the board seems to go with it.
    if (const auto camera = Camera()) camera->MoveDeltaScreenSpace(-delta);
    return;
  }
  if (state_ != PuzzleInputState::Connecting) return;
  const glm::vec2 point = BoardPoint(screen);
  auto* controller = Controller();
  auto* start = Selected();
  if (controller == nullptr) return;
  if (GameplayPuzzleServices::RemoteSwitch("is_continuous_connection_available") && start != nullptr &&
      start->Data() != nullptr) {
    // Only a star that needs the start is joined on the way: passing near another star on the way to the
    // wanted one draws nothing.
    PuzzleVertexView* reached = nullptr;
    if (controller->TryGetVertexForConnection(point, start->Data()->Index(), reached) && reached != start &&
        reached->Data() != nullptr && reached->Data()->IsSelectable() &&
        !controller->IsConnectionExists(*start->Data(), *reached->Data())) {
      controller->EndConnection(start, reached->Data()->Index());
      // The pan recognizer may still be executing. With the state back at None, its further
      // updates fall through the state tests and draw nothing more.
      SetState(PuzzleInputState::None);
      if (auto* touched = LastTouched()) touched->TryDeselect();
      if (auto* still = Selected()) still->TryDeselect();
      // Has to follow the deselecting: it drops only the references, and the views would stay
      // selected.
      ForgetVertices();
      return;
    }
  }
  DefaultConnectionUpdate(point);
}

// Keeps at most one vertex selected besides the start. Dragging from A over B to C deselects B
// when C is reached, and leaving C for empty space deselects C. The start is never deselected
// here, even when the pointer returns to it and moves off again.
void PuzzleInput::DefaultConnectionUpdate(glm::vec2 point) {
  auto* controller = Controller();
  auto* start = Selected();
  if (controller == nullptr) return;
  if (start != nullptr) controller->UpdateConnection(start, point);
  PuzzleVertexView* over = nullptr;
  auto* previous = LastTouched();
  if (controller->TryGetVertex(point, over) && over->Data() != nullptr && over->Data()->IsSelectable()) {
    if (previous != nullptr && previous != over && previous != start) previous->TryDeselect();
    over->TrySelect();
    lastTouchedVertex_ = over;
  } else {
    if (previous != nullptr && previous != start) previous->TryDeselect();
    lastTouchedVertex_ = nullptr;
  }
}

void PuzzleInput::PanEnd(glm::vec2 screen) {
  if (state_ == PuzzleInputState::Connecting) {
    auto* start = Selected();
    if (start != nullptr) start->TryDeselect();
    if (auto* touched = LastTouched()) touched->TryDeselect();
    if (auto* controller = Controller()) controller->EndConnection(start, BoardPoint(screen));
    ForgetVertices();
  }
  if (state_ != PuzzleInputState::Moving && state_ != PuzzleInputState::Connecting) return;
  // A running pinch keeps the state for now; ScaleEnd resets the recognizers and sets None.
  if (Running(scale_.State())) return;
  if (IsPressAvailable()) press_.Reset();
  if (IsPanAvailable()) pan_.Reset();
  SetState(PuzzleInputState::None);
}

// --- Scale ---

void PuzzleInput::OnScale(ScaleGestureRecognizer& recognizer) {
  const auto state = recognizer.State();
  if (state == GestureState::Began) {
    ScaleStart();
  } else if (state == GestureState::Executing) {
    if (!IsBlocked(PuzzleInputType::Zoom)) {
      if (const auto camera = Camera()) camera->ZoomDelta(recognizer.DeltaScale());
    }
  } else if (Finished(state)) {
    ScaleEnd(recognizer.DeltaScale());
  }
}

// A pinch takes over from a press or pan under way: the open line is ended without a target and
// the vertices are deselected. With the state at Zooming, PressEnd, PanUpdate and PanEnd then
// return without touching the board.
void PuzzleInput::ScaleStart() {
  if (IsBlocked(PuzzleInputType::Zoom) || state_ == PuzzleInputState::Zooming) return;
  if (auto* controller = Controller()) controller->EndConnection();
  if (auto* start = Selected()) start->TryDeselect();
  if (auto* touched = LastTouched()) touched->TryDeselect();
  ForgetVertices();
  SetState(PuzzleInputState::Zooming);
}

void PuzzleInput::ScaleEnd(float delta) {
  const bool zoom = !IsBlocked(PuzzleInputType::Zoom);
  // The pinch's end repeats its last step once more.
  if (zoom) {
    if (const auto camera = Camera()) camera->ZoomDelta(delta);
  }
  SetState(PuzzleInputState::None);
  // A finger still down after the pinch is treated as a new one by HandleTouches in the next
  // frame, so its old starting point plays no part in a later gesture.
  for (const auto& pointer : pointers_) pointer->Cancel();
  pointers_.clear();
  pointersLookup_.clear();
  if (IsPressAvailable()) press_.Reset();
  if (IsPanAvailable()) pan_.Reset();
  if (zoom) scale_.Reset();
}

// --- Released vertex views ---

void PuzzleInput::ForgetVertices() {
  selectedVertex_ = nullptr;
  lastTouchedVertex_ = nullptr;
}

void PuzzleInput::OnVerticesReleased() {
  const bool drawing = state_ == PuzzleInputState::Connecting;
  // The state goes first, so that the cancels below find nothing left to judge.
  if (state_ == PuzzleInputState::Connecting || state_ == PuzzleInputState::Selecting) SetState(PuzzleInputState::None);
  ForgetVertices();
  lastPressTime_ = kEarliest;
  if (drawing) {
    if (auto* controller = puzzle_.TryGet()) controller->EndConnection();
  }
  if (Running(press_.State())) press_.Cancel();
  if (Running(pan_.State())) pan_.Cancel();
  // The fingers start afresh where they are: a reset pan would begin again from where the finger went
  // down, on whichever view took that place.
  for (const auto& pointer : pointers_) pointer->Cancel();
  pointers_.clear();
  pointersLookup_.clear();
}

}  // namespace Quarnel::Pellion
