#pragma once
// The one-time request for a rating: five stars to pick a mood, a button to the store and a close
// control. Whatever the player does, the screen's end runs the win screen's flow on.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "ui/screens/PopUpScreen.h"

#include <functional>
#include <string>
#include <vector>

namespace Quarnel::Pellion {

class UIRateGameScreenStar final : public engine::Component {
 public:
  void OnClick() { OnButtonClick.Emit(index); }
  // Shows or hides the lit star.
  void SetActive(bool active);
  bool IsLit() const;

  engine::Ref<engine::ui::Graphic> activeImage;  // the lit star
  engine::Ref<engine::ui::Button> button;
  int index = 0;
  engine::Signal<int> OnButtonClick;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

class UIRateGameScreen final : public UI::PopUpScreen {
 public:
  // Registers, numbers the stars by their place in the list and keeps `onHide` for the end.
  void Show(std::function<void()> onHide);
  // Runs onHide (once), then leaves.
  void Hide();
  // Without a network the "Info" pop-up says so and the screen stays; else the store page opens.
  void OpenStore();
  void OnStarClicked(int index);
  bool IsEnteredStore() const { return isEnteredStore; }

  std::string iosLink;
  std::string androidLink;
  std::vector<engine::Ref<UIRateGameScreenStar>> stars;
  std::function<void()> onHide;
  bool isEnteredStore = false;
  engine::Ref<engine::ui::Button> storeButton;
  engine::Ref<engine::ui::Button> closeButton;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnApplicationPaused(bool paused);
};

}  // namespace Quarnel::Pellion
