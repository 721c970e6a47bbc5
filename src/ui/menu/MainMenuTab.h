#pragma once
// The tabs of the main menu's bottom bar. A tab is a component on the root of its content: the bar opens
// and closes it; what it shows is its own (the level collection, the daily challenges, the scenes).
#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/scene/Component.h"

#include <cstdint>

namespace Quarnel::Pellion::UI {

enum class MainMenuTab : std::int32_t { None = 0, Collection = 1, Scenes = 2, DailyChallenge = 3 };

class UIMainMenuTab : public engine::Component {
 public:
  MainMenuTab Type() const { return _tabType; }
  void SetType(MainMenuTab type) { _tabType = type; }

  // Prepares the content before the tab first opens; nothing by default.
  virtual void Preload() {}
  // Shows the tab; the task ends when it is shown (or its token is cancelled).
  virtual engine::Task<> Open(engine::CancellationToken token) = 0;
  virtual void Close() = 0;

 private:
  MainMenuTab _tabType = MainMenuTab::None;
};

}  // namespace Quarnel::Pellion::UI
