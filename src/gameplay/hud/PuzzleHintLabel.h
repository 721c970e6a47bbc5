#pragma once
// The level's text hint, shown when the onboarding has been completed and the remote switches allow
// it; otherwise its object stays inactive for the level.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <string>

namespace engine::ui {
class CanvasGroup;
class Label;
}  // namespace engine::ui

namespace Quarnel::Pellion {

class PuzzleHintLabel final : public engine::Component {
 public:
  void SetLabel(engine::ui::Label* text) { label = text; }
  void SetCanvasGroup(engine::ui::CanvasGroup* group) { canvasGroup = group; }

  void Initialize(const std::string& hint);
  void Show();
  void Hide();
  // Onboarding done, "is_progress_bar_available" not answered true, "is_text_hints_available" not
  // answered false.
  static bool IsAvailable();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::ui::Label* Label();
  engine::ui::CanvasGroup* Group();

  engine::Ref<engine::ui::Label> label;
  engine::Ref<engine::ui::CanvasGroup> canvasGroup;
};

}  // namespace Quarnel::Pellion
