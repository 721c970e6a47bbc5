/*
 * Drives the dialog with two tweens, one for the background's alpha and one for the card's scale.
 * Show fills the labels, stores the callbacks and starts both from zero. An answer runs its
 * callback and then Hide, which drops the callbacks and shrinks the card; the end of that shrink
 * calls HideInternal.
 */
#include "ui/screens/UIDialogPopUpScreen.h"

#include "engine/tween/Tweens.h"
#include "modules/movasi/LocalizationPickers.h"
#include "ui/screens/ScreenText.h"

namespace Quarnel::Pellion::UI {

namespace {

// The localization's text only when it knows the id (an unknown id comes back as itself).
void Localize(engine::ui::Label* label, const std::string& id) {
  if (label == nullptr) return;
  std::string value;
  std::optional<Foundation::FontAsset> font;
  if (!Modules::MovasiSDK::TryLocalize(id, true, value, font)) return;
  ApplyFont(label, font);
  if (value != id) label->SetText(value);
}

}  // namespace

void UIDialogPopUpScreen::Show(const std::string& descriptionLocalizationId, const std::string& cancelLocalizationId,
                               const std::string& submitLocalizationId, std::function<void()> cancelCallback,
                               std::function<void()> submitCallback) {
  ShowInternal();
  Localize(description.TryGet(), descriptionLocalizationId);
  Localize(cancel.TryGet(), cancelLocalizationId);
  Localize(submit.TryGet(), submitLocalizationId);
  onCancel = std::move(cancelCallback);
  onSubmit = std::move(submitCallback);
  // Both tweens run from the current state, so it is set here: alpha goes from 0 to fadeValue and
  // scale from 0 to 1.
  if (auto* group = background.TryGet()) group->SetAlpha(0);
  if (auto* root = popUpRoot.TryGet()) root->SetLocalScale(glm::vec3(0, 0, 1));
  Fade(fadeValue, 0);
  Scale(1, false);
}

void UIDialogPopUpScreen::OnClickCancel() {
  // Runs on a copy, because a callback that calls Hide clears the member during the call.
  if (auto callback = onCancel) callback();
  Hide();
}

void UIDialogPopUpScreen::OnClickSubmit() {
  if (auto callback = onSubmit) callback();
  Hide();
}

void UIDialogPopUpScreen::Hide() {
  // Cleared first, so a tap while the card shrinks does not run an answer again.
  onCancel = nullptr;
  onSubmit = nullptr;
  Scale(0, true);
  Fade(0, durationScale);
}

void UIDialogPopUpScreen::Fade(float to, float delay) {
  // Two live tweens would write the same alpha, so the older goes first.
  if (fade_) fade_->Kill();
  fade_.reset();
  auto* group = background.TryGet();
  if (group == nullptr) return;
  engine::Ref<engine::ui::CanvasGroup> target = background;
  fade_ = engine::tween::To<float>([target] { return target->Alpha(); },
                                   [target](const float& alpha) { target->SetAlpha(alpha); }, to, durationFade);
  fade_->SetDelay(delay).SetUnscaled(true).SetTarget(*group);
}

void UIDialogPopUpScreen::Scale(float to, bool unregisterAtEnd) {
  if (scale_) scale_->Kill();
  scale_.reset();
  auto* root = popUpRoot.TryGet();
  if (root == nullptr) {
    // With no card there is no tween end to wait for, so the screen goes now.
    if (unregisterAtEnd) HideInternal();
    return;
  }
  scale_ = engine::tween::Scale(*root, glm::vec3(to, to, 1), durationScale);
  // Growing to 1 slows towards the end and shrinking to 0 speeds up; unscaled time keeps the card
  // moving while game time is paused.
  scale_->SetEase(to > 0 ? engine::Ease::OutCubic : engine::Ease::InCubic).SetUnscaled(true);
  if (unregisterAtEnd) {
    engine::Ref<UIDialogPopUpScreen> self = this;
    scale_->OnComplete([self] {
      if (self) self->HideInternal();
    });
  }
}

void UIDialogPopUpScreen::OnDestroy() {
  if (fade_) fade_->Kill();
  if (scale_) scale_->Kill();
}

}  // namespace Quarnel::Pellion::UI
