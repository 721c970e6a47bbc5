#include "authored/dioramas/Dioramas.h"

#include "engine/scene/SceneManager.h"
#include "scenes/ui/UIDioramaIcon.h"

namespace Quarnel::Pellion::Authored::Dioramas {

std::vector<DioramaModel> AllModels() { return {FarmModel(), HarbourModel(), WinterModel(), LaunchSiteModel()}; }

void RegisterDioramas() {
  using Source = DioramaModel (*)();
  for (const Source source : {&FarmModel, &HarbourModel, &WinterModel, &LaunchSiteModel}) {
    const std::string id = source().sceneID;
    // The scene's name and the icon's are the scene id, as the catalogue names them by default.
    engine::SceneManager::Current().Register(id, [source](engine::Scene& scene) { BuildDiorama(scene, source()); });
    Scenes::UI::DioramaIcons::Register(id, [source] { return CompleteLook(source()); });
  }
}

}  // namespace Quarnel::Pellion::Authored::Dioramas
