#pragma once
// The first calendar: one month at a time, chosen with a date picker (the month's name and year between
// two arrows), a grid of square day cells with separator lines, and the cups of the shown month.
#include "challenge/first/UIChallengeGridOld.h"
#include "challenge/screen/UIChallengeCups.h"
#include "challenge/screen/UIChallengeLockedPopUp.h"
#include "data/DailyChallenge.h"
#include "engine/scene/Component.h"
#include "engine/scene/Signal.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Quarnel::Pellion {

using ChallengeMonths = std::vector<std::shared_ptr<const DailyChallenge>>;

class UIChallengeScrollOld final : public engine::Component {
 public:
  engine::Ref<engine::ui::RectTransform> rectTransform;
  engine::Ref<engine::ui::ScrollView> scroll;
  engine::Ref<engine::ui::RectTransform> contentRectTransform;
  engine::Signal<float> OnScrollActionClamped;

  // Shared by every first calendar of the run (1 = top).
  static float& ScrollPosition();

  engine::ui::RectTransform* ContentRectTransform() const { return contentRectTransform.TryGet(); }
  engine::ui::ScrollView* ScrollRect() const { return scroll.TryGet(); }
  void Initialize();
  void SetStartVerticalPosition();
  // Destroys every child of the content.
  void ResetLayout();

 protected:
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void OnValueChanged(glm::vec2 position);
  bool isInitialized_ = false;
  int lateFrames_ = 0;
};

class UIChallengeDatePicker final : public engine::Component {
 public:
  engine::Ref<engine::ui::Label> dateLabel;
  engine::Ref<engine::ui::Button> leftButton;
  engine::Ref<engine::ui::Button> rightButton;
  engine::Signal<int> OnChallenegeSwitch;

  void InitializeDatePicker(ChallengeMonths challenges, std::shared_ptr<const DailyChallenge> currentChallenge,
                            int challengeIndex);
  void SetLabels();
  void OnLeftButton();
  void OnRightButton();
  int CurrentIndex() const { return currentIndex_; }
  const std::shared_ptr<const DailyChallenge>& CurrentChallenge() const { return currentChallenge_; }

  // "March 2026": the month's name in the player's language and its year.
  static std::string LabelOf(const DailyChallenge& month);

 private:
  static void SetShown(const engine::Ref<engine::ui::Button>& button, bool shown);

  ChallengeMonths challenges_;
  std::shared_ptr<const DailyChallenge> currentChallenge_;
  int currentIndex_ = 0;
};

class UIChallengeScreenOld final : public engine::Component {
 public:
  engine::Ref<engine::Node> canvas;
  engine::Ref<UIChallengeScrollOld> scroll;
  engine::Ref<UIChallengeCups> cups;
  engine::Template datePickerTemplate;
  engine::Template gridControllerTemplate;
  // Shown instead of the picker and the grid while no month has begun.
  engine::Ref<engine::Node> emptyLabel;

  void TryShowLockScreen();
  void ShowLockScreen(int levelsToUnlock);
  void Show();
  void CleanScroll();
  void SetupCups(const DailyChallenge& challenge);

  const ChallengeMonths& AvailableChallenges() const { return availableChallenges_; }
  int ChallengeIndex() const { return challengeIndex_; }
  UIChallengeGridOld* Grid() const { return grid_.TryGet(); }
  UIChallengeDatePicker* DatePicker() const { return datePicker_.TryGet(); }
  UIChallengeLockedPopUp* LockedPopUp() const { return instanceLockedPopUp_.TryGet(); }

  // The months of `all` that have begun by the shifted now, in list order.
  static ChallengeMonths BegunMonths(const ChallengeMonths& all, const DateTime& localNow);
  // The month to show first.
  static int StartIndex(const ChallengeMonths& available, bool initialized, int lastStartedMonthId,
                        const DateTime& localNow);

 protected:
  void OnEnable() override;
  void Start() override;
  void Update() override;

 private:
  void InitializeScrollElements();
  void FollowTheDay();
  void ListAgain(const DateTime& now);
  void OnChallengeSwitch(int index);
  void RebuildContent();

  ChallengeMonths availableChallenges_;
  engine::Ref<UIChallengeGridOld> grid_;
  engine::Ref<UIChallengeDatePicker> datePicker_;
  int challengeIndex_ = 0;
  engine::Ref<UIChallengeLockedPopUp> instanceLockedPopUp_;
  // The calendar day of every month when the months were listed, and the clock then.
  bool listed_ = false;
  std::vector<std::int64_t> listedDays_;
  DateTime listedAt_;
};

}  // namespace Quarnel::Pellion
