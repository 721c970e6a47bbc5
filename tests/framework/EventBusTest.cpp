/*
 * Pins down which listeners an event reaches, in what order, and what happens when listeners
 * change, throw or die. Handlers write to a shared journal, so a comparison covers both the set of
 * deliveries and their order. Publish works on a snapshot of the subscriptions and lets a
 * handler's exception out at once, while PublishAsync finishes the deliveries and keeps the
 * failure in its task.
 */
#include "engine/Errors.h"
#include "engine/scene/Object.h"
#include "foundation/events/EventBus.h"
#include "foundation/events/EventBusExtension.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {
using namespace Quarnel::Foundation;

struct B {
  int value = 0;
};
struct D : B {
  using Base = B;
};
// Unrelated to B and D, so the B and D subscriptions must ignore it.
struct Other {};

// Records what it receives, as "<name>:<kind>:<value>".
struct Recorder {
  std::string name;
  std::vector<std::string>* journal;
  // The letter tells which handler ran, not the event's real type: a D delivered here is still
  // written as B.
  void OnB(const B& e) { journal->push_back(name + ":B:" + std::to_string(e.value)); }
  void OnD(const D& e) { journal->push_back(name + ":D:" + std::to_string(e.value)); }
};

class EventBusTest : public testing::Test {
 protected:
  EventBus bus;
  std::vector<std::string> journal;
};

// Matching goes by the template argument of Publish, not by the object passed. Published as B, the
// D object reaches the two B listeners only. Published as D, it skips exactB but still reaches
// assignB, and the three deliveries follow the order of subscription.
TEST_F(EventBusTest, MatchesOnTheTypeNamedAtThePublishCall) {
  Recorder exactB{"exactB", &journal};
  Recorder assignB{"assignB", &journal};
  Recorder exactD{"exactD", &journal};
  Recorder assignD{"assignD", &journal};
  EventBusExtension::SubscribeExact<B>(bus, &exactB, &Recorder::OnB);
  EventBusExtension::SubscribeAssignable<B>(bus, &assignB, &Recorder::OnB);
  EventBusExtension::SubscribeExact<D>(bus, &exactD, &Recorder::OnD);
  EventBusExtension::SubscribeAssignable<D>(bus, &assignD, &Recorder::OnD);

  D event;
  event.value = 7;
  bus.Publish<B>(event);
  EXPECT_EQ(journal, (std::vector<std::string>{"exactB:B:7", "assignB:B:7"}));

  journal.clear();
  bus.Publish<D>(event);
  EXPECT_EQ(journal, (std::vector<std::string>{"assignB:B:7", "exactD:D:7", "assignD:D:7"}));

  journal.clear();
  bus.Publish(Other{});
  EXPECT_TRUE(journal.empty());
}

// Subscribing the same listener twice gives two entries and two deliveries. Removal needs the same
// event type, filter kind, object and method, and takes out one entry at a time: the count goes
// from 2 to 1 to 0.
TEST_F(EventBusTest, UnsubscribeRemovesOneEqualEntryOfTheSameFilterKind) {
  Recorder r{"r", &journal};
  EventBusExtension::SubscribeAssignable<B>(bus, &r, &Recorder::OnB);
  EventBusExtension::SubscribeAssignable<B>(bus, &r, &Recorder::OnB);
  bus.Publish(B{1});
  EXPECT_EQ(journal.size(), 2U);

  // The other kind of filter, another object or a never-subscribed listener: nothing is removed.
  Recorder stranger{"s", &journal};
  EventBusExtension::UnsubscribeExact<B>(bus, &r, &Recorder::OnB);
  EventBusExtension::UnsubscribeAssignable<B>(bus, &stranger, &Recorder::OnB);
  EventBusExtension::UnsubscribeAssignable<D>(bus, &r, &Recorder::OnD);
  EXPECT_EQ(bus.SubscriberCount(), 2U);

  EventBusExtension::UnsubscribeAssignable<B>(bus, &r, &Recorder::OnB);
  journal.clear();
  bus.Publish(B{2});
  EXPECT_EQ(journal, (std::vector<std::string>{"r:B:2"}));
  EventBusExtension::UnsubscribeAssignable<B>(bus, &r, &Recorder::OnB);
  // One removal more than there are entries; it must do nothing, and so must publishing to the
  // empty bus.
  EventBusExtension::UnsubscribeAssignable<B>(bus, &r, &Recorder::OnB);
  EXPECT_EQ(bus.SubscriberCount(), 0U);
  bus.Publish(B{3});
}

// Changes the bus from inside a delivery.
struct Meddler {
  EventBus* bus;
  Recorder* late;
  Recorder* added;
  std::vector<std::string>* journal;
  void OnB(const B& e) {
    journal->push_back("meddler:" + std::to_string(e.value));
    // Limited to value 1, so the second publish does not subscribe "added" again and deliver to it
    // twice.
    if (e.value == 1) {
      EventBusExtension::UnsubscribeExact<B>(*bus, late, &Recorder::OnB);
      EventBusExtension::SubscribeExact<B>(*bus, added, &Recorder::OnB);
      bus->Publish(Other{});  // a nested publish takes its own snapshot
    }
  }
};

// During event 1 the meddler removes "late" and adds "added", yet "late" still receives that event
// and "added" does not. The change shows from event 2 on. A listener therefore has to cope with
// one more call after it was unsubscribed during a delivery.
TEST_F(EventBusTest, DeliveryFollowsTheSnapshotTakenAtPublish) {
  Recorder late{"late", &journal};
  Recorder added{"added", &journal};
  Meddler meddler{&bus, &late, &added, &journal};
  EventBusExtension::SubscribeExact<B>(bus, &meddler, &Meddler::OnB);
  EventBusExtension::SubscribeExact<B>(bus, &late, &Recorder::OnB);

  bus.Publish(B{1});
  EXPECT_EQ(journal, (std::vector<std::string>{"meddler:1", "late:B:1"}));
  journal.clear();
  bus.Publish(B{2});
  EXPECT_EQ(journal, (std::vector<std::string>{"meddler:2", "added:B:2"}));
}

struct Thrower {
  void OnB(const B& /*e*/) { throw std::runtime_error("handler failed"); }
};

// Listeners subscribed after the throwing one miss the event. The bus stays usable: with the
// thrower removed, the next event reaches both of the others.
TEST_F(EventBusTest, AThrowingHandlerStopsTheDeliveryAndReachesThePublisher) {
  Recorder before{"before", &journal};
  Thrower thrower;
  Recorder after{"after", &journal};
  EventBusExtension::SubscribeExact<B>(bus, &before, &Recorder::OnB);
  EventBusExtension::SubscribeExact<B>(bus, &thrower, &Thrower::OnB);
  EventBusExtension::SubscribeExact<B>(bus, &after, &Recorder::OnB);
  EXPECT_THROW(bus.Publish(B{1}), std::runtime_error);
  EXPECT_EQ(journal, (std::vector<std::string>{"before:B:1"}));

  EventBusExtension::UnsubscribeExact<B>(bus, &thrower, &Thrower::OnB);
  journal.clear();
  bus.Publish(B{2});
  EXPECT_EQ(journal, (std::vector<std::string>{"before:B:2", "after:B:2"}));
}

// An engine object, whose end the bus can notice without an explicit unsubscribe. Plain listeners
// such as Recorder have no such lifetime to follow.
struct Component : engine::Object {
  int received = 0;
  void OnB(const B& /*e*/) { ++received; }
};

TEST_F(EventBusTest, ADestroyedListenerIsSkippedAndDropped) {
  auto component = std::make_shared<Component>();
  EventBusExtension::SubscribeAssignable<B>(bus, component.get(), &Component::OnB);
  bus.Publish(B{});
  // Ends the object's life while the shared_ptr still holds its memory, so its counter can be read
  // to show that the second event did not arrive.
  engine::ObjectLifetime::End(*component);
  bus.Publish(B{});
  EXPECT_EQ(component->received, 1);
  component.reset();
  bus.Publish(B{});  // the listener's memory is gone: it must not be called

  Recorder r{"r", &journal};
  EventBusExtension::SubscribeExact<B>(bus, &r, &Recorder::OnB);
  // Counts the recorder alone: the entry of the dead component is gone although nobody
  // unsubscribed it.
  EXPECT_EQ(bus.SubscriberCount(), 1U);
}

// The filter lets Other through but the listener takes D. Subscribe accepts the pair; the mismatch
// comes out at the first publish that passes the filter, and the message names the published type.
TEST_F(EventBusTest, AFilterAndHandlerThatDisagreeAreRefusedByName) {
  Recorder r{"r", &journal};
  EventBusExtension::Subscribe<D>(bus, std::make_shared<ExactEventFilter<Other>>(),
                                  EventBusExtension::Listener<D>(&r, &Recorder::OnD));
  try {
    bus.Publish(Other{});
    FAIL() << "expected a refusal";
  } catch (const engine::InvalidOperationError& error) {
    EXPECT_STREQ(error.what(), "Unsupported event handler for event of type '(anonymous namespace)::Other'");
  }
}

// The thrower comes first, yet the recorder still gets the event, unlike with Publish. The task is
// already done on return, and its exception appears when Result is called. An event without
// listeners counts as success.
TEST_F(EventBusTest, PublishAsyncDeliversToEveryMatchAndReportsTheFirstFailure) {
  Recorder r{"r", &journal};
  Thrower thrower;
  EventBusExtension::SubscribeExact<B>(bus, &thrower, &Thrower::OnB);
  EventBusExtension::SubscribeAssignable<B>(bus, &r, &Recorder::OnB);
  auto task = bus.PublishAsync(B{4});
  ASSERT_TRUE(task.IsDone());
  EXPECT_EQ(journal, (std::vector<std::string>{"r:B:4"}));
  EXPECT_THROW(task.Result(), std::runtime_error);
  EXPECT_TRUE(bus.PublishAsync(Other{}).IsSucceeded());
}

}  // namespace
