#pragma once
// The two filters: one event type exactly, or every type usable as it.
#include "foundation/events/IEventBus.h"

namespace Quarnel::Foundation {

template <class T>
class ExactEventFilter final : public IEventFilter {
 public:
  bool HandlesEvent(const EventType& type) const override { return type.tag == EventTagOf<T>(); }
  bool Equals(const IEventFilter& other) const override {
    return dynamic_cast<const ExactEventFilter*>(&other) != nullptr;
  }
};

// Accepts T and the event types that name T in their chain of bases.
template <class T>
class AssignableEventFilter final : public IEventFilter {
 public:
  bool HandlesEvent(const EventType& type) const override { return type.IsAssignableTo(EventTagOf<T>()); }
  bool Equals(const IEventFilter& other) const override {
    return dynamic_cast<const AssignableEventFilter*>(&other) != nullptr;
  }
};

}  // namespace Quarnel::Foundation
