/*
 * Answers what a calendar day's saved progress and the remote settings say about it, and carries
 * out its rewarded unlock and the start of its level. The queries fetch the inventory or the
 * remote configuration anew on each call and fall back to a default while it is absent, so they
 * can be asked early. Starting a level goes through the background loader into a detached task,
 * which writes the start record only after gameplay has been entered.
 */
#include "challenge/cells/ChallengeDay.h"

#include "challenge/cells/UIChallengeCell.h"
#include "challenge/cells/UIChallengeCellOld.h"
#include "core/AdvertisingHelper.h"
#include "core/Director.h"
#include "flow/PlaygroundsManager.h"
#include "foundation/host/AppHost.h"
#include "foundation/remoteconfig/IRemoteConfig.h"
#include "foundation/remoteconfig/RemoteConfigKeys.h"
#include "foundation/remoteconfig/RemoteConfigTypes.h"
#include "foundation/utils/EngineCancellationTokenSource.h"
#include "save/InventoryManager.h"
#include "ui/screens/GameplayEntry.h"
#include "ui/screens/Loaders.h"
#include "ui/screens/OfferFlow.h"
#include "utils/ui/UIScreensBase.h"

#include <array>
#include <cctype>

namespace Quarnel::Pellion {

void ApplyIcon(engine::ui::Label* label, const ChallengeIcon& icon) {
  // Labels may be left out of a cell, so null is accepted.
  if (label == nullptr || icon.IsEmpty()) return;
  label->SetText(icon.glyph);
  label->SetColor(icon.color);
}

const char* EnglishMonthName(int month) {
  static constexpr std::array<const char*, 12> kNames = {"January",   "February", "March",    "April",
                                                         "May",       "June",     "July",     "August",
                                                         "September", "October",  "November", "December"};
  // A month outside 1 to 12 throws std::out_of_range; 0 does too, because -1 becomes a huge index.
  return kNames.at(static_cast<std::size_t>(month - 1));
}

UI::LocalizedText LocalizedMonthName(int month, bool bold) {
  std::string english = EnglishMonthName(month);
  std::string key = english;
  // Month 3 gives the key "march". The cast to unsigned char is needed because tolower is
  // undefined for negative char values.
  for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  UI::LocalizedText name = UI::LocalizeOr(key, english, bold);
  // Only the text is replaced; whatever else the lookup chose stays.
  if (!name.text) name.text = english;
  return name;
}

namespace ChallengeDay {

namespace {

std::shared_ptr<Foundation::IRemoteConfig> Remote() {
  // Null here makes each caller use its default: free days, counts of 0, no lock pop-up and the V1
  // calendar.
  if (Foundation::AppHost::State() == Foundation::AppHostState::NotConfigured) return nullptr;
  return Foundation::AppHost::RemoteConfig();
}

// Runs on after the cell is gone: the switch unloads the scene that the cell stands in.
engine::Task<> EnterDay(std::shared_ptr<const LevelPreset> level, StartRecord record,
                        engine::Ref<UI::UIBackgroundLoader> loader) {
  try {
    // The parameters are taken by value, so they live in the coroutine across this wait. The
    // global token is used instead of one tied to the cell.
    co_await UI::EnterGameplay(level, LevelType::Daily,
                               Foundation::Utils::EngineCancellationTokenSource::GlobalToken());
  } catch (...) {
    // The loader is taken away on failure too, or it would go on covering the screen. The
    // exception then goes on, and nothing is recorded for a level that was not entered.
    if (loader) loader->Hide(0);
    throw;
  }
  // The inventory is looked up after the wait; without one the level runs unrecorded.
  if (const auto inventory = Director::Inventory()) {
    inventory->General().SetLastGameplayEntryPoint(GameplayEntryPoint::DailyChallenge);
    inventory->Challenge().SetLastStartedChallengeLevelChallengeId(record.monthId);
    inventory->Challenge().SetLastStartedLevelChallengeIndex(record.dayIndex);
  }
  if (loader) loader->Hide(0);
}

}  // namespace

ChallengeSaveData* Save() {
  const auto inventory = Director::Inventory();
  // The pointer does not own the record, so callers here ask again for each use instead of keeping
  // it.
  return inventory ? &inventory->Challenge() : nullptr;
}

bool IsComplete(const std::string& levelId) {
  const auto inventory = Director::Inventory();
  // The empty id of a day without a level is answered before the progress is asked.
  return !levelId.empty() && inventory && inventory->Progress().IsLevelComplete(levelId);
}

bool IsInProgress(const std::string& levelId) {
  const auto inventory = Director::Inventory();
  return !levelId.empty() && inventory && inventory->Progress().IsLevelInProgress(levelId);
}

ChallengeRules::DayProgress ProgressOf(const std::string& levelId) {
  const auto* save = Save();
  return {.hasLevel = !levelId.empty(),
          .complete = IsComplete(levelId),
          .inProgress = IsInProgress(levelId),
          .unlocked = save != nullptr && save->IsChallengeLevelUnlocked(levelId)};
}

UIChallengeCellStarType StarOf(const std::string& levelId) {
  const auto* save = Save();
  return save != nullptr ? save->GetDailyStarType(levelId) : UIChallengeCellStarType::None;
}

DailyLevelsOpenType OpenType() {
  const auto remote = Remote();
  return remote ? ChallengeRules::OpenType(*remote) : DailyLevelsOpenType::Free;
}

int DaysCountToMakePaid() {
  const auto remote = Remote();
  return remote ? ChallengeRules::DaysCountToMakePaid(*remote) : 0;
}

int CompletedLevelsToUnlock() {
  const auto remote = Remote();
  return remote ? ChallengeRules::CompletedLevelsToUnlock(*remote) : 0;
}

int CompletedLevelsCount() {
  const auto inventory = Director::Inventory();
  return inventory ? inventory->Progress().CompletedLevelsCount() : 0;
}

bool IsLockedPopUpAvailable() {
  const auto remote = Remote();
  bool available = false;
  if (remote) remote->TryGetValue(Foundation::RemoteConfigKeys::IsNewLockChallengeAvailable, available);
  return available;
}

bool IsCurrentCalendar() {
  const auto remote = Remote();
  auto type = Foundation::ChallengeScreenType::V1;
  // V1 stands when there is no remote configuration.
  if (remote) remote->TryGetValue(Foundation::RemoteConfigKeys::ChallengeScreenVersion, type);
  return type == Foundation::ChallengeScreenType::V2;
}

bool IsDayOpenNow(const DailyChallenge& month, int number, const DateTime& localNow) {
  using State = UIChallengeCellState;
  // Days count from 1 and the month's ids from 0, so day 5 reads index 4.
  const std::string levelId = month.GetIdByIndex(number - 1);
  ChallengeRules::DayProgress day = ProgressOf(levelId);
  State state = State::None;
  if (IsCurrentCalendar()) {
    // The state comes from the same function that the cell uses, so this answer follows the cell's
    // own rules. A day without a level is None here and therefore not open.
    state = UIChallengeCell::StateOf(month, number, day, OpenType(), DaysCountToMakePaid(), localNow);
  } else {
    // The first calendar is asked as if each day had a level, so a missing id alone does not close
    // the day.
    day.hasLevel = true;
    state = UIChallengeCellOld::StateOf(month, number, day, OpenType(), DaysCountToMakePaid(), localNow);
  }
  return state == State::Default || state == State::Started || state == State::Finished;
}

void UnlockForRewarded(const std::string& levelId, const engine::Ref<engine::Object>& owner,
                       std::function<void()> onUnlocked) {
  using UI::UINoInternetScreenType;
  // The network is checked first, so an offline player is told about the connection and not about
  // a missing video.
  if (!UI::IsOnline()) return UI::OpenNoInternet(UINoInternetScreenType::DailyPuzzle);
  const char* placement = AdvertisingKeys::RewardedPlacements::DailyLevel;
  if (!AdvertisingHelper::IsRewardedVideoAvailable(placement)) return UI::OpenAdvertisingInfo();
  AdvertisingHelper::TryShowRewardedVideo(
      placement, [levelId, owner, onUnlocked = std::move(onUnlocked)](Foundation::RewardedVideoResult result) {
        if (result == Foundation::RewardedVideoResult::NoConnection) {
          UI::OpenNoInternet(UINoInternetScreenType::DailyPuzzle);
        } else if (result == Foundation::RewardedVideoResult::Succeeded) {
          // The unlock is saved even when the owner is gone, so a watched video is not lost; only
          // the follow-up needs a living owner. Results other than these two change nothing.
          if (auto* save = Save()) save->UnlockChallengeLevel(levelId);
          if (owner && onUnlocked) onUnlocked();
        }
      });
}

void StartGame(std::shared_ptr<const LevelPreset> level, StartRecord record) {
  if (!level) return;
  const auto ui = Director::UI();
  auto* loader =
      ui ? ui->Loaders.CreateScreen<UI::UIBackgroundLoader>(Foundation::UI::UIKeys::Loaders::Background) : nullptr;
  // Without a loader the level is entered at once, uncovered.
  if (loader == nullptr) {
    EnterDay(std::move(level), record, nullptr).Detach();
    return;
  }
  const engine::Ref<UI::UIBackgroundLoader> loaderRef = loader;
  // The level is entered from the loader's callback, not right after Show. The loader is held by
  // reference handle because it may be gone by the time EnterDay hides it.
  loader->Show([level, record, loaderRef] { EnterDay(level, record, loaderRef).Detach(); });
}

}  // namespace ChallengeDay

}  // namespace Quarnel::Pellion
