/*
 * Plays a click sound and a light vibration for the button on its node, connected only between
 * OnEnable and OnDisable.
 */
#include "core/ButtonFeedback.h"

#include "core/Director.h"
#include "core/SoundKeys.h"
#include "core/SoundsManager.h"
#include "core/VibrationManager.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"

namespace Quarnel::Pellion {

void ButtonFeedback::OnEnable() {
  // The lookup is kept across disabling, and without a Button the component stays idle.
  if (!button_) button_ = GetComponent<engine::ui::Button>();
  if (button_) button_->OnClick.Connect(this, &ButtonFeedback::OnClick);
}

void ButtonFeedback::OnDisable() {
  if (button_) button_->OnClick.Disconnect(this, &ButtonFeedback::OnClick);
}

void ButtonFeedback::OnClick() {
  // Without a sound manager the vibration still plays.
  if (const auto sounds = Director::Sounds()) sounds->PlaySound(SoundKeys::Click);
  VibrationManager::Play(VibrationType::Light);
}

}  // namespace Quarnel::Pellion
