#pragma once
// Dresses a tree built in the night sky's colours for every style: each graphic that shows one of the
// night theme's tones (the accent aside, which every style shares) follows the active style's tone of
// the same role, and switches with it; a tone at an opacity of its own keeps that opacity relative to
// the tone's. Graphics that already follow the style are left alone.
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"

namespace Quarnel::Pellion::Authored {

void FollowStyle(engine::Node& root);
// A template that builds with `build`, then follows the style as above.
engine::TemplateBuilder Dressed(void (*build)(engine::Node& root));

// Makes the glyphs under `node` (sparkles, stars) one UI particle system whose material follows the
// style: full on the night sky, a little softer on near black, where the same light glares.
void StyledParticles(engine::Node& node);

}  // namespace Quarnel::Pellion::Authored
