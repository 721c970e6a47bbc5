#pragma once
// The full-screen loaders: the transition loader that covers a playground switch, and a spinner. Both
// catch every touch from their first frame (their templates put a full-screen target at the root) and
// are destroyed when their hide clip ends.
#include "engine/async/Task.h"
#include "engine/scene/Object.h"
#include "engine/ui/kit/Clip.h"
#include "utils/ui/UIScreen.h"

#include <functional>
#include <string>

namespace Quarnel::Pellion::UI {

class UIBackgroundLoader final : public Foundation::UI::UILoader {
 public:
  // Covers the screen; `onShowed` runs once the show clip has ended: the caller switches there.
  void Show(std::function<void()> onShowed);
  // Plays the hide clip after round(delay x 1000) ms of real time (at once for 0 or less).
  void Hide(float delay);

  engine::Ref<engine::ui::kit::Clip> animator;
  std::function<void()> OnShowed;

 protected:
  void Awake() override;

 private:
  engine::Task<> HideAfter(float delay);
  void OnClipEnded(const std::string& clip);
  bool hiding_ = false;
};

class UISpinner final : public Foundation::UI::UILoader {
 public:
  void Show();
  void Hide();

  engine::Ref<engine::ui::kit::Clip> animator;

 protected:
  void Awake() override;

 private:
  void OnClipEnded(const std::string& clip);
};

}  // namespace Quarnel::Pellion::UI
