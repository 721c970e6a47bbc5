#pragma once
// The two buttons of a video offer: "no thanks", which appears after a pause, and the rewarded button,
// which shows a video for its placement or says why it cannot. Both take taps only once their show clip
// has ended.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/kit/Clip.h"
#include "foundation/advertising/IAdvertising.h"
#include "ui/screens/InfoPopUps.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Tween;
}

namespace Quarnel::Pellion::UI {

class NoThanksButton final : public engine::Component {
 public:
  // Plays the show clip after `delay` seconds of game time.
  void Show(float delay);
  void Hide();
  bool IsInteractable() const;
  void SetIsInteractable(bool value);

  std::function<void()> OnInteractionComplete;
  engine::Ref<engine::ui::kit::Clip> animator;  // both found on the same node when not set
  engine::Ref<engine::ui::Button> button;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Find();
  void KillTweens();
  void OnClick();
  void OnClipEnded(const std::string& clip);
  std::shared_ptr<engine::Tween> delay_;
};

class RewardedButton final : public engine::Component {
 public:
  void Show(UINoInternetScreenType type, std::string placement);
  void Hide();
  bool IsInteractable() const;
  void SetIsInteractable(bool value);

  // Every video's result, after a watched one was recorded.
  std::function<void(Foundation::RewardedVideoResult)> OnInteractionComplete;
  engine::Ref<engine::ui::kit::Clip> animator;
  engine::Ref<engine::ui::Button> button;
  std::string placement;
  UINoInternetScreenType screenType = UINoInternetScreenType::None;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Find();
  void OnClick();
  void OnClipEnded(const std::string& clip);
  void OnVideoResult(Foundation::RewardedVideoResult result);
};

}  // namespace Quarnel::Pellion::UI
