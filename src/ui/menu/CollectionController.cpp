#include "ui/menu/CollectionController.h"

namespace Quarnel::Pellion {

engine::Task<> CollectionController::WaitRequiredIconsToLoad(engine::CancellationToken /*token*/) { co_return; }

}  // namespace Quarnel::Pellion
