#pragma once
// The frame clock of one run. Real time comes from the device clock; scaled time follows the time scale.
// Task delays and the settings screen use real time; tweens, timers and animators use scaled time.
#include <cstdint>

namespace engine {

class Time {
 public:
  // The longest frame step that timed effects see: a stall (a load, a paused window) is not a jump.
  static constexpr double MaximumDelta = 1.0 / 3.0;
  static constexpr int MaximumFrameRate = 60;

  // The time of the running engine; throws InvalidOperationError when none runs.
  static Time& Current();

  // Seconds of scaled frame time, and of real frame time, in this frame.
  float Delta() const { return static_cast<float>(delta_); }
  float UnscaledDelta() const { return static_cast<float>(unscaledDelta_); }
  // Scaled seconds since the run started, and real seconds as the device clock reads them.
  double Elapsed() const { return elapsed_; }
  double RealNow() const { return realNow_; }
  std::uint64_t FrameCount() const { return frameCount_; }

  float TimeScale() const { return timeScale_; }
  // Negative scales are taken as 0.
  void SetTimeScale(float scale) { timeScale_ = scale > 0 ? scale : 0; }
  int TargetFrameRate() const { return targetFrameRate_; }
  // At most 60 frames a second (fills step per frame); 0 or less means 60.
  void SetTargetFrameRate(int rate) {
    targetFrameRate_ = rate <= 0 || rate > MaximumFrameRate ? MaximumFrameRate : rate;
  }

  // Called by the frame loop when the run starts, and at the start of each frame, with the device
  // clock's reading.
  void Start(double realNow) {
    realNow_ = realNow;
    started_ = true;
  }
  void BeginFrame(double realNow);

 private:
  double realNow_ = 0;
  double delta_ = 0;
  double unscaledDelta_ = 0;
  double elapsed_ = 0;
  float timeScale_ = 1;
  int targetFrameRate_ = MaximumFrameRate;
  std::uint64_t frameCount_ = 0;
  bool started_ = false;
};

}  // namespace engine
