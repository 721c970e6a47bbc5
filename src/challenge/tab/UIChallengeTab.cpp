/*
 * Runs the challenge tab of the main menu and the screen that announces it. The tab instantiates
 * its calendar on the first Preload or Open, then only switches it on and off until OnDestroy. The
 * announcement lays a tappable copy of the bar's button over the real one while a puzzle preview
 * loads beside it. A tap on the copy opens the tab through the bar and starts Hide, and the screen
 * closes when the hide clip ends.
 */
#include "challenge/tab/UIChallengeTab.h"

#include "challenge/cells/ChallengeDay.h"
#include "challenge/cells/ChallengeHand.h"
#include "core/Director.h"
#include "data/ContentManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiSystem.h"
#include "foundation/host/AppHost.h"
#include "foundation/remoteconfig/IRemoteConfig.h"
#include "foundation/remoteconfig/RemoteConfigKeys.h"
#include "foundation/remoteconfig/RemoteConfigTypes.h"
#include "save/ChallengeSaveData.h"
#include "tutorial/TutorialHand.h"
#include "ui/menu/UIBottomBar.h"
#include "utils/async/TaskExtensions.h"
#include "utils/helpers/Helpers.h"

#include <fmt/format.h>

namespace Quarnel::Pellion::Challenge::UI {

using Foundation::ChallengeScreenType;

std::string UIChallengeTab::CalendarAddress() {
  // V1 stands when the host is not configured or has no remote config; a value other than V2 also
  // leads to the V1 address.
  ChallengeScreenType type = ChallengeScreenType::V1;
  if (Foundation::AppHost::State() != Foundation::AppHostState::NotConfigured) {
    if (const auto remote = Foundation::AppHost::RemoteConfig()) {
      remote->TryGetValue(Foundation::RemoteConfigKeys::ChallengeScreenVersion, type);
    }
  }
  return fmt::format("UI/Challenges/Challenge{0}", type == ChallengeScreenType::V2 ? "V2" : "V1");
}

void UIChallengeTab::Preload() {
  if (_challengeInstance) return;
  CreateCalendar();
  if (auto* system = engine::ui::UiSystem::TryCurrent()) system->ForceLayout(engine::ui::RectTransform::Of(GetNode()));
}

// A missing template or a failed instantiation leaves `_challengeInstance` empty, so the next
// Preload or Open tries again.
void UIChallengeTab::CreateCalendar() {
  _rectTransform = &engine::ui::RectTransform::Of(GetNode());
  const std::string address = CalendarAddress();
  if (!engine::Templates::Contains(address)) {
    engine::log::Error("The calendar template '{}' is missing", address);
    return;
  }
  _loadedTemplate = address;
  engine::Node* made = engine::Templates::Instantiate(address, &GetNode());
  if (made == nullptr) return;
  made->SetActive(true);
  if (auto* camera = made->GetComponentInChildren<engine::Camera>(true)) camera->SetEnabled(false);
  _challengeInstance = made;
}

engine::Task<> UIChallengeTab::Open(engine::CancellationToken /*token*/) {
  if (!_challengeInstance) Preload();
  if (auto* save = ChallengeDay::Save()) {
    // Reaching the required count exactly is enough: 20 of 20 unlocks, 19 does not. The flag is
    // worked out anew at each opening, and before a calendar hidden by Close is activated, because
    // the locked pop-up's check reads it from the save.
    save->SetIsChallengeUnlocked(ChallengeDay::CompletedLevelsCount() >= ChallengeDay::CompletedLevelsToUnlock());
  }
  if (auto* instance = _challengeInstance.TryGet()) instance->SetActive(true);
  co_return;
}

// The calendar is only hidden, so the next Open shows the same instance without building it again.
void UIChallengeTab::Close() {
  if (_activeActionCTS) {
    _activeActionCTS->Cancel();
    _activeActionCTS.reset();
  }
  if (auto* instance = _challengeInstance.TryGet()) instance->SetActive(false);
}

void UIChallengeTab::OnDestroy() {
  if (_loadedTemplate) {
    if (auto* instance = _challengeInstance.TryGet()) engine::Destroy(instance);
    _challengeInstance = nullptr;
    _loadedTemplate.reset();
  }
  if (_activeActionCTS) _activeActionCTS->Cancel();
  _activeActionCTS.reset();
  _objectCTS.Cancel();
}

void UIChallengeUnlockedScreen::Awake() {
  // The spinner holds the preview's place until LoadPreview has a puzzle to show.
  if (auto* spinner = _spinner.TryGet()) spinner->SetActive(true);
  if (auto* preview = _preview.TryGet()) preview->GetNode().SetActive(false);
  if (auto* clip = animator.TryGet()) clip->Ended.Connect(this, &UIChallengeUnlockedScreen::OnClipEnded);
}

void UIChallengeUnlockedScreen::Show(UIBottomBarToggleButton* toggleButton) {
  ShowInternal();
  if (auto* clip = animator.TryGet()) clip->Play(engine::ui::kit::Clip::Show);
  // Detached, so the button copy and the hand appear without waiting for the puzzle. With a null
  // button the preview still loads, but there is nothing to tap.
  Foundation::Utils::TaskExtensions::ApplyExceptionEngineLogger(LoadPreview()).Detach();
  if (toggleButton == nullptr) return;
  _original = toggleButton;
  // The copy of the bar's button, over the real one, that the hand taps.
  UIBottomBarToggleButton* button = _toggleButton.TryGet();
  if (button == nullptr) return;
  // OnCopyClicked opens the tab that the copy carries, so it has to be the real button's.
  button->tab = toggleButton->Tab();
  if (auto* glyph = button->glyph.TryGet(); glyph != nullptr && toggleButton->glyph) {
    glyph->SetText(toggleButton->glyph->Text());
  }
  if (auto* label = button->label.TryGet(); label != nullptr && toggleButton->label) {
    label->SetText(toggleButton->label->Text());
  }
  button->GetNode().SetActive(true);
  button->OnClick.Connect(this, &UIChallengeUnlockedScreen::OnCopyClicked);
  PlaceCopy();
  const std::string hand = HandTemplateAddress();
  if (engine::Templates::Contains(hand)) {
    if (engine::Node* made = engine::Templates::Instantiate(hand, &button->GetNode())) {
      // The hand is a child of the copy, so this local position stays right when PlaceCopy moves
      // the button.
      const glm::vec2 at = button->GetIconLocalPosition();
      made->SetLocalPosition({at.x, at.y, 0});
      _hand = made;
      // From above the tab's glyph, which stays in sight.
      auto* pointer = made->GetComponent<TutorialHand>();
      if (const auto* glyph = button->glyph.TryGet(); pointer != nullptr && glyph != nullptr) {
        pointer->PointAt(glyph->GetRectTransform(), TutorialHand::GlyphReach);
      }
      ShowTappingHand(*made);
    }
  }
}

// Called from Show and again every frame, so it must be cheap to repeat and give the same result
// for the same layout. If a part is missing or the screen position cannot be had, the copy stays
// where it was last put.
void UIChallengeUnlockedScreen::PlaceCopy() {
  auto* original = _original.TryGet();
  auto* button = _toggleButton.TryGet();
  auto* root = _root.TryGet();
  auto* canvas = Camera();
  glm::vec2 screen{0};
  if (original == nullptr || button == nullptr || root == nullptr || canvas == nullptr ||
      !Foundation::Utils::RectTransformExtensions::TryGetScreenPosition(*original->RectTransform(), screen)) {
    return;
  }
  // The copy hangs from the middle of the root, at the screen point of the real button.
  auto& rect = engine::ui::RectTransform::Of(button->GetNode());
  rect.SetAnchorMin({0.5F, 0.5F});
  rect.SetAnchorMax({0.5F, 0.5F});
  rect.SetPivot(original->RectTransform()->Pivot());
  // With both anchors in the middle, the anchored position counts from the root's centre. A local
  // point of (300, -500) in a rect centred at (0, 100) gives (300, -600).
  rect.SetAnchoredPosition(canvas->ScreenToLocal(*root, screen) - root->GetRect().Center());
  button->GetNode().SetLocalScale(glm::vec3(1));
  const glm::vec2 size = original->RectTransform()->Size();
  // A button not yet laid out can have no size; the copy then keeps its own instead of collapsing
  // to nothing.
  if (size.x > 0 && size.y > 0) rect.SetSizeDelta(size);
}

void UIChallengeUnlockedScreen::LateUpdate() {
  // The bar may be laid out after the screen was shown, and moves with the window's shape.
  PlaceCopy();
}

engine::Task<> UIChallengeUnlockedScreen::LoadPreview() {
  const auto content = Director::Content();
  const auto level = content ? content->GetLevelPreset(content->Settings().DailyChallengeTutorialLevelId()) : nullptr;
  if (!level) co_return;
  _puzzleHandle = level->LoadPuzzle();
  // The coroutine waits on its own copy of the handle, while the member stays behind for OnDestroy
  // to release.
  const engine::AssetHandle<PuzzlePreset> handle = _puzzleHandle;
  co_await handle.Wait();
  // The screen can be destroyed during the wait, so this check comes before its members are used
  // again.
  if (!IsAlive()) co_return;
  const auto puzzle = handle.Result();
  if (!puzzle) co_return;  // the spinner stays
  if (auto* preview = _preview.TryGet()) {
    preview->SetPuzzlePreset(puzzle);
    preview->GetNode().SetActive(true);
  }
  if (auto* spinner = _spinner.TryGet()) spinner->SetActive(false);
}

void UIChallengeUnlockedScreen::OnCopyClicked(UIBottomBarToggleButton* button) {
  auto* original = _original.TryGet();
  // The bar is looked up from the real button, since the copy hangs under this screen's root and
  // not in the bar.
  auto* bar = original != nullptr ? original->GetNode().GetComponentInParent<Pellion::UI::UIBottomBar>() : nullptr;
  if (bar != nullptr && button != nullptr) {
    Foundation::Utils::TaskExtensions::ApplyExceptionEngineLogger(
        bar->OpenTab(button->Tab(), Foundation::Utils::EngineCancellationTokenSource::GlobalToken()))
        .Detach();
  }
  Hide();
}

void UIChallengeUnlockedScreen::Hide() {
  if (_hiding) return;
  // Set once and not cleared, so another call during the fade neither restarts the clip nor
  // disconnects twice. Without a clip no end would be reported, hence the direct HideInternal
  // below.
  _hiding = true;
  if (auto* copy = _toggleButton.TryGet()) copy->OnClick.Disconnect(this, &UIChallengeUnlockedScreen::OnCopyClicked);
  if (auto* clip = animator.TryGet()) {
    // The menu takes taps again while the screen fades.
    if (auto* group = clip->GetNode().GetComponent<engine::ui::CanvasGroup>()) group->SetBlocksRaycasts(false);
    clip->Play(engine::ui::kit::Clip::Hide);
  } else {
    HideInternal();
  }
}

void UIChallengeUnlockedScreen::OnClipEnded(const std::string& clip) {
  // The show clip plays on the same component and ends here too; only the end of the hide clip may
  // close the screen.
  if (clip == engine::ui::kit::Clip::Hide) HideInternal();
}

void UIChallengeUnlockedScreen::OnDestroy() {
  // The handle is valid only if LoadPreview got as far as loading a puzzle; without a tutorial
  // level there is nothing to release.
  if (_puzzleHandle.IsValid()) engine::Assets::Current().Release(_puzzleHandle);
}

}  // namespace Quarnel::Pellion::Challenge::UI
