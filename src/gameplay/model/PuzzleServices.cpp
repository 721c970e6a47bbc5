/*
 * Answers the default undo-step switch from the application host's state alone.
 */
#include "gameplay/model/PuzzleServices.h"

#include "foundation/host/AppHost.h"

namespace Quarnel::Pellion {

bool PuzzleServices::IsUndoStepAvailable() {
  return Foundation::AppHost::State() == Foundation::AppHostState::NotConfigured;
}

}  // namespace Quarnel::Pellion
