/*
 * Wraps a member function step by step into the subscriber a bus stores: object and method become
 * a listener, the listener an ActionEventHandler, and that with a filter an EventSubscriber. Each
 * Unsubscribe overload repeats the steps of its Subscribe twin to get an object to compare with.
 * Nothing is stored here; the subscriptions belong to the bus passed in.
 */
#pragma once
// Subscribing listeners by value: unsubscribing builds an equal subscriber and removes the first match, so
// a listener must be given as the same object and member function both times.
//
//   EventBusExtension::SubscribeAssignable<PuzzleCompleteEvent>(bus, this, &Overlay::OnPuzzleComplete);
#include "engine/scene/Listener.h"
#include "foundation/events/ActionEventHandler.h"
#include "foundation/events/EventFilters.h"
#include "foundation/events/EventSubscriber.h"
#include "foundation/events/IEventBus.h"

#include <memory>
#include <utility>

namespace Quarnel::Foundation {

struct EventBusExtension {
  template <class TEvent>
  using Listener = engine::Listener<const TEvent&>;

  static void Subscribe(IEventBus& bus, std::shared_ptr<const IEventFilter> filter,
                        std::shared_ptr<IEventHandler> handler) {
    bus.Subscribe(std::make_shared<EventSubscriber>(std::move(filter), std::move(handler)));
  }
  static void Unsubscribe(IEventBus& bus, std::shared_ptr<const IEventFilter> filter,
                          std::shared_ptr<IEventHandler> handler) {
    // A temporary is enough, as it serves only for comparison, whereas Subscribe hands the bus
    // shared ownership.
    bus.Unsubscribe(EventSubscriber(std::move(filter), std::move(handler)));
  }

  template <class TEvent>
  static void Subscribe(IEventBus& bus, std::shared_ptr<const IEventFilter> filter, Listener<TEvent> listener) {
    Subscribe(bus, std::move(filter), std::make_shared<ActionEventHandler<TEvent>>(std::move(listener)));
  }
  template <class TEvent>
  static void Unsubscribe(IEventBus& bus, std::shared_ptr<const IEventFilter> filter, Listener<TEvent> listener) {
    Unsubscribe(bus, std::move(filter), std::make_shared<ActionEventHandler<TEvent>>(std::move(listener)));
  }

  // With an event type B that names A as its base, a listener subscribed here for A is called for
  // A but not for B.
  template <class TEvent>
  static void SubscribeExact(IEventBus& bus, Listener<TEvent> listener) {
    Subscribe<TEvent>(bus, std::make_shared<ExactEventFilter<TEvent>>(), std::move(listener));
  }
  // In the same example a listener for A is called for both A and B.
  template <class TEvent>
  static void SubscribeAssignable(IEventBus& bus, Listener<TEvent> listener) {
    Subscribe<TEvent>(bus, std::make_shared<AssignableEventFilter<TEvent>>(), std::move(listener));
  }
  // Filters of the same template and event type compare equal, so a new one matches the one used
  // to subscribe. An exact filter never equals an assignable one, so undo each subscription with
  // the twin of the call that made it.
  template <class TEvent>
  static void UnsubscribeExact(IEventBus& bus, Listener<TEvent> listener) {
    Unsubscribe<TEvent>(bus, std::make_shared<ExactEventFilter<TEvent>>(), std::move(listener));
  }
  template <class TEvent>
  static void UnsubscribeAssignable(IEventBus& bus, Listener<TEvent> listener) {
    Unsubscribe<TEvent>(bus, std::make_shared<AssignableEventFilter<TEvent>>(), std::move(listener));
  }

  // The same, naming the object and its member function.
  template <class TEvent, class T>
  static void SubscribeExact(IEventBus& bus, T* target, void (T::*method)(const TEvent&)) {
    // T is deduced from both arguments, which must agree: a method declared in a base class of the
    // target's type makes deduction fail unless T is given. The method must also be non-const.
    SubscribeExact<TEvent>(bus, Listener<TEvent>(target, method));
  }
  template <class TEvent, class T>
  static void SubscribeAssignable(IEventBus& bus, T* target, void (T::*method)(const TEvent&)) {
    SubscribeAssignable<TEvent>(bus, Listener<TEvent>(target, method));
  }
  template <class TEvent, class T>
  static void UnsubscribeExact(IEventBus& bus, T* target, void (T::*method)(const TEvent&)) {
    UnsubscribeExact<TEvent>(bus, Listener<TEvent>(target, method));
  }
  template <class TEvent, class T>
  static void UnsubscribeAssignable(IEventBus& bus, T* target, void (T::*method)(const TEvent&)) {
    UnsubscribeAssignable<TEvent>(bus, Listener<TEvent>(target, method));
  }
};

}  // namespace Quarnel::Foundation
