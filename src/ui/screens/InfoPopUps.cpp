/*
 * Fills and opens the message pop-ups, all built on PopUpScreen's Open and Close. The network and
 * advertising screens pick a record by type, localize it and run onHide as closing begins.
 * UIInfoPopup instead runs its callback after HideInternal.
 */
#include "ui/screens/InfoPopUps.h"

#include "engine/log/Log.h"
#include "foundation/localization/PluralForms.h"
#include "ui/screens/ScreenText.h"

#include <fmt/format.h>

namespace Quarnel::Pellion::UI {

void UINoInternetScreen::Show(UINoInternetScreenType type, std::function<void()> onHide) {
  const UINoInternetScreenData* record = LastOfType(data, type);
  LocalizedText text = record ? LocalizeOr(record->LocalizationId, record->Text, true) : LocalizedText{};
  // The font already held applies when the localization gives none.
  if (text.font) font = text.font;
  Open();
  this->onHide = std::move(onHide);
  Apply(textLabel.TryGet(), text.text, font);
}

void UINoInternetScreen::Hide() {
  if (Closing()) return;
  // The member is emptied before the call, so a callback that calls Hide again is not run twice,
  // and the outer Close then returns early.
  if (auto callback = std::exchange(onHide, nullptr)) callback();
  Close();
}

void UIAdvertisingInfoScreen::Show(UIAdvertisingInfoScreenType type, std::function<void()> onHide) {
  const UIAdvertisingInfoScreenData* record = LastOfType(data, type);
  // Header and description are looked up separately, so one may be localized while the other falls
  // back to its literal.
  LocalizedText header = record ? LocalizeOr(record->HeaderLocalizationId, record->HeaderText, true) : LocalizedText{};
  LocalizedText text = record ? LocalizeOr(record->TextLocalizationId, record->Text, true) : LocalizedText{};
  if (header.font) headerFont = header.font;
  if (text.font) descriptionFont = text.font;
  Open();
  this->onHide = std::move(onHide);
  Apply(headerLabel.TryGet(), header.text, headerFont);
  Apply(textLabel.TryGet(), text.text, descriptionFont);
}

void UIAdvertisingInfoScreen::Hide() {
  if (Closing()) return;
  if (auto callback = std::exchange(onHide, nullptr)) callback();
  Close();
}

void UICompleteToUnlockScreen::Awake() {
  PopUpScreen::Awake();
  // The empty literal yields no text when the lookup fails, so the authored format stays.
  LocalizedText localized = LocalizeOr(localizationId, {}, false);
  if (localized.text) translateFormat = *localized.text;
  ApplyFont(label.TryGet(), localized.font);
}

void UICompleteToUnlockScreen::Show(int levelsToComplete) {
  Open();
  if (!label) return;
  try {
    // The plural form is chosen first and the number put in second: a chosen form "{0}" with 3
    // levels becomes "3". A malformed format throws, and the label then shows the bare number.
    const std::string format =
        Foundation::SelectPluralForms(translateFormat, levelsToComplete, Foundation::CurrentCulture());
    label->SetText(fmt::format(fmt::runtime(format), levelsToComplete));
  } catch (const fmt::format_error& error) {
    engine::log::Error("The text '{}' of '{}' is not a format with one number: {}", translateFormat, localizationId,
                       error.what());
    label->SetText(std::to_string(levelsToComplete));
  }
}

void UIInfoPopup::Show(std::string message, std::function<void()> onHidden) {
  Open();
  if (label) label->SetText(std::move(message));
  this->onHidden = std::move(onHidden);
}

void UIInfoPopup::OnHidden() {
  // Off the stack first: what the callback opens stacks where this pop-up was.
  auto callback = std::exchange(onHidden, nullptr);
  HideInternal();
  if (callback) callback();
}

}  // namespace Quarnel::Pellion::UI
