/*
 * Decides which tutorial step is on screen, from puzzle events, saved progress and remote config.
 * Bus handlers start detached coroutines that pick a step, wait for the one before to be gone and
 * then show the new one. The steps are shared objects recognised by pointer, and currentStep names
 * the one in charge, so code that resumes after a wait has to look at it again. An undo or
 * double-tap step may interrupt another step, which is put back afterwards if the board still has
 * triangles left. Completing a puzzle records the main tutorials, and destroying the associated
 * puzzle hides its step and clears the state.
 */
#include "tutorial/TutorialController.h"

#include "core/AnalyticsHelper.h"
#include "core/Director.h"
#include "data/ContentManager.h"
#include "data/LevelConfig.h"
#include "data/LevelPreset.h"
#include "gameplay/controller/PuzzleController.h"
#include "gameplay/hud/HintButton.h"
#include "gameplay/hud/ReturnButton.h"
#include "gameplay/hud/UndoButton.h"
#include "gameplay/hud/ZoomButton.h"
#include "save/InventoryManager.h"
#include "save/TutorialSaveData.h"
#include "tutorial/OnboardingSteps.h"
#include "tutorial/TutorialButtons.h"
#include "tutorial/TutorialDynamicDoubleTapStep.h"
#include "tutorial/TutorialGameplayZoomStep.h"
#include "tutorial/TutorialHintSteps.h"
#include "tutorial/TutorialUndoSteps.h"
#include "ui/complete/LevelCompleteNextButtonClickedEvent.h"

#include "engine/scene/RunStatic.h"
#include "foundation/events/EventBusExtension.h"
#include "foundation/events/IEventBus.h"
#include "foundation/host/AppHost.h"
#include "foundation/remoteconfig/IRemoteConfig.h"
#include "foundation/remoteconfig/RemoteConfigKeys.h"
#include "foundation/services/IServiceContainer.h"
#include "utils/async/TaskExtensions.h"

namespace Quarnel::Pellion {
namespace {

// Without an inventory the count is 0, so onboarding then reads as required and text hints as not
// available.
int CompleteCount(TutorialType type) {
  const auto inventory = Director::Inventory();
  return inventory ? inventory->Tutorial().GetCompleteCount(type) : 0;
}

}  // namespace

bool TutorialController::IsMainTutorialComplete() const {
  return CompleteCount(TutorialType::Onboarding) > 0 && CompleteCount(TutorialType::Collection) > 0;
}

bool TutorialController::IsOnboardingRequired() const { return CompleteCount(TutorialType::Onboarding) <= 0; }

bool TutorialController::IsTextHintAvailable() const { return CompleteCount(TutorialType::Onboarding) > 0; }

// The first level in the content order is the onboarding level; its ID leads to the preset.
std::shared_ptr<const LevelPreset> TutorialController::GetOnboardingLevelPreset() const {
  const auto content = Director::Content();
  const auto first = content ? content->GetLevelConfig(0) : nullptr;
  return first ? GetTutorialLevelPreset(first->ID()) : nullptr;
}

// The tutorial presets are searched first, so one with the same id wins over the content's regular
// preset.
std::shared_ptr<const LevelPreset> TutorialController::GetTutorialLevelPreset(const std::string& id) const {
  const auto content = Director::Content();
  if (!content) return nullptr;
  for (const auto& preset : content->TutorialLevels()) {
    if (preset && preset->id == id) return preset;
  }
  return content->GetLevelPreset(id);
}

// Turns a level number counted from 1 into an index counted from 0: number 1 gives 0. Without
// content the result is -1, which ShowOnboardingStep rejects.
int TutorialController::GetTutorialLevelIndex(const std::string& id) const {
  const auto content = Director::Content();
  return content ? content->GetLevelNumber(id) - 1 : -1;
}

// True for the first level alone, and only until onboarding has been completed once.
bool TutorialController::IsTutorialLevelAvailable(const std::string& id) const {
  return GetTutorialLevelIndex(id) == 0 && CompleteCount(TutorialType::Onboarding) <= 0;
}

// --- the steps of the run ---

namespace {

// Holds one instance of each step. The controller tells steps apart by comparing these pointers,
// so a step must not be made anew while currentStep or interruptedStep may still hold the old one.
struct TutorialSteps {
  std::shared_ptr<TutorialGameplayUndoStep> undo = std::make_shared<TutorialGameplayUndoStep>();
  std::shared_ptr<TutorialGameplayHardUndoStep> hardUndo = std::make_shared<TutorialGameplayHardUndoStep>();
  std::shared_ptr<TutorialDynamicUndoStep> dynamicUndo = std::make_shared<TutorialDynamicUndoStep>();
  std::shared_ptr<TutorialDynamicDoubleTapStep> dynamicDoubleTap = std::make_shared<TutorialDynamicDoubleTapStep>();
  std::shared_ptr<TutorialGameplayHintStep> hint = std::make_shared<TutorialGameplayHintStep>();
  std::shared_ptr<TutorialGameplayHardHintStep> hardHint = std::make_shared<TutorialGameplayHardHintStep>();
  std::shared_ptr<TutorialGameplayZoomStep> zoom = std::make_shared<TutorialGameplayZoomStep>();
  // The outer index is the level and the inner one the segment. There is one level with four
  // steps, so levels[0][1] is the triangle step and level 1 has none.
  std::vector<std::vector<std::shared_ptr<ITutorialStep>>> levels{{
      std::make_shared<TutorialVerticesConnectionStep>(),
      std::make_shared<TutorialTriangleStep>(),
      std::make_shared<TutorialRemainingConnectionsStep>(),
      std::make_shared<TutorialTrianglesFillStep>(),
  }};
};

TutorialSteps& Steps() { return engine::RunStatic<TutorialSteps>::Get(); }

using Foundation::EventBusExtension;
using Foundation::RemoteConfigKeys;

void Funnel(const char* step) { AnalyticsHelper::LogTutorialStepComplete(FunnelSteps::TechFunnel, step); }

// Gives the type's zero value when the host isn't configured: flags read as false and limits as 0.
// An upper limit of 0 shuts a rule off, since no count is below 0, while a lower limit of 0 lets
// every count in.
template <class T>
T Remote(std::string_view key) {
  T value{};
  if (Foundation::AppHost::State() == Foundation::AppHostState::NotConfigured) return value;
  if (const auto config = Foundation::AppHost::RemoteConfig()) config->TryGetValue(key, value);
  return value;
}

template <class T>
std::shared_ptr<T> Service() {
  const auto container = Director::Container();
  return container ? container->GetService<T>() : nullptr;
}

// Points into the inventory's own data and owns nothing. Callers fetch it for each use and don't
// carry it across a co_await.
TutorialSaveData* Save() {
  const auto inventory = Director::Inventory();
  return inventory ? &inventory->Tutorial() : nullptr;
}

bool IsComplete(TutorialType type) {
  const TutorialSaveData* save = Save();
  return save != nullptr && save->IsComplete(type);
}

// The assist rules and the saved main tutorials go by this count; the start steps and the funnel
// reports go by TotalCompletions.
int CompletedLevels() {
  const auto inventory = Director::Inventory();
  return inventory ? inventory->Progress().CompletedLevelsCount() : 0;
}

int TotalCompletions() {
  const auto inventory = Director::Inventory();
  return inventory ? inventory->Progress().TotalLevelsCompleteCount() : 0;
}

// The opposite of TutorialButtons::Reveal, without an animation.
template <class Button>
void Deactivate(const std::shared_ptr<Button>& button) {
  if (TutorialButtons::Exists(button)) button->GetNode().SetActive(false);
}

// The undo and double-tap steps end when the last wrong line goes: they make sense only while one is on
// the board.
bool NeedsWrongLine(const std::shared_ptr<ITutorialStep>& step) {
  const TutorialSteps& steps = Steps();
  return step == steps.undo || step == steps.hardUndo || step == steps.dynamicDoubleTap;
}

// No puzzle counts as no wrong line, so a step that needs one isn't started.
bool HasWrongLine() {
  const auto puzzle = Service<PuzzleController>();
  return puzzle && puzzle->ContainsIncorrectConnections();
}

}  // namespace

std::shared_ptr<ITutorialStep> TutorialController::UndoStep() { return Steps().undo; }
std::shared_ptr<ITutorialStep> TutorialController::HardUndoStep() { return Steps().hardUndo; }
std::shared_ptr<ITutorialStep> TutorialController::DynamicUndoStep() { return Steps().dynamicUndo; }
std::shared_ptr<ITutorialStep> TutorialController::DynamicDoubleTapStep() { return Steps().dynamicDoubleTap; }
std::shared_ptr<ITutorialStep> TutorialController::HintStep() { return Steps().hint; }
std::shared_ptr<ITutorialStep> TutorialController::HardHintStep() { return Steps().hardHint; }
std::shared_ptr<TutorialGameplayZoomStep> TutorialController::ZoomStep() { return Steps().zoom; }
const std::vector<std::vector<std::shared_ptr<ITutorialStep>>>& TutorialController::LevelsSteps() {
  return Steps().levels;
}

// --- the handlers ---

PuzzleController* TutorialController::AssociatedPuzzle() const { return associatedPuzzle.TryGet(); }

TutorialController::TutorialController() {
  const auto bus = Director::EventBus();
  if (!bus) return;
  // Kept so that the destructor unsubscribes from this same bus, whatever the Director returns by
  // then.
  bus_ = bus;
  EventBusExtension::SubscribeAssignable<PuzzleSegmentOpenedEvent>(*bus, this,
                                                                   &TutorialController::Puzzle_OnSegmentOpened);
  EventBusExtension::SubscribeAssignable<PuzzleCompleteEvent>(*bus, this, &TutorialController::Puzzle_OnComplete);
  EventBusExtension::SubscribeAssignable<PuzzleDestroyedEvent>(*bus, this, &TutorialController::Puzzle_OnDestroyed);
  EventBusExtension::SubscribeAssignable<PuzzleConnectionAddedEvent>(*bus, this,
                                                                     &TutorialController::Puzzle_OnConnectionAdded);
  EventBusExtension::SubscribeAssignable<PuzzleStartedEvent>(*bus, this, &TutorialController::Puzzle_OnStarted);
  EventBusExtension::SubscribeAssignable<LevelCompleteNextButtonClickedEvent>(
      *bus, this, &TutorialController::LevelComplete_OnNextClicked);
}

// Mirrors the constructor: each subscription made there needs its line here, or the bus would keep
// a handler to a destroyed controller. If the bus is already gone there is nothing to undo.
TutorialController::~TutorialController() {
  const auto bus = bus_.lock();
  if (!bus) return;
  EventBusExtension::UnsubscribeAssignable<PuzzleSegmentOpenedEvent>(*bus, this,
                                                                     &TutorialController::Puzzle_OnSegmentOpened);
  EventBusExtension::UnsubscribeAssignable<PuzzleCompleteEvent>(*bus, this, &TutorialController::Puzzle_OnComplete);
  EventBusExtension::UnsubscribeAssignable<PuzzleDestroyedEvent>(*bus, this, &TutorialController::Puzzle_OnDestroyed);
  EventBusExtension::UnsubscribeAssignable<PuzzleConnectionAddedEvent>(*bus, this,
                                                                       &TutorialController::Puzzle_OnConnectionAdded);
  EventBusExtension::UnsubscribeAssignable<PuzzleStartedEvent>(*bus, this, &TutorialController::Puzzle_OnStarted);
  EventBusExtension::UnsubscribeAssignable<LevelCompleteNextButtonClickedEvent>(
      *bus, this, &TutorialController::LevelComplete_OnNextClicked);
}

// The coroutine may outlive the event, so it gets the index by value. Nobody awaits it, so the
// wrapper logs its exceptions.
void TutorialController::Puzzle_OnSegmentOpened(const PuzzleSegmentOpenedEvent& event) {
  Foundation::Utils::TaskExtensions::ApplyExceptionEngineLogger(ShowOnboardingStep(event.index)).Detach();
}

// Maps the opened segment to the step with the same index. Leaves quietly when there is no puzzle
// or level data, when onboarding is done, or when the level has no steps.
engine::Task<> TutorialController::ShowOnboardingStep(int index) {
  const auto puzzle = Service<PuzzleController>();
  if (!puzzle || puzzle->Data() == nullptr || IsComplete(TutorialType::Onboarding)) co_return;
  const int level = GetTutorialLevelIndex(puzzle->Data()->ID());
  const auto& levels = LevelsSteps();
  if (level < 0 || level >= static_cast<int>(levels.size())) co_return;
  const auto& steps = levels[static_cast<std::size_t>(level)];
  if (index >= 0 && index < static_cast<int>(steps.size())) {
    const auto& step = steps[static_cast<std::size_t>(index)];
    // The same segment may be reported again; its step then stays as it is.
    if (currentStep == step) co_return;
    // The step before hides itself; the controller never hides an onboarding step.
    if (const auto previous = currentStep) co_await previous->WaitForHide();
    currentStep = step;
    step->TryShow();
  } else if (index >= static_cast<int>(steps.size()) && level == 0 && !currentStep) {
    // Reached when a segment past the last step opens while no step is current. With four steps,
    // index 5 then shows the fill step, which lasts until the puzzle is complete.
    currentStep = steps.back();
    currentStep->TryShow();
  }
}

void TutorialController::Puzzle_OnStarted(const PuzzleStartedEvent& event) {
  Foundation::Utils::TaskExtensions::ApplyExceptionEngineLogger(ShowStartStep(event.puzzle)).Detach();
}

// Hides the buttons that are still to be taught, then picks at most one step for the new puzzle:
// zoom first, then the hard hint, then the plain hint.
engine::Task<> TutorialController::ShowStartStep(engine::Ref<PuzzleController> puzzle) {
  if (!Service<PuzzleController>()) co_return;
  const int total = TotalCompletions();
  Funnel(FunnelSteps::AppLoaded);
  if (total == 2) Funnel(FunnelSteps::AnyLevel3Started);
  if (total == 3) Funnel(FunnelSteps::AnyLevel4Started);

  // The buttons whose tutorials are still to come; their steps bring them in.
  const bool onboarded = IsComplete(TutorialType::Onboarding);
  if (!onboarded) Deactivate(Service<ReturnButton>());
  if (!IsComplete(TutorialType::Hint)) Deactivate(Service<HintButton>());
  if (!Remote<bool>(RemoteConfigKeys::IsUndoStepAvailable) || !onboarded) Deactivate(Service<UndoButton>());
  if (!IsComplete(TutorialType::Zoom)) Deactivate(Service<ZoomButton>());
  // During onboarding the steps come from ShowOnboardingStep, so only the buttons are handled
  // here.
  if (!onboarded) co_return;

  if (const auto previous = currentStep) co_await previous->WaitForHide();
  std::shared_ptr<ITutorialStep> chosen;
  // The config value counts levels from 1, while total counts completions so far: a value of 5
  // lets the step in from a total of 4, which is the fifth play.
  if (!IsComplete(TutorialType::Zoom) && total >= Remote<int>(RemoteConfigKeys::ZoomTutorialLevelsCountFrom) - 1) {
    // The zoom step is shared and may have run before, so it is reset before being shown again.
    ZoomStep()->Reset();
    chosen = ZoomStep();
  } else if (Remote<bool>(RemoteConfigKeys::IsHardHintTutorialAvailable) && total > 3 &&
             !IsComplete(TutorialType::Hint) && HintButton::CanGetHint()) {
    // The hard form holds the board until a hint is used: only while a tap can bring one. Otherwise
    // the plain form below points at the button and leaves the board free.
    chosen = HardHintStep();
  } else if (total > 2 && !IsComplete(TutorialType::Hint)) {
    // At a total of 3 the hint step is the plain one. From 4 on this branch is reached when the
    // hard form is switched off or no hint can be had.
    chosen = HintStep();
  }
  if (!chosen) co_return;
  currentStep = chosen;
  associatedPuzzle = puzzle;
  // The plain address is kept beside the ref so that Puzzle_OnDestroyed can match the puzzle by
  // comparing pointers, without needing a live object.
  associatedPuzzleId = puzzle.TryGet();
  chosen->TryShow();
}

void TutorialController::Puzzle_OnConnectionAdded(const PuzzleConnectionAddedEvent& event) {
  Foundation::Utils::TaskExtensions::ApplyExceptionEngineLogger(ShowAssistStep(event.connection)).Detach();
}

// Picks help for the line just drawn, in falling priority: undo, double tap, dynamic undo. It
// takes the connection by value because the coroutine can outlive the event.
engine::Task<> TutorialController::ShowAssistStep(PuzzleConnection connection) {
  const auto puzzle = Service<PuzzleController>();
  if (!puzzle || !IsComplete(TutorialType::Onboarding) || !Remote<bool>(RemoteConfigKeys::IsUndoStepAvailable))
    co_return;
  const int completed = CompletedLevels();
  // Asked on every line that gets here: the puzzle counts each deadlock it reports.
  const bool deadlock =
      puzzle->IsDeadLocked() && completed < Remote<int>(RemoteConfigKeys::CompletedLevelsCountToDisableDeadlockUndo);
  const bool wrongLine = !puzzle->IsConnectionRequiredAndAvailable(connection);
  // A needed line that leaves the board open calls for no help.
  if (!deadlock && !wrongLine) co_return;
  const TutorialSaveData* save = Save();
  const int undoImpressions = save != nullptr ? save->UndoTutorialImpressionsCount() : 0;
  // Both limits are exclusive. With 10 levels and 3 showings, 9 completed and 2 shown still pass,
  // while 10 completed or 3 shown don't. A deadlock skips this rule and has only its own level
  // limit.
  const bool undoRule = completed < Remote<int>(RemoteConfigKeys::UndoTutorialLevelsCount) &&
                        undoImpressions < Remote<int>(RemoteConfigKeys::UndoTutorialMaxCount);
  if (deadlock || undoRule) {
    if (currentStep == UndoStep() || currentStep == HardUndoStep()) co_return;
    std::shared_ptr<ITutorialStep> undo = UndoStep();
    // The hard form until the first showing is done with, then the plain one once undo is learned.
    if (Remote<bool>(RemoteConfigKeys::IsHardUndoTutorialAvailable) &&
        (undoImpressions < 1 || !IsComplete(TutorialType::Undo)))
      undo = HardUndoStep();
    co_await InterruptAndRun(undo);
    co_return;
  }
  const int doubleTapImpressions = save != nullptr ? save->DoubleTapTutorialImpressionsCount() : 0;
  // The lower bound is a level number counted from 1 and the upper bound is exclusive: from 3 to 6
  // admits 2, 3, 4 and 5 completed levels.
  if (completed >= Remote<int>(RemoteConfigKeys::DoubleTapTutorialLevelsCountFrom) - 1 &&
      completed < Remote<int>(RemoteConfigKeys::DoubleTapTutorialLevelsCountTo) &&
      doubleTapImpressions < Remote<int>(RemoteConfigKeys::DoubleTapTutorialMaxCount)) {
    if (currentStep != DynamicDoubleTapStep()) co_await InterruptAndRun(DynamicDoubleTapStep());
    // Inside the double-tap window the dynamic undo is not tried, even when the double-tap step is
    // already current.
    co_return;
  }
  if (Remote<bool>(RemoteConfigKeys::DynamicUndoTutorial) && !IsComplete(TutorialType::DynamicUndo) &&
      currentStep != DynamicUndoStep())
    co_await InterruptAndRun(DynamicUndoStep());
}

// Hides the current step if it is shown, runs the given one to its end, then brings the first one
// back. The state is checked again after each wait, because the board or currentStep may have
// changed meanwhile.
engine::Task<> TutorialController::InterruptAndRun(std::shared_ptr<ITutorialStep> step) {
  // Cleared first, so a step left over from an earlier interruption can't come back after this
  // one.
  interruptedStep = nullptr;
  std::shared_ptr<ITutorialStep> interrupted;
  if (currentStep && currentStep->State() == TutorialStepState::Shown) {
    interrupted = currentStep;
    interrupted->TryHide();
    co_await interrupted->WaitForHide();
    interruptedStep = interrupted;
  }
  // The wrong line may be gone by now: an undo step with nothing to undo would never end.
  if (NeedsWrongLine(step) && !HasWrongLine()) {
    // Puts the interrupted step back only if it is still current: if the puzzle was destroyed
    // during the wait, currentStep is null and nothing is shown.
    if (interrupted && currentStep == interrupted) interrupted->TryShow();
    co_return;
  }
  currentStep = step;
  // Looked up again after the wait, so that the step is tied to the puzzle now on the board.
  const auto puzzle = Service<PuzzleController>();
  associatedPuzzle = puzzle.get();
  associatedPuzzleId = puzzle.get();
  step->TryShow();
  co_await step->WaitForHide();
  // Someone else has changed currentStep while this step was up, for instance Puzzle_OnDestroyed,
  // and what comes next is no longer decided here.
  if (currentStep != step) co_return;
  const auto still = Service<PuzzleController>();
  // With no triangles left the picture is done, and an interrupted step has nothing more to teach
  // on it.
  if (!still || still->TrianglesLeft() <= 0) co_return;
  // May be null when nothing was interrupted. That frees currentStep, so a later wrong line can
  // bring the same step again.
  currentStep = interruptedStep;
  if (!currentStep) co_return;
  if (NeedsWrongLine(currentStep) && !HasWrongLine()) co_return;
  currentStep->TryShow();
}

void TutorialController::Puzzle_OnComplete(const PuzzleCompleteEvent& /*event*/) {
  if (!Service<PuzzleController>()) return;
  TutorialSaveData* save = Save();
  if (save == nullptr) return;
  // Both read the count from before this completion. A player whose tutorial counters were lost keeps
  // finishing levels: any finished puzzle lets them out.
  const int completed = CompletedLevels();
  // With 0 completed, this marks onboarding alone; with 1, the collection tutorial as well. With 5
  // completed and neither one saved, both are marked at once.
  if (completed == 0 || !save->IsComplete(TutorialType::Onboarding)) save->Complete(TutorialType::Onboarding);
  if (completed == 1 || (completed >= 1 && !save->IsComplete(TutorialType::Collection)))
    save->Complete(TutorialType::Collection);
  // The total doesn't include the puzzle just finished: 1 means that the second completion is
  // happening now.
  switch (TotalCompletions()) {
    case 1:
      Funnel(FunnelSteps::Level2Completed);
      break;
    case 2:
      Funnel(FunnelSteps::AnyLevel3Completed);
      break;
    case 3:
      Funnel(FunnelSteps::AnyLevel4Completed);
      break;
    default:
      break;
  }
}

void TutorialController::Puzzle_OnDestroyed(const PuzzleDestroyedEvent& event) {
  // Ignores a puzzle other than the one the current step was tied to, so a late destroy event for
  // an old board doesn't take down the step on a new one.
  if (event.puzzle == nullptr || event.puzzle != associatedPuzzleId) return;
  // Hidden while currentStep still holds it; the fields are cleared afterwards, which tells a
  // coroutine waiting in InterruptAndRun not to go on.
  if (currentStep) currentStep->TryHide();
  associatedPuzzle = nullptr;
  associatedPuzzleId = nullptr;
  currentStep = nullptr;
}

// The finished level is already in the total here, unlike in Puzzle_OnComplete: 1 is the click
// after the first completion and 2 the click after the second.
void TutorialController::LevelComplete_OnNextClicked(const LevelCompleteNextButtonClickedEvent& /*event*/) {
  const int total = TotalCompletions();
  if (total == 2) Funnel(FunnelSteps::Level2NextButton);
  if (total == 1) Funnel(FunnelSteps::NextLevelButton);
}

}  // namespace Quarnel::Pellion
