/*
 * Offers one level in return for a rewarded video. Show loads the puzzle for the preview and then
 * starts the glare. A tap on the offer passes the network and video checks, and a succeeded video
 * leads through OnVideoResult to SwitchToLevel. That creates the background loader, whose show
 * clip must end before EnterRewardedLevel starts, and removes this screen straight away.
 * EnterRewardedLevel is therefore a free coroutine with its own copy of the config and a ref to
 * the loader.
 */
#include "ui/screens/UIRewardedLevelScreen.h"

#include "core/AdvertisingHelper.h"
#include "core/Director.h"
#include "data/ContentManager.h"
#include "engine/tween/Tweens.h"
#include "foundation/utils/EngineCancellationTokenSource.h"
#include "save/InventoryManager.h"
#include "ui/screens/GameplayEntry.h"
#include "ui/screens/Loaders.h"
#include "ui/screens/OfferFlow.h"
#include "utils/ui/UIScreensBase.h"

#include <algorithm>

namespace Quarnel::Pellion::UI {

namespace {

// Null when there is no content manager; Show then stops early with the spinner on.
std::shared_ptr<const LevelPreset> PresetOf(const std::string& id) {
  const auto content = Director::Content();
  return content ? content->GetLevelPreset(id) : nullptr;
}

// Runs on after the offer is gone: the loader covers the switch and goes once the level is entered.
engine::Task<> EnterRewardedLevel(LevelConfig config, engine::Ref<UIBackgroundLoader> loader) {
  if (const auto inventory = Director::Inventory()) inventory->Progress().SetLastStartedCollectionLevelId(config.ID());
  try {
    co_await EnterGameplay(PresetOf(config.ID()), LevelType::Rewarded,
                           Foundation::Utils::EngineCancellationTokenSource::GlobalToken());
  } catch (...) {
    // A failed entry must lift the loader too, or it would go on covering the screen; the
    // exception then travels on.
    if (loader) loader->Hide(0);
    throw;
  }
  if (loader) loader->Hide(0);
}

}  // namespace

engine::Task<> UIRewardedLevelScreen::Show(LevelConfig config) {
  Open();
  if (auto* node = spinner.TryGet()) node->SetActive(true);
  if (auto* preview = levelPreview.TryGet()) preview->GetNode().SetActive(false);
  // Stored before anything is awaited, since a tap during the load reads it in SwitchToLevel.
  this->config = std::move(config);
  const auto preset = PresetOf(this->config.ID());
  if (!preset) co_return;
  // Kept in a member so that OnDestroy can release it.
  puzzleHandle = preset->LoadPuzzle();
  const engine::Ref<UIRewardedLevelScreen> self = this;
  co_await puzzleHandle.Wait();
  // The screen may be destroyed during the wait, so the ref is tested before the members are used
  // again.
  if (!self) co_return;
  const auto puzzle = puzzleHandle.Result();
  if (!puzzle) co_return;  // the spinner stays; the offer still works
  if (auto* node = spinner.TryGet()) node->SetActive(false);
  if (auto* preview = levelPreview.TryGet()) {
    preview->GetNode().SetActive(true);
    preview->SetPuzzlePreset(puzzle);
  }
  StartGlare();
}

void UIRewardedLevelScreen::StartGlare() {
  if (glareSequence) glareSequence->Kill();
  const engine::Ref<UIRewardedLevelScreen> self = this;
  auto sweep = engine::tween::FromTo<float>(0.0F, 1.0F, glareDuration, [self](const float& g) {
    if (self) self->SetGlare(g);
  });
  glareSequence = engine::tween::NewSequence();
  // One round is the sweep and then a pause of glareOffset, repeated until the sequence is killed.
  glareSequence->Append(sweep).AppendInterval(glareOffset);
  glareSequence->SetLoops(engine::Tween::Infinite).SetTarget(*this);
}

void UIRewardedLevelScreen::SetGlare(float g) {
  auto* preview = levelPreview.TryGet();
  if (preview == nullptr) return;
  const float t = std::clamp(g, 0.0F, 1.0F);
  // Maps 0..1 to -0.2..1.2, so 0.5 stays 0.5 while the sweep starts and ends 0.2 outside the 0 to
  // 1 range.
  const float along = -0.2F + 1.4F * t;
  // Works on a copy and sets it back, so the other parameters stay as they were.
  engine::Material material = preview->GetMaterial();
  material.parameters.Set("_GlarePointAndDirection", glm::vec4(along, along, 0.2F, 0.2F));
  preview->SetMaterial(std::move(material));
}

void UIRewardedLevelScreen::SetStars(bool playing) {
  if (auto* node = starsParticle.TryGet()) node->SetActive(playing);
}

void UIRewardedLevelScreen::OnEnable() {
  if (offerButton) offerButton->OnClick.Connect(this, &UIRewardedLevelScreen::OnOfferClicked);
}

void UIRewardedLevelScreen::OnDisable() {
  if (offerButton) offerButton->OnClick.Disconnect(this, &UIRewardedLevelScreen::OnOfferClicked);
}

void UIRewardedLevelScreen::OnDestroy() {
  if (puzzleHandle.IsValid()) engine::Assets::Current().Release(puzzleHandle);
  if (glareSequence) glareSequence->Kill();
  glareSequence.reset();
}

void UIRewardedLevelScreen::OpenNoInternetScreen() {
  // The stars stop while the pop-up is up and come back through its onHide.
  SetStars(false);
  const engine::Ref<UIRewardedLevelScreen> self = this;
  OpenNoInternet(UINoInternetScreenType::Collection, [self] {
    if (self) self->SetStars(true);
  });
}

void UIRewardedLevelScreen::OnOfferClicked() {
  if (Closing()) return;
  if (!IsOnline()) {
    OpenNoInternetScreen();
  } else if (!AdvertisingHelper::IsRewardedVideoAvailable(Placement)) {
    OpenAdvertisingInfo();
  } else {
    const engine::Ref<UIRewardedLevelScreen> self = this;
    AdvertisingHelper::TryShowRewardedVideo(Placement, [self](Foundation::RewardedVideoResult result) {
      if (self) self->OnVideoResult(result);
    });
  }
}

void UIRewardedLevelScreen::OnVideoResult(Foundation::RewardedVideoResult result) {
  // The connection can drop after the check made at the tap, so it is answered here as well.
  // Results other than these two leave the offer open.
  if (result == Foundation::RewardedVideoResult::NoConnection) {
    OpenNoInternetScreen();
  } else if (result == Foundation::RewardedVideoResult::Succeeded) {
    LogRewardedVideoWatched("level_button");
    SwitchToLevel();
  }
}

void UIRewardedLevelScreen::SwitchToLevel() {
  const auto ui = Director::UI();
  auto* loader =
      ui ? ui->Loaders.CreateScreen<UIBackgroundLoader>(Foundation::UI::UIKeys::Loaders::Background) : nullptr;
  if (loader != nullptr) {
    const engine::Ref<UIBackgroundLoader> loaderRef = loader;
    // The lambda holds copies rather than this, because the screen has been taken down before the
    // show clip ends.
    LevelConfig level = config;
    loader->Show([level, loaderRef] { EnterRewardedLevel(level, loaderRef).Detach(); });
  } else {
    EnterRewardedLevel(config, nullptr).Detach();
  }
  // Called directly rather than through Close, so no hide clip plays and OnHidden is not run.
  HideInternal();
}

}  // namespace Quarnel::Pellion::UI
