#pragma once
// The win screen. Show records the completion at once (before any button can be pressed), lifts the
// finished picture off the board into the screen where it grows to fill its frame (or shows the level's
// model), and offers Next. Next leads, by the template, to the next puzzle with its advertisement or back
// to the collection after an interstitial, and asks once for a rating when enough levels are complete.
// Close returns to the collection without an advertisement. The screen is destroyed when hidden.
#include "data/LevelConfig.h"
#include "data/LevelPreset.h"
#include "engine/animation/Curve.h"
#include "engine/async/Task.h"
#include "engine/scene/Node.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "foundation/advertising/IAdvertising.h"
#include "ui/complete/LevelCompleteAnimator.h"
#include "ui/complete/UILevelCompleteScreenModelController.h"
#include "ui/widgets/UIPuzzleIconRenderer.h"
#include "utils/ui/UIScreen.h"

#include <glm/vec2.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Quarnel::Pellion {

class PuzzleController;
class IGameplayCameraController;

class UILevelCompleteScreen : public Foundation::UI::UIScreen {
 public:
  virtual void Show(engine::Ref<PuzzleController> puzzle, std::shared_ptr<IGameplayCameraController> gameplayCamera,
                    std::shared_ptr<const LevelPreset> levelPreset, LevelType levelType);
  void Hide();
  void NextLevelButton_OnClick();
  void OnClickCloseButton();
  void Animator_OnHided();
  void DisableMainElements();

  // What Show found; for the flows and their tests.
  const std::shared_ptr<const LevelPreset>& Level() const { return level_; }
  LevelType GetLevelType() const { return levelType_; }
  const std::shared_ptr<LevelConfig>& NextLevel() const { return nextLevel; }
  bool ShouldBeShowAdForOpenNextPuzzle() const { return shouldBeShowAdForOpenNextPuzzle; }
  bool IsCompletedBefore() const { return _isCompletedBefore; }

  // The variant: true = Next opens the next puzzle; false = Next returns to the collection.
  bool nextButtonStartNextPuzzle = false;
  engine::Ref<engine::ui::RectTransform> canvasRoot;
  engine::Ref<engine::ui::RectTransform> puzzleRoot;
  engine::Ref<engine::ui::Label> levelLabel;
  engine::Ref<engine::ui::Button> nextLevelButton;
  engine::Ref<engine::ui::Button> closeButton;
  engine::Ref<LevelCompleteAnimator> animator;
  engine::Ref<UILevelCompleteScreenModelController> modelController;
  engine::Ref<engine::Node> nextLevelButtonAdIcon;
  std::vector<engine::Ref<engine::ui::CanvasGroup>> canvasGroupsMainElements;
  std::vector<engine::Ref<engine::Node>> particles;
  float zoomOutDuration = 0.5F;
  engine::Curve zoomOutCurve = engine::Curve::EaseInOut(0, 0, 1, 1);
  // The finished picture, drawn under puzzleRoot while the flat view is shown.
  engine::Ref<UIPuzzleIconRenderer> picture;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void RecordCompletion();
  std::string LevelLabelText() const;
  void ChooseView();
  void FindNextLevel();
  engine::Task<> Appear();
  void TransferPicture();
  void OnPictureSettled();

  void OnAnimatorEnded(const std::string& clip);
  void OnBannerStatus(const Foundation::BannerStatusEvent& event);
  void ApplySafeArea();
  void SetNextInteractable(bool interactable);

  void StartRatingFlow();
  void StartFinalFlow();
  engine::Task<> FinalFlow();
  engine::Task<> ReturnToCollection(bool withInterstitial);
  void OpenNextLevel();
  engine::Task<> EnterNextLevel(engine::Ref<engine::Node> loader);

  engine::Ref<PuzzleController> _puzzle;
  std::shared_ptr<IGameplayCameraController> _gameplayCamera;
  bool _isCompletedBefore = false;
  std::shared_ptr<const LevelPreset> level_;
  LevelType levelType_ = LevelType::Default;
  std::shared_ptr<LevelConfig> nextLevel;
  bool shouldBeShowAdForOpenNextPuzzle = false;
  bool shown_ = false;
  bool leaving_ = false;
  glm::vec2 nextRestPosition_{0};
  bool nextRestKnown_ = false;
};

// Reports a shown interstitial of the win screen's Next: "watch_ad" and one more "watch_ad_interstitial".
void ReportNextInterstitial(Foundation::InterstitialResult result);

}  // namespace Quarnel::Pellion
