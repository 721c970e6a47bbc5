#pragma once
// The day cells of both calendars and the current calendar's month block.
#include "engine/scene/Node.h"

namespace Quarnel::Pellion::Authored::ChallengeCells {

void Cell(engine::Node& root);
void CellOld(engine::Node& root);
void Month(engine::Node& root);

}  // namespace Quarnel::Pellion::Authored::ChallengeCells
