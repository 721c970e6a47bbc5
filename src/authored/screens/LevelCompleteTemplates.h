#pragma once
// The win screen's two variants ("Level_Complete_V1": Next opens the next puzzle; "Level_Complete_V3":
// Next returns to the collection) and the rating screen, under "UI/Screens/<id>".

namespace Quarnel::Pellion::Authored {

void RegisterLevelCompleteTemplates();

}  // namespace Quarnel::Pellion::Authored
