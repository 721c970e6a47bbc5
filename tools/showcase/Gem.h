#pragma once
// The showcase's 3D corner: a low-poly gem, lit and flat-shaded, turning; sparks about it.
#include "engine/scene/Node.h"

namespace showcase {

// A perspective camera, the gem (named "Gem") turning by an endless tween, and its particles ("Sparks").
void BuildGem();

}  // namespace showcase
