#pragma once
// The offer of a bonus level for a rewarded video: a preview of the picture with a passing glare, and a
// button that shows the video and then switches to the level behind the transition loader.
#include "data/LevelConfig.h"
#include "data/LevelPreset.h"
#include "engine/assets/Assets.h"
#include "engine/async/Task.h"
#include "engine/scene/Node.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "foundation/advertising/IAdvertising.h"
#include "ui/screens/PopUpScreen.h"
#include "ui/widgets/UIPuzzleIconRenderer.h"

#include <memory>
#include <string>

namespace engine {
class Sequence;
}

namespace Quarnel::Pellion::UI {

class UIRewardedLevelScreen final : public PopUpScreen {
 public:
  static constexpr const char* Placement = "ad_rewarded_level_button";
  // The preview's shader: the picture with a band of light at "_GlarePointAndDirection".
  static constexpr const char* GlareShader = "Quarnel/Pellion/UI/Glare";

  // Opens the offer and loads the preview; ends when the preview is shown or could not be loaded.
  engine::Task<> Show(LevelConfig config);
  void Hide() { Close(); }
  void OnOfferClicked();

  engine::Ref<engine::Node> spinner;
  engine::Ref<UIPuzzleIconRenderer> levelPreview;
  float glareDuration = 1.2F;
  float glareOffset = 2.0F;
  engine::Ref<engine::Node> starsParticle;  // shown while the offer can be taken
  std::string rewardLabelId;
  engine::AssetHandle<PuzzlePreset> puzzleHandle;
  LevelConfig config;
  std::shared_ptr<engine::Sequence> glareSequence;
  engine::Ref<engine::ui::Button> offerButton;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void StartGlare();
  void SetGlare(float g);
  void SetStars(bool playing);
  void OpenNoInternetScreen();
  void OnVideoResult(Foundation::RewardedVideoResult result);
  void SwitchToLevel();
};

}  // namespace Quarnel::Pellion::UI
