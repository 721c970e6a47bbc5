#pragma once
// The main menu: the tabs, their content and the bottom bar.
namespace engine {
class Scene;
}

namespace Quarnel::Pellion::Authored {

void BuildMainMenu(engine::Scene& scene);

}  // namespace Quarnel::Pellion::Authored
