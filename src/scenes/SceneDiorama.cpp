/*
 * Runs a diorama's opening as one cancellable coroutine chain: saved element states are restored,
 * the opening actions or a pause follow, changed elements are animated in turn, and completion is
 * played if it is due. Level progress decides the state an element should have, while the scenes
 * save holds the state it was last shown in; the difference between the two is what gets animated.
 * Elements report new states through OnStateUpdated, which writes them to that save. The same
 * elements also answer whether a tap hit the level to play next.
 */
#include "scenes/SceneDiorama.h"

#include "core/Director.h"
#include "data/ContentManager.h"
#include "engine/Errors.h"
#include "engine/async/Scheduler.h"
#include "engine/log/Log.h"
#include "engine/scene/Node.h"
#include "save/InventoryManager.h"

namespace Quarnel::Pellion::Scenes {
namespace {

constexpr long long kSettleMilliseconds = 500;

// Gives a raw pointer into the inventory, or null without one. Code that resumes after a co_await
// asks again instead of keeping the old pointer.
ScenesSaveData* ScenesSave() {
  const auto inventory = Director::Inventory();
  return inventory ? &inventory->Scenes() : nullptr;
}

bool IsLevelComplete(const LevelPreset& level) {
  const auto inventory = Director::Inventory();
  return inventory && inventory->Progress().IsLevelComplete(level.ID());
}

// Actions cut short by cancellation still count as played.
engine::Task<> AwaitAll(std::vector<engine::Task<>> tasks) {
  // Only cancellation is absorbed; other exceptions still reach the caller of PlayActions.
  try {
    co_await engine::WhenAll(std::move(tasks));
  } catch (const engine::CancelledError&) {
  }
}

}  // namespace

SceneDiorama::~SceneDiorama() = default;

void SceneDiorama::Initialize(std::shared_ptr<const SceneDioramaDescriptor> descriptor) {
  descriptor_ = std::move(descriptor);
}

void SceneDiorama::Awake() {
  for (const auto& ref : interactiveElements) {
    SceneDioramaElement* element = ref.TryGet();
    if (element == nullptr) {
      engine::log::Error("Diorama '{}': an interactive element is missing", GetNode().Name());
      continue;
    }
    if (element->Type() != SceneDioramaElementType::Interactive) {
      engine::log::Error("Diorama '{}': element '{}' is listed as interactive but is not", GetNode().Name(),
                         element->GetNode().Name());
    } else if (!element->Level()) {
      engine::log::Error("Diorama '{}': interactive element '{}' has no level", GetNode().Name(),
                         element->GetNode().Name());
    }
    // A wrongly typed or level-less element is logged but still connected. DrivenElements leaves
    // it out of the opening, and OnElementStateUpdated ignores one without a level.
    element->OnStateUpdated.Connect(this, &SceneDiorama::OnElementStateUpdated);
  }
}

void SceneDiorama::OnDestroy() {
  CancelActiveAction();
  for (const auto& ref : interactiveElements) {
    if (SceneDioramaElement* element = ref.TryGet()) {
      element->OnStateUpdated.Disconnect(this, &SceneDiorama::OnElementStateUpdated);
    }
  }
}

void SceneDiorama::CancelActiveAction() {
  if (!activeActionCTS) return;
  activeActionCTS->Cancel();
  activeActionCTS->Dispose();
  activeActionCTS.reset();
}

std::vector<SceneDioramaElement*> SceneDiorama::DrivenElements() const {
  std::vector<SceneDioramaElement*> elements;
  for (const auto& ref : interactiveElements) {
    SceneDioramaElement* element = ref.TryGet();
    if (element != nullptr && element->Type() == SceneDioramaElementType::Interactive && element->Level()) {
      elements.push_back(element);
    }
  }
  return elements;
}

SceneDioramaElementState SceneDiorama::NextStateOf(const SceneDioramaElement& element) {
  const auto level = element.Level();
  if (!level) return SceneDioramaElementState::Incomplete;
  // Completion is tested first, so a solved level is never reported as Next.
  if (IsLevelComplete(*level)) return SceneDioramaElementState::Complete;
  const auto content = Director::Content();
  if (content && content->IsLevelNextInSceneDiorama(level->ID())) return SceneDioramaElementState::Next;
  return SceneDioramaElementState::Incomplete;
}

// A null entry is not counted here but does count in sequence.size(), so with three entries, one
// of them null, IsComplete compares at most 2 with 3 and stays false.
int SceneDiorama::GetCompleteElementsCount() const {
  int count = 0;
  for (const auto& level : sequence) {
    if (level && IsLevelComplete(*level)) ++count;
  }
  return count;
}

bool SceneDiorama::IsComplete() const { return GetCompleteElementsCount() >= static_cast<int>(sequence.size()); }

bool SceneDiorama::IsNextLevelElement(const engine::Node* hit, std::shared_ptr<const LevelPreset>& level) const {
  level = nullptr;
  if (hit == nullptr) return false;
  const auto* element = hit->GetComponentInParent<SceneDioramaElement>();
  // The element's own state can lag behind the progress save until its transition has run, so a
  // level solved meanwhile is ruled out by asking the save as well.
  if (element == nullptr || element->Type() != SceneDioramaElementType::Interactive ||
      element->State() != SceneDioramaElementState::Next || !element->Level() || IsLevelComplete(*element->Level())) {
    return false;
  }
  level = element->Level();
  return true;
}

bool SceneDiorama::IsNextLevelClick(glm::vec2 viewportPos, std::shared_ptr<const LevelPreset>& level) const {
  level = nullptr;
  const SceneDioramaCameraController* controller = cameraController.TryGet();
  engine::PhysicsHit hit;
  if (controller == nullptr || !controller->Raycast(viewportPos, hit) || hit.collider == nullptr) return false;
  return IsNextLevelElement(&hit.collider->GetNode(), level);
}

engine::Task<> SceneDiorama::Open(engine::CancellationToken token) {
  if (!descriptor_) throw engine::InvalidOperationError("The diorama has no descriptor");
  if (!GetNode().ActiveSelf()) GetNode().SetActive(true);
  // Cancels the running opening before its source is replaced; that coroutine then sees its own
  // token cancelled and stops at its next check.
  CancelActiveAction();
  activeActionCTS.emplace(engine::CancellationTokenSource::CreateLinked({token, DestroyToken()}));
  // Kept as a local because a newer Open replaces activeActionCTS while this one is suspended; the
  // checks below must ask about this opening, not the newer one.
  const engine::CancellationToken actionToken = activeActionCTS->Token();
  openingUnfinished_ = true;

  co_await HandleElementsStates(actionToken);
  if (!actionToken.IsCancellationRequested()) co_await CompleteAsyncIfNeeded(actionToken);
  // A newer opening cancelled this one and answers for itself.
  if (!actionToken.IsCancellationRequested()) openingUnfinished_ = false;
}

engine::Task<> SceneDiorama::HandleElementsStates(engine::CancellationToken token) {
  ScenesSaveData* saves = ScenesSave();
  const std::string sceneID = descriptor_->ID();
  // The first pass puts every driven element in its saved state before anything is animated. An
  // element saved as Incomplete whose level is now solved is shown Incomplete and prepared for
  // Complete; the second pass then plays the change.
  for (SceneDioramaElement* element : DrivenElements()) {
    const auto previous =
        saves ? saves->GetElementState(sceneID, element->Level()->ID()) : SceneDioramaElementState::Incomplete;
    const auto next = NextStateOf(*element);
    element->SetState(previous);
    if (previous == next) {
      element->Idle(1.0F);
    } else {
      element->PrepareTransition(next);
    }
  }

  // Without a save there is nothing to say the scene is new, so it takes the pause and skips the
  // opening actions.
  if (!saves || saves->GetDioramaState(sceneID) != SceneDioramaState::Locked) {
    // A pause before the changes, whatever happens to the token meanwhile.
    co_await engine::DelayMilliseconds(kSettleMilliseconds);
  } else {
    co_await PlayActions(DioramaAction::Open, token);
    // Reached even after a cancellation, since AwaitAll absorbs it, so opening actions that were
    // cut short are not played again next time.
    if (ScenesSaveData* still = ScenesSave()) still->TrackDioramaState(sceneID, SceneDioramaState::Opened);
  }
  if (token.IsCancellationRequested()) co_return;

  // Elements and their target states are worked out afresh, as either may have changed during the
  // wait. Awaiting inside the loop makes the transitions run one after another.
  for (SceneDioramaElement* element : DrivenElements()) {
    co_await element->TransitToState(NextStateOf(*element), token);
    if (token.IsCancellationRequested()) co_return;
  }
}

engine::Task<> SceneDiorama::CompleteAsyncIfNeeded(engine::CancellationToken token) {
  ScenesSaveData* saves = ScenesSave();
  // The saved Complete state is what keeps the completion actions from playing at each later
  // opening.
  if (!descriptor_ || !IsComplete() || !saves ||
      saves->GetDioramaState(descriptor_->ID()) == SceneDioramaState::Complete) {
    co_return;
  }
  const std::string sceneID = descriptor_->ID();
  co_await PlayActions(DioramaAction::Complete, token);
  if (ScenesSaveData* still = ScenesSave()) still->TrackDioramaState(sceneID, SceneDioramaState::Complete);
}

engine::Task<> SceneDiorama::PlayActions(DioramaAction action, engine::CancellationToken token) {
  std::vector<engine::Task<>> tasks;
  for (const auto& weak : actionHandlers) {
    // Handlers are held weakly, so one that has been destroyed is skipped.
    const auto handler = weak.lock();
    if (!handler || !HasFlag(handler->Actions(), action)) continue;
    tasks.push_back(action == DioramaAction::Open ? handler->Open(token) : handler->Complete(token));
  }
  if (!tasks.empty()) co_await AwaitAll(std::move(tasks));
}

void SceneDiorama::OnElementStateUpdated(SceneDioramaElement* element, SceneDioramaElementState state) {
  ScenesSaveData* saves = ScenesSave();
  // Without a descriptor there is no scene ID to save under, so the change is dropped.
  if (!descriptor_ || !saves || element == nullptr || !element->Level()) return;
  saves->TrackElementState(descriptor_->ID(), element->Level()->ID(), state);
}

}  // namespace Quarnel::Pellion::Scenes
