#pragma once
// The collection playground's menu: the tabs and the bottom bar.
#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/scene/Component.h"

namespace Quarnel::Pellion {

class UIMainMenu : public engine::Component {
 public:
  // Ends when the menu has built its first tab (or the token is cancelled).
  engine::Task<> WaitForInitialization(engine::CancellationToken token);
};

}  // namespace Quarnel::Pellion
