#include "challenge/screen/UIChallengeScreen.h"

#include "challenge/ChallengeRules.h"
#include "core/Director.h"
#include "data/ContentManager.h"
#include "engine/scene/RunStatic.h"
#include "engine/ui/UiSystem.h"
#include "save/ChallengeSaveData.h"

#include <limits>

namespace Quarnel::Pellion {

namespace {

struct ScrollMemory {
  float position = 1;
};

void ForceLayout(engine::ui::RectTransform* rect) {
  auto* system = engine::ui::UiSystem::TryCurrent();
  if (system != nullptr && rect != nullptr) system->ForceLayout(*rect);
}

}  // namespace

float& UIChallengeScroll::ScrollPosition() { return engine::RunStatic<ScrollMemory>::Get().position; }

void UIChallengeScroll::Initialize(engine::Ref<engine::ui::Canvas> canvasCamera, engine::Ref<UIChallengeCups> cups,
                                   const ChallengeMonthsList& list) {
  canvasCamera_ = std::move(canvasCamera);
  cups_ = std::move(cups);
  isListed_ = true;
  if (!list.empty()) lastCupsChallenge_ = list.back();
  if (auto* view = scroll.TryGet()) view->OnValueChanged.Connect(this, &UIChallengeScroll::OnScrollValueChanged);
  if (auto* blocks = months.TryGet()) blocks->Initialize(list);
  ForceLayout(rectTransform.TryGet());
  if (auto* checker = challengeChecker.TryGet()) challengeCheckerYPosition_ = checker->GetNode().Position().y;
  // The cups show the month at the checker line, not the oldest month, from the first frame.
  if (auto month = MonthAtChecker()) lastCupsChallenge_ = std::move(month);
}

void UIChallengeScroll::Relist(const ChallengeMonthsList& list) {
  auto* blocks = months.TryGet();
  if (blocks == nullptr) return;
  blocks->Relist(list);
  ForceLayout(rectTransform.TryGet());
  // The cups show the month now at the checker line; a month that is gone is not shown.
  lastCupsChallenge_ = list.empty() ? nullptr : list.back();
  if (auto month = MonthAtChecker()) lastCupsChallenge_ = std::move(month);
}

void UIChallengeScroll::LateUpdate() {
  if (isInitialized_) return;
  // The grids were first measured before the list had its width: the first frame's layout measures them
  // again, and the position is set against the heights it gives.
  if (++lateFrames_ < 2) {
    if (auto* blocks = months.TryGet()) {
      for (UIChallengeMonth* month : blocks->Months()) {
        if (auto* grid = month->levelsLayout.TryGet()) grid->MarkForRebuild();
      }
    }
    return;
  }
  isInitialized_ = true;
  if (auto* view = scroll.TryGet()) view->SetVerticalNormalizedPosition(ScrollPosition());
  FollowChecker(false);
}

void UIChallengeScroll::OnDestroy() {
  if (auto* view = scroll.TryGet()) view->OnValueChanged.Disconnect(this, &UIChallengeScroll::OnScrollValueChanged);
}

void UIChallengeScroll::UpdateCups(const DailyChallenge& month) {
  const auto* save = ChallengeDay::Save();
  if (auto* panel = cups_.TryGet(); panel != nullptr && save != nullptr) {
    panel->Setup(month, ChallengeRules::StarsCount(month, *save));
  }
}

std::shared_ptr<const DailyChallenge> UIChallengeScroll::MonthAtChecker() const {
  auto* blocks = months.TryGet();
  if (blocks == nullptr) return nullptr;
  const auto list = blocks->Months();
  if (list.empty()) return nullptr;
  if (auto* checker = challengeChecker.TryGet()) {
    // The checker sits still on the screen; the scroll moves the headers past it.
    const_cast<UIChallengeScroll*>(this)->challengeCheckerYPosition_ = checker->GetNode().Position().y;
  }
  UIChallengeMonth* picked = nullptr;
  float lowest = std::numeric_limits<float>::max();
  for (UIChallengeMonth* block : list) {
    auto* header = block->header.TryGet();
    if (header == nullptr) continue;
    const float y = header->GetNode().Position().y;
    if (y > challengeCheckerYPosition_ && y < lowest) {
      lowest = y;
      picked = block;
    }
  }
  return (picked != nullptr ? picked : list.front())->Challenge();
}

void UIChallengeScroll::OnScrollValueChanged(glm::vec2 position) {
  ScrollPosition() = position.y;
  FollowChecker(true);
}

void UIChallengeScroll::FollowChecker(bool bounce) {
  const auto month = MonthAtChecker();
  if (!month || month == lastCupsChallenge_) return;
  UpdateCups(*month);
  lastCupsChallenge_ = month;
  if (auto* panel = cups_.TryGet(); panel != nullptr && bounce) panel->PlayBounceAnimation();
}

ChallengeMonthsList UIChallengeScreen::BegunMonths(const ChallengeMonthsList& all, const DateTime& localNow) {
  ChallengeMonthsList list;
  for (auto it = all.rbegin(); it != all.rend(); ++it) {
    if (*it && ChallengeRules::IsMonthBegun(**it, localNow)) list.push_back(*it);
  }
  return list;
}

void UIChallengeScreen::Awake() {
  BuildScrollElements();
  isOpenWithCupsAnimation_ = false;
  ForceLayout(rectTransform.TryGet());
}

void UIChallengeScreen::BuildScrollElements() {
  auto* save = ChallengeDay::Save();
  if (save != nullptr && !save->FirstTimeOpenChallengeDate()) save->SetFirstTimeOpenChallengeDate(DateTime::LocalNow());
  ListMonths(DateTime::LocalNow());
  if (save != nullptr && !save->IsChallengeInitialized()) save->SetIsChallengeInitialized(true);
}

void UIChallengeScreen::ListMonths(const DateTime& now) {
  const auto content = Director::Content();
  availableChallenges_ = content ? BegunMonths(content->Settings().DailyChallenges(), now) : ChallengeMonthsList{};
  listedDays_ =
      content ? ChallengeRules::CalendarDays(content->Settings().DailyChallenges(), now) : std::vector<std::int64_t>{};
  if (auto* line = emptyLabel.TryGet()) line->SetActive(availableChallenges_.empty());
  // Without a month there are no cups to count towards.
  if (auto* panel = cups.TryGet()) panel->GetNode().SetActive(!availableChallenges_.empty());
  auto* list = scroll.TryGet();
  if (list == nullptr) return;
  if (list->IsListed()) {
    list->Relist(availableChallenges_);
  } else {
    engine::Ref<engine::ui::Canvas> camera;
    if (auto* root = canvas.TryGet()) camera = root->GetComponentInParent<engine::ui::Canvas>();
    list->Initialize(camera, cups, availableChallenges_);
  }
  if (const auto& month = list->LastCupsChallenge()) SetupCups(*month);
}

// A new day adds a day to the newest month, or begins a new month: the months are listed again.
void UIChallengeScreen::FollowTheDay() {
  const auto content = Director::Content();
  if (!content) return;
  const DateTime now = DateTime::LocalNow();
  if (ChallengeRules::CalendarDays(content->Settings().DailyChallenges(), now) == listedDays_) return;
  ListMonths(now);
  ForceLayout(rectTransform.TryGet());
}

void UIChallengeScreen::Update() { FollowTheDay(); }

void UIChallengeScreen::SetupCups(const DailyChallenge& month) {
  const auto* save = ChallengeDay::Save();
  if (auto* panel = cups.TryGet(); panel != nullptr && save != nullptr) {
    panel->Setup(month, ChallengeRules::StarsCount(month, *save));
  }
}

void UIChallengeScreen::OnEnable() {
  if (auto* root = canvas.TryGet()) TryShowChallengeLock(*root, instanceLockedPopUp_);
  // Shown again after the day changed on another tab or in the background.
  FollowTheDay();
  // A cup reached since the cups were set up shows as earned.
  if (auto* list = scroll.TryGet()) {
    if (const auto& month = list->LastCupsChallenge()) SetupCups(*month);
  }
}

}  // namespace Quarnel::Pellion
