#pragma once
// Draws one state of a diorama element through its animator: "Show", "Hide" and "Idle" triggers, the
// float "IdleOffset", and the clip events "shown" and "hidden". Each phase is announced on its own
// notifier ("showing", "shown", "hiding", "hidden", "idle", "preparing_to_hide"). A handler without an
// animated path (no trigger, no event relay) takes the immediate path and ends at once.
#include "scenes/SceneDioramaTypes.h"
#include "scenes/StateHandlerBase.h"

#include <memory>

namespace Quarnel::Pellion::Scenes {

class SimpleElementStateHandler : public StateHandlerBase, public IElementStateHandler {
 public:
  enum class ViewState { None = 0, Idling = 1, Showing = 2, Shown = 3, Hiding = 4, Hidden = 5 };

  SceneDioramaElementState State() const override { return state; }
  void Activate() override;
  void Deactivate() override;
  engine::Task<> Show(engine::CancellationToken token) override;
  void Idle(float offset) override;
  void PrepareHide() override;
  engine::Task<> Hide(engine::CancellationToken token) override;

  ViewState GetViewState() const { return viewState; }
  // The handler as the element's lists hold it.
  std::weak_ptr<IElementStateHandler> AsHandler();

  // Set in the editor: which state this handler draws (only answers State).
  SceneDioramaElementState state = SceneDioramaElementState::Incomplete;

 protected:
  void OnAnimationEvent(const std::string& name) override;

 private:
  ViewState viewState = ViewState::None;
};

}  // namespace Quarnel::Pellion::Scenes
