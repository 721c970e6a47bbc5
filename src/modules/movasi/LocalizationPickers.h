#pragma once
// Labels that take their text from the host's localization: a picker for any label with a localization
// id, and the collection toggle's label. Without an answer the label keeps its authored text; an answer
// equal to the id (the SDK's answer for an id it does not know) counts as none.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Label.h"
#include "foundation/localization/ILocalizationService.h"

#include <optional>
#include <string>

namespace Quarnel::Modules::MovasiSDK {

class LocalizationBasePicker : public engine::Component {
 public:
  virtual void UpdateLocalization() = 0;
  void SetText(std::string value);
  void SetTextFont(const Foundation::FontAsset& font);
  std::optional<Foundation::FontAsset> GetCurrentFont() const;

  engine::Ref<engine::ui::Label> text;
  std::string localizationId;
  bool updateInEnable = true;

 protected:
  void Awake() override;
  void OnEnable() override {
    if (updateInEnable) UpdateLocalization();
  }
  const std::string& OriginalValue() const { return originalValue; }

 private:
  std::string originalValue;
};

class MovasiLocalizationPicker final : public LocalizationBasePicker {
 public:
  void UpdateLocalization() override;
  bool isBoldFont = false;
};

class CollectionToggleLocalizationController final : public engine::Component {
 public:
  void SetupLocalization(bool isMyCollection);

  engine::Ref<engine::ui::Label> text;
  bool isBold = true;
  std::string localizationIdCollection;
  std::string localizationIdMyCollection;
};

// The host's answer for `id` in the current culture; false before the host is configured.
bool TryLocalize(const std::string& id, bool isBold, std::string& value, std::optional<Foundation::FontAsset>& font);

}  // namespace Quarnel::Modules::MovasiSDK
