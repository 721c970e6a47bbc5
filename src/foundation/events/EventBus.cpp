/*
 * Delivers events to subscribers in the order they subscribed, from a list that is replaced and
 * never edited in place. The mutex is held while the list is read or replaced and released before
 * handlers run, so a handler may subscribe or unsubscribe; that takes effect at the next publish.
 */
#include "foundation/events/EventBus.h"

#include <algorithm>
#include <utility>

namespace Quarnel::Foundation {
namespace {

// The coroutine's own copies keep the subscriber and the event alive until delivery; the event
// type is only pointed to and must outlast it.
engine::Task<> Deliver(std::shared_ptr<IEventSubscriber> subscriber, const EventType* type,
                       std::shared_ptr<const void> event) {
  subscriber->HandleEvent(*type, event.get());
  co_return;
}

}  // namespace

std::shared_ptr<const EventBus::List> EventBus::Snapshot() const {
  const std::scoped_lock lock{mutex_};
  return subscribers;
}

void EventBus::Subscribe(std::shared_ptr<IEventSubscriber> subscriber) {
  const std::scoped_lock lock{mutex_};
  auto next = std::make_shared<List>();
  next->reserve(subscribers->size() + 1);
  // Subscriptions of destroyed listeners are dropped here, so that a forgotten unsubscribe costs nothing.
  for (const auto& entry : *subscribers) {
    if (entry->IsAlive()) next->push_back(entry);
  }
  // There is no check for duplicates: a subscriber added twice gets each event twice and needs two
  // Unsubscribe calls.
  next->push_back(std::move(subscriber));
  subscribers = std::move(next);
}

void EventBus::Unsubscribe(const IEventSubscriber& subscriber) {
  const std::scoped_lock lock{mutex_};
  const auto found = std::ranges::find_if(*subscribers, [&](const auto& entry) { return entry->Equals(subscriber); });
  if (found == subscribers->end()) return;
  auto next = std::make_shared<List>(*subscribers);
  // Iterators of the old list don't fit the copy, so the position is carried over: a match at
  // index 2 erases index 2.
  next->erase(next->begin() + (found - subscribers->begin()));
  subscribers = std::move(next);
}

std::size_t EventBus::SubscriberCount() const { return Snapshot()->size(); }

void EventBus::PublishEvent(const EventType& type, const void* event) {
  const auto snapshot = Snapshot();
  for (const auto& subscriber : *snapshot) {
    if (subscriber->HandlesEvent(type)) subscriber->HandleEvent(type, event);
  }
}

engine::Task<> EventBus::PublishEventAsync(const EventType& type, std::shared_ptr<const void> event) {
  const auto snapshot = Snapshot();
  std::vector<engine::Task<>> deliveries;
  for (const auto& subscriber : *snapshot) {
    if (subscriber->HandlesEvent(type)) deliveries.push_back(Deliver(subscriber, &type, event));
  }
  return engine::WhenAll(std::move(deliveries));
}

}  // namespace Quarnel::Foundation
