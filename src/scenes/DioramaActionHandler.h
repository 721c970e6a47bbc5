#pragma once
// Plays a diorama's opening ("Open" trigger, clip event "open") or its completion ("Complete", event
// "complete"), announcing "opening"/"open" and "completing"/"complete" on its notifier. Without an
// animator nothing happens; without the trigger or an event relay the action ends at once.
#include "scenes/SceneDioramaTypes.h"
#include "scenes/StateHandlerBase.h"

#include <memory>

namespace Quarnel::Pellion::Scenes {

class DioramaActionHandler : public StateHandlerBase, public IDioramaActionHandler {
 public:
  enum class ViewState { None = 0, Opening = 1, Open = 2, Completing = 3, Complete = 4 };

  DioramaAction Actions() const override { return actions; }
  engine::Task<> Open(engine::CancellationToken token) override;
  engine::Task<> Complete(engine::CancellationToken token) override;

  ViewState GetViewState() const { return viewState; }
  // The handler as the diorama's list holds it.
  std::weak_ptr<IDioramaActionHandler> AsHandler();

  // Set in the editor: which actions this handler plays.
  DioramaAction actions = DioramaAction::Complete;

 protected:
  void OnAnimationEvent(const std::string& name) override;

 private:
  engine::Task<> Play(std::string first, std::string closing, std::string trigger, ViewState running, ViewState done,
                      engine::CancellationToken token);
  ViewState viewState = ViewState::None;
};

}  // namespace Quarnel::Pellion::Scenes
