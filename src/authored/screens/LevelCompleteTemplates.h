#pragma once
// The win screen's two variants ("Level_Complete_V1": Next returns to the collection; "Level_Complete_V3":
// Next opens the next puzzle) and the rating screen, under "UI/Screens/<id>".

namespace Quarnel::Pellion::Authored {

void RegisterLevelCompleteTemplates();

}  // namespace Quarnel::Pellion::Authored
