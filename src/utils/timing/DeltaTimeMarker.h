#pragma once
// A named stopwatch whose measured time goes to analytics as "perf_delta_time" (milliseconds with two
// decimals), once the host is configured. Misuse (two Begins or two Ends in a row) is logged and ignored.
#include <chrono>
#include <string>

namespace Quarnel::Foundation::Utils {

class IDeltaPerformanceMarker {
 public:
  virtual ~IDeltaPerformanceMarker() = default;
  virtual const std::string& Name() const = 0;
  virtual void Begin() = 0;
  virtual void End() = 0;
};

class DeltaTimeMarker final : public IDeltaPerformanceMarker {
 public:
  explicit DeltaTimeMarker(std::string name) : name_(std::move(name)) {}

  const std::string& Name() const override { return name_; }
  void Begin() override;
  void End() override;
  // Reports a measured duration as End does.
  static void Report(const std::string& name, double milliseconds);

 private:
  std::string name_;
  std::chrono::steady_clock::time_point _stopwatch{};
  bool _isActive = false;
};

}  // namespace Quarnel::Foundation::Utils
