// The web remote configuration on any answer of its service and on any cache file. An answer that is a
// JSON object is merged (locked keys keep their first value) and kept; any other answer changes nothing.
// A damaged cache starts empty. Every lookup of every type returns without raising, a whole number read
// as an int is that number, and a restart reads back exactly the values held.
#include "engine/async/Scheduler.h"
#include "engine/device/HttpClient.h"
#include "engine/io/Base64.h"
#include "engine/io/MemoryFileSystem.h"
#include "engine/io/Utf16.h"
#include "foundation/host/AppHost.h"
#include "foundation/host/AppHostSettings.h"
#include "foundation/logging/ILogging.h"
#include "foundation/remoteconfig/RemoteConfigTypes.h"
#include "modules/movasi/IMovasiSdk.h"
#include "modules/movasi/OfflineMovasiSdk.h"
#include "modules/webremote/WebRemoteConfigService.h"

#include "FuzzSupport.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace Quarnel::Foundation;
using namespace Quarnel::Modules::WebRemoteConfig;
using nlohmann::json;

// Answers every request at once with the body it was given.
class CannedHttpClient final : public engine::HttpClient {
 public:
  explicit CannedHttpClient(std::string body) : body_(std::move(body)) {}
  // One response is held at a time: a second Start replaces it and moves last_ on, so the earlier
  // id gets nothing any more. A body longer than the request's limit comes back empty with an
  // error text but still with status 200; with a limit of 10, a body of 10 bytes passes and one of
  // 11 does not.
  engine::HttpRequestId Start(engine::HttpRequest request) override {
    response_ = engine::HttpResponse{200, request.maxBodyBytes < body_.size() ? "" : body_,
                                     request.maxBodyBytes < body_.size() ? "too long" : ""};
    return ++last_;
  }
  void Pump() override {}
  // The exchange empties the slot, so a response is handed out once: a second Take with the same
  // id returns nullopt, as does an id other than the latest.
  std::optional<engine::HttpResponse> Take(engine::HttpRequestId id) override {
    if (id != last_ || !response_) return std::nullopt;
    return std::exchange(response_, std::nullopt);
  }
  void Cancel(engine::HttpRequestId /*id*/) override { response_.reset(); }

 private:
  std::string body_;
  std::optional<engine::HttpResponse> response_;
  engine::HttpRequestId last_ = 0;
};

struct QuietHostLog final : ILogging {
  void Log(std::string_view /*info*/) override {}
};

constexpr const char* kCache = "wrc-remote";

// "locked" and "levels" are the two keys that lock. The fuzz target names the same two when it
// works out the expected values, so a change of update type here has to be made there too.
WebRemoteConfigSettings Settings() {
  WebRemoteConfigSettings settings;
  settings.defaultValues = {{"locked", "7", WebRemoteEntryUpdateType::LockOnFirstCall},
                            {"style", "default", WebRemoteEntryUpdateType::WhenAvailable},
                            {"collection", "V3", WebRemoteEntryUpdateType::WhenAvailable},
                            {"levels", "[1, 2]", WebRemoteEntryUpdateType::LockOnFirstCall}};
  return settings;
}

// The cache form of a text: its UTF-16 little-endian bytes in Base64, so "{}" is encoded from the
// bytes 7B 00 7D 00. Text that cannot be converted raises TextEncodingError, which the target
// catches where it encodes fuzzed content.
std::string Encode(const std::string& text) { return engine::Base64Encode(engine::Utf8ToUtf16Le(text)); }

// Looks a key up as every kind of value.
void LookUp(WebRemoteConfigService& service, const std::string& key) {
  // The key is tested first because operator[] on a missing key inserts a null in a mutable json
  // and is undefined on a const one. A missing key leaves held null, and the number check below is
  // skipped.
  const json held = service.JsonData().contains(key) ? service.JsonData()[key] : json();
  bool flag = false;
  service.TryGetValue(key, flag);
  std::int32_t number = 0;
  if (service.TryGetValue(key, number) && held.is_number_integer()) {
    // The parser stores whole numbers without a minus sign as unsigned. The sign test is needed
    // beside the comparison: 18446744073709551615 cut down to an int gives -1, which cast back to
    // 64 bits equals the held number again.
    if (held.is_number_unsigned()) {
      const auto whole = held.get<std::uint64_t>();
      fuzz::Check(whole <= INT32_MAX && number >= 0 && whole == static_cast<std::uint64_t>(number),
                  "an int read as another number");
    } else {
      // The int is widened for this comparison, so -4294967297 cut down to -1 would show as a
      // difference.
      fuzz::Check(held.get<std::int64_t>() == number, "an int read as another number");
    }
  }
  // From here on the results are ignored; what counts is that a lookup of the wrong type returns
  // instead of raising.
  float real = 0;
  service.TryGetValue(key, real);
  std::string text;
  service.TryGetValue(key, text);
  CollectionVersion version{};
  service.TryGetValue(key, version);
  std::vector<int> list;
  service.TryGetValue(key, list);
  std::map<std::string, int> map;
  service.TryGetValue(key, map);
  std::optional<std::string> maybe;
  service.TryGetValue(key, maybe);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  fuzz::QuietLog();
  // Static, so that the scheduler outlives this function and is there for the inputs that follow.
  static engine::Scheduler scheduler;
  AppHostSettings::Provide(std::make_shared<AppHostSettings>());
  Quarnel::Modules::MovasiSDK::MovasiSdk::Install(std::make_shared<Quarnel::Modules::MovasiSDK::OfflineMovasiSdk>(
      Quarnel::Modules::MovasiSDK::MovasiGameConfig{}, nullptr));
  AppHost::SetLogging(std::make_shared<QuietHostLog>());
  AppHost::Configure();
  return 0;
}

// The two low bits of the first byte choose the case: 0 puts the content in the cache in encoded
// form, 2 puts it there raw, 1 serves it as the answer with no cache, and 3 serves it as the
// answer over a seeded cache. Higher bits have no effect, so 7 acts as 3.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::InputScope scope;
  fuzz::Input input(data, size);
  const int selector = input.Byte();
  const std::string content = input.Rest();
  auto files = std::make_shared<engine::MemoryFileSystem>();
  const bool answer = (selector & 1) != 0;

  if (answer) {
    if ((selector & 2) != 0) files->Write(kCache, Encode(R"({"locked":1,"style":"dark"})"));
  } else if ((selector & 2) != 0) {
    files->Write(kCache, content);
  } else {
    try {
      files->Write(kCache, Encode(content));
    } catch (const engine::TextEncodingError&) {
      // Content that has no UTF-16 form cannot make an encoded cache; the raw case still feeds
      // such bytes to the loader.
      return 0;
    }
  }

  // The service is given plain pointers to the client and the file system. Both are declared
  // before it and so are destroyed after it.
  CannedHttpClient http(content);
  auto service = std::make_shared<WebRemoteConfigService>("http://127.0.0.1/config", Settings(), &http, files.get());
  service->Load();
  fuzz::Check(service->JsonData().is_object(), "the values held are not an object");
  // A copy, since the fetch may change the values it is compared with.
  const json before = service->JsonData();
  // nullopt stands for no file, which keeps a missing cache apart from an empty one in the
  // comparison after the fetch.
  const std::optional<std::string> cacheBefore =
      files->Exists(kCache) ? std::optional(files->Read(kCache)) : std::nullopt;

  if (answer) {
    // The task is examined with no scheduler step in between, so the fetch has to finish within
    // the call. It has to succeed for a refused answer as well.
    auto fetch = service->Fetch();
    fuzz::Check(fetch.IsSucceeded(), "a fetch with its answer at hand did not end well");
    // The service's own rule: a JSON object nested at most kMaxJsonDepth deep.
    int depth = 0;
    json parsed;
    try {
      // The callback sees the nesting level of each parse event and keeps the highest; returning
      // true keeps the element. For {"a":{"b":1}} the outer object starts at 0, "a" and its object
      // are at 1, "b" and its number at 2, so depth ends as 2.
      parsed = json::parse(content, [&depth](int level, json::parse_event_t /*event*/, json& /*value*/) {
        depth = std::max(depth, level);
        return true;
      });
    } catch (const json::exception&) {
      // Null is not an object, so text that does not parse takes the branch for refused answers.
      parsed = nullptr;
    }
    if (parsed.is_object() && depth <= WebRemoteConfigService::kMaxJsonDepth) {
      for (const auto& [key, value] : parsed.items()) {
        // A locking key keeps its value only if it had one before the fetch. With 1 held for
        // "locked", the answer {"locked":5,"style":"x"} must leave 1 there and set "style" to "x";
        // with nothing held, 5 would be taken.
        const bool locked = (key == "locked" || key == "levels") && before.contains(key);
        fuzz::Check(service->JsonData()[key] == (locked ? before[key] : value), "an answered key holds another value");
      }
    } else {
      fuzz::Check(service->JsonData() == before, "a refused answer changed the values");
      const std::optional<std::string> cacheAfter =
          files->Exists(kCache) ? std::optional(files->Read(kCache)) : std::nullopt;
      fuzz::Check(cacheAfter == cacheBefore, "a refused answer changed the cache");
    }
  }

  std::vector<std::string> keys{"locked", "style", "collection", "levels", "absent"};
  for (const auto& [key, value] : service->JsonData().items()) {
    // The cap bounds the work on a large object: five names are there already, so at most 27 held
    // keys join them. A held key that is also among the five is looked up twice.
    if (keys.size() < 32) keys.push_back(key);
  }
  for (const auto& key : keys) LookUp(*service, key);

  // With no client, the second service has only the defaults and the cache file to read from. The
  // first one is still alive, so its values must already be in the file by now and not be written
  // on destruction.
  auto restarted =
      std::make_shared<WebRemoteConfigService>("http://127.0.0.1/config", Settings(), nullptr, files.get());
  restarted->Load();
  fuzz::Check(restarted->JsonData() == service->JsonData(), "a restart read other values than those held");
  return 0;
}
