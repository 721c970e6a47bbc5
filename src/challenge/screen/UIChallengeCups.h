#pragma once
// The three cups of a month (at 10 and 20 stars and at the month's level count), the stars label and the
// progress bar; a cup's pictures follow the active style.
#include "challenge/cells/ChallengeDay.h"
#include "data/DailyChallenge.h"
#include "data/styles/StylesSelector.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace Quarnel::Pellion {

class UIChallengeCup final : public engine::Component {
 public:
  engine::Ref<engine::ui::Label> label;
  engine::Ref<engine::ui::Label> image;
  ChallengeIcon lockedSprite;
  ChallengeIcon achivedSprite;
  int unlockStarsCount = 0;
  bool isAchived = true;

  void Setup(const ChallengeIcon& sprite, int threshold);
  void SetSprite(const ChallengeIcon& sprite);
  void SetLabel(int count);
  void SetIsAchived(bool flag);
  void UpdateView();
};

struct ChallengeCupStyleData {
  std::string style;
  ChallengeIcon lockedSprite;
  ChallengeIcon achivedSprite;
};

class StylesChallengeCupSelector final : public StylesSelector<ChallengeCupStyleData> {
 public:
  StylesChallengeCupSelector() : StylesSelector(true) {}
  std::vector<ChallengeCupStyleData> styles;
  engine::Ref<UIChallengeCup> targetCup;

 protected:
  void Awake() override { targetCup = GetComponent<UIChallengeCup>(); }
  std::vector<ChallengeCupStyleData>& Rows() override { return styles; }
  bool HasTarget() const override { return static_cast<bool>(targetCup); }
  void ApplyRow(const ChallengeCupStyleData& row) override;
};

class UIChallengeCups final : public engine::Component, public engine::AnimationEventReceiver {
 public:
  static constexpr const char* BounceState = "CupsBounce";
  static constexpr const char* AnimationFinishedEvent = "OnAnimationFinished";

  std::string starsLabelFormat = "{0}/{1}";
  engine::Ref<engine::ui::Label> starsLabel;
  engine::Ref<engine::ui::Slider> progressbar;
  std::array<engine::Ref<UIChallengeCup>, 3> cups;
  engine::Ref<engine::Animator> animator;
  std::function<void()> onUnlockAnimationFinished;
  // The cup pictures of a month whose own are not set.
  std::array<ChallengeIcon, 3> defaultCupIcons;

  // `stars` without the bonus star; Setup adds it.
  void Setup(const DailyChallenge& month, int stars);
  void PlayBounceAnimation();
  void PlayUnlockAnimation(std::function<void()> onFinished);
  int ShownStars() const { return shownStars_; }
  int ShownMonthId() const { return shownMonthId_; }

  // The stars the calendar shows for `month`: its starred days, and the bonus of the month of the first
  // opening once the challenge tutorial level is complete.
  static int StarsWithBonus(const DailyChallenge& month, int stars);

 protected:
  void Awake() override;

 private:
  void OnAnimationFinished();

  int shownStars_ = 0;
  int shownMonthId_ = -1;
};

}  // namespace Quarnel::Pellion
