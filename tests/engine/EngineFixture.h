#pragma once
// An engine on a hand-driven clock: each Frame() advances it by one sixtieth of a second.
#include "engine/Engine.h"
#include "engine/device/Clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>

namespace enginetest {

class FakeClock : public engine::Clock {
 public:
  double Seconds() const override { return seconds; }
  // The epoch, unless a test set the wall clock: then it runs on with the seconds, in whole seconds.
  engine::WallTime Now() const override {
    if (!wallSet_) return {};
    const auto whole = static_cast<long long>(std::floor(seconds - wallAt_));
    return {wall_.utc + std::chrono::seconds(whole), wall_.utcOffset};
  }
  void SetNow(engine::WallTime now) {
    wall_ = now;
    wallAt_ = seconds;
    wallSet_ = true;
  }
  double seconds = 0;

 private:
  engine::WallTime wall_{};
  double wallAt_ = 0;
  bool wallSet_ = false;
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
