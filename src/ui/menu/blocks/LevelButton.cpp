/*
 * Shows one level as a pooled cell and carries a tap through to the level switch. Initialize sets
 * the state; LateUpdate then compares the button with the screen every frame, loading the finished
 * picture when it comes into view and releasing it when it leaves. A tap runs from OnButtonClick
 * through OpenLevel, with a detour through RunRewardedFlow for rewarded levels, to SwitchToLevel.
 * There a gate shared by all level buttons lets one switch run at a time, and the rest works on
 * copies, since the button may be gone before it ends.
 */
#include "ui/menu/blocks/LevelButton.h"

#include "core/AdvertisingHelper.h"
#include "core/Director.h"
#include "data/LevelPreset.h"
#include "engine/Errors.h"
#include "engine/scene/RunStatic.h"
#include "engine/ui/UiSystem.h"
#include "foundation/remoteconfig/RemoteConfigKeys.h"
#include "foundation/utils/EngineCancellationTokenSource.h"
#include "save/InventoryManager.h"
#include "ui/menu/MenuRules.h"
#include "ui/screens/Loaders.h"
#include "ui/screens/OfferFlow.h"
#include "ui/screens/UIRewardedLevelScreen.h"
#include "utils/async/TaskExtensions.h"
#include "utils/ui/UIScreensBase.h"

#include <fmt/format.h>

#include <algorithm>

namespace Quarnel::Pellion::UI {

namespace {

using Foundation::RemoteConfigKeys;
using Foundation::UI::UIKeys;
using Foundation::Utils::TaskExtensions;

struct TransitionGate {
  bool isLevelTransitionAvailable = true;
};

// The flag lives in run-wide storage, not in a button, so one button's switch blocks the others
// too.
bool& Gate() { return engine::RunStatic<TransitionGate>::Get().isLevelTransitionAvailable; }

ProgressSaveData* Progress() {
  const auto inventory = Director::Inventory();
  return inventory ? &inventory->Progress() : nullptr;
}

bool IsInProgress(const std::string& id) {
  const auto* progress = Progress();
  return progress != nullptr && progress->IsLevelInProgress(id);
}

void SetActive(const engine::Ref<engine::Node>& node, bool active) {
  if (auto* target = node.TryGet()) target->SetActive(active);
}

void Reopen(const engine::Ref<UIBackgroundLoader>& loader) {
  // The loader is null when none could be made, and the gate must reopen in that case as well.
  if (loader) loader->Hide(0);
  Gate() = true;
}

// Outlives the button: the switch unloads the scene that the button stands in. The loader goes and the
// gate reopens however the switch ends, an error included.
engine::Task<> SwitchBehindLoader(LevelConfig config, engine::Ref<UIBackgroundLoader> loader) {
  // Config and loader are taken by value, so the coroutine owns them and touches nothing of the
  // button.
  try {
    co_await EnterLevel(std::move(config));
  } catch (...) {
    Reopen(loader);
    // Rethrown so that the logger wrapped around this task still sees the error.
    throw;
  }
  Reopen(loader);
}

}  // namespace

bool LevelButton::IsLevelTransitionAvailable() { return Gate(); }

void LevelButton::Awake() {
  if (!button_) button_ = GetComponent<engine::ui::Button>();
}

void LevelButton::OnEnable() {
  if (!button_) button_ = GetComponent<engine::ui::Button>();
  if (auto* clickable = button_.TryGet()) clickable->OnClick.Connect(this, &LevelButton::OnButtonClick);
  if (auto* color = numberColor.TryGet()) color->OnUpdated.Connect(this, &LevelButton::OnNumberColorUpdated);
  // Colour updates sent while the button was disabled were missed, so the number is repainted
  // here.
  PaintNumber();
}

void LevelButton::OnDisable() {
  if (auto* clickable = button_.TryGet()) clickable->OnClick.Disconnect(this, &LevelButton::OnButtonClick);
  if (auto* color = numberColor.TryGet()) color->OnUpdated.Disconnect(this, &LevelButton::OnNumberColorUpdated);
  HideIconRenderer();
}

void LevelButton::OnDestroy() { HideIconRenderer(); }

void LevelButton::Initialize(const LevelConfig& config, int levelNumber, bool isUnlocked) {
  // Checked before anything is assigned, so a failed call leaves the button showing its former
  // level.
  if (!config.Preset()) {
    throw engine::InvalidOperationError(fmt::format("Failed to find level preset for ID '{}'", config.ID()));
  }
  config_ = config;
  number_ = levelNumber;
  GetNode().SetName("Level " + config.ID());  // a stable name for whoever looks for the button
  if (auto* label = numberLabel.TryGet()) label->SetText(std::to_string(levelNumber));
  HideIconRenderer();
  // A failed load is not retried for the same level; only a new Initialize clears the mark.
  iconFailed_ = false;
  isUnlocked_ = isUnlocked;
  SetActive(openRoot, isUnlocked);
  SetActive(closedRoot, !isUnlocked);
  SetActive(continueLabel, IsInProgress(config.ID()));
  SetActive(incompleteRoot, !IsLevelComplete());
  // Must come before UpdateVisibility, which may start a load and turn the spinner on again.
  SetActive(spinner, false);
  UpdateVisibility();
  ApplyTypeMarks();
}

void LevelButton::Initialize(const LevelButton& other) {
  if (other.config_) Initialize(*other.config_, other.number_, other.isUnlocked_);
}

bool LevelButton::IsLevelComplete() const {
  if (!config_) return false;
  const auto preset = config_->Preset();
  return preset && preset->IsComplete();
}

bool LevelButton::IsIconLoaded() const {
  const auto* renderer = iconRenderer.TryGet();
  // Holding the preset is not enough: the renderer must be showing that same object.
  return puzzlePreset != nullptr && renderer != nullptr && renderer->GetPuzzlePreset() == puzzlePreset;
}

bool LevelButton::IsIconSettled() const { return IsIconLoaded() || iconFailed_; }

void LevelButton::ApplyTypeMarks() {
  PaintNumber();  // a pooled button may have shown a level of another type before
  if (!config_ || config_->Type() != LevelType::Rewarded) {
    SetActive(newVideoIconRoot, false);
    SetActive(videoIconRoot, false);
    SetActive(premiumIconRoot, false);
    return;
  }
  // A rewarded level that was already opened costs no video, so it carries no mark. An unopened
  // one shows newVideoIconRoot with the pop-up enabled and videoIconRoot without it.
  const bool opened = IsLevelComplete() || IsInProgress(config_->ID());
  const bool popUp = RemoteBool(RemoteConfigKeys::IsRewardedLevelPopupAvailable);
  SetActive(newVideoIconRoot, popUp && !opened);
  SetActive(videoIconRoot, !popUp && !opened);
  SetActive(premiumIconRoot, false);
}

void LevelButton::PaintNumber() {
  auto* label = numberLabel.TryGet();
  if (label == nullptr) return;
  if (config_ && config_->Type() == LevelType::Rewarded) {
    label->SetColor(videoColor);
  } else if (const auto* color = numberColor.TryGet()) {
    label->SetColor(color->Value());
  }
}

void LevelButton::OnNumberColorUpdated(const glm::vec4& /*color*/) { PaintNumber(); }

void LevelButton::LateUpdate() { UpdateVisibility(); }

// Tests the button's rectangle against the screen widened by visibilityOffset on each side. With a
// screen from 0 to 1000 and an offset of 100, a button from 1050 to 1150 counts as visible,
// because 1050 < 1100, while one from 1100 to 1200 does not. The vertical axis works alike, and
// both must overlap.
void LevelButton::UpdateVisibility() {
  if (!canvas_) {
    canvas_ = GetNode().GetComponentInParent<engine::ui::Canvas>();
    // This call only finds the canvas; the test itself starts with the next one.
    return;
  }
  auto* system = engine::ui::UiSystem::TryCurrent();
  if (system == nullptr) return;
  const auto& rect = *RectTransform();
  const glm::vec2 screen = system->ScreenSize();
  const glm::vec2 a = canvas_->ScreenToLocal(rect, {0, 0});
  const glm::vec2 b = canvas_->ScreenToLocal(rect, screen);
  // The corners are sorted by min and max, because the conversion may flip an axis.
  const glm::vec2 low = glm::min(a, b) - glm::vec2(visibilityOffset);
  const glm::vec2 high = glm::max(a, b) + glm::vec2(visibilityOffset);
  const engine::ui::Rect own = rect.GetRect();
  const glm::vec2 ownLow = glm::min(own.min, own.min + own.size);
  const glm::vec2 ownHigh = glm::max(own.min, own.min + own.size);
  isCurrentlyVisible_ = ownLow.x < high.x && low.x < ownHigh.x && ownLow.y < high.y && low.y < ownHigh.y;
  if (isCurrentlyVisible_) {
    SetActive(contentRoot, true);
    ShowIcon();
  } else {
    SetActive(contentRoot, false);
    HideIconRenderer();
  }
}

// Runs every frame while the button is visible, so it returns early unless a picture is due and
// the renderer is still empty.
void LevelButton::ShowIcon() {
  auto* renderer = iconRenderer.TryGet();
  if (!isUnlocked_ || !IsLevelComplete() || renderer == nullptr || !renderer->IsEmpty()) return;
  if (!puzzlePreset) {
    // A valid handle means a load is under way; starting another would release it and begin anew
    // each frame.
    if (presetHandle.IsValid() || iconFailed_) return;
    SetActive(spinner, true);
    LoadIcon();
    return;
  }
  renderer->SetPuzzlePreset(puzzlePreset);
  SetActive(spinner, false);
}

void LevelButton::LoadIcon() {
  HideIconRenderer();
  const auto preset = config_ ? config_->Preset() : nullptr;
  if (!preset) return;
  presetHandle = preset->LoadPuzzle();
  if (auto* completed = presetHandle.Completed()) {
    // A load that is already done is handled at once instead of waiting for its signal.
    if (presetHandle.IsDone()) {
      OnIconLoaded();
    } else {
      completed->Connect(this, &LevelButton::OnIconLoaded);
    }
  }
}

void LevelButton::OnIconLoaded() {
  // The signal may arrive when the button is dying or its handle has been dropped; the result is
  // then ignored.
  if (!IsAlive() || !presetHandle.IsValid() || !presetHandle.IsDone()) return;
  if (auto* completed = presetHandle.Completed()) completed->Disconnect(this, &LevelButton::OnIconLoaded);
  auto result = presetHandle.Result();
  if (!result) {
    iconFailed_ = true;  // the spinner stays
    return;
  }
  puzzlePreset = std::move(result);
  if (auto* renderer = iconRenderer.TryGet()) renderer->SetPuzzlePreset(puzzlePreset);
  SetActive(spinner, false);
}

// Drops the load, the picture and the preset, and can be repeated freely: it runs each frame while
// the button is off screen. iconFailed_ is kept, so scrolling back does not retry a broken
// picture.
void LevelButton::HideIconRenderer() {
  if (presetHandle.IsValid()) {
    // Disconnected before the release, so that a load ending late cannot call back into this
    // button.
    if (auto* completed = presetHandle.Completed()) completed->Disconnect(this, &LevelButton::OnIconLoaded);
    engine::Assets::Current().Release(presetHandle);
  }
  presetHandle = {};
  if (auto* renderer = iconRenderer.TryGet()) renderer->Clear();
  puzzlePreset.reset();
}

void LevelButton::OnButtonClick() {
  if (!config_) return;
  // Listeners hear the tap even on a locked level; OpenLevel is what stops there.
  OnClick.Emit();
  OpenLevel();
}

void LevelButton::OpenLevel() {
  if (!isUnlocked_ || !config_) return;
  SendTapGame(*config_);
  switch (config_->Type()) {
    case LevelType::Default:
    case LevelType::Premium:
      SwitchToLevel();
      break;
    case LevelType::Rewarded:
      RunRewardedFlow();
      break;
    default:
      break;
  }
}

// An opened level is entered directly. Otherwise the pop-up, if enabled, takes over the whole
// offer; without it the connection is checked first, then the video's availability, and each
// failure shows its own screen.
void LevelButton::RunRewardedFlow() {
  if (IsLevelComplete() || IsInProgress(config_->ID())) {
    SwitchToLevel();
    return;
  }
  const auto ui = Director::UI();
  if (RemoteBool(RemoteConfigKeys::IsRewardedLevelPopupAvailable)) {
    auto* offer = ui ? ui->Screens.CreateScreen<UIRewardedLevelScreen>(UIKeys::Screens::RewardedLevel) : nullptr;
    if (offer != nullptr) TaskExtensions::ApplyExceptionEngineLogger(offer->Show(*config_)).Detach();
    return;
  }
  if (!IsOnline()) {
    OpenNoInternet(UINoInternetScreenType::Collection);
    return;
  }
  if (!AdvertisingHelper::IsRewardedVideoAvailable(AdvertisingKeys::RewardedPlacements::LevelButton)) {
    OpenAdvertisingInfo();
    return;
  }
  // The video may outlast the button, so the callback holds a Ref and checks it before use.
  const engine::Ref<LevelButton> self = this;
  AdvertisingHelper::TryShowRewardedVideo(AdvertisingKeys::RewardedPlacements::LevelButton,
                                          [self](Foundation::RewardedVideoResult result) {
                                            if (self) self->OnRewardedResult(result);
                                          });
}

// Any other result, such as a video that was not finished, leaves the player in the menu.
void LevelButton::OnRewardedResult(Foundation::RewardedVideoResult result) {
  if (result == Foundation::RewardedVideoResult::NoConnection) {
    OpenNoInternet(UINoInternetScreenType::Collection);
  } else if (result == Foundation::RewardedVideoResult::Succeeded) {
    LogRewardedVideoWatched("level_button");
    SwitchToLevel();
  }
}

void LevelButton::SwitchToLevel() {
  if (!Gate() || !config_) return;
  // Closed before the loader is shown, so a second tap during its appearance starts nothing. Only
  // Reopen opens the gate again.
  Gate() = false;
  const auto ui = Director::UI();
  auto* loader = ui ? ui->Loaders.CreateScreen<UIBackgroundLoader>(UIKeys::Loaders::Background) : nullptr;
  const LevelConfig config = *config_;
  // Captures the config by value, because the loader calls this later, when the button may no
  // longer exist.
  const auto start = [config](engine::Ref<UIBackgroundLoader> cover) {
    const auto inventory = Director::Inventory();
    if (inventory) {
      const bool categories = ReadCollectionVersion() == Foundation::CollectionVersion::V3;
      // Saved before the switch begins: the next menu reads the entry point to choose its tab, and
      // the level ID to find the next rewarded offer.
      inventory->General().SetLastGameplayEntryPoint(categories ? GameplayEntryPoint::Category
                                                                : GameplayEntryPoint::Collection);
      inventory->Progress().SetLastStartedCollectionLevelId(config.ID());
    }
    TaskExtensions::ApplyExceptionEngineLogger(SwitchBehindLoader(config, std::move(cover))).Detach();
  };
  if (loader == nullptr) {
    start(nullptr);
    return;
  }
  const engine::Ref<UIBackgroundLoader> cover = loader;
  loader->Show([start, cover] { start(cover); });
}

}  // namespace Quarnel::Pellion::UI
