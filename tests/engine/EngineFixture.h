#pragma once
// An engine on a hand-driven clock: each Frame() advances it by one sixtieth of a second.
#include "engine/Engine.h"
#include "engine/device/Clock.h"

#include <gtest/gtest.h>

#include <memory>

namespace enginetest {

class FakeClock : public engine::Clock {
 public:
  double Seconds() const override { return seconds; }
  engine::WallTime Now() const override { return {}; }
  double seconds = 0;
};

class EngineTest : public testing::Test {
 protected:
  EngineTest() : engine_(std::make_unique<engine::Engine>(engine::Device{.clock = &clock_})) {}
  // On a device of the test's own; its clock is this fixture's.
  explicit EngineTest(engine::Device device) : engine_(std::make_unique<engine::Engine>(WithClock(device))) {}

  void Frame(int count = 1, double seconds = 1.0 / 60) {
    for (int i = 0; i < count; ++i) {
      clock_.seconds += seconds;
      engine_->Step();
    }
  }
  engine::Engine& GetEngine() { return *engine_; }
  engine::SceneManager& Scenes() { return engine_->Scenes(); }
  void EndRun() { engine_.reset(); }

  FakeClock clock_;
  std::unique_ptr<engine::Engine> engine_;

 private:
  engine::Device WithClock(engine::Device device) {
    device.clock = &clock_;
    return device;
  }
};

}  // namespace enginetest
