#pragma once
// One category of the category menu: a preview picture, the category's name and a progress bar of its
// completed levels. The category collection uses one as the header of its grid.
#include "data/LevelCategory.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"
#include "engine/scene/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "ui/widgets/RectMaskProgress.h"
#include "ui/widgets/UIPuzzleIconRenderer.h"

#include <glm/vec4.hpp>

#include <optional>
#include <string>

namespace Quarnel::Pellion::UI {

class CategoryButton final : public engine::Component {
 public:
  engine::Signal<const LevelCategory&> OnClick;

  engine::Ref<UIPuzzleIconRenderer> iconRenderer;
  engine::Ref<engine::Node> spinner;
  engine::Ref<engine::ui::Label> title;
  engine::Ref<engine::ui::Label> progression;
  engine::Ref<RectMaskProgress> progress;
  glm::vec4 completeSlider{1};
  glm::vec4 regularSlider{1};
  std::string localizationIdLevelsCountLabel;
  std::string localizationIdLevelsCompletedAllLabel;
  std::string localizationIdLevelsCompletedCountLabel;

  // Shows the bucket; the task ends once its preview is shown or could not be loaded.
  engine::Task<> Initialize(LevelCategory category);
  const std::optional<LevelCategory>& Category() const { return category; }
  engine::ui::Button* Button() const { return button.TryGet(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void ReleasePreview();
  void ShowTexts();
  void OnButtonClick();
  engine::Task<> PlayPress();

  engine::AssetHandle<PuzzlePreset> previewHandle;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::ui::Button> button;
  std::optional<LevelCategory> category;
};

}  // namespace Quarnel::Pellion::UI
