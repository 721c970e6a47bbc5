#pragma once
// A question with two answers. Its background fades in while its card grows from nothing; either answer
// runs its callback and closes the dialog.
#include "engine/scene/Node.h"
#include "engine/scene/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "utils/ui/UIScreen.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Tween;
}

namespace Quarnel::Pellion::UI {

class UIDialogPopUpScreen final : public Foundation::UI::UIScreen {
 public:
  void Show(const std::string& descriptionLocalizationId, const std::string& cancelLocalizationId,
            const std::string& submitLocalizationId, std::function<void()> cancelCallback,
            std::function<void()> submitCallback);
  void OnClickCancel();
  void OnClickSubmit();
  void Hide();

  engine::Ref<engine::ui::CanvasGroup> background;
  engine::Ref<engine::Node> popUpRoot;
  float durationFade = 0.4F;
  float fadeValue = 0.4F;
  float durationScale = 0.6F;
  engine::Ref<engine::ui::Label> description;
  engine::Ref<engine::ui::Label> cancel;
  engine::Ref<engine::ui::Label> submit;
  std::function<void()> onCancel;
  std::function<void()> onSubmit;

 protected:
  void OnDestroy() override;

 private:
  void Fade(float to, float delay);
  void Scale(float to, bool unregisterAtEnd);
  std::shared_ptr<engine::Tween> fade_;
  std::shared_ptr<engine::Tween> scale_;
};

}  // namespace Quarnel::Pellion::UI
