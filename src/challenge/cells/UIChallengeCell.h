#pragma once
// One day of the current calendar: its number, a preview of its picture, its state (playable, started,
// finished with its star, locked, tomorrow with a countdown, or paid), and the start of its level when
// tapped, after a rewarded video when the day is paid. On the day of the month on which the calendar was
// first opened it plays the challenge tutorial level, with a tapping hand. Cells are pooled: Initialize
// rebuilds everything they show, and Dispose ends whatever an earlier day left running.
#include "challenge/UIChallengeCellTimer.h"
#include "challenge/cells/ChallengeDay.h"
#include "challenge/cells/UIChallengeCellState.h"
#include "data/DailyChallenge.h"
#include "data/puzzle/PuzzlePreset.h"
#include "engine/assets/Assets.h"
#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/widgets/UIPuzzleIconRenderer.h"

#include <glm/vec2.hpp>

#include <memory>
#include <string>

namespace Quarnel::Pellion {

class UIChallengeCell : public engine::Component {
 public:
  engine::Ref<engine::ui::RectTransform> rectTransform;
  engine::Ref<engine::ui::Button> selfButton;
  engine::Ref<engine::ui::Label> numberLabel;
  engine::Ref<UIPuzzleIconRenderer> uncomplitedPreview;
  engine::Ref<UIPuzzleIconRenderer> finishedPreview;
  glm::vec2 uncomplitedImageSize{0};
  glm::vec2 finishedImageSize{0};
  engine::Ref<engine::ui::Button> playButton;
  engine::Ref<engine::ui::Button> continueButton;
  engine::Ref<engine::Node> lockedImage;
  engine::Ref<UIChallengeCellTimer> timer;
  engine::Ref<engine::Node> timerLabel;
  engine::Ref<engine::Node> spinner;
  engine::Ref<engine::Node> starLabel;
  engine::Ref<engine::ui::Label> starImage;
  ChallengeIcon starGold;
  ChallengeIcon starGem;
  engine::Ref<engine::Node> unlockByCureencyButton;
  engine::Ref<engine::Node> unlockByRewardedButton;
  std::string handTemplate;  // template address of the tapping hand
  engine::Ref<engine::Node> handRoot;

  // Raised 0.2 s after tomorrow's countdown ended, with the day's number.
  engine::Signal<int> OnCellTimerFinished;

  void Initialize(const std::string& levelId, int number, std::shared_ptr<const DailyChallenge> month,
                  bool isInteractableWhenCompleted);
  void UpdateLayout();
  void StartGame();
  void Unlock();
  void UnlockForFree();
  void UnlockForRewarded();
  void SetCellState(UIChallengeCellState state);
  // Ends the preview's load, the countdown and the hand of the day shown before.
  void Dispose();

  bool IsLocked() const {
    return cellState == UIChallengeCellState::Locked || cellState == UIChallengeCellState::LockedTillTommorow;
  }
  UIChallengeCellState CellState() const { return cellState; }
  int Number() const { return number_; }
  const std::shared_ptr<const LevelPreset>& Level() const { return levelPreset_; }
  const std::shared_ptr<const DailyChallenge>& Challenge() const { return challenge_; }
  bool HasHand() const { return static_cast<bool>(hand_); }

  // The state of day `number` of `month` at `localNow` by its date and progress alone: a future day of the
  // current month is locked, tomorrow counts down, other days show their progress. Both calendars share it.
  static UIChallengeCellState StateByDate(const DailyChallenge& month, int number,
                                          const ChallengeRules::DayProgress& day, const DateTime& localNow);
  // The state of day `number` of `month` at `localNow`, by the rules of the current calendar.
  static UIChallengeCellState StateOf(const DailyChallenge& month, int number, const ChallengeRules::DayProgress& day,
                                      DailyLevelsOpenType openType, int daysToPaid, const DateTime& localNow);

 protected:
  void OnDestroy() override;

 private:
  engine::Task<> SetImagesSprites(int generation);
  engine::Task<> RaiseTimerFinished(int generation);
  void OnTimerFinished();
  void StopCountdown();
  bool IsTutorialDay() const;
  void ShowHand();
  std::string LevelId() const { return levelPreset_ ? levelPreset_->ID() : std::string(); }

  UIChallengeCellState cellState = UIChallengeCellState::None;
  engine::Ref<engine::Node> hand_;
  std::shared_ptr<const DailyChallenge> challenge_;
  std::shared_ptr<const LevelPreset> levelPreset_;
  engine::AssetHandle<PuzzlePreset> puzzleHandle_;
  bool isInteractableWhenCompleted_ = false;
  int number_ = 0;
  // Bumped by Dispose: work that an earlier day started sees it and stops.
  int generation_ = 0;
  bool countdownSubscribed_ = false;
};

}  // namespace Quarnel::Pellion
