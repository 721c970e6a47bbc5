#pragma once
// The settings screen: switches for sounds, music and haptics kept in the general save, and the privacy
// consent where its rules apply. The game stands still while it is open (time scale 0); its own clips
// run in real time.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/screens/PopUpScreen.h"

#include <memory>

namespace engine {
class Tween;
}

namespace Quarnel::Pellion::UI {

// A switch: a track in the accent colour when on, with a knob that slides to the side of its state.
class SettingsToggle final : public engine::Component {
 public:
  // Shows the state without raising OnStateChanged.
  void Initialize(bool isEnabled);
  bool IsEnabled() const { return isEnabled_; }
  void AddOnStateChangedListener(engine::Listener<bool> listener) { OnStateChanged.Connect(std::move(listener)); }
  void RemoveOnStateChangedListener(const engine::Listener<bool>& listener) { OnStateChanged.Disconnect(listener); }

  engine::Ref<engine::ui::Button> button;
  engine::Ref<engine::ui::Image> track;
  engine::Ref<engine::ui::RectTransform> knob;
  glm::vec4 onColor{1};
  glm::vec4 offColor{1};
  float knobTravel = 0;  // the knob's x when on; -knobTravel when off
  // The new state, after a tap flipped it.
  engine::Signal<bool> OnStateChanged;

 protected:
  void Awake() override { ShowState(false); }
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnClick();
  void ShowState(bool animated);
  bool isEnabled_ = false;
  std::shared_ptr<engine::Tween> tween_;
};

class UISettingsScreen final : public PopUpScreen {
 public:
  // Shows the saved switches and stops the game's clock.
  void Show();
  // Restarts the game's clock and closes.
  void Hide();

  engine::Ref<SettingsToggle> soundsToggle;
  engine::Ref<SettingsToggle> musicToggle;
  engine::Ref<SettingsToggle> hapticToggle;
  engine::Ref<engine::ui::Button> closeButton;
  engine::Ref<engine::ui::Button> gdprButton;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // A screen destroyed while open (its stack's root going with a run) does not leave the game stopped.
  void OnDestroy() override;

 private:
  void SetPaused(bool paused);
  void OnSoundsChanged(bool enabled);
  void OnMusicChanged(bool enabled);
  void OnHapticChanged(bool enabled);
  void OnConsentClicked();
  bool paused_ = false;
};

// Opens the settings screen when its button is clicked.
class SettingsButton final : public engine::Component {
 public:
  engine::Ref<engine::ui::Button> button;  // the button on the same node when not set

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnClick();
};

}  // namespace Quarnel::Pellion::UI
