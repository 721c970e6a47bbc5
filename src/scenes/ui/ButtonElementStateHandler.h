#pragma once
// One visual of a scene selection button, drawn for the button states in its mask: "Show" and "Hide"
// triggers with the clip events "shown" and "hidden", announced on its notifier. Unlike an element's
// handler, a show without an animator still activates the visual and announces it.
#include "save/SceneSaveData.h"
#include "scenes/StateHandlerBase.h"

#include <type_traits>

namespace Quarnel::Pellion::Scenes {

constexpr SceneSelectionButtonState operator|(SceneSelectionButtonState a, SceneSelectionButtonState b) {
  using U = std::underlying_type_t<SceneSelectionButtonState>;
  return static_cast<SceneSelectionButtonState>(static_cast<U>(a) | static_cast<U>(b));
}
// The two masks share a bit.
constexpr bool SharesBit(SceneSelectionButtonState a, SceneSelectionButtonState b) {
  using U = std::underlying_type_t<SceneSelectionButtonState>;
  return (static_cast<U>(a) & static_cast<U>(b)) != 0;
}

}  // namespace Quarnel::Pellion::Scenes

namespace Quarnel::Pellion::Scenes::UI {

class ButtonElementStateHandler : public StateHandlerBase {
 public:
  enum class ViewState { None = 0, Showing = 1, Shown = 2, Hiding = 3, Hidden = 4 };

  SceneSelectionButtonState States() const { return states; }
  virtual void Activate();
  virtual void Deactivate();
  virtual engine::Task<> Show(engine::CancellationToken token);
  virtual engine::Task<> Hide(engine::CancellationToken token);

  ViewState GetViewState() const { return viewState; }

  // Set in the editor: the button states this visual is drawn for.
  SceneSelectionButtonState states = SceneSelectionButtonState::Locked;

 protected:
  void OnAnimationEvent(const std::string& name) override;

 private:
  ViewState viewState = ViewState::None;
};

}  // namespace Quarnel::Pellion::Scenes::UI
