/*
 * Routes an analytics event to a tracking call of the SDK. SendEvent looks the event's key up in a
 * table of mappings, and the mapping found reads the parameters by name and passes them on in the
 * order the SDK expects. A key without a mapping is sent as a custom event. Missing or unreadable
 * parameters do not stop an event: they become an empty text, 0 or no custom data.
 */
#include "modules/movasi/MovasiAnalyticsService.h"

#include "engine/log/Log.h"
#include "modules/movasi/IMovasiSdk.h"

#include <charconv>
#include <cstdint>
#include <functional>
#include <string_view>
#include <unordered_map>

namespace Quarnel::Modules::MovasiSDK {
namespace {
using Foundation::IAnalyticsEvent;

std::string Text(const IAnalyticsEvent& event, std::string_view name) {
  const auto* value = event.Find(name);
  return value != nullptr ? Foundation::AnalyticsValueText(*value) : std::string{};
}

// The parameter's text read as a decimal 32-bit integer; 0 when absent or not a number.
int Integer(const IAnalyticsEvent& event, std::string_view name) {
  const auto* value = event.Find(name);
  if (value == nullptr) return 0;
  // The range is checked on the 64-bit value before narrowing, so 3000000000 gives 0 and not a
  // wrapped negative number.
  if (value->is_number_integer()) {
    const auto number = value->get<long long>();
    return number >= INT32_MIN && number <= INT32_MAX ? static_cast<int>(number) : 0;
  }
  const auto text = Foundation::AnalyticsValueText(*value);
  int number = 0;
  const auto* end = text.data() + text.size();
  // from_chars does not accept a leading plus, so the start moves one character past it. Comparing
  // stop with end refuses trailing characters: "+12" gives 12, while "12px" gives 0.
  const auto [stop, error] = std::from_chars(text.data() + (!text.empty() && text[0] == '+'), end, number);
  return error == std::errc{} && stop == end && !text.empty() ? number : 0;
}

// Absent data stays distinct from an empty object: nullopt for the first, the value itself for the
// second.
std::optional<MovasiCustomData> CustomData(const IAnalyticsEvent& event) {
  const auto* value = event.Find("custom_data");
  if (value == nullptr) return std::nullopt;
  return *value;
}

using Mapping = std::function<void(IMovasiSdk&, const IAnalyticsEvent&)>;

// Built once, on the first event. The SDK is an argument of each mapping and is not captured, so
// the table stays usable after another SDK is installed.
const std::unordered_map<std::string_view, Mapping>& Mappings() {
  static const std::unordered_map<std::string_view, Mapping> mappings = {
      {"level_started",
       [](IMovasiSdk& sdk, const IAnalyticsEvent& e) {
         // A start sends int_param_1 as the score and string_param_1 as the extra text. The
         // completed and failed events read a real "score", pass an empty extra and have separate
         // arguments for those two parameters.
         sdk.TrackLevelStarted(Text(e, "id"), Integer(e, "number"), Integer(e, "int_param_1"),
                               Text(e, "string_param_1"));
       }},
      {"level_completed",
       [](IMovasiSdk& sdk, const IAnalyticsEvent& e) {
         sdk.TrackLevelCompleted(Text(e, "id"), Integer(e, "number"), Integer(e, "score"), "",
                                 Integer(e, "int_param_1"), Text(e, "string_param_1"));
       }},
      {"level_failed",
       [](IMovasiSdk& sdk, const IAnalyticsEvent& e) {
         sdk.TrackLevelFailed(Text(e, "id"), Integer(e, "number"), Integer(e, "score"), "", Integer(e, "int_param_1"),
                              Text(e, "string_param_1"));
       }},
      {"level_stage_started",
       [](IMovasiSdk& sdk, const IAnalyticsEvent& e) {
         sdk.TrackLevelStageStarted(Text(e, "id"), Integer(e, "number"));
       }},
      {"level_stage_completed",
       [](IMovasiSdk& sdk, const IAnalyticsEvent& e) {
         sdk.TrackLevelStageCompleted(Text(e, "id"), Integer(e, "number"), Integer(e, "score"));
       }},
      {"level_stage_failed",
       [](IMovasiSdk& sdk, const IAnalyticsEvent& e) {
         sdk.TrackLevelStageFailed(Text(e, "id"), Integer(e, "number"), Integer(e, "score"));
       }},
      {"chunk_started",
       [](IMovasiSdk& sdk, const IAnalyticsEvent& e) {
         sdk.TrackChunkStarted(Text(e, "id"), Integer(e, "number"), CustomData(e));
       }},
      {"chunk_completed", [](IMovasiSdk& sdk, const IAnalyticsEvent& e) { sdk.TrackChunkCompleted(CustomData(e)); }},
      {"chunk_failed", [](IMovasiSdk& sdk, const IAnalyticsEvent& e) { sdk.TrackChunkFailed(CustomData(e)); }},
      {"tutorial_step",
       [](IMovasiSdk& sdk, const IAnalyticsEvent& e) { sdk.TrackTutorialStep(Text(e, "id"), Text(e, "step")); }},
      {"screen", [](IMovasiSdk& sdk, const IAnalyticsEvent& e) { sdk.TrackScreen(Text(e, "id")); }},
      // The game's key for the rewarded offer is spelt so; "rewarded_offer" is a custom event.
      {"rewarded_offser",
       [](IMovasiSdk& sdk, const IAnalyticsEvent& e) { sdk.TrackRewardedOffer(Text(e, "placement"), ""); }},
  };
  return mappings;
}
}  // namespace

void MovasiAnalyticsService::SendEvent(const IAnalyticsEvent& event) {
  // Looked up for each event, so a newly installed SDK takes effect at once. Without one the event
  // is dropped, not queued.
  auto* sdk = MovasiSdk::Instance();
  if (sdk == nullptr) {
    engine::log::Error("[MovasiAnalyticsService] no SDK installed");
    return;
  }
  SendEvent(*sdk, event);
}

void MovasiAnalyticsService::SendEvent(IMovasiSdk& sdk, const IAnalyticsEvent& event) {
  if (Foundation::LoggingExtensions::IsEnabled(Foundation::LoggingModules::Analytics)) {
    Foundation::HostLog(Foundation::LoggingModules::Analytics, "{}",
                        Foundation::AnalyticsEventLogText("[MovasiAnalyticsService]", event));
  }
  const auto& mappings = Mappings();
  if (const auto found = mappings.find(event.Key()); found != mappings.end()) {
    found->second(sdk, event);
  } else if (event.Parameters().empty()) {
    sdk.TrackCustomEvent(event.Key());
  } else {
    // Only these four parameters reach the SDK; others are left out. An event with just
    // int_param_1 = 3 is sent with 3, 0 and two empty texts.
    sdk.TrackCustomEvent(event.Key(), Integer(event, "int_param_1"), Integer(event, "int_param_2"),
                         Text(event, "string_param_1"), Text(event, "string_param_2"));
  }
}

}  // namespace Quarnel::Modules::MovasiSDK
