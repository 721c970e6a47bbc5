#pragma once
// The current calendar: a vertical scroll of month blocks, newest first, under a panel of three cups that
// follow the month whose block is at a fixed checker line; a locked pop-up covers it while too few levels
// are completed.
#include "challenge/months/UIChallengeMonth.h"
#include "challenge/screen/UIChallengeCups.h"
#include "challenge/screen/UIChallengeLockedPopUp.h"
#include "data/DailyChallenge.h"
#include "engine/scene/Component.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Quarnel::Pellion {

using ChallengeMonthsList = std::vector<std::shared_ptr<const DailyChallenge>>;

class UIChallengeScroll final : public engine::Component {
 public:
  engine::Ref<engine::ui::ScrollView> scroll;
  engine::Ref<engine::ui::RectTransform> challengeChecker;
  engine::Ref<UIChallengeMonths> months;
  engine::Ref<engine::ui::RectTransform> rectTransform;

  // The scroll's vertical normalized position for the run (1 = top), so that a reopened calendar returns
  // to it.
  static float& ScrollPosition();

  void Initialize(engine::Ref<engine::ui::Canvas> canvasCamera, engine::Ref<UIChallengeCups> cups,
                  const ChallengeMonthsList& list);
  // Lists `list` in place of the months shown (after Initialize).
  void Relist(const ChallengeMonthsList& list);
  bool IsListed() const { return isListed_; }
  void UpdateCups(const DailyChallenge& month);
  // The month whose block is at the checker line: the lowest header above it, else the first block.
  std::shared_ptr<const DailyChallenge> MonthAtChecker() const;
  const std::shared_ptr<const DailyChallenge>& LastCupsChallenge() const { return lastCupsChallenge_; }
  bool IsInitialized() const { return isInitialized_; }

 protected:
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void OnScrollValueChanged(glm::vec2 position);
  void FollowChecker(bool bounce);

  float challengeCheckerYPosition_ = 0;
  bool isInitialized_ = false;
  bool isListed_ = false;
  int lateFrames_ = 0;
  engine::Ref<engine::ui::Canvas> canvasCamera_;
  engine::Ref<UIChallengeCups> cups_;
  std::shared_ptr<const DailyChallenge> lastCupsChallenge_;
};

class UIChallengeScreen final : public engine::Component {
 public:
  engine::Ref<engine::Node> canvas;
  engine::Ref<UIChallengeScroll> scroll;
  engine::Ref<UIChallengeCups> cups;
  engine::Ref<engine::ui::RectTransform> rectTransform;
  // Shown instead of the months while no month has begun.
  engine::Ref<engine::Node> emptyLabel;

  const ChallengeMonthsList& AvailableChallenges() const { return availableChallenges_; }
  UIChallengeLockedPopUp* LockedPopUp() const { return instanceLockedPopUp_.TryGet(); }
  void SetupCups(const DailyChallenge& month);

  // The months of `all` (in date order) that have begun by the shifted now, newest first.
  static ChallengeMonthsList BegunMonths(const ChallengeMonthsList& all, const DateTime& localNow);

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  void BuildScrollElements();
  void ListMonths(const DateTime& now);
  void FollowTheDay();

  ChallengeMonthsList availableChallenges_;
  bool isOpenWithCupsAnimation_ = true;
  // The calendar day of every month when the months were listed.
  std::vector<std::int64_t> listedDays_;
  engine::Ref<UIChallengeLockedPopUp> instanceLockedPopUp_;
};

}  // namespace Quarnel::Pellion
