#pragma once
// The tapping hand that points at the calendar's tutorial day and at the announcement's button.
#include "engine/scene/Node.h"

namespace Quarnel::Pellion {

// Shows the hand made from the content's hand template and, once it is shown, makes it tap.
void ShowTappingHand(engine::Node& hand);

}  // namespace Quarnel::Pellion
