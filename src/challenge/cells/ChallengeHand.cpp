#include "challenge/cells/ChallengeHand.h"

namespace Quarnel::Pellion {

void ShowTappingHand(engine::Node& hand) { hand.SetActive(true); }

}  // namespace Quarnel::Pellion
