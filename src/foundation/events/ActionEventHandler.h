#pragma once
// A handler that calls a listener: an object and one of its member functions, held weakly when the object
// is an engine Object. Two handlers are equal when their listeners are.
#include "engine/scene/Listener.h"
#include "foundation/events/IEventBus.h"

#include <utility>

namespace Quarnel::Foundation {

template <class TEvent>
class ActionEventHandler final : public IGenericEventHandler<TEvent> {
 public:
  using Action = engine::Listener<const TEvent&>;

  explicit ActionEventHandler(Action action) : action_(std::move(action)) {}

  // An empty listener does nothing.
  void HandleEvent(const TEvent& event) override { action_(event); }
  bool IsAlive() const override { return action_.IsAlive(); }
  bool Equals(const IEventHandler& other) const override {
    const auto* same = dynamic_cast<const ActionEventHandler*>(&other);
    return same != nullptr && same->action_ == action_;
  }

 private:
  Action action_;
};

}  // namespace Quarnel::Foundation
