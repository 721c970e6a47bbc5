#pragma once
// The Scenes tab of the main menu and the scenes' screens ("Scene_Intro"), as an editor would have
// saved them.
namespace engine {
class Node;
}

namespace Quarnel::Pellion::Scenes::UI {
class UISceneTab;
}

namespace Quarnel::Pellion::Authored {

// Builds the tab under `parent` (stretched over it, inactive until the bar opens it) and returns it.
Scenes::UI::UISceneTab& BuildScenesTab(engine::Node& parent);
// Fills `root` with the tab: the template of the menu's Scenes tab.
void ScenesTab(engine::Node& root);
// Registers the screens of the scenes with the screen stack's templates.
void RegisterSceneScreenTemplates();

}  // namespace Quarnel::Pellion::Authored
