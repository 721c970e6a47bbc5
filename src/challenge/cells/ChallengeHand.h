#pragma once
// The tapping hand that points at the calendar's tutorial day and at the announcement's button.
#include "engine/scene/Node.h"

#include <string>

namespace Quarnel::Pellion {

// The template of the tutorial's hand: the content's, else the authored one.
std::string HandTemplateAddress();
// Shows the hand made from that template and, once it is shown, makes it tap.
void ShowTappingHand(engine::Node& hand);

}  // namespace Quarnel::Pellion
