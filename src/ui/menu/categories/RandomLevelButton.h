#pragma once
// Starts one chosen level straight away: the next onboarding level not yet played, else an uncompleted
// ordinary level at random, and while the collection tutorial is on, the progression's second level.
// With nothing to open it is disabled.
#include "data/LevelConfig.h"
#include "engine/scene/Component.h"
#include "engine/scene/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

#include <optional>

namespace Quarnel::Pellion::UI {

class RandomLevelButton final : public engine::Component {
 public:
  engine::Signal<const LevelConfig&> OnClick;

  const std::optional<LevelConfig>& Config() const { return config_; }
  engine::ui::RectTransform* RectTransform() const { return &engine::ui::RectTransform::Of(GetNode()); }
  engine::ui::Button* Button() const { return button.TryGet(); }
  // The choice as the button makes it when the menu is built.
  static std::optional<LevelConfig> ChooseLevel();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnButtonClick();

  engine::Ref<engine::ui::Button> button;
  std::optional<LevelConfig> config_;
};

}  // namespace Quarnel::Pellion::UI
