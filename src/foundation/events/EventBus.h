#pragma once
// The bus of the host, of the game and of the style manager.
//
// The subscriber list is copy-on-write: Publish takes the current list as its snapshot without copying it,
// and Subscribe and Unsubscribe replace the list. The delivery order and the snapshot rule are the same as
// copying the list on every publish, without the allocation.
#include "foundation/events/IEventBus.h"

#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

namespace Quarnel::Foundation {

class EventBus final : public IEventBus {
 public:
  void Subscribe(std::shared_ptr<IEventSubscriber> subscriber) override;
  void Unsubscribe(const IEventSubscriber& subscriber) override;
  std::size_t SubscriberCount() const;

 protected:
  void PublishEvent(const EventType& type, const void* event) override;
  engine::Task<> PublishEventAsync(const EventType& type, std::shared_ptr<const void> event) override;

 private:
  using List = std::vector<std::shared_ptr<IEventSubscriber>>;
  std::shared_ptr<const List> Snapshot() const;

  mutable std::mutex mutex_;
  std::shared_ptr<const List> subscribers = std::make_shared<const List>();
};

}  // namespace Quarnel::Foundation
