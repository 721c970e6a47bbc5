/*
 * Times a span on the steady clock and sends it as perf_delta_time, through the host's analytics
 * and also through MovasiAnalyticsService when the container provides it. Begin and End have to
 * alternate, and _isActive records which of them is due.
 */
#include "utils/timing/DeltaTimeMarker.h"

#include "engine/log/Log.h"
#include "foundation/analytics/IAnalytics.h"
#include "foundation/host/AppHost.h"
#include "modules/movasi/MovasiAnalyticsService.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Quarnel::Foundation::Utils {

void DeltaTimeMarker::Begin() {
  if (_isActive) {
    engine::log::Warning("Delta time performance marker is already started!");
    return;
  }
  _isActive = true;
  _stopwatch = std::chrono::steady_clock::now();
}

void DeltaTimeMarker::End() {
  if (!_isActive) {
    engine::log::Warning("Delta time performance marker is already finished!");
    return;
  }
  const auto elapsed = std::chrono::steady_clock::now() - _stopwatch;
  _isActive = false;
  Report(name_, std::chrono::duration<double, std::milli>(elapsed).count());
}

void DeltaTimeMarker::Report(const std::string& name, double milliseconds) {
  // Before the host is configured the measurement is dropped, not queued.
  if (AppHost::State() == AppHostState::NotConfigured) return;
  // Both events carry this as text: 12.3456 becomes "12.35".
  const auto delta = fmt::format("{:.2f}", milliseconds);
  AppHost::Analytics()->CreateEvent("perf_delta_time")->AddParameter("name", name).AddParameter("delta", delta).Send();
  if (const auto sdk = AppHost::ServiceContainer()->GetService<Modules::MovasiSDK::MovasiAnalyticsService>()) {
    // The ordered type keeps name ahead of delta in the dumped string.
    nlohmann::ordered_json data;
    data["name"] = name;
    data["delta"] = delta;
    GenericAnalyticsEvent event{"perf_delta_time"};
    event.AddParameter("string_param_1", data.dump());
    sdk->SendEvent(event);
  }
}

}  // namespace Quarnel::Foundation::Utils
