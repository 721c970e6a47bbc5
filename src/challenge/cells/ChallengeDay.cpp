#include "challenge/cells/ChallengeDay.h"

#include "core/AdvertisingHelper.h"
#include "core/Director.h"
#include "flow/PlaygroundsManager.h"
#include "foundation/host/AppHost.h"
#include "foundation/remoteconfig/IRemoteConfig.h"
#include "foundation/remoteconfig/RemoteConfigKeys.h"
#include "foundation/utils/EngineCancellationTokenSource.h"
#include "save/InventoryManager.h"
#include "ui/screens/GameplayEntry.h"
#include "ui/screens/Loaders.h"
#include "ui/screens/OfferFlow.h"
#include "utils/ui/UIScreensBase.h"

namespace Quarnel::Pellion {

void ApplyIcon(engine::ui::Label* label, const ChallengeIcon& icon) {
  if (label == nullptr || icon.IsEmpty()) return;
  label->SetText(icon.glyph);
  label->SetColor(icon.color);
}

namespace ChallengeDay {

namespace {

std::shared_ptr<Foundation::IRemoteConfig> Remote() {
  if (Foundation::AppHost::State() == Foundation::AppHostState::NotConfigured) return nullptr;
  return Foundation::AppHost::RemoteConfig();
}

// Runs on after the cell is gone: the switch unloads the scene that the cell stands in.
engine::Task<> EnterDay(std::shared_ptr<const LevelPreset> level, StartRecord record,
                        engine::Ref<UI::UIBackgroundLoader> loader) {
  try {
    co_await UI::EnterGameplay(level, LevelType::Daily,
                               Foundation::Utils::EngineCancellationTokenSource::GlobalToken());
  } catch (...) {
    if (loader) loader->Hide(0);
    throw;
  }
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
  return inventory ? &inventory->Challenge() : nullptr;
}

bool IsComplete(const std::string& levelId) {
  const auto inventory = Director::Inventory();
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

void UnlockForRewarded(const std::string& levelId, const engine::Ref<engine::Object>& owner,
                       std::function<void()> onUnlocked) {
  using UI::UINoInternetScreenType;
  if (!UI::IsOnline()) return UI::OpenNoInternet(UINoInternetScreenType::DailyPuzzle);
  const char* placement = AdvertisingKeys::RewardedPlacements::DailyLevel;
  if (!AdvertisingHelper::IsRewardedVideoAvailable(placement)) return UI::OpenAdvertisingInfo();
  AdvertisingHelper::TryShowRewardedVideo(
      placement, [levelId, owner, onUnlocked = std::move(onUnlocked)](Foundation::RewardedVideoResult result) {
        if (result == Foundation::RewardedVideoResult::NoConnection) {
          UI::OpenNoInternet(UINoInternetScreenType::DailyPuzzle);
        } else if (result == Foundation::RewardedVideoResult::Succeeded) {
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
  if (loader == nullptr) {
    EnterDay(std::move(level), record, nullptr).Detach();
    return;
  }
  const engine::Ref<UI::UIBackgroundLoader> loaderRef = loader;
  loader->Show([level, record, loaderRef] { EnterDay(level, record, loaderRef).Detach(); });
}

}  // namespace ChallengeDay

}  // namespace Quarnel::Pellion
