#pragma once
// The cell of one level in both collection layouts: its number, locked or open, in progress or not yet
// complete, a video mark on a rewarded level, and the finished picture of a completed one, loaded only
// while the button is on screen. A tap opens the level behind the "Background" loader.
#include "data/LevelConfig.h"
#include "data/puzzle/PuzzlePreset.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"
#include "engine/scene/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "foundation/advertising/IAdvertising.h"
#include "ui/widgets/UIPuzzleIconRenderer.h"
#include "utils/ui/UiHelpers.h"

#include <glm/vec4.hpp>

#include <memory>
#include <optional>

namespace Quarnel::Pellion::UI {

class UIBackgroundLoader;

class LevelButton final : public engine::Component {
 public:
  engine::Ref<UIPuzzleIconRenderer> iconRenderer;
  engine::Ref<engine::ui::Label> numberLabel;
  engine::Ref<engine::Node> openRoot;
  engine::Ref<engine::Node> closedRoot;
  engine::Ref<engine::Node> incompleteRoot;
  engine::Ref<engine::Node> contentRoot;
  engine::Ref<engine::Node> newVideoIconRoot;
  engine::Ref<engine::Node> videoIconRoot;
  engine::Ref<engine::Node> premiumIconRoot;
  engine::Ref<engine::Node> continueLabel;
  engine::Ref<engine::Node> spinner;
  glm::vec4 videoColor{1};
  // The number's colour on any other level; it follows the style. The button alone paints the number,
  // so that neither a style change nor a reuse from the pool loses a rewarded level's colour.
  engine::Ref<Foundation::UI::ReactiveColorContainer> numberColor;
  float visibilityOffset = 0;

  // Raises InvalidOperationError "Failed to find level preset for ID '<id>'" for a level without asset.
  void Initialize(const LevelConfig& config, int levelNumber, bool isUnlocked);
  // The same level, number and state as `other` (the tutorial's copy of a real button).
  void Initialize(const LevelButton& other);

  const std::optional<LevelConfig>& Config() const { return config_; }
  int Number() const { return number_; }
  bool IsUnlocked() const { return isUnlocked_; }
  bool IsCurrentlyVisible() const { return isCurrentlyVisible_; }
  bool IsLevelComplete() const;
  bool IsIconRequired() const { return isUnlocked_ && IsLevelComplete(); }
  bool IsIconLoaded() const;
  // Loaded, or its load has failed: nothing more will come, so nobody waits for it.
  bool IsIconSettled() const;
  void HideIconRenderer();

  void AddOnClickListener(engine::Listener<> listener) { OnClick.Connect(std::move(listener)); }
  void RemoveOnClickListener(const engine::Listener<>& listener) { OnClick.Disconnect(listener); }

  engine::ui::RectTransform* RectTransform() const { return &engine::ui::RectTransform::Of(GetNode()); }
  engine::ui::Canvas* Canvas() const { return canvas_.TryGet(); }
  engine::ui::Button* Button() const { return button_.TryGet(); }

  // The gate shared by every level button of the run: closed while a switch they started is under way.
  static bool IsLevelTransitionAvailable();
  // Releases the icon.
  void Dispose() { HideIconRenderer(); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void UpdateVisibility();
  void ApplyTypeMarks();
  void PaintNumber();
  void OnNumberColorUpdated(const glm::vec4& color);
  void ShowIcon();
  void LoadIcon();
  void OnIconLoaded();
  void OnButtonClick();
  void OpenLevel();
  void RunRewardedFlow();
  void OnRewardedResult(Foundation::RewardedVideoResult result);
  void SwitchToLevel();

  engine::Signal<> OnClick;
  std::optional<LevelConfig> config_;
  int number_ = 0;
  bool isUnlocked_ = false;
  bool isCurrentlyVisible_ = false;
  bool iconFailed_ = false;
  engine::AssetHandle<PuzzlePreset> presetHandle;
  std::uint64_t presetHandleCompletion_ = 0;
  std::shared_ptr<const PuzzlePreset> puzzlePreset;
  engine::Ref<engine::ui::Button> button_;
  engine::Ref<engine::ui::Canvas> canvas_;
};

}  // namespace Quarnel::Pellion::UI
