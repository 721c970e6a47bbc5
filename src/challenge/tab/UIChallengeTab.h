#pragma once
// The main menu's daily-challenge tab: it makes the calendar of the remote variant once, shows and hides
// it as the bottom bar opens and closes the tab, and records whether the calendar is unlocked. And the
// one-time announcement that the calendar has become available, pointing at the bar's challenge button.
#include "data/puzzle/PuzzlePreset.h"
#include "engine/assets/Assets.h"
#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/kit/Clip.h"
#include "foundation/utils/EngineCancellationTokenSource.h"
#include "ui/menu/ITabAnnouncement.h"
#include "ui/menu/MainMenuTab.h"
#include "ui/menu/UIBottomBarToggleButton.h"
#include "ui/widgets/UIPuzzleIconRenderer.h"
#include "utils/ui/UIScreen.h"

#include <memory>
#include <optional>
#include <string>

namespace Quarnel::Pellion::Challenge::UI {

using Pellion::UI::MainMenuTab;
using Pellion::UI::UIBottomBarToggleButton;

class UIChallengeTab final : public Pellion::UI::UIMainMenuTab {
 public:
  UIChallengeTab() { SetType(MainMenuTab::DailyChallenge); }

  void Preload() override;
  engine::Task<> Open(engine::CancellationToken token) override;
  void Close() override;

  engine::Node* ChallengeInstance() const { return _challengeInstance.TryGet(); }
  // The template address of the calendar the remote variant asks for.
  static std::string CalendarAddress();

 protected:
  void OnDestroy() override;

 private:
  void CreateCalendar();

  engine::Ref<engine::ui::RectTransform> _rectTransform;
  engine::Ref<engine::Node> _challengeInstance;
  std::optional<std::string> _loadedTemplate;
  Foundation::Utils::EngineCancellationTokenSource _objectCTS;
  std::optional<engine::CancellationTokenSource> _activeActionCTS;
};

class UIChallengeUnlockedScreen final : public Foundation::UI::UIScreen, public Pellion::UI::ITabAnnouncement {
 public:
  engine::Ref<engine::ui::RectTransform> _root;
  engine::Ref<engine::Node> _spinner;
  engine::Ref<UIPuzzleIconRenderer> _preview;
  engine::Ref<engine::ui::kit::Clip> animator;
  // The copy of the bar's challenge button, authored under _root and placed over the real one.
  engine::Ref<UIBottomBarToggleButton> _toggleButton;

  void Show(UIBottomBarToggleButton* toggleButton);
  void ShowFor(UIBottomBarToggleButton* tabButton) override { Show(tabButton); }
  void Hide();
  UIBottomBarToggleButton* ToggleCopy() const { return _toggleButton.TryGet(); }
  engine::Node* Hand() const { return _hand.TryGet(); }

 protected:
  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void PlaceCopy();
  engine::Task<> LoadPreview();
  void OnCopyClicked(UIBottomBarToggleButton* button);
  void OnClipEnded(const std::string& clip);

  engine::AssetHandle<PuzzlePreset> _puzzleHandle;
  engine::Ref<UIBottomBarToggleButton> _original;
  engine::Ref<engine::Node> _hand;
  bool _hiding = false;
};

}  // namespace Quarnel::Pellion::Challenge::UI
