/*
 * Keeps the remote values in one JSON object, jsonData, which Load fills from the cache, MergeData
 * updates after a fetch and TryGetValue reads. A lookup can write too: a default that gets used is
 * stored there and saved, so later merges and runs treat it like a fetched value. Values stay in
 * their JSON form and are converted to the caller's type at each lookup. The fetches are
 * coroutines that hold a shared_ptr to the service, so it must be owned by one before Initialize
 * is called.
 */
#include "modules/webremote/WebRemoteConfigService.h"

#include "engine/async/Scheduler.h"
#include "engine/device/FileSystem.h"
#include "engine/device/HttpClient.h"
#include "engine/device/HttpGet.h"
#include "engine/io/AtomicWrite.h"
#include "engine/io/Base64.h"
#include "engine/io/Utf16.h"
#include "engine/log/Log.h"
#include "foundation/events/IEventBus.h"
#include "foundation/host/AppHost.h"
#include "foundation/logging/HostLogging.h"
#include "foundation/remoteconfig/RemoteConfigValueUpdatedEvent.h"
#include "foundation/utils/EngineCancellationTokenSource.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace Quarnel::Modules::WebRemoteConfig {
namespace {
using Foundation::HostLog;
using Foundation::LoggingExtensions;
using Foundation::LoggingModules;
using Foundation::RemoteValueKind;
using Foundation::RemoteValueOut;

bool RemoteLogging() { return LoggingExtensions::IsEnabled(LoggingModules::RemoteConfig); }

// Throwing from the callback ends the parse at once; returning false would merely drop the value
// and read on. The callers catch it together with the parser's own errors.
nlohmann::json ParseLimited(const std::string& text) {
  return nlohmann::json::parse(text,
                               [](int depth, nlohmann::json::parse_event_t /*event*/, nlohmann::json& /*parsed*/) {
                                 if (depth > WebRemoteConfigService::kMaxJsonDepth)
                                   throw std::runtime_error("nested too deeply");
                                 return true;
                               });
}

bool TextToBool(std::string text, bool& out) {
  // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
  // plain char can hold for non-ASCII bytes.
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (text == "true") return out = true, true;
  if (text == "false") return out = false, true;
  return false;
}

// The whole text must be a number. from_chars takes no leading plus, so one is skipped here. On
// "12x" it stores 12 in `out` and the result is still false, which is why Convert resets the
// target after a failure.
template <class N>
bool TextToNumber(const std::string& text, N& out) {
  const auto* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data() + (!text.empty() && text[0] == '+'), end, out);
  return !text.empty() && error == std::errc{} && stop == end;
}

// The value itself as the requested type; no text is parsed as JSON here.
bool ConvertValue(const nlohmann::json& json, const RemoteValueOut& value) {
  // The returns below use the comma operator: assign first, then return true.
  switch (value.type->kind) {
    case RemoteValueKind::Bool:
      if (json.is_boolean()) return value.As<bool>() = json.get<bool>(), true;
      if (json.is_number()) return value.As<bool>() = json.get<double>() != 0, true;
      return json.is_string() && TextToBool(json.get<std::string>(), value.As<bool>());
    case RemoteValueKind::Int:
      if (json.is_number_integer()) {
        const auto number = json.get<long long>();
        // The range is checked before the cast, so 3000000000 fails instead of turning into
        // another number.
        if (number < INT32_MIN || number > INT32_MAX) return false;
        return value.As<std::int32_t>() = static_cast<std::int32_t>(number), true;
      }
      if (json.is_number_float()) {
        // A server may write 800.0 for 800: rounded to the nearest, a half to the even neighbour.
        const double number = std::nearbyint(json.get<double>());
        // Written as a negated "in range" so that NaN would fail as well.
        if (!(number >= INT32_MIN && number <= INT32_MAX)) return false;
        return value.As<std::int32_t>() = static_cast<std::int32_t>(number), true;
      }
      if (json.is_boolean()) return value.As<std::int32_t>() = json.get<bool>() ? 1 : 0, true;
      return json.is_string() && TextToNumber(json.get<std::string>(), value.As<std::int32_t>());
    case RemoteValueKind::Float:
      if (json.is_number()) return value.As<float>() = json.get<float>(), true;
      return json.is_string() && TextToNumber(json.get<std::string>(), value.As<float>());
    case RemoteValueKind::String:
      if (json.is_string()) return value.As<std::string>() = json.get<std::string>(), true;
      // The capitalised words can be read back as Bool, because TextToBool ignores case.
      if (json.is_boolean()) return value.As<std::string>() = json.get<bool>() ? "True" : "False", true;
      // The JSON spelling is kept: 800.0 becomes "800.0", not "800".
      if (json.is_number()) return value.As<std::string>() = json.dump(), true;
      return false;
    case RemoteValueKind::Enum:
    case RemoteValueKind::Json:
      return value.type->fromJson(json, value.target);
  }
  return false;
}
}  // namespace

WebRemoteConfigService::WebRemoteConfigService(std::string url, WebRemoteConfigSettings settings,
                                               engine::HttpClient* http, engine::FileSystem* files)
    : url_(std::move(url)), settings_(std::move(settings)), http_(http), files_(files) {}

std::optional<nlohmann::json> WebRemoteConfigService::ParseObject(const std::string& text, std::string_view what) {
  try {
    auto parsed = ParseLimited(text);
    if (!parsed.is_object()) {
      engine::log::Error("[WebRemoteConfig] {} is not a JSON object", what);
      return std::nullopt;
    }
    return parsed;
  } catch (const std::exception& error) {
    engine::log::Error("[WebRemoteConfig] {} is not valid JSON: {}", what, error.what());
    return std::nullopt;
  }
}

void WebRemoteConfigService::Initialize() {
  // Must come before the fetching: Load replaces jsonData, so loading after a merge would throw
  // away the fetched values in memory.
  Load();
  if (settings_.updateType == WebRemoteUpdateType::Interval) {
    ScheduleUpdates();
  } else {
    RequestRemoteData();
  }
}

void WebRemoteConfigService::Load() {
  // Starts from an empty object, so with no file system, no cache or a damaged one the lookups
  // simply go on to the defaults.
  jsonData = nlohmann::json::object();
  if (files_ == nullptr) return;
  try {
    if (!files_->Exists(FilePath())) return;
    const auto decoded = engine::Base64Decode(files_->Read(FilePath()));
    if (!decoded) throw std::runtime_error("not Base64");
    // Undoes the steps of Save in reverse order: Base64, then UTF-16LE to UTF-8, then JSON.
    if (auto parsed = ParseObject(engine::Utf16LeToUtf8(*decoded), "the cache " + FileName())) {
      jsonData = std::move(*parsed);
    }
  } catch (const std::exception& error) {
    engine::log::Error("[WebRemoteConfig] cannot read the cache {}: {}", FileName(), error.what());
    jsonData = nlohmann::json::object();
  }
}

void WebRemoteConfigService::Save() {
  if (files_ == nullptr) return;
  try {
    engine::WriteFileAtomically(*files_, FilePath(), engine::Base64Encode(engine::Utf8ToUtf16Le(jsonData.dump())));
  } catch (const std::exception& error) {
    // The values in memory still stand; the next save tries again.
    engine::log::Error("[WebRemoteConfig] cannot write the cache {}: {}", FileName(), error.what());
  }
}

// Adds and overwrites keys but removes none. With {a:1, b:2} held and b locked, the answer {a:5,
// b:6, c:7} leaves {a:5, b:2, c:7} and publishes events for a and c. An unchanged value is
// published as well. Saving is left to the caller.
void WebRemoteConfigService::MergeData(const nlohmann::json& data) {
  HostLog(LoggingModules::RemoteConfig, "[WebRemoteConfig] remote config with name '{}' merging data", Name());
  // Reached only when Load has not run yet; the data is then taken whole, without events.
  if (jsonData.is_null()) {
    jsonData = data;
    return;
  }
  const auto bus = Foundation::AppHost::EventBus();
  for (const auto& [key, value] : data.items()) {
    // A lock takes hold as soon as the key is present, whether it came from the cache, an earlier
    // answer or a default used by TryGetValue. A locked key that is not held yet still accepts the
    // fetched value.
    if (jsonData.contains(key)) {
      const auto entry = TryGetDefaultEntry(key);
      if (entry && entry->updateType == WebRemoteEntryUpdateType::LockOnFirstCall) continue;
    }
    jsonData[key] = value;
    // Published after the value is stored, so a handler that looks the key up gets the new one.
    bus->Publish(Foundation::RemoteConfigValueUpdatedEvent(shared_from_this(), key));
  }
}

// Returns a copy; if a key is listed twice, the first entry wins.
std::optional<WebRemoteEntry> WebRemoteConfigService::TryGetDefaultEntry(std::string_view key) const {
  const auto found = std::ranges::find(settings_.defaultValues, key, &WebRemoteEntry::key);
  if (found == settings_.defaultValues.end()) return std::nullopt;
  return *found;
}

// Tries the value as it is, then, if it is a string, the JSON inside it. For an Int, "800.0" fails
// as plain text because parsing stops at the dot, but as JSON it is the number 800.0 and gives
// 800. For a Bool, "1" takes the same way to true. A String target is content with the text
// itself, so "[1,2]" stays text. On failure the target is left reset.
bool WebRemoteConfigService::Convert(const nlohmann::json& json, const RemoteValueOut& value) const {
  bool converted = ConvertValue(json, value);
  if (!converted) {
    value.Reset();
    // A text that holds JSON of the requested type.
    if (json.is_string()) {
      try {
        converted = ConvertValue(ParseLimited(json.get<std::string>()), value);
      } catch (const std::exception&) {
        converted = false;
      }
    }
  }
  if (!converted) {
    value.Reset();
    return false;
  }
  // The check spares the cost of dump() while the log is off.
  if (RemoteLogging()) {
    HostLog(LoggingModules::RemoteConfig, "[WebRemoteConfig] remote config with name '{0}' retrived value '{1}'",
            Name(), json.dump());
  }
  return true;
}

// Looks in jsonData first, then in the defaults. A held value that cannot become the requested
// type counts as absent, and a usable default then replaces it. False leaves the target reset.
bool WebRemoteConfigService::TryGetValue(std::string_view key, const RemoteValueOut& value) {
  HostLog(LoggingModules::RemoteConfig,
          "[WebRemoteConfig] remote config with name '{}' trying to get value for key '{}'", Name(), key);
  value.Reset();
  if (const auto found = jsonData.find(key); found != jsonData.end() && Convert(*found, value)) return true;

  const auto& entries = settings_.defaultValues;
  const auto entry = std::ranges::find(entries, key, &WebRemoteEntry::key);
  if (entry == entries.end()) return false;
  // Plain text for the plain kinds; JSON text for enums, records, lists and maps.
  nlohmann::json defaultValue;
  const auto kind = value.type->kind;
  // The text "5" for an Int stays a JSON string and is converted by Convert, whereas an enum or
  // record default must itself be valid JSON: a bare word without quotes ends the lookup here.
  if (kind == RemoteValueKind::Enum || kind == RemoteValueKind::Json) {
    try {
      defaultValue = ParseLimited(entry->value);
    } catch (const std::exception&) {
      return false;
    }
  } else {
    defaultValue = entry->value;
  }
  if (!Convert(defaultValue, value)) return false;
  // Storing the default is what makes LockOnFirstCall work: MergeData then finds the key held and
  // skips it. It also means the file is written on the first such lookup, while later ones of the
  // same type are answered from jsonData.
  jsonData[std::string(key)] = std::move(defaultValue);
  Save();
  return true;
}

engine::Task<> WebRemoteConfigService::Fetch() {
  return RunFetch(shared_from_this(), Foundation::Utils::EngineCancellationTokenSource::GlobalToken());
}

void WebRemoteConfigService::RequestRemoteData() { Fetch().Detach(); }

void WebRemoteConfigService::ScheduleUpdates() {
  RunUpdates(shared_from_this(), Foundation::Utils::EngineCancellationTokenSource::GlobalToken()).Detach();
}

// Static, with `self` passed by value: the coroutine's frame owns a reference, so the service
// lives on while the loop is suspended.
engine::Task<> WebRemoteConfigService::RunUpdates(std::shared_ptr<WebRemoteConfigService> self,
                                                  engine::CancellationToken token) {
  try {
    for (;;) {
      self->RequestRemoteData();
      // The request is detached, so the delay runs from its start and not its end: an interval of
      // 300 starts fetches at about 0, 300 and 600 seconds. The cast widens before multiplying, as
      // an int would overflow from 2147484 seconds on.
      co_await engine::DelayMilliseconds(static_cast<long long>(self->settings_.interval) * 1000, token);
    }
  } catch (const engine::CancelledError&) {
    // The run is ending.
  }
}

engine::Task<> WebRemoteConfigService::RunFetch(std::shared_ptr<WebRemoteConfigService> self,
                                                engine::CancellationToken token) {
  HostLog(LoggingModules::RemoteConfig, "[WebRemoteConfig] requesting data from: {}", self->url_);
  auto* http = self->http_;
  if (http == nullptr) {
    engine::log::Warning("[WebRemoteConfig] no HTTP client: nothing fetched");
    co_return;
  }
  engine::HttpRequest request;
  request.url = self->url_;
  // Zero or a negative setting becomes one second; curl would read a timeout of 0 as no limit.
  request.timeout = std::chrono::seconds(std::max(1, self->settings_.timeout));
  request.maxBodyBytes = kMaxAnswerBytes;
  const auto response = co_await engine::HttpGet(http, std::move(request), token);
  if (!response.Ok()) {
    engine::log::Warning("[WebRemoteConfig] request to {} failed: {}", self->url_,
                         response.error.empty() ? "HTTP status " + std::to_string(response.status) : response.error);
    co_return;
  }
  auto data = ParseObject(response.body, "the answer of " + self->url_);
  if (!data) co_return;
  self->MergeData(*data);
  self->Save();
}

}  // namespace Quarnel::Modules::WebRemoteConfig
