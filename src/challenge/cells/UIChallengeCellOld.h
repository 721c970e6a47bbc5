#pragma once
// One day of the first calendar: its number or, once finished, its picture and star; its state; and a tap
// that starts the day, through a rewarded video when the remote open type asks for one. The grid makes one
// per level of the shown month and destroys them when it shows another; they are not pooled.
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

#include <memory>
#include <string>

namespace Quarnel::Pellion {

class UIChallengeCellOld : public engine::Component {
 public:
  engine::Ref<engine::ui::RectTransform> rectTransform;
  engine::Ref<engine::ui::Button> selfButton;
  engine::Ref<engine::ui::Label> numberLabel;
  engine::Ref<engine::ui::Button> continueButton;
  engine::Ref<engine::Node> lockedImage;
  engine::Ref<UIChallengeCellTimer> timer;
  engine::Ref<UIPuzzleIconRenderer> finishedPreview;
  engine::Ref<engine::Node> rewardedButton;
  engine::Ref<engine::ui::Label> starImage;
  ChallengeIcon starGold;
  ChallengeIcon starGem;
  // The countdown's opacity on a paid day, where it only tells the time left of the day; tomorrow's
  // countdown, the one that opens a day, is shown at full strength.
  float paidCountdownAlpha = 1;

  // Raised 0.1 s after the countdown ended, with the day's 0-based index.
  engine::Signal<int> OnCellTimerFinished;

  engine::ui::RectTransform* RectTransform() const { return rectTransform.TryGet(); }

  // `index` is the level's 0-based position in the month.
  void Initialize(const std::string& levelId, int index, std::shared_ptr<const DailyChallenge> month,
                  bool isInteractableWhenCompleted);
  void UpdateLayout();
  void StartGame();
  void Unlock();
  void UnlockForFree();
  void UnlockForRewarded();
  void SetCellState(UIChallengeCellState state);

  bool IsLocked() const {
    return cellState == UIChallengeCellState::Locked || cellState == UIChallengeCellState::LockedTillTommorow;
  }
  UIChallengeCellState CellState() const { return cellState; }
  int Number() const { return number_; }
  const std::string& LevelId() const { return levelId_; }

  // The state of day `number` by the first calendar's rules.
  static UIChallengeCellState StateOf(const DailyChallenge& month, int number, const ChallengeRules::DayProgress& day,
                                      DailyLevelsOpenType openType, int daysToPaid, const DateTime& localNow);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  engine::Task<> SetFinishedSprite();
  engine::Task<> RaiseTimerFinished();
  void OnTimerFinished();
  void StopCountdown();

  UIChallengeCellState cellState = UIChallengeCellState::None;
  std::shared_ptr<const DailyChallenge> challenge_;
  engine::AssetHandle<PuzzlePreset> puzzleHandle_;
  std::string levelId_;
  bool isInteractableWhenCompleted_ = false;
  int number_ = 0;
  bool countdownSubscribed_ = false;
};

}  // namespace Quarnel::Pellion
