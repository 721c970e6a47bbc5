/*
 * Checks that a signal calls its listeners, drops those whose object has ended and survives one
 * that throws. Receivers append to a vector, so a single comparison shows which functions ran and
 * in what order.
 */
#include "engine/scene/Signal.h"
#include "testkit/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace {

struct Receiver : engine::Object {
  std::vector<int> got;
  void OnValue(int v) { got.push_back(v); }
  // Negated so that this call can be told from OnValue: Emit(1) leaves 1, then -1.
  void OnOther(int v) { got.push_back(-v); }
  void Throw(int /*v*/) { throw std::runtime_error("receiver failed"); }
};

TEST(Signal, ListenersAreComparableWeakAndSkippedOnceDestroyed) {
  engine::Signal<int> signal;
  auto a = std::make_shared<Receiver>();
  auto b = std::make_shared<Receiver>();
  signal.Connect(a.get(), &Receiver::OnValue);
  signal.Connect(a.get(), &Receiver::OnOther);
  signal.Connect(b.get(), &Receiver::OnValue);
  signal.Emit(1);
  EXPECT_EQ(a->got, (std::vector<int>{1, -1}));

  signal.Disconnect(a.get(), &Receiver::OnOther);  // the same object and function: found
  // Ends the object's life while b still owns its memory, so b->got can still be read below.
  engine::ObjectLifetime::End(*b);
  signal.Emit(2);
  EXPECT_EQ(a->got, (std::vector<int>{1, -1, 2}));
  EXPECT_EQ(b->got, (std::vector<int>{1}));
  EXPECT_EQ(signal.Count(), 1U);  // the dead listener was dropped
}

TEST(Signal, AThrowingReceiverIsLoggedAndTheOthersStillRun) {
  engine::Signal<int> signal;
  auto r = std::make_shared<Receiver>();
  signal.Connect(r.get(), &Receiver::Throw);
  signal.Connect(r.get(), &Receiver::OnValue);
  signal.Emit(7);
  EXPECT_EQ(r->got, (std::vector<int>{7}));
  EXPECT_EQ(testkit::TakeErrors().size(), 1U);
}

}  // namespace
