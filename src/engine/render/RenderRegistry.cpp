/*
 * Looks the registry up through RunStatic on each call.
 */
#include "engine/render/RenderRegistry.h"

#include "engine/scene/RunStatic.h"

namespace engine {

RenderRegistry& RenderRegistry::Current() { return RunStatic<RenderRegistry>::Get(); }

}  // namespace engine
