/*
 * Runs the settings screen, its sliding switches and the button that opens it. The button creates
 * the screen and calls Show, which sets the switches from the general save without raising their
 * signals and then stops the game's clock. A tap flips a switch, slides its knob and emits the new
 * state, which the screen hands to the sound manager, the save or the vibration manager. Signals
 * are connected in OnEnable and disconnected in OnDisable. The clock starts again in Hide or, if
 * the screen goes without it, in OnDestroy.
 */
#include "ui/screens/UISettingsScreen.h"

#include "core/Director.h"
#include "core/SoundsManager.h"
#include "core/VibrationManager.h"
#include "engine/Engine.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "modules/movasi/IMovasiSdk.h"
#include "save/InventoryManager.h"
#include "utils/ui/UIScreensBase.h"

namespace Quarnel::Pellion::UI {

namespace {
constexpr float kToggleSeconds = 0.15F;

// Null while there is no inventory. The pointer leads into the inventory's own data, so callers
// fetch it for each use and do not keep it.
GeneralSaveData* General() {
  const auto inventory = Director::Inventory();
  return inventory ? &inventory->General() : nullptr;
}
}  // namespace

void SettingsToggle::Initialize(bool isEnabled) {
  isEnabled_ = isEnabled;
  ShowState(false);
}

void SettingsToggle::OnEnable() {
  if (button) button->OnClick.Connect(this, &SettingsToggle::OnClick);
}

void SettingsToggle::OnDisable() {
  if (button) button->OnClick.Disconnect(this, &SettingsToggle::OnClick);
}

// Ends a slide still under way, so that it does not outlive the switch it targets.
void SettingsToggle::OnDestroy() {
  if (tween_) tween_->Kill();
}

// The state flips before the signal goes out, so a listener that asks IsEnabled gets the same
// value it was passed.
void SettingsToggle::OnClick() {
  isEnabled_ = !isEnabled_;
  ShowState(true);
  OnStateChanged.Emit(isEnabled_);
}

// Brings knob and track to the look of isEnabled_. A slide still running is killed first, so that
// two do not move the knob against each other. Without a knob the colour is set at once, even when
// animated.
void SettingsToggle::ShowState(bool animated) {
  if (tween_) tween_->Kill();
  tween_.reset();
  const glm::vec4 color = isEnabled_ ? onColor : offColor;
  const float x = isEnabled_ ? knobTravel : -knobTravel;
  auto* knobRect = knob.TryGet();
  auto* trackImage = track.TryGet();
  if (!animated || !knobRect) {
    if (trackImage) trackImage->SetColor(color);
    if (knobRect) knobRect->SetAnchoredPosition({x, knobRect->AnchoredPosition().y});
    return;
  }
  // Starts from what is on display, not from the opposite state, so a tap in mid-slide does not
  // make the knob jump. With knobTravel 20, a slide from -20 to 20 has the knob at 0 when t is
  // 0.5.
  const glm::vec4 fromColor = trackImage ? trackImage->Color() : color;
  const float fromX = knobRect->AnchoredPosition().x;
  // The slide holds references and tests them at each step, since knob or track can be destroyed
  // before it ends.
  engine::Ref<engine::ui::RectTransform> knobRef = knob;
  engine::Ref<engine::ui::Image> trackRef = track;
  tween_ = engine::tween::FromTo<float>(0.0F, 1.0F, kToggleSeconds, [=](const float& t) {
    if (knobRef) knobRef->SetAnchoredPosition({fromX + (x - fromX) * t, knobRef->AnchoredPosition().y});
    if (trackRef) trackRef->SetColor(fromColor + (color - fromColor) * t);
  });
  // Real time: the settings screen shows its switches while the game's clock stands still.
  tween_->SetEase(engine::Ease::OutCubic).SetUnscaled(true).SetTarget(*this);
}

void UISettingsScreen::Show() {
  Open();
  if (const auto* general = General()) {
    if (soundsToggle) soundsToggle->Initialize(general->IsSoundsEnabled());
    if (musicToggle) musicToggle->Initialize(general->IsMusicEnabled());
    if (hapticToggle) hapticToggle->Initialize(general->IsHapticEnabled());
  }
  SetPaused(true);
}

void UISettingsScreen::Hide() {
  // A second call while the screen is closing leaves the clock and the closing alone.
  if (Closing()) return;
  SetPaused(false);
  Close();
}

void UISettingsScreen::OnDestroy() {
  // paused_ is still set here when Show was not followed by Hide. SetPaused needs the current
  // Time, so it is called only while an engine exists.
  if (paused_ && engine::Engine::TryCurrent() != nullptr) SetPaused(false);
}

// Writes 0 or 1, not an earlier scale saved before the pause, and keeps the flag that OnDestroy
// reads.
void UISettingsScreen::SetPaused(bool paused) {
  paused_ = paused;
  engine::Time::Current().SetTimeScale(paused ? 0.0F : 1.0F);
}

void UISettingsScreen::OnEnable() {
  if (gdprButton) {
    // Shown only where the SDK says that consent rules apply; an SDK that cannot tell shows none.
    const auto* sdk = Modules::MovasiSDK::MovasiSdk::Instance();
    gdprButton->GetNode().SetActive(sdk != nullptr && sdk->ConsentRulesApply());
    gdprButton->OnClick.Connect(this, &UISettingsScreen::OnConsentClicked);
  }
  if (closeButton) closeButton->OnClick.Connect(this, &UISettingsScreen::Hide);
  if (soundsToggle) soundsToggle->OnStateChanged.Connect(this, &UISettingsScreen::OnSoundsChanged);
  if (musicToggle) musicToggle->OnStateChanged.Connect(this, &UISettingsScreen::OnMusicChanged);
  if (hapticToggle) hapticToggle->OnStateChanged.Connect(this, &UISettingsScreen::OnHapticChanged);
}

void UISettingsScreen::OnDisable() {
  if (gdprButton) gdprButton->OnClick.Disconnect(this, &UISettingsScreen::OnConsentClicked);
  if (closeButton) closeButton->OnClick.Disconnect(this, &UISettingsScreen::Hide);
  if (soundsToggle) soundsToggle->OnStateChanged.Disconnect(this, &UISettingsScreen::OnSoundsChanged);
  if (musicToggle) musicToggle->OnStateChanged.Disconnect(this, &UISettingsScreen::OnMusicChanged);
  if (hapticToggle) hapticToggle->OnStateChanged.Disconnect(this, &UISettingsScreen::OnHapticChanged);
}

// The sound manager takes the change when there is one; the save is written directly only in its
// absence. Music follows the same rule.
void UISettingsScreen::OnSoundsChanged(bool enabled) {
  if (const auto sounds = Director::Sounds()) {
    sounds->SetIsSoundsEnabled(enabled);
  } else if (auto* general = General()) {
    general->SetIsSoundsEnabled(enabled);
  }
}

void UISettingsScreen::OnMusicChanged(bool enabled) {
  if (const auto sounds = Director::Sounds()) {
    sounds->SetIsMusicEnabled(enabled);
  } else if (auto* general = General()) {
    general->SetIsMusicEnabled(enabled);
  }
}

void UISettingsScreen::OnHapticChanged(bool enabled) { VibrationManager::SetIsHapticEnabled(enabled); }

void UISettingsScreen::OnConsentClicked() {
  if (auto* sdk = Modules::MovasiSDK::MovasiSdk::Instance()) sdk->RevokeConsent();
}

void SettingsButton::OnEnable() {
  // A button found here is kept, so OnDisable disconnects from the same one.
  if (!button) button = GetNode().GetComponent<engine::ui::Button>();
  if (button) button->OnClick.Connect(this, &SettingsButton::OnClick);
}

void SettingsButton::OnDisable() {
  if (button) button->OnClick.Disconnect(this, &SettingsButton::OnClick);
}

void SettingsButton::OnClick() {
  const auto ui = Director::UI();
  if (!ui) return;
  if (auto* screen = ui->Screens.CreateScreen<UISettingsScreen>(Foundation::UI::UIKeys::Screens::Settings)) {
    screen->Show();
  }
}

}  // namespace Quarnel::Pellion::UI
