#include "ui/menu/UIMainMenu.h"

namespace Quarnel::Pellion {

engine::Task<> UIMainMenu::WaitForInitialization(engine::CancellationToken /*token*/) { co_return; }

}  // namespace Quarnel::Pellion
