#pragma once
// A filter and a handler. Made by EventBusExtension; equal to another subscriber when both parts are equal.
#include "foundation/events/IEventBus.h"

#include <memory>

namespace Quarnel::Foundation {

class EventSubscriber final : public IEventSubscriber {
 public:
  EventSubscriber(std::shared_ptr<const IEventFilter> filter, std::shared_ptr<IEventHandler> handler);

  bool HandlesEvent(const EventType& type) const override { return filter_->HandlesEvent(type); }
  // Raises InvalidOperationError when the handler cannot take the type (a filter and handler that disagree).
  void HandleEvent(const EventType& type, const void* event) override;
  bool Equals(const IEventSubscriber& other) const override;
  bool IsAlive() const override { return handler_->IsAlive(); }

  using IEventSubscriber::HandleEvent;
  using IEventSubscriber::HandlesEvent;

 private:
  std::shared_ptr<const IEventFilter> filter_;
  std::shared_ptr<IEventHandler> handler_;
};

}  // namespace Quarnel::Foundation
