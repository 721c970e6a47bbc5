/*
 * Forwards each line straight to the engine's log; no module mask is tested here.
 */
#include "foundation/logging/EngineLogging.h"

#include "engine/log/Log.h"

namespace Quarnel::Foundation {

void EngineLogging::Log(std::string_view info) { engine::log::Write(engine::log::Level::Info, info); }

}  // namespace Quarnel::Foundation
