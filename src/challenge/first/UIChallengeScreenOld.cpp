/*
 * Lists the months that have begun, picks one to show and fills a scroll with a month picker and a
 * grid of days. Start builds everything through Show; after that the picker's signal swaps the
 * month in the existing grid. Update compares the calendar with the one last listed and lists the
 * months again when it has changed. The picker and the screen each hold the list and an index into
 * it, so both have to be given the same list together. The scroll position lives outside the
 * component and outlasts it.
 */
#include "challenge/first/UIChallengeScreenOld.h"

#include "challenge/ChallengeRules.h"
#include "core/Director.h"
#include "data/ContentManager.h"
#include "engine/scene/RunStatic.h"
#include "engine/ui/UiSystem.h"
#include "save/ChallengeSaveData.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace Quarnel::Pellion {

namespace {

// Kept for the run and not in the component, so a newly made screen opens where the last one was
// left; 1 is the top.
struct FirstScrollMemory {
  float position = 1;
};

}  // namespace

float& UIChallengeScrollOld::ScrollPosition() { return engine::RunStatic<FirstScrollMemory>::Get().position; }

void UIChallengeScrollOld::Initialize() {
  if (auto* view = scroll.TryGet()) view->OnValueChanged.Connect(this, &UIChallengeScrollOld::OnValueChanged);
}

void UIChallengeScrollOld::LateUpdate() {
  if (isInitialized_) return;
  // After the first frame's layout, which gives the grid its height.
  if (++lateFrames_ < 2) return;
  isInitialized_ = true;
  // Restores the remembered position once; from then on OnValueChanged keeps it up to date.
  if (auto* view = scroll.TryGet()) view->SetVerticalNormalizedPosition(ScrollPosition());
}

void UIChallengeScrollOld::OnDestroy() {
  if (auto* view = scroll.TryGet()) view->OnValueChanged.Disconnect(this, &UIChallengeScrollOld::OnValueChanged);
}

void UIChallengeScrollOld::OnValueChanged(glm::vec2 position) {
  ScrollPosition() = position.y;
  // The position is remembered even when nobody listens; the fraction below is worked out just for
  // listeners.
  if (OnScrollActionClamped.Empty()) return;
  const auto* own = rectTransform.TryGet();
  const auto* content = contentRectTransform.TryGet();
  if (own == nullptr || content == nullptr || own->Size().y <= 0) return;
  // How far the content has moved, in heights of the scroll's own rectangle, capped at 1. With
  // content 3000 high, a scroll of 1500 and position 0.75, it is 0.25 * 3000 / 1500 = 0.5; from
  // position 0.5 down it stays 1.
  const float moved = std::clamp(1 - position.y, 0.0F, 1.0F) * content->Size().y / own->Size().y;
  OnScrollActionClamped.Emit(std::clamp(moved, 0.0F, 1.0F));
}

// Resets the remembered position too, so a scroll that has not yet restored it starts at the top
// as well.
void UIChallengeScrollOld::SetStartVerticalPosition() {
  ScrollPosition() = 1;
  if (auto* view = scroll.TryGet()) view->SetVerticalNormalizedPosition(1);
}

// Destroys the picker and the grid, which live under the content, and takes back the height they
// gave it.
void UIChallengeScrollOld::ResetLayout() {
  auto* content = contentRectTransform.TryGet();
  if (content == nullptr) return;
  for (const auto& child : content->GetNode().Children()) engine::Destroy(child.get());
  content->SetSizeWithCurrentAnchors(engine::ui::Axis::Vertical, 0);
}

std::string UIChallengeDatePicker::LabelOf(const DailyChallenge& month) {
  const DateTime begin = month.BeginDate();
  return fmt::format("{0} {1}", *LocalizedMonthName(begin.Month(), true).text, begin.Year());
}

void UIChallengeDatePicker::SetShown(const engine::Ref<engine::ui::Button>& button, bool shown) {
  if (auto* target = button.TryGet()) target->GetNode().SetActive(shown);
}

void UIChallengeDatePicker::InitializeDatePicker(ChallengeMonths challenges,
                                                 std::shared_ptr<const DailyChallenge> currentChallenge,
                                                 int challengeIndex) {
  challenges_ = std::move(challenges);
  currentChallenge_ = std::move(currentChallenge);
  currentIndex_ = challengeIndex;
  SetLabels();
  // Each arrow shows only while there is a month on its side; with a single month both are hidden.
  SetShown(leftButton, currentIndex_ != 0);
  SetShown(rightButton, currentIndex_ != static_cast<int>(challenges_.size()) - 1);
}

void UIChallengeDatePicker::SetLabels() {
  auto* label = dateLabel.TryGet();
  if (label == nullptr || !currentChallenge_) return;
  // The font comes with the localized month name, so it is applied together with the text.
  UI::ApplyFont(label, LocalizedMonthName(currentChallenge_->BeginDate().Month(), true).font);
  label->SetText(LabelOf(*currentChallenge_));
}

void UIChallengeDatePicker::OnLeftButton() {
  if (currentIndex_ > 0) {
    // A step to the left always leaves a month on the right, so that arrow comes back.
    SetShown(rightButton, true);
    --currentIndex_;
    currentChallenge_ = challenges_.at(currentIndex_);
    SetLabels();
    // Sent after the index, month and label have changed, so a listener finds the picker already
    // on the new month.
    OnChallenegeSwitch.Emit(currentIndex_);
  }
  if (currentIndex_ == 0) SetShown(leftButton, false);
}

// Mirrors OnLeftButton. With an empty list last is -1, and an index of 0 takes no step.
void UIChallengeDatePicker::OnRightButton() {
  const int last = static_cast<int>(challenges_.size()) - 1;
  if (currentIndex_ < last) {
    SetShown(leftButton, true);
    ++currentIndex_;
    currentChallenge_ = challenges_.at(currentIndex_);
    SetLabels();
    OnChallenegeSwitch.Emit(currentIndex_);
  }
  if (currentIndex_ == last) SetShown(rightButton, false);
}

ChallengeMonths UIChallengeScreenOld::BegunMonths(const ChallengeMonths& all, const DateTime& localNow) {
  ChallengeMonths list;
  for (const auto& month : all) {
    // Empty entries are dropped here, which is why the rest of the screen uses listed months
    // without a null check.
    if (month && ChallengeRules::IsMonthBegun(*month, localNow)) list.push_back(month);
  }
  return list;
}

// Returns a position in `available`: the saved one once the calendar has been opened, before that
// the month of today. Anything out of range becomes the last month: with 3 months, 5 gives 2. An
// empty list gives -1, so callers check for that first.
int UIChallengeScreenOld::StartIndex(const ChallengeMonths& available, bool initialized, int lastStartedMonthId,
                                     const DateTime& localNow) {
  const int last = static_cast<int>(available.size()) - 1;
  int index = last;
  if (initialized) {
    index = lastStartedMonthId;
  } else {
    for (int i = last; i >= 0; --i) {
      if (available[i]->IsCurrentMonth(localNow)) {
        index = i;
        break;
      }
    }
  }
  return index < 0 || index > last ? last : index;
}

void UIChallengeScreenOld::OnEnable() {
  TryShowLockScreen();
  // Shown again after the day changed on another tab or in the background.
  FollowTheDay();
  // A cup reached since the cups were set up shows as earned.
  if (challengeIndex_ >= 0 && challengeIndex_ < static_cast<int>(availableChallenges_.size())) {
    SetupCups(*availableChallenges_.at(challengeIndex_));
  }
}

void UIChallengeScreenOld::Update() { FollowTheDay(); }

void UIChallengeScreenOld::FollowTheDay() {
  if (!listed_) return;  // Start lists the months
  const auto content = Director::Content();
  if (!content) return;
  const DateTime now = DateTime::LocalNow();
  // Runs every frame, so it stops here unless the calendar differs from the one listed. Each new
  // listing has to store listedDays_, or the grid would be rebuilt on every frame.
  if (ChallengeRules::CalendarDays(content->Settings().DailyChallenges(), now) == listedDays_) return;
  ListAgain(now);
}

// A new day may begin a new month: the months are listed again. The month on show stays, unless it was
// today's month, which gives way to the month of the new today.
void UIChallengeScreenOld::ListAgain(const DateTime& now) {
  const auto content = Director::Content();
  // A copy of the pointer, since the list it comes from is replaced below.
  const auto shown = challengeIndex_ >= 0 && challengeIndex_ < static_cast<int>(availableChallenges_.size())
                         ? availableChallenges_.at(challengeIndex_)
                         : nullptr;
  // Judged at the time of the former listing: at that time January was today's month, while on 1
  // February it no longer is, and the move to February would be missed.
  const bool followToday = shown && shown->IsCurrentMonth(listedAt_);
  ChallengeMonths months = BegunMonths(content->Settings().DailyChallenges(), now);
  auto* picker = datePicker_.TryGet();
  auto* made = grid_.TryGet();
  if (months.empty() || picker == nullptr || made == nullptr) {
    Show();  // nothing listed before, or nothing now: built anew
    return;
  }
  int index = -1;
  // Searches from the end, and only if today's month was on show; otherwise index stays -1 and the
  // next loop looks for the month shown before.
  for (int i = static_cast<int>(months.size()) - 1; i >= 0 && followToday; --i) {
    if (months[i]->IsCurrentMonth(now)) {
      index = i;
      break;
    }
  }
  for (int i = 0; i < static_cast<int>(months.size()) && index < 0; ++i) {
    if (months[i] == shown) index = i;
  }
  // Neither today's month nor the former one is in the list, so the latest listed month is shown.
  if (index < 0) index = static_cast<int>(months.size()) - 1;
  availableChallenges_ = std::move(months);
  challengeIndex_ = index;
  listedDays_ = ChallengeRules::CalendarDays(content->Settings().DailyChallenges(), now);
  listedAt_ = now;
  const auto& month = availableChallenges_.at(index);
  // The picker gets the new list along with the index, since its own copy may be shorter or in
  // other positions.
  picker->InitializeDatePicker(availableChallenges_, month, index);
  made->Generate(month, true, {});
  SetupCups(*month);
  RebuildContent();
  // The same month keeps its scroll position; another one starts at the top, after the layout
  // above has given the content its new height.
  if (month != shown) {
    if (auto* list = scroll.TryGet()) list->SetStartVerticalPosition();
    RebuildContent();
  }
}

void UIChallengeScreenOld::Start() { Show(); }

void UIChallengeScreenOld::Show() {
  // Has to come first: the elements are made anew under the content, and what is left there would
  // stand beside them.
  CleanScroll();
  InitializeScrollElements();
}

void UIChallengeScreenOld::TryShowLockScreen() {
  if (auto* root = canvas.TryGet()) TryShowChallengeLock(*root, instanceLockedPopUp_);
}

void UIChallengeScreenOld::ShowLockScreen(int levelsToUnlock) {
  auto* root = canvas.TryGet();
  if (root == nullptr) return;
  // Made on first need and then reused; TryShowLockScreen works with the same reference.
  if (!instanceLockedPopUp_) {
    engine::Node* made = engine::Templates::Instantiate("UI/LockedChallengePopUp", root);
    instanceLockedPopUp_ = made != nullptr ? made->GetComponent<UIChallengeLockedPopUp>() : nullptr;
  }
  if (auto* popUp = instanceLockedPopUp_.TryGet()) popUp->Show(levelsToUnlock);
}

void UIChallengeScreenOld::CleanScroll() {
  availableChallenges_.clear();
  if (auto* list = scroll.TryGet()) list->ResetLayout();
}

void UIChallengeScreenOld::SetupCups(const DailyChallenge& challenge) {
  const auto* save = ChallengeDay::Save();
  // Without a save there are no stars to count, and the cups stay as they are.
  if (auto* panel = cups.TryGet(); panel != nullptr && save != nullptr) {
    panel->Setup(challenge, ChallengeRules::StarsCount(challenge, *save));
  }
}

void UIChallengeScreenOld::InitializeScrollElements() {
  const auto content = Director::Content();
  auto* save = ChallengeDay::Save();
  const DateTime now = DateTime::LocalNow();
  availableChallenges_ = content ? BegunMonths(content->Settings().DailyChallenges(), now) : ChallengeMonths{};
  // Until content has been there for a listing, FollowTheDay does nothing.
  listed_ = static_cast<bool>(content);
  listedAt_ = now;
  if (content) listedDays_ = ChallengeRules::CalendarDays(content->Settings().DailyChallenges(), now);
  if (auto* line = emptyLabel.TryGet()) line->SetActive(availableChallenges_.empty());
  if (auto* panel = cups.TryGet()) panel->GetNode().SetActive(!availableChallenges_.empty());
  // Read before the flag is set at the end, so the first opening still picks the month of today.
  const bool initialized = save != nullptr && save->IsChallengeInitialized();
  if (!availableChallenges_.empty()) {
    challengeIndex_ = StartIndex(availableChallenges_, initialized,
                                 save != nullptr ? save->LastStartedChallengeLevelChallengeId() : 0, now);
    const auto& month = availableChallenges_.at(challengeIndex_);
    auto* list = scroll.TryGet();
    auto* contentRect = list != nullptr ? list->ContentRectTransform() : nullptr;
    if (list != nullptr) list->Initialize();
    if (auto* picker =
            datePickerTemplate.Instantiate<UIChallengeDatePicker>(contentRect ? &contentRect->GetNode() : nullptr)) {
      picker->InitializeDatePicker(availableChallenges_, month, challengeIndex_);
      picker->OnChallenegeSwitch.Connect(this, &UIChallengeScreenOld::OnChallengeSwitch);
      datePicker_ = picker;
    }
    if (auto* made =
            gridControllerTemplate.Instantiate<UIChallengeGridOld>(contentRect ? &contentRect->GetNode() : nullptr)) {
      grid_ = made;
      // Generate divides the grid's width among the columns, so the new grid needs a layout before
      // it has a width to divide.
      RebuildContent();
      made->Generate(month, true, {});
    }
    SetupCups(*month);
    // Generate changed the grid's height and the cups were set up, so the content is measured
    // again.
    RebuildContent();
  }
  if (save != nullptr && !initialized) save->SetIsChallengeInitialized(true);
}

void UIChallengeScreenOld::RebuildContent() {
  auto* list = scroll.TryGet();
  auto* content = list != nullptr ? list->ContentRectTransform() : nullptr;
  if (auto* system = engine::ui::UiSystem::TryCurrent(); system != nullptr && content != nullptr) {
    system->ForceLayout(*content);
  }
}

void UIChallengeScreenOld::OnChallengeSwitch(int index) {
  // The index comes from the picker's copy of the list, so it is checked against the screen's own.
  if (index < 0 || index >= static_cast<int>(availableChallenges_.size())) return;
  challengeIndex_ = index;
  const auto& month = availableChallenges_.at(index);
  if (auto* made = grid_.TryGet()) made->Generate(month, true, {});
  SetupCups(*month);
  // The new month may have more or fewer rows, so the height is settled before the scroll goes to
  // the top; the second pass lays out the content at that position.
  RebuildContent();
  if (auto* list = scroll.TryGet()) list->SetStartVerticalPosition();
  RebuildContent();
}

}  // namespace Quarnel::Pellion
