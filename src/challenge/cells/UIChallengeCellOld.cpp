/*
 * Works out a day's state from its date and saved progress, then shows or hides the cell's widgets
 * to match. Initialize stores the day, starts loading its picture and calls UpdateLayout, which
 * passes the result of StateOf to SetCellState. SetCellState also starts and stops the countdown;
 * when that ends, the cell turns playable at once and signals its owner a moment later. A tap goes
 * through Unlock to StartGame, directly or by way of the rewarded route.
 */
#include "challenge/cells/UIChallengeCellOld.h"

#include "challenge/cells/UIChallengeCell.h"
#include "core/Director.h"
#include "data/ContentManager.h"
#include "engine/async/Scheduler.h"
#include "save/ChallengeSaveData.h"
#include "utils/async/TaskExtensions.h"

#include <glm/vec4.hpp>

namespace Quarnel::Pellion {

namespace {

// Takes a reference to a node or to a component on one; a component is switched through its node.
// An empty reference is skipped, so a layout may lack some of the widgets.
template <class T>
void SetShown(const engine::Ref<T>& target, bool shown) {
  if (auto* found = target.TryGet()) {
    if constexpr (std::is_same_v<T, engine::Node>) {
      found->SetActive(shown);
    } else {
      found->GetNode().SetActive(shown);
    }
  }
}

}  // namespace

// Only a day that would be playable can become paid: a started, finished or date-locked day keeps
// the state it has by date.
UIChallengeCellState UIChallengeCellOld::StateOf(const DailyChallenge& month, int number,
                                                 const ChallengeRules::DayProgress& day, DailyLevelsOpenType openType,
                                                 int daysToPaid, const DateTime& localNow) {
  const UIChallengeCellState state = UIChallengeCell::StateByDate(month, number, day, localNow);
  if (state == UIChallengeCellState::Default &&
      ChallengeRules::IsPaidDayOfFirstCalendar(month, number, day.unlocked, openType, daysToPaid, localNow)) {
    return UIChallengeCellState::LockedByRewarded;
  }
  return state;
}

void UIChallengeCellOld::Initialize(const std::string& levelId, int index, std::shared_ptr<const DailyChallenge> month,
                                    bool isInteractableWhenCompleted) {
  // The first calendar records its first opening when it makes its first cell.
  if (auto* save = ChallengeDay::Save(); save != nullptr && !save->FirstTimeOpenChallengeDate()) {
    save->SetFirstTimeOpenChallengeDate(DateTime::LocalNow());
  }
  levelId_ = levelId;
  challenge_ = std::move(month);
  number_ = index + 1;
  isInteractableWhenCompleted_ = isInteractableWhenCompleted;
  // Detached, so the number and state below don't wait for the picture. It needs levelId_, which
  // is why the fields are set first.
  Foundation::Utils::TaskExtensions::ApplyExceptionEngineLogger(SetFinishedSprite()).Detach();
  if (auto* label = numberLabel.TryGet()) label->SetText(std::to_string(number_));
  UpdateLayout();
}

engine::Task<> UIChallengeCellOld::SetFinishedSprite() {
  const auto content = Director::Content();
  const auto level = content && !levelId_.empty() ? content->GetLevelPreset(levelId_) : nullptr;
  if (!level) co_return;
  // The cell owns one loaded puzzle at a time: the former handle goes back before the new one
  // replaces it, and OnDestroy releases the last.
  if (puzzleHandle_.IsValid()) engine::Assets::Current().Release(puzzleHandle_);
  puzzleHandle_ = level->LoadPuzzle();
  const engine::AssetHandle<PuzzlePreset> handle = puzzleHandle_;
  co_await handle.Wait();
  // The grid may have destroyed the cell during the wait, so no member is touched before this
  // check.
  if (!IsAlive()) co_return;
  if (const auto puzzle = handle.Result()) {
    if (auto* preview = finishedPreview.TryGet()) preview->SetPuzzlePreset(puzzle);
  }
}

// Reads the save afresh on each call, so the grid can call it again whenever the date may have
// changed the state.
void UIChallengeCellOld::UpdateLayout() {
  if (!challenge_) return;
  ChallengeRules::DayProgress day = ChallengeDay::ProgressOf(levelId_);
  day.hasLevel = true;  // a day without a level is judged like the others
  if (const auto* save = ChallengeDay::Save()) {
    day.unlocked = save->IsChallengeLevelUnlocked(challenge_->GetIdByIndex(number_ - 1));
  }
  SetCellState(StateOf(*challenge_, number_, day, ChallengeDay::OpenType(), ChallengeDay::DaysCountToMakePaid(),
                       DateTime::LocalNow()));
}

void UIChallengeCellOld::SetCellState(UIChallengeCellState state) {
  using State = UIChallengeCellState;
  cellState = state;
  // None is only recorded: the widgets and a running countdown stay as they were.
  if (state == State::None) return;
  const bool countdown = state == State::LockedTillTommorow || state == State::LockedByRewarded;
  const bool finished = state == State::Finished;
  SetShown(continueButton, state == State::Started);
  SetShown(lockedImage, state == State::Locked);
  SetShown(timer, countdown);
  SetShown(finishedPreview, finished);
  SetShown(starImage, finished);
  SetShown(rewardedButton, state == State::LockedByRewarded);
  // A finished day shows its picture in place of the number; both countdown states keep the number
  // visible.
  SetShown(numberLabel, state != State::Locked && !finished);
  if (auto* button = continueButton.TryGet(); button != nullptr && state == State::Started) {
    button->SetInteractable(true);
  }
  if (auto* button = selfButton.TryGet()) {
    // A day without a level has nothing to start.
    const bool playable = !levelId_.empty();
    if (!finished) {
      // A paid day must stay tappable, since the tap is what leads to its unlocking. A finished
      // day is switched off below or, if it may be replayed, keeps the button as it is.
      button->SetInteractable(playable &&
                              (state == State::Default || state == State::Started || state == State::LockedByRewarded));
    } else if (!isInteractableWhenCompleted_) {
      button->SetInteractable(false);
    }
  }

  // Ends the former countdown before a new one may start; otherwise a repeated UpdateLayout would
  // connect the handler a second time.
  StopCountdown();
  if (countdown && challenge_) {
    if (auto* clock = timer.TryGet()) {
      if (auto* label = clock->timerLabel.TryGet()) {
        glm::vec4 color = label->Color();
        color.a = state == State::LockedByRewarded ? paidCountdownAlpha : 1;
        label->SetColor(color);
      }
      // Connected before the clock starts, so its end can't be missed.
      clock->OnTimerFinished.Connect(this, &UIChallengeCellOld::OnTimerFinished);
      countdownSubscribed_ = true;
      clock->InitializeTimer(challenge_->SwitchHour());
    }
  }
  // With a star that is neither gem nor golden, the label keeps the icon it had.
  if (finished) {
    const UIChallengeCellStarType star = ChallengeDay::StarOf(levelId_);
    if (star == UIChallengeCellStarType::Gem) ApplyIcon(starImage.TryGet(), starGem);
    if (star == UIChallengeCellStarType::Golden) ApplyIcon(starImage.TryGet(), starGold);
  }
}

// The flag pairs each Disconnect with an earlier Connect, so extra calls, as from OnTimerFinished
// and then SetCellState, do nothing.
void UIChallengeCellOld::StopCountdown() {
  if (!countdownSubscribed_) return;
  countdownSubscribed_ = false;
  if (auto* clock = timer.TryGet()) {
    clock->OnTimerFinished.Disconnect(this, &UIChallengeCellOld::OnTimerFinished);
    clock->Stop();
  }
}

// Shows the day as playable without waiting for the grid; the delayed signal then makes the grid
// recompute the states from the save and the date.
void UIChallengeCellOld::OnTimerFinished() {
  StopCountdown();
  SetCellState(UIChallengeCellState::Default);
  RaiseTimerFinished().Detach();
}

engine::Task<> UIChallengeCellOld::RaiseTimerFinished() {
  co_await engine::Delay(0.1);
  // The signal carries the 0-based index: day 12 sends 11. The cell may have been destroyed during
  // the delay, hence the check.
  if (IsAlive()) OnCellTimerFinished.Emit(number_ - 1);
}

void UIChallengeCellOld::StartGame() {
  // IsLocked covers the two date locks but not LockedByRewarded; paid days are dealt with in
  // Unlock.
  if (IsLocked() || !challenge_) return;
  const auto content = Director::Content();
  auto level = content && !levelId_.empty() ? content->GetLevelPreset(levelId_) : nullptr;
  ChallengeDay::StartGame(std::move(level), {.monthId = challenge_->Id(), .dayIndex = number_ - 1});
}

void UIChallengeCellOld::Unlock() {
  if (levelId_.empty()) return;
  if (ChallengeDay::OpenType() == DailyLevelsOpenType::Rewarded) {
    UnlockForRewarded();
  } else {
    UnlockForFree();
  }
}

void UIChallengeCellOld::UnlockForFree() {
  // Saved before the start, so a later UpdateLayout finds the day unlocked.
  if (auto* save = ChallengeDay::Save()) save->UnlockChallengeLevel(levelId_);
  StartGame();
}

void UIChallengeCellOld::UnlockForRewarded() {
  // The callback may run after the grid has destroyed this cell, so it holds a reference it can
  // test and not a bare pointer.
  const engine::Ref<UIChallengeCellOld> self = this;
  ChallengeDay::UnlockForRewarded(levelId_, self, [self] {
    if (auto* cell = self.TryGet()) cell->StartGame();
  });
}

// Paired with OnDisable, so hiding and showing the cell again leaves one tap handler, not two.
void UIChallengeCellOld::OnEnable() {
  if (auto* button = selfButton.TryGet()) button->OnClick.Connect(this, &UIChallengeCellOld::Unlock);
}

void UIChallengeCellOld::OnDisable() {
  if (auto* button = selfButton.TryGet()) button->OnClick.Disconnect(this, &UIChallengeCellOld::Unlock);
}

void UIChallengeCellOld::OnDestroy() {
  StopCountdown();
  if (puzzleHandle_.IsValid()) engine::Assets::Current().Release(puzzleHandle_);
}

}  // namespace Quarnel::Pellion
