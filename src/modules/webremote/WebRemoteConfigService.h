#pragma once
// Remote values of the game's own web service. It fetches one JSON object over HTTP, merges it into the
// values it holds (keys locked on first read keep theirs), keeps them in the data folder ("wrc-" + name,
// Base64 of UTF-16LE JSON) and answers lookups from them, then from its default entries.
//
// Bad answers (an HTTP error, a timeout, a cut-short, oversized, too deeply nested or non-object body) and a
// damaged cache are logged and change nothing; a cache that cannot be written is logged and the values in
// memory still stand. Fetches never block a frame: the request moves along once a frame.
#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "foundation/remoteconfig/IRemoteConfig.h"
#include "modules/webremote/WebRemoteConfigSettings.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class HttpClient;
class FileSystem;
}  // namespace engine

namespace Quarnel::Modules::WebRemoteConfig {

class WebRemoteConfigService final : public Foundation::IRemoteConfigService,
                                     public std::enable_shared_from_this<WebRemoteConfigService> {
 public:
  static constexpr std::size_t kMaxAnswerBytes = std::size_t{1024} * 1024;
  static constexpr int kMaxJsonDepth = 64;

  // Without a client nothing is fetched; without a file system nothing is kept across runs.
  WebRemoteConfigService(std::string url, WebRemoteConfigSettings settings, engine::HttpClient* http,
                         engine::FileSystem* files);

  // Loads the cache, then fetches once or starts the periodic fetches.
  void Initialize();
  // Starts one fetch and returns at once.
  void RequestRemoteData();
  // Starts a fetch every `interval` seconds until the global token is cancelled.
  void ScheduleUpdates();
  void MergeData(const nlohmann::json& data);
  void Load();
  void Save();

  using Foundation::IRemoteConfigService::TryGetValue;
  bool TryGetValue(std::string_view key, const Foundation::RemoteValueOut& value) override;
  std::optional<WebRemoteEntry> TryGetDefaultEntry(std::string_view key) const;

  const std::string& URL() const { return url_; }
  const WebRemoteConfigSettings& Settings() const { return settings_; }
  const std::string& Name() const { return settings_.name; }
  std::string FileName() const { return "wrc-" + Name(); }
  std::string FilePath() const { return FileName(); }
  const nlohmann::json& JsonData() const { return jsonData; }
  // The fetch that runs now, if any (for callers that want to wait for it).
  engine::Task<> Fetch();

  // A JSON object parsed with the nesting limit; nullopt (and an error logged) otherwise.
  static std::optional<nlohmann::json> ParseObject(const std::string& text, std::string_view what);

 private:
  static engine::Task<> RunFetch(std::shared_ptr<WebRemoteConfigService> self, engine::CancellationToken token);
  static engine::Task<> RunUpdates(std::shared_ptr<WebRemoteConfigService> self, engine::CancellationToken token);
  bool Convert(const nlohmann::json& json, const Foundation::RemoteValueOut& value) const;

  std::string url_;
  WebRemoteConfigSettings settings_;
  engine::HttpClient* http_;
  engine::FileSystem* files_;
  nlohmann::json jsonData;
};

}  // namespace Quarnel::Modules::WebRemoteConfig
