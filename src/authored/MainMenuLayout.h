#pragma once
// The collection scene's main menu: the night sky, the header with the settings button, the tab area and
// the bottom bar with the tabs named "Collection", "Scenes" and "DailyChallenge"; and the two collection
// layouts ("UI/Collections/CollectionV1": the block carousel, "UI/Collections/CollectionV3": the
// categories with the random level).
//
// Other tabs plug in as templates: a template registered under MainMenuTabTemplate(tab) is built in the
// tab area when the menu is made; its root carries the tab's UIMainMenuTab (with its type set) and
// stretches over the area. A tab without a template has no content, and the Scenes button is hidden
// whenever no diorama is offered.
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "ui/menu/MainMenuTab.h"

#include <string>

namespace Quarnel::Pellion::Authored {

// "UI/MainMenu/Tabs/Scenes" and "UI/MainMenu/Tabs/DailyChallenge".
std::string MainMenuTabTemplate(UI::MainMenuTab tab);

// Registers the collection layouts and the level-button template ("UI/Collections/LevelButton", also
// the collection tutorial's copy); once per run, later calls do nothing.
void RegisterMainMenuTemplates();
void BuildMainMenu(engine::Scene& scene);

// The templates' builders, for layouts that show the same pieces.
void BuildLevelButton(engine::Node& root);
void BuildRandomLevelButton(engine::Node& root);

}  // namespace Quarnel::Pellion::Authored
