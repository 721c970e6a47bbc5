#pragma once
// The screen that explains the scenes the first time the player meets them. The tab waits for it to be
// shown and then for the player to close it.
#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/ui/kit/PopUp.h"
#include "utils/ui/UIScreen.h"

class UIScenesIntroScreen : public Quarnel::Foundation::UI::UIScreen {
 public:
  enum class State { None = 0, Hidden = 1, Shown = 2 };

  void Show();
  // Bound to the screen's button.
  void Hide();
  engine::Task<> WaitShow(engine::CancellationToken token);
  engine::Task<> WaitHide(engine::CancellationToken token);
  State GetState() const { return _state; }

  engine::Ref<engine::ui::kit::PopUp> popUp;

 protected:
  void OnDestroy() override;

 private:
  void OnClipEnded(const std::string& clip);
  State _state = State::None;
  bool subscribed_ = false;
};
