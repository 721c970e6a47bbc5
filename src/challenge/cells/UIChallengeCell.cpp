/*
 * Turns one day of a month into a calendar cell: it derives a state from the saved progress, the
 * payment rules and the clock, then shows the widgets for that state. Initialize disposes of the
 * previous day, applies the layout and starts loading the puzzle picture, which applies the state
 * again when it arrives. Cells can be initialized again for another day, so a generation number
 * raised by Dispose tells late loads, delays and videos that they belong to an earlier day.
 * Tomorrow's cell also runs a countdown, which opens it and then notifies listeners.
 */
#include "challenge/cells/UIChallengeCell.h"

#include "challenge/cells/ChallengeHand.h"
#include "core/Director.h"
#include "data/ContentManager.h"
#include "engine/async/Scheduler.h"
#include "engine/scene/Template.h"
#include "save/ChallengeSaveData.h"
#include "utils/async/TaskExtensions.h"

namespace Quarnel::Pellion {

namespace {

void SetShown(const engine::Ref<engine::Node>& node, bool shown) {
  // A reference that is not set is skipped, so a cell may lack some of its widgets.
  if (auto* target = node.TryGet()) target->SetActive(shown);
}

template <class T>
void SetShown(const engine::Ref<T>& component, bool shown) {
  // Switches the component's whole node, not just the component.
  if (auto* target = component.TryGet()) target->GetNode().SetActive(shown);
}

std::shared_ptr<const LevelPreset> PresetOf(const std::string& id) {
  const auto content = Director::Content();
  // Null for an empty id or before the content is there; callers treat that as a day without a
  // level.
  return content && !id.empty() ? content->GetLevelPreset(id) : nullptr;
}

}  // namespace

UIChallengeCellState UIChallengeCell::StateByDate(const DailyChallenge& month, int number,
                                                  const ChallengeRules::DayProgress& day, const DateTime& localNow) {
  using State = UIChallengeCellState;
  // The shifted time decides which day counts as today, and the month length is taken from it too.
  const DateTime shifted = month.ShiftedNow(localNow);
  const int today = shifted.Day();
  const int daysInMonth = DateTime::DaysInMonth(shifted.Year(), shifted.Month());
  const auto byProgress = [&day] {
    if (day.complete) return State::Finished;
    return day.inProgress ? State::Started : State::Default;
  };
  State state = byProgress();
  // Days up to today, and all days of a month that is not the current one, go by progress alone.
  // If today is the 10th, day 11 is LockedTillTommorow and day 12 is Locked.
  if (month.IsCurrentMonth(localNow) && number > today) {
    if (number <= daysInMonth) {
      state = number == today + 1 ? State::LockedTillTommorow : State::Locked;
    } else {
      // A number past the month's end has no date of its own and opens with the last day: 31 in a
      // month of 30 days is Locked until the 30th, then Default.
      state = today == daysInMonth ? State::Default : State::Locked;
    }
  }
  // Progress wins over the lock for the last day and the numbers beyond it: day 30 of 30, already
  // started, shows Started even on the 20th.
  if (number >= daysInMonth && (day.complete || day.inProgress)) state = byProgress();
  return state;
}

UIChallengeCellState UIChallengeCell::StateOf(const DailyChallenge& month, int number,
                                              const ChallengeRules::DayProgress& day, DailyLevelsOpenType openType,
                                              int daysToPaid, const DateTime& localNow) {
  if (!day.hasLevel) return UIChallengeCellState::None;
  // Payment is tested before the date, so a paid day shows the rewarded button whatever
  // StateByDate would say.
  if (ChallengeRules::IsPaidDay(month, number, day, openType, daysToPaid, localNow)) {
    return UIChallengeCellState::LockedByRewarded;
  }
  return StateByDate(month, number, day, localNow);
}

void UIChallengeCell::Initialize(const std::string& levelId, int number, std::shared_ptr<const DailyChallenge> month,
                                 bool isInteractableWhenCompleted) {
  // Must come first: it releases the old puzzle and raises the generation before the new day's
  // values are set.
  Dispose();
  challenge_ = std::move(month);
  number_ = number;
  isInteractableWhenCompleted_ = isInteractableWhenCompleted;
  levelPreset_ = PresetOf(levelId);
  if (IsTutorialDay()) {
    const auto content = Director::Content();
    // The tutorial's level replaces the day's own. Without content the preset becomes null, and no
    // hand is shown.
    levelPreset_ = content ? PresetOf(content->Settings().DailyChallengeTutorialLevelId()) : nullptr;
    if (levelPreset_ && !ChallengeDay::IsComplete(levelPreset_->ID())) ShowHand();
  }
  // The state is set before the pictures load, because the load ends by applying the stored state
  // again.
  UpdateLayout();
  Foundation::Utils::TaskExtensions::ApplyExceptionEngineLogger(SetImagesSprites(generation_)).Detach();
  if (auto* label = numberLabel.TryGet()) label->SetText(std::to_string(number_));
}

bool UIChallengeCell::IsTutorialDay() const {
  const auto* save = ChallengeDay::Save();
  if (save == nullptr || !challenge_ || !save->FirstTimeOpenChallengeDate()) return false;
  const DateTime& opened = *save->FirstTimeOpenChallengeDate();
  const DateTime begin = challenge_->BeginDate();
  // True for the day on which the player first opened the challenge: opened on 14 March, it is
  // cell 14 of the month that begins in March.
  return opened.Year() == begin.Year() && opened.Month() == begin.Month() && opened.Day() == number_;
}

void UIChallengeCell::ShowHand() {
  // A hand made earlier is used again; a missing root or unknown template just means no hand.
  if (!hand_) {
    auto* root = handRoot.TryGet();
    // Without a hand of its own the cell uses the tutorial's.
    const std::string address = handTemplate.empty() ? HandTemplateAddress() : handTemplate;
    if (root == nullptr || address.empty() || !engine::Templates::Contains(address)) return;
    hand_ = engine::Templates::Instantiate(address, root);
  }
  if (auto* hand = hand_.TryGet()) ShowTappingHand(*hand);
}

void UIChallengeCell::UpdateLayout() {
  if (!challenge_) return;
  // Progress, settings and clock are read afresh, so calling this again brings the cell up to
  // date.
  SetCellState(StateOf(*challenge_, number_, ChallengeDay::ProgressOf(LevelId()), ChallengeDay::OpenType(),
                       ChallengeDay::DaysCountToMakePaid(), DateTime::LocalNow()));
}

void UIChallengeCell::SetCellState(UIChallengeCellState state) {
  using State = UIChallengeCellState;
  const bool none = state == State::None;
  const bool locked = state == State::Locked || state == State::LockedTillTommorow;
  const bool tomorrow = state == State::LockedTillTommorow;
  const bool finished = state == State::Finished;
  const bool preview = state == State::Default || state == State::Started || state == State::LockedByRewarded;
  SetShown(continueButton, state == State::Started);
  SetShown(lockedImage, locked);
  SetShown(timer, tomorrow);
  SetShown(finishedPreview, finished);
  SetShown(starImage, finished);
  SetShown(timerLabel, tomorrow);
  SetShown(starLabel, finished);
  SetShown(unlockByCureencyButton, false);
  SetShown(unlockByRewardedButton, state == State::LockedByRewarded);
  SetShown(playButton, state == State::Default);
  // Only Locked hides the number; tomorrow's cell shows it along with the countdown.
  SetShown(numberLabel, !locked || tomorrow);
  SetShown(uncomplitedPreview, preview);
  // The spinner is only switched on here; SetImagesSprites takes it away once a picture is there.
  if (none) SetShown(spinner, true);
  if (auto* button = continueButton.TryGet(); button != nullptr && state == State::Started) {
    button->SetInteractable(true);
  }
  if (auto* button = selfButton.TryGet()) {
    const bool interactable = state == State::Default || state == State::Started;
    // A finished day follows the flag given to Initialize. A day locked by a video is not
    // interactable here, as its own button handles the unlock.
    button->SetInteractable(finished ? isInteractableWhenCompleted_ : interactable);
  }

  // The old countdown goes first, so applying the same state twice does not connect the handler
  // twice.
  StopCountdown();
  if (tomorrow && challenge_) {
    if (auto* countdown = timer.TryGet()) {
      countdown->OnTimerFinished.Connect(this, &UIChallengeCell::OnTimerFinished);
      countdownSubscribed_ = true;
      // Started after connecting. InitializeTimer itself raises nothing; the end is reported from
      // the timer's Update.
      countdown->InitializeTimer(challenge_->SwitchHour());
    }
  }
  if (finished) {
    const UIChallengeCellStarType star = ChallengeDay::StarOf(LevelId());
    // Any other star type leaves the icon as it was.
    if (star == UIChallengeCellStarType::Gem) ApplyIcon(starImage.TryGet(), starGem);
    if (star == UIChallengeCellStarType::Golden) ApplyIcon(starImage.TryGet(), starGold);
  }
  cellState = state;
}

void UIChallengeCell::StopCountdown() {
  if (!countdownSubscribed_) return;
  // Cleared first, which makes a second call do nothing. Stop does not raise OnTimerFinished, so
  // leaving a day early does not open it.
  countdownSubscribed_ = false;
  if (auto* countdown = timer.TryGet()) {
    countdown->OnTimerFinished.Disconnect(this, &UIChallengeCell::OnTimerFinished);
    countdown->Stop();
  }
}

void UIChallengeCell::OnTimerFinished() {
  StopCountdown();
  // The day opens at once without asking the clock again; the listeners hear of it later through
  // RaiseTimerFinished.
  SetCellState(UIChallengeCellState::Default);
  RaiseTimerFinished(generation_).Detach();
}

engine::Task<> UIChallengeCell::RaiseTimerFinished(int generation) {
  co_await engine::Delay(0.2);
  // If the cell was disposed or given another day within the 0.2 seconds, the event is dropped,
  // since number_ would name the wrong day.
  if (IsAlive() && generation == generation_) OnCellTimerFinished.Emit(number_);
}

engine::Task<> UIChallengeCell::SetImagesSprites(int generation) {
  // Both previews stay hidden until there is a puzzle to draw.
  SetShown(uncomplitedPreview, false);
  SetShown(finishedPreview, false);
  SetShown(spinner, true);
  if (!levelPreset_) co_return;
  puzzleHandle_ = levelPreset_->LoadPuzzle();
  // A copy is awaited, because Dispose may reset the member during the wait.
  const engine::AssetHandle<PuzzlePreset> handle = puzzleHandle_;
  co_await handle.Wait();
  // A cell disposed meanwhile has released this load and shows another day now.
  if (!IsAlive() || generation != generation_) co_return;
  const auto puzzle = handle.Result();
  if (!puzzle) co_return;  // the spinner stays; the cell still works
  const auto show = [&puzzle](UIPuzzleIconRenderer* preview, glm::vec2 size) {
    if (preview == nullptr) return;
    preview->SetPuzzlePreset(puzzle);
    preview->GetRectTransform().SetSizeDelta(size);
  };
  show(uncomplitedPreview.TryGet(), uncomplitedImageSize);
  show(finishedPreview.TryGet(), finishedImageSize);
  SetShown(spinner, false);
  // Brings back the preview hidden at the start. It uses the state stored now, which may have
  // changed during the load.
  SetCellState(cellState);
}

void UIChallengeCell::StartGame() {
  if (IsLocked() || !levelPreset_ || !challenge_) return;
  // The record counts days from 0, so cell 1 is stored as index 0.
  ChallengeDay::StartGame(levelPreset_, {.monthId = challenge_->Id(), .dayIndex = number_ - 1});
}

void UIChallengeCell::Unlock() {
  // Any open type other than Rewarded unlocks without a video.
  if (ChallengeDay::OpenType() == DailyLevelsOpenType::Rewarded) {
    UnlockForRewarded();
  } else {
    UnlockForFree();
  }
}

void UIChallengeCell::UnlockForFree() {
  // The unlock is recorded before the start; without a save the start is still attempted.
  if (auto* save = ChallengeDay::Save(); save != nullptr && levelPreset_) save->UnlockChallengeLevel(LevelId());
  StartGame();
}

void UIChallengeCell::UnlockForRewarded() {
  if (!levelPreset_) return;
  const engine::Ref<UIChallengeCell> self = this;
  // Kept to recognize the day that asked. If the cell has moved on, the unlock is still saved
  // under the old level id, but no level starts.
  const int generation = generation_;
  ChallengeDay::UnlockForRewarded(LevelId(), self, [self, generation] {
    // The cell may show another day by the time the video ends.
    if (auto* cell = self.TryGet(); cell != nullptr && cell->generation_ == generation) cell->StartGame();
  });
}

void UIChallengeCell::Dispose() {
  // Raised before anything is released, so pending work that resumes later finds a different
  // number and stops. The rest copes with parts that were never set, which lets Initialize call
  // this on a new cell.
  ++generation_;
  if (puzzleHandle_.IsValid()) engine::Assets::Current().Release(puzzleHandle_);
  puzzleHandle_ = {};
  if (auto* preview = finishedPreview.TryGet()) preview->Clear();
  if (auto* preview = uncomplitedPreview.TryGet()) preview->Clear();
  StopCountdown();
  if (auto* hand = hand_.TryGet()) engine::Destroy(hand);
  // Cleared so that ShowHand makes a new hand for the next tutorial day.
  hand_ = nullptr;
}

void UIChallengeCell::OnDestroy() { Dispose(); }

}  // namespace Quarnel::Pellion
