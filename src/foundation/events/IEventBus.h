#pragma once
// Synchronous typed publish and subscribe.
//
// Delivery is matched on the static type named at the publish call, never on the event object: a derived
// event published as its base reaches the base's subscribers only. Subscribers are called in subscription
// order from a snapshot taken when Publish starts, so a handler may subscribe, unsubscribe or publish again.
// Nothing is caught: an error in a handler ends the delivery and reaches the publisher.
#include "engine/async/Task.h"
#include "foundation/events/EventType.h"

#include <memory>

namespace Quarnel::Foundation {

// Judges only the type of an event, never the event itself.
class IEventFilter {
 public:
  virtual ~IEventFilter() = default;
  virtual bool HandlesEvent(const EventType& type) const = 0;
  virtual bool Equals(const IEventFilter& other) const = 0;

  template <class TEvent>
  bool HandlesEvent() const {
    return HandlesEvent(EventTypeOf<TEvent>());
  }
};

class ISimpleEventHandler;

// The marker of everything a subscriber can dispatch to.
class IEventHandler {
 public:
  virtual ~IEventHandler() = default;
  virtual bool Equals(const IEventHandler& other) const = 0;
  // False once the object behind the handler is destroyed; the bus then drops the subscription.
  virtual bool IsAlive() const { return true; }
  // Set by the one-handler-for-all-types kind.
  virtual ISimpleEventHandler* AsSimpleHandler() { return nullptr; }
  // Handles `event` when this is a handler of the event's type or of one of its bases; else false.
  virtual bool TryHandleGeneric(const EventType& type, const void* event) = 0;
};

// One handler for events of any type. The event is given with its type.
class ISimpleEventHandler : public IEventHandler {
 public:
  virtual void HandleEvent(const EventType& type, const void* event) = 0;
  ISimpleEventHandler* AsSimpleHandler() override { return this; }
  bool TryHandleGeneric(const EventType& /*type*/, const void* /*event*/) override { return false; }
};

// A handler of TEvent, which also counts as a handler of every event type derived from TEvent.
template <class TEvent>
class IGenericEventHandler : public IEventHandler {
 public:
  virtual void HandleEvent(const TEvent& event) = 0;

  bool TryHandleGeneric(const EventType& type, const void* event) override {
    for (const auto& link : type.chain) {
      if (link.tag == EventTagOf<TEvent>()) {
        HandleEvent(*static_cast<const TEvent*>(link.upcast(event)));
        return true;
      }
    }
    return false;
  }
};

class IEventSubscriber {
 public:
  virtual ~IEventSubscriber() = default;
  virtual bool HandlesEvent(const EventType& type) const = 0;
  virtual void HandleEvent(const EventType& type, const void* event) = 0;
  virtual bool Equals(const IEventSubscriber& other) const = 0;
  virtual bool IsAlive() const { return true; }

  template <class TEvent>
  bool HandlesEvent() const {
    return HandlesEvent(EventTypeOf<TEvent>());
  }
  template <class TEvent>
  void HandleEvent(const TEvent& event) {
    HandleEvent(EventTypeOf<TEvent>(), &event);
  }
};

class IEventBus {
 public:
  virtual ~IEventBus() = default;
  virtual void Subscribe(std::shared_ptr<IEventSubscriber> subscriber) = 0;
  // Removes the first subscriber equal to `subscriber`; nothing when there is none.
  virtual void Unsubscribe(const IEventSubscriber& subscriber) = 0;

  template <class TEvent>
  void Publish(const TEvent& eventData) {
    PublishEvent(EventTypeOf<TEvent>(), &eventData);
  }
  // Delivers to each matching subscriber as a task of its own; completes when all have.
  template <class TEvent>
  engine::Task<> PublishAsync(TEvent event) {
    return PublishEventAsync(EventTypeOf<TEvent>(), std::make_shared<TEvent>(std::move(event)));
  }

 protected:
  virtual void PublishEvent(const EventType& type, const void* event) = 0;
  virtual engine::Task<> PublishEventAsync(const EventType& type, std::shared_ptr<const void> event) = 0;
};

}  // namespace Quarnel::Foundation
