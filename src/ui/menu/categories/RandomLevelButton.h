#pragma once
// Starts one chosen level straight away: the next onboarding level not yet played, else an uncompleted
// ordinary level at random, and while the collection tutorial is on, the progression's second level.
// With nothing to open it is disabled. Its words say what a tap does: a finished picture (every picture
// finished, or the tutorial's level finished already) is offered to be played again.
#include "data/LevelConfig.h"
#include "engine/scene/Component.h"
#include "engine/scene/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "modules/movasi/LocalizationPickers.h"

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

  // The line under the title, which names what the choice is.
  engine::Ref<Modules::MovasiSDK::MovasiLocalizationPicker> textPicker;
  static constexpr const char* kReplayTextId = "random_level_text_again";
  static constexpr const char* kReplayText = "Play a finished picture again";

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnButtonClick();
  void SayWhatItOpens();

  engine::Ref<engine::ui::Button> button;
  std::optional<LevelConfig> config_;
};

}  // namespace Quarnel::Pellion::UI
