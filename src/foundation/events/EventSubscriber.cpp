#include "foundation/events/EventSubscriber.h"

#include "engine/Errors.h"

#include <fmt/format.h>

#include <utility>

namespace Quarnel::Foundation {

EventSubscriber::EventSubscriber(std::shared_ptr<const IEventFilter> filter, std::shared_ptr<IEventHandler> handler)
    : filter_(std::move(filter)), handler_(std::move(handler)) {}

void EventSubscriber::HandleEvent(const EventType& type, const void* event) {
  if (auto* simple = handler_->AsSimpleHandler()) {
    simple->HandleEvent(type, event);
    return;
  }
  if (handler_->TryHandleGeneric(type, event)) return;
  throw engine::InvalidOperationError(fmt::format("Unsupported event handler for event of type '{0}'", type.name()));
}

bool EventSubscriber::Equals(const IEventSubscriber& other) const {
  const auto* same = dynamic_cast<const EventSubscriber*>(&other);
  return same != nullptr && same->filter_->Equals(*filter_) && same->handler_->Equals(*handler_);
}

}  // namespace Quarnel::Foundation
