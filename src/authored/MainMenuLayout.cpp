#include "authored/MainMenuLayout.h"

#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "ui/menu/UIMainMenu.h"

namespace Quarnel::Pellion::Authored {

void BuildMainMenu(engine::Scene& /*scene*/) {
  auto* root = engine::Node::Create("MainMenu");
  root->AddComponent<engine::ui::Canvas>();
  root->AddComponent<UIMainMenu>();
}

}  // namespace Quarnel::Pellion::Authored
