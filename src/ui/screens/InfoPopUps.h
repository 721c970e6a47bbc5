#pragma once
// The one-message pop-ups: a missing network, a rewarded video that is not ready, how many levels are
// left to unlock something, and a free line of information. Each template's close control calls Hide.
#include "engine/scene/Object.h"
#include "engine/ui/Label.h"
#include "foundation/localization/ILocalizationService.h"
#include "ui/screens/PopUpScreen.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Quarnel::Pellion::UI {

enum class UINoInternetScreenType : std::uint8_t {
  None = 0,
  Gameplay = 1,
  Roulette = 2,
  BigGift = 3,
  ChestRoom = 4,
  Collection = 5,
  DailyPuzzle = 6,
  Scenes = 7,
};

struct UINoInternetScreenData {
  UINoInternetScreenType Type = UINoInternetScreenType::None;
  std::string Text;
  std::string LocalizationId;
};

class UINoInternetScreen final : public PopUpScreen {
 public:
  // The text of the last record of `type`; `onHide` runs when Hide is called.
  void Show(UINoInternetScreenType type, std::function<void()> onHide);
  void Hide();

  engine::Ref<engine::ui::Label> textLabel;
  std::vector<UINoInternetScreenData> data;
  std::function<void()> onHide;
  std::optional<Foundation::FontAsset> font;
};

enum class UIAdvertisingInfoScreenType : std::uint8_t { None = 0, RewardedVideoNotLoaded = 1 };

struct UIAdvertisingInfoScreenData {
  UIAdvertisingInfoScreenType Type = UIAdvertisingInfoScreenType::None;
  std::string HeaderLocalizationId;
  std::string HeaderText;
  std::string TextLocalizationId;
  std::string Text;
};

class UIAdvertisingInfoScreen final : public PopUpScreen {
 public:
  void Show(UIAdvertisingInfoScreenType type, std::function<void()> onHide);
  void Hide();

  engine::Ref<engine::ui::Label> headerLabel;
  engine::Ref<engine::ui::Label> textLabel;
  std::vector<UIAdvertisingInfoScreenData> data;
  std::function<void()> onHide;
  std::optional<Foundation::FontAsset> headerFont;
  std::optional<Foundation::FontAsset> descriptionFont;
};

class UICompleteToUnlockScreen final : public PopUpScreen {
 public:
  void Show(int levelsToComplete);
  void Hide() { Close(); }

  // Resolves to a format with one placeholder ("{0}") for the number of levels.
  std::string localizationId;
  engine::Ref<engine::ui::Label> label;
  // The authored format, replaced by the localized one when the localization answers.
  std::string translateFormat = "{0}";

 protected:
  void Awake() override;
};

class UIInfoPopup final : public PopUpScreen {
 public:
  // `onHidden` runs once the hide clip has ended and the pop-up has left its stack.
  void Show(std::string message, std::function<void()> onHidden);
  void Hide() { Close(); }

  engine::Ref<engine::ui::Label> label;
  std::function<void()> onHidden;

 protected:
  void OnHidden() override;
};

}  // namespace Quarnel::Pellion::UI
