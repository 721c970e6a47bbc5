#pragma once
// The tutorial's object templates: the pointing hand, the two text bubbles, the darkening layer of the
// hard tutorials and the collection tutorial's overlay, under the addresses that the content settings
// (and the collections) name. Templates belong to one run: register them once it has started.
namespace Quarnel::Pellion {
class ContentSettings;
}

namespace Quarnel::Pellion::Authored {

struct TutorialTemplateAddresses {
  static constexpr const char* Hand = "Tutorial/Hand";
  static constexpr const char* GameplayMessage = "Tutorial/GameplayMessage";
  static constexpr const char* GameplayMessageWithoutPaddings = "Tutorial/GameplayMessageWithoutPaddings";
  static constexpr const char* HardBackground = "Tutorial/HardBackground";
  // Where the collections look for their tutorial's overlay.
  static constexpr const char* CollectionTutorial = "UI/Tutorial/CollectionTutorial";
};

// The menu's own button templates, copied by the collection tutorial.
struct CollectionTutorialAddresses {
  static constexpr const char* LevelButton = "UI/Collections/LevelButton";
  static constexpr const char* RandomLevelButton = "UI/Collections/RandomLevelButton";
};

void RegisterTutorialTemplates();
// Names the templates above in the content settings.
void SetTutorialTemplates(ContentSettings& settings);

}  // namespace Quarnel::Pellion::Authored
