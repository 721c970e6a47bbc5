/*
 * Drives the win screen from the finished board to whatever comes next. Show records the win,
 * picks the flat picture or the 3D model and works out the next level; at the end of the frame
 * Appear moves the picture off the board and starts the show clip. Next passes an optional rating
 * prompt and then an ad, ending in OpenNextLevel or ReturnToCollection. While a transition runs,
 * leaving_ blocks further presses; when it fails, the flag is cleared and the button comes back.
 * Callbacks that touch the screen hold it by Ref, since ads and loaders can outlast it.
 */
#include "ui/complete/UILevelCompleteScreen.h"

#include "challenge/cells/ChallengeDay.h"
#include "core/AdvertisingHelper.h"
#include "core/AnalyticsHelper.h"
#include "core/Director.h"
#include "core/SoundKeys.h"
#include "core/SoundsManager.h"
#include "core/VibrationManager.h"
#include "data/ContentManager.h"
#include "engine/Engine.h"
#include "engine/device/Display.h"
#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "flow/FinishedLevels.h"
#include "flow/PlaygroundsManager.h"
#include "foundation/analytics/IAnalytics.h"
#include "foundation/events/EventBusExtension.h"
#include "foundation/events/IEventBus.h"
#include "foundation/host/AppHost.h"
#include "foundation/remoteconfig/IRemoteConfig.h"
#include "foundation/remoteconfig/RemoteConfigExtensions.h"
#include "foundation/remoteconfig/RemoteConfigKeys.h"
#include "foundation/remoteconfig/RemoteConfigTypes.h"
#include "foundation/utils/EngineCancellationTokenSource.h"
#include "gameplay/camera/IGameplayCameraController.h"
#include "gameplay/controller/PuzzleController.h"
#include "gameplay/view/PuzzleView.h"
#include "modules/movasi/IMovasiSdk.h"
#include "modules/movasi/LocalizationPickers.h"
#include "save/InventoryManager.h"
#include "ui/complete/LevelCompleteNextButtonClickedEvent.h"
#include "ui/complete/LevelCompleteNextLevel.h"
#include "ui/complete/UIRateGameScreen.h"
#include "ui/screens/Loaders.h"
#include "ui/screens/OfferFlow.h"
#include "utils/ui/UIScreensBase.h"

#include <fmt/format.h>

#include <algorithm>

namespace Quarnel::Pellion {

namespace {

using Foundation::AppHost;
using Foundation::RemoteConfigKeys;
using Foundation::UI::UIKeys;
using Foundation::Utils::AsyncOperationStatus;
using Foundation::Utils::EngineCancellationTokenSource;

constexpr const char* kFallbackLabel = "Level {0}\nCompleted!";

// Guards the uses of AppHost below: with no host configured, remote values take their fallbacks,
// and the bus, analytics and banner work is skipped.
bool HostReady() { return AppHost::State() != Foundation::AppHostState::NotConfigured; }

// The type of the fallback picks the type read: an int for a count, an enum for a variant. The
// fallback is returned when there is no host or no config service, and is otherwise handed to
// RemoteValueOr.
template <class T>
T Remote(std::string_view key, T unanswered) {
  if (!HostReady()) return unanswered;
  const auto config = AppHost::RemoteConfig();
  return config ? Foundation::RemoteValueOr(*config, key, unanswered) : unanswered;
}

// A borrowed pointer, null when Director has no inventory. Callers fetch it for each use and test
// it; none of them stores it.
InventoryManager* Inventory() {
  const auto inventory = Director::Inventory();
  return inventory.get();
}

}  // namespace

// Both ways out of the win screen that show an interstitial report here: the callback in FinalFlow
// and the await in ReturnToCollection. Results other than Succeeded send nothing.
void ReportNextInterstitial(Foundation::InterstitialResult result) {
  if (result != Foundation::InterstitialResult::Succeeded || !HostReady()) return;
  const auto analytics = AppHost::Analytics();
  if (!analytics) return;
  analytics->CreateEvent("watch_ad")
      ->AddParameter("type", "interstitial")
      .AddParameter("source", "win_next_button")
      .Send();
  analytics->AddUserProperty("watch_ad_interstitial", 1);
}

void UILevelCompleteScreen::Show(engine::Ref<PuzzleController> puzzle,
                                 std::shared_ptr<IGameplayCameraController> gameplayCamera,
                                 std::shared_ptr<const LevelPreset> levelPreset, LevelType levelType) {
  ShowInternal();
  shown_ = true;
  _puzzle = std::move(puzzle);
  _gameplayCamera = std::move(gameplayCamera);
  level_ = std::move(levelPreset);
  levelType_ = levelType;
  auto* inventory = Inventory();
  const std::string id = level_ ? level_->ID() : std::string{};
  // Has to come before RecordCompletion, whose RecordWin could make a first win look like a
  // repeated one.
  _isCompletedBefore = inventory != nullptr && inventory->Progress().IsLevelComplete(id);
  const std::string label = LevelLabelText();
  RecordCompletion();
  if (auto* text = levelLabel.TryGet()) text->SetText(label);
  // Appear waits for the end of the frame before it does anything, so the view and the next level
  // chosen below are settled when the picture moves.
  Appear().Detach();
  ChooseView();
  if (nextButtonStartNextPuzzle) FindNextLevel();
  if (auto* icon = nextLevelButtonAdIcon.TryGet()) icon->SetActive(shouldBeShowAdForOpenNextPuzzle);
}

// Returns an empty text when the content does not know the level. Otherwise the number is the
// level's place in the progression, or under V3 its number in its category; 12 reads "Level 12"
// over "Completed!" unless a translation replaces the wording. Although const, it may also change
// the label's font to the one that came with the translation.
std::string UILevelCompleteScreen::LevelLabelText() const {
  const auto content = Director::Content();
  if (!content || !level_) return {};
  int number = 0;
  const auto config = content->GetLevelConfig(level_->ID(), number);
  if (!config) return {};
  int shown = Remote(RemoteConfigKeys::CollectionVersion, Foundation::CollectionVersion::V1) ==
                      Foundation::CollectionVersion::V3
                  ? config->LevelNumberInCategory()
                  : number;
  if (shown == 0) shown = 1;
  std::string format = kFallbackLabel;
  std::string localized;
  std::optional<Foundation::FontAsset> font;
  if (HostReady() && Modules::MovasiSDK::TryLocalize("UILevelCompleteScreen_LevelsCountLabel", true, localized, font)) {
    format = localized;
    if (auto* text = levelLabel.TryGet(); text != nullptr && font && !font->empty()) {
      engine::TextStyle style = text->Style();
      style.font = *font;
      text->SetStyle(style);
    }
  }
  // The format may come from a translation, so it is only checked at run time: one that asks for
  // {1} throws, as just a single number is passed, and the built-in wording takes over.
  try {
    return fmt::format(fmt::runtime(format), shown);
  } catch (const fmt::format_error&) {
    engine::log::Warning("The level-complete label '{}' is not a format of one number", format);
    return fmt::format(kFallbackLabel, shown);
  }
}

void UILevelCompleteScreen::RecordCompletion() {
  auto* inventory = Inventory();
  if (!level_) return;
  const std::string& id = level_->ID();
  if (const auto* puzzle = _puzzle.TryGet(); puzzle != nullptr && puzzle->Data() != nullptr) {
    if (const auto& save = puzzle->Data()->PuzzleSave()) AnalyticsHelper::LogLevelCompleted(id, *save);
  }
  if (inventory == nullptr) return;
  FinishedLevels::RecordWin(id, levelType_,
                            inventory->General().LastGameplayEntryPoint() == GameplayEntryPoint::DailyChallenge);
}

// The flat picture is used when the remote value is Default, when there is no remote config to
// ask, or when the level has no model, so a 3D setting still shows a picture for a level without
// one. The two nodes are switched in opposition, so this method does not leave both on.
void UILevelCompleteScreen::ChooseView() {
  auto* puzzle = _puzzle.TryGet();
  const bool hasModel = puzzle != nullptr && puzzle->Resources().Model() != nullptr;
  const bool flat = Remote(RemoteConfigKeys::WinScreen, Foundation::CompleteScreenType::Default) ==
                        Foundation::CompleteScreenType::Default ||
                    !hasModel;
  if (auto* root = puzzleRoot.TryGet()) root->GetNode().SetActive(flat);
  auto* controller = modelController.TryGet();
  if (controller != nullptr) controller->GetNode().SetActive(!flat);
  if (!flat && controller != nullptr) {
    controller->Setup(puzzle->Resources().Model(), levelType_ == LevelType::Scene);
  }
}

void UILevelCompleteScreen::FindNextLevel() {
  const auto content = Director::Content();
  auto* inventory = Inventory();
  if (!content || inventory == nullptr || !level_) return;
  // One reading of the clock serves both the open-day check and the paid-day check, so midnight
  // passing between them cannot make them disagree.
  const DateTime now = DateTime::LocalNow();
  const NextLevelChoice choice = Pellion::FindNextLevel(
      level_->ID(), *content, inventory->General().LastGameplayEntryPoint(), inventory->Challenge(), now,
      [now](const DailyChallenge& month, int number) { return ChallengeDay::IsDayOpenNow(month, number, now); });
  nextLevel = choice.level;
  shouldBeShowAdForOpenNextPuzzle = choice.needsVideo;
}

engine::Task<> UILevelCompleteScreen::Appear() {
  co_await engine::EndOfFrame();
  if (!IsAlive()) co_return;
  if (const auto sounds = Director::Sounds()) sounds->PlaySound(SoundKeys::LevelComplete);
  TransferPicture();
  if (auto* clips = animator.TryGet()) clips->Play(LevelCompleteAnimator::Show);
}

// Makes the hand-over from board to screen look continuous: the picture is laid over the board at
// the board's size, the board's own parts are hidden, and the picture then scales to fit
// puzzleRoot while moving to its local origin. Without a camera, canvas or UI system it starts at
// that origin, at 85 percent of the fitted size.
void UILevelCompleteScreen::TransferPicture() {
  auto* root = puzzleRoot.TryGet();
  auto* image = picture.TryGet();
  auto* puzzle = _puzzle.TryGet();
  if (root == nullptr || image == nullptr) return;
  PuzzleView* view = puzzle != nullptr ? puzzle->View() : nullptr;
  if (puzzle != nullptr && puzzle->Resources().Puzzle()) {
    image->SetPuzzlePreset(puzzle->Resources().Puzzle());
    // A realistic picture keeps the board's own texture.
    if (auto* mesh = view != nullptr ? view->TrianglesMesh() : nullptr; mesh != nullptr && mesh->Material())
      if (puzzle->Resources().Puzzle()->isRealistic) image->SetTexture(mesh->Material()->mainTexture);
  }
  auto* canvas = Camera();
  auto* ui = engine::ui::UiSystem::TryCurrent();
  const engine::ui::Rect frame = root->GetRect();
  // Half the shorter side, because the picture is two units across: a frame of 800 by 600 gives a
  // scale of 300.
  const float fitted = std::min(frame.size.x, frame.size.y) * 0.5F;
  // The picture's rectangle is two level units square, so its scale is canvas
  // units per level unit.
  glm::vec3 start{0};
  float startScale = fitted * 0.85F;
  if (_gameplayCamera && canvas != nullptr && ui != nullptr) {
    // The screen distance between (0, 0) and (0, 1) is one level unit in pixels. If it spans 240
    // pixels at 2 pixels per canvas unit, the start scale is 120. The lower bounds avoid a
    // division by zero and a picture of no size.
    const glm::vec2 origin = _gameplayCamera->WorldToScreenPoint({0, 0});
    const glm::vec2 unit = _gameplayCamera->WorldToScreenPoint({0, 1});
    const float pixelsPerUnit = canvas->Scale().pixelsPerUnit;
    startScale = std::max(glm::length(unit - origin) / std::max(pixelsPerUnit, 1e-6F), 1e-3F);
    start = glm::vec3(canvas->ScreenToLocal(*root, origin), 0);
  }
  image->GetNode().SetLocalPosition(start);
  image->GetNode().SetLocalScale(glm::vec3(startScale, startScale, 1));
  image->GetNode().SetLayerRecursively(root->GetNode().Layer());
  // Hidden only now that the picture has taken their place; left on, the board would show behind
  // the moving picture.
  if (view != nullptr) {
    if (auto* mesh = view->TrianglesMesh()) mesh->GetNode().SetActive(false);
    if (auto* lines = view->LinesRoot()) lines->SetActive(false);
    if (auto* vertices = view->VerticesRoot()) vertices->SetActive(false);
  }
  const engine::Ref<UILevelCompleteScreen> self = this;
  auto grow = engine::tween::Scale(image->GetNode(), glm::vec3(fitted, fitted, 1), zoomOutDuration);
  grow->SetEase(zoomOutCurve);
  auto move = engine::tween::MoveLocal(image->GetNode(), glm::vec3(0), zoomOutDuration);
  move->SetEase(zoomOutCurve);
  auto sequence = engine::tween::NewSequence();
  sequence->Append(grow).Join(move).SetTarget(*this);
  sequence->OnComplete([self] {
    if (self) self->OnPictureSettled();
  });
}

void UILevelCompleteScreen::OnPictureSettled() { VibrationManager::Play(VibrationType::Light); }

// Disables the button first, so a second press cannot start the flow twice. The rating step comes
// in when it has not been shown before and the number of completed levels has reached the remote
// threshold: with a threshold of 5, a player at 4 goes straight on and one at 5 is asked. An
// unanswered threshold is 0, which any count meets.
void UILevelCompleteScreen::NextLevelButton_OnClick() {
  if (leaving_) return;
  SetNextInteractable(false);
  if (const auto bus = Director::EventBus()) bus->Publish(LevelCompleteNextButtonClickedEvent(level_));
  const int threshold = Remote(RemoteConfigKeys::CompletedLevelsCountToShowRateGame, 0);
  auto* inventory = Inventory();
  if (inventory != nullptr && !inventory->General().IsRateAppShown() &&
      inventory->Progress().CompletedLevelsCount() >= threshold) {
    StartRatingFlow();
  } else {
    StartFinalFlow();
  }
  for (const auto& effect : particles) {
    if (auto* node = effect.TryGet()) node->SetActive(false);
  }
}

void UILevelCompleteScreen::StartRatingFlow() {
  auto* inventory = Inventory();
  const auto version = Remote(RemoteConfigKeys::RateTheUsVersion, Foundation::RateAppVersion::V1);
  // Set before either version opens, so the prompt is not repeated even when the rating screen
  // cannot be created.
  if (inventory != nullptr) inventory->General().SetIsRateAppShown(true);
  if (version == Foundation::RateAppVersion::V2) {
    // This prompt is not waited for: the flow goes on at once. The other version continues from
    // the rating screen's callback.
    if (auto* sdk = Modules::MovasiSDK::MovasiSdk::Instance()) sdk->ShowRatingPrompt();
    StartFinalFlow();
    return;
  }
  const auto ui = Director::UI();
  auto* rate = ui ? ui->Screens.CreateScreen<UIRateGameScreen>(UIKeys::Screens::RateGame) : nullptr;
  if (rate == nullptr) {
    StartFinalFlow();
    return;
  }
  const engine::Ref<UILevelCompleteScreen> self = this;
  rate->Show([self] {
    if (self) self->StartFinalFlow();
  });
}

void UILevelCompleteScreen::StartFinalFlow() {
  Foundation::Utils::TaskExtensions::ApplyExceptionEngineLogger(FinalFlow()).Detach();
}

// Chooses between the collection, a rewarded video and an interstitial. A rewarded video must
// succeed before the next level opens; any other outcome gives the button back. An interstitial is
// no condition: its callback opens the level whatever the result.
engine::Task<> UILevelCompleteScreen::FinalFlow() {
  if (!nextButtonStartNextPuzzle || !nextLevel) {
    // The collection variant, and the next-puzzle variant with no level left to
    // open.
    co_await ReturnToCollection(true);
    co_return;
  }
  const engine::Ref<UILevelCompleteScreen> self = this;
  if (shouldBeShowAdForOpenNextPuzzle) {
    // As every rewarded button: no network or no video ready says so, and Next works again.
    if (!UI::IsOnline()) {
      UI::OpenNoInternet(UI::UINoInternetScreenType::Collection);
      SetNextInteractable(true);
      co_return;
    }
    if (!AdvertisingHelper::IsRewardedVideoAvailable(AdvertisingKeys::RewardedPlacements::NextPuzzleButton)) {
      UI::OpenAdvertisingInfo();
      SetNextInteractable(true);
      co_return;
    }
    AdvertisingHelper::TryShowRewardedVideo(AdvertisingKeys::RewardedPlacements::NextPuzzleButton,
                                            [self](Foundation::RewardedVideoResult result) {
                                              if (!self) return;
                                              if (result == Foundation::RewardedVideoResult::Succeeded) {
                                                self->OpenNextLevel();
                                              } else {
                                                self->SetNextInteractable(true);  // the player may try again
                                              }
                                            });
    co_return;
  }
  AdvertisingHelper::TryShowInterstitial(AdvertisingKeys::InterstitialPlacements::NextButton,
                                         [self](Foundation::InterstitialResult result) {
                                           ReportNextInterstitial(result);
                                           if (self) self->OpenNextLevel();
                                         });
}

engine::Task<> UILevelCompleteScreen::ReturnToCollection(bool withInterstitial) {
  // Set before the first await, so presses on Next or Close during the ad or the scene change are
  // ignored.
  leaving_ = true;
  if (withInterstitial) {
    ReportNextInterstitial(co_await AdvertisingHelper::TryShowInterstitial(
        std::string(AdvertisingKeys::InterstitialPlacements::NextButton)));
  }
  const auto playgrounds = Director::Playgrounds();
  // Starts as Failed, so having no playgrounds manager takes the same path as a failed entry.
  AsyncOperationStatus status = AsyncOperationStatus::Failed;
  if (playgrounds) status = co_await playgrounds->EnterCollectionAsync(EngineCancellationTokenSource::GlobalToken());
  if (!IsAlive()) co_return;
  if (status == AsyncOperationStatus::Succeeded) {
    Hide();
    co_return;
  }
  // The level is still there: the screen stays, and its buttons work again.
  leaving_ = false;
  SetNextInteractable(true);
}

void UILevelCompleteScreen::OnClickCloseButton() {
  if (leaving_) return;
  SetNextInteractable(false);
  Foundation::Utils::TaskExtensions::ApplyExceptionEngineLogger(ReturnToCollection(false)).Detach();
}

void UILevelCompleteScreen::OpenNextLevel() {
  // Close can have been pressed while the ad was up, since FinalFlow does not set leaving_ on the
  // ad paths; this test then lets that exit win.
  if (leaving_ || !nextLevel) return;
  leaving_ = true;
  auto* inventory = Inventory();
  if (nextLevel->Type() == LevelType::Daily && inventory != nullptr) {
    auto& challenge = inventory->Challenge();
    // Moves the calendar's place on to the day being opened, since the next win screen counts from
    // it. In a month of 30 levels, index 4 becomes 5 and 29 stays at 29.
    int index = challenge.LastStartedLevelChallengeIndex() + 1;
    const auto content = Director::Content();
    const auto& months =
        content ? content->Settings().DailyChallenges() : std::vector<std::shared_ptr<const DailyChallenge>>{};
    const auto month = challenge.LastStartedChallengeLevelChallengeId();
    if (month >= 0 && static_cast<std::size_t>(month) < months.size() && months[month])
      index = std::min(index, months[month]->LevelsCount() - 1);
    challenge.SetLastStartedLevelChallengeIndex(index);
    inventory->General().SetLastGameplayEntryPoint(GameplayEntryPoint::DailyChallenge);
  }
  const auto ui = Director::UI();
  auto* loader = ui ? ui->Loaders.CreateScreen<UI::UIBackgroundLoader>(UIKeys::Loaders::Background) : nullptr;
  if (loader == nullptr) {
    Foundation::Utils::TaskExtensions::ApplyExceptionEngineLogger(EnterNextLevel(nullptr)).Detach();
    return;
  }
  const engine::Ref<UILevelCompleteScreen> self = this;
  // Held as a Ref: the loader may be gone by the time EnterNextLevel wants to hide it.
  const engine::Ref<engine::Node> cover = &loader->GetNode();
  loader->Show([self, cover] {
    if (self) Foundation::Utils::TaskExtensions::ApplyExceptionEngineLogger(self->EnterNextLevel(cover)).Detach();
  });
}

engine::Task<> UILevelCompleteScreen::EnterNextLevel(engine::Ref<engine::Node> cover) {
  const auto playgrounds = Director::Playgrounds();
  AsyncOperationStatus status = AsyncOperationStatus::Failed;
  if (playgrounds) {
    status = co_await playgrounds->EnterGameplayAsync(*nextLevel, EngineCancellationTokenSource::GlobalToken());
    // A level that cannot be entered leaves no dead board behind: the player
    // goes to the collection.
    if (status != AsyncOperationStatus::Succeeded) {
      engine::log::Warning("The level '{}' could not be entered; back to the collection", nextLevel->ID());
      status = co_await playgrounds->EnterCollectionAsync(EngineCancellationTokenSource::GlobalToken());
    }
  }
  // Comes before the IsAlive test: the loader must be taken away even when the scene change has
  // destroyed this screen.
  if (auto* node = cover.TryGet()) {
    if (auto* loader = node->GetComponent<UI::UIBackgroundLoader>()) loader->Hide(0);
  }
  if (!IsAlive()) co_return;
  // Succeeded here means that the level or, after the fallback, the collection was entered.
  // Otherwise the screen stays and becomes usable again.
  if (status == AsyncOperationStatus::Succeeded) {
    HideInternal();
    co_return;
  }
  leaving_ = false;
  SetNextInteractable(true);
}

// With an active animator the screen closes in two steps: the Hide clip plays, and its end event
// brings HideInternal through OnAnimatorEnded. Without one no event would come, so it closes at
// once.
void UILevelCompleteScreen::Hide() {
  if (!IsAlive()) return;
  if (!modelController) modelController = GetNode().GetComponentInChildren<UILevelCompleteScreenModelController>(true);
  if (auto* controller = modelController.TryGet()) controller->GetNode().SetActive(false);
  auto* clips = animator.TryGet();
  if (clips == nullptr) clips = GetNode().GetComponent<LevelCompleteAnimator>();
  if (clips != nullptr && clips->IsActiveAndEnabled()) {
    clips->Play(LevelCompleteAnimator::Hide);
  } else {
    HideInternal();
  }
}

void UILevelCompleteScreen::Animator_OnHided() { HideInternal(); }

void UILevelCompleteScreen::DisableMainElements() {
  for (const auto& group : canvasGroupsMainElements) {
    if (auto* g = group.TryGet()) g->GetNode().SetActive(false);
  }
}

void UILevelCompleteScreen::OnAnimatorEnded(const std::string& clip) {
  if (clip == LevelCompleteAnimator::Hide) Animator_OnHided();
}

void UILevelCompleteScreen::SetNextInteractable(bool interactable) {
  if (auto* next = nextLevelButton.TryGet()) next->SetInteractable(interactable);
}

void UILevelCompleteScreen::OnEnable() {
  if (auto* next = nextLevelButton.TryGet()) {
    next->OnClick.Connect(this, &UILevelCompleteScreen::NextLevelButton_OnClick);
    // Read only once, before ApplySafeArea has moved the button; a later reading could take a
    // raised position for the rest.
    if (!nextRestKnown_) {
      nextRestPosition_ = engine::ui::RectTransform::Of(next->GetNode()).AnchoredPosition();
      nextRestKnown_ = true;
    }
  }
  if (auto* close = closeButton.TryGet()) close->OnClick.Connect(this, &UILevelCompleteScreen::OnClickCloseButton);
  if (auto* clips = animator.TryGet()) clips->Ended.Connect(this, &UILevelCompleteScreen::OnAnimatorEnded);
  if (HostReady()) {
    if (const auto bus = AppHost::EventBus())
      Foundation::EventBusExtension::SubscribeAssignable(*bus, this, &UILevelCompleteScreen::OnBannerStatus);
  }
  ApplySafeArea();
}

void UILevelCompleteScreen::OnDisable() {
  if (auto* next = nextLevelButton.TryGet()) {
    next->OnClick.Disconnect(this, &UILevelCompleteScreen::NextLevelButton_OnClick);
    if (nextRestKnown_) engine::ui::RectTransform::Of(next->GetNode()).SetAnchoredPosition(nextRestPosition_);
  }
  if (auto* close = closeButton.TryGet()) close->OnClick.Disconnect(this, &UILevelCompleteScreen::OnClickCloseButton);
  if (auto* clips = animator.TryGet()) clips->Ended.Disconnect(this, &UILevelCompleteScreen::OnAnimatorEnded);
  if (HostReady()) {
    if (const auto bus = AppHost::EventBus())
      Foundation::EventBusExtension::UnsubscribeAssignable(*bus, this, &UILevelCompleteScreen::OnBannerStatus);
  }
}

// Stops the picture's move, whose sequence targets this screen; the animator's tweens target the
// animator itself.
void UILevelCompleteScreen::OnDestroy() { engine::Tweens::Current().Kill(*this); }

void UILevelCompleteScreen::OnBannerStatus(const Foundation::BannerStatusEvent& /*event*/) { ApplySafeArea(); }

// Raises Next above a bottom banner on displays whose safe area starts above the lower edge. It
// works from the recorded rest, not the current position, so repeated banner events do not add up,
// and the button returns to rest once the conditions no longer hold. A banner.y of 100 at 2 pixels
// per canvas unit lifts it by 50.
void UILevelCompleteScreen::ApplySafeArea() {
  auto* next = nextLevelButton.TryGet();
  if (next == nullptr || !nextRestKnown_) return;
  glm::vec2 position = nextRestPosition_;
  const auto* engine = engine::Engine::TryCurrent();
  const auto* display = engine != nullptr ? engine->GetDevice().display : nullptr;
  const auto advertising = HostReady() ? AppHost::Advertising() : nullptr;
  glm::vec2 banner{0};
  Foundation::BannerPosition where = Foundation::BannerPosition::Bottom;
  if (display != nullptr && display->SafeArea().position.y > 0 && advertising &&
      advertising->IsBannerDisplaying(banner, where) && where == Foundation::BannerPosition::Bottom) {
    const auto* canvas = Camera();
    const float pixelsPerUnit = canvas != nullptr ? canvas->Scale().pixelsPerUnit : 1.0F;
    position.y += banner.y / std::max(pixelsPerUnit, 1e-6F);
  }
  engine::ui::RectTransform::Of(next->GetNode()).SetAnchoredPosition(position);
}

}  // namespace Quarnel::Pellion
