#pragma once
// The announcement that the daily puzzles are open ("UI/Screens/Challenge_Unlocked").
#include "engine/scene/Node.h"

namespace Quarnel::Pellion::Authored {

void ChallengeUnlocked(engine::Node& root);

}  // namespace Quarnel::Pellion::Authored
