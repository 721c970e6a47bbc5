#pragma once
// The four dioramas of the scenes tab, registered as engine scenes under their scene ids, with the
// icons that their selection buttons and the unlock announcement show.
#include "authored/dioramas/DioramaBuilder.h"

#include <vector>

namespace Quarnel::Pellion::Authored::Dioramas {

DioramaModel FarmModel();
DioramaModel HarbourModel();
DioramaModel WinterModel();
DioramaModel LaunchSiteModel();
std::vector<DioramaModel> AllModels();

// Registers each diorama's scene and icon with the running engine.
void RegisterDioramas();

}  // namespace Quarnel::Pellion::Authored::Dioramas
