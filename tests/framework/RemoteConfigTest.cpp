/*
 * Covers how configuration values are layered and read. LoadGameConfig puts a config file over a
 * resource over the defaults in code, and the remote config facade asks the bound services in
 * their order until one answers. MapService serves JSON values chosen by a test, while the SDK
 * service reads the fields of the fixture's SDK config and converts each to the type the caller
 * asks for. A failed read sets the caller's variable to its type's default.
 */
#include "foundation/remoteconfig/CommonRemoteConfig.h"
#include "foundation/remoteconfig/RemoteConfigExtensions.h"
#include "foundation/remoteconfig/RemoteConfigKeys.h"
#include "foundation/remoteconfig/RemoteConfigTypes.h"
#include "foundation/services/ServiceDescriptor.h"
#include "framework/HostFixture.h"
#include "modules/movasi/MovasiGameConfig.h"
#include "modules/movasi/MovasiRemoteConfigService.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>

namespace {
using namespace Quarnel::Foundation;
using namespace Quarnel::Modules::MovasiSDK;

// Keeps a file with the given text on disk for as long as the object lives. The object's address
// is part of the name, so several instances alive at once in one process get different files.
class TempFile {
 public:
  explicit TempFile(const std::string& text) {
    path_ = std::filesystem::temp_directory_path() /
            ("glintora-config-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)) + ".json");
    // The stream is a temporary, so the text is flushed and the file closed by the end of this
    // statement, before a test loads it.
    std::ofstream(path_) << text;
  }
  ~TempFile() { std::filesystem::remove(path_); }
  std::string Path() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

TEST(GameConfigTest, CodeDefaultsThenTheResourceThenTheConfigFile) {
  const TempFile file{R"({"hints_for_reward": 7, "is_fast_undo_enabled": true, "levels_progression": {"blocks": []},
                          "not_a_field": 1})"};
  // The resource gives 4 hints and the file 7, so 7 is expected, while style comes from the
  // resource because the file does not name it. The key "not_a_field" matches no field and must
  // not make the load fail.
  const auto config = LoadGameConfig(R"({"style": "dark", "hints_for_reward": 4, "is_fast_undo_enabled": 0,
                                         "win_screen_version": "v1"})",
                                     file.Path());
  EXPECT_EQ(config.initial_hints_count, 3);  // code default
  EXPECT_EQ(config.style, "dark");           // resource
  EXPECT_EQ(config.win_screen_version, "v1");
  EXPECT_EQ(config.hints_for_reward, 7);  // file over resource
  // The file's true lands in an integer field as 1, and below, its object lands in a text field as
  // compact JSON without the spaces.
  EXPECT_EQ(config.is_fast_undo_enabled, 1);
  EXPECT_EQ(config.levels_progression, R"({"blocks":[]})");
  // An empty resource and an empty path are not errors: they leave the code defaults.
  EXPECT_EQ(LoadGameConfig("", "").style, "default");
}

TEST(GameConfigTest, ABadConfigFileIsRefusedByName) {
  const TempFile array{"[1, 2]"};
  const TempFile broken{"{\"style\": "};
  const TempFile mistyped{R"({"style": 3})"};
  // 9999999999 does not fit a 32-bit integer, and the load must refuse it rather than cut it down.
  const TempFile huge{R"({"win_screen_delay": 9999999999})"};
  const std::string missing = "/nonexistent/glintora.json";
  for (const auto& path : {array.Path(), broken.Path(), mistyped.Path(), huge.Path(), missing}) {
    SCOPED_TRACE(path);
    try {
      (void)LoadGameConfig("", path);
      // Reached only when nothing was thrown; without it, a load that quietly accepted the file
      // would pass.
      ADD_FAILURE() << "accepted";
    } catch (const GameConfigError& error) {
      EXPECT_NE(std::string(error.what()).find("--config " + path), std::string::npos) << error.what();
    }
  }
}

// A service with values of its own, like the web configuration.
class MapService final : public IRemoteConfigService {
 public:
  explicit MapService(nlohmann::json values) : values_(std::move(values)) {}
  using IRemoteConfigService::TryGetValue;
  // The target is reset before the lookup, so a missing key leaves the type's default and not the
  // caller's old value. A value that is found goes through the converter carried by the request,
  // and that converter's result is also the answer.
  bool TryGetValue(std::string_view key, const RemoteValueOut& value) override {
    value.Reset();
    const auto found = values_.find(key);
    return found != values_.end() && value.type->fromJson(*found, value.target);
  }

 private:
  nlohmann::json values_;
};

class RemoteConfigTest : public testkit::HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    Configure();
  }
  // The order of these calls matters, since the facade asks the services in the order they were
  // bound.
  void Bind(std::shared_ptr<IRemoteConfigService> service) {
    ServiceContainerExtension::CreateServiceDescriptor(Container(), std::move(service))
        .BindTo<IRemoteConfigService>()
        .Add();
  }
  // Gives the live config: a field changed here is seen even by a service that was created
  // earlier.
  MovasiGameConfig& Sdk() { return sdk->MutableGameConfig(); }
  std::shared_ptr<IRemoteConfig> Config() { return AppHost::RemoteConfig(); }
};

TEST_F(RemoteConfigTest, NoServiceReadsAsTheTypesDefault) {
  // Starts at 5 so that the 0 below proves the failed read wrote to it.
  int hints = 5;
  EXPECT_FALSE(Config()->TryGetValue(RemoteConfigKeys::HintsReward, hints));
  EXPECT_EQ(hints, 0);
  // The readers of these two show their element unless a service answers false.
  EXPECT_TRUE(RemoteValueOr(*Config(), RemoteConfigKeys::IsTextHintsAvailable, true));
  EXPECT_TRUE(RemoteValueOr(*Config(), RemoteConfigKeys::IsProgressBarAvailable, true));
  // This service knows one key only, so the other read still finds no answer and keeps its
  // fallback of true.
  Bind(std::make_shared<MapService>(nlohmann::json{{"is_progress_bar_available", false}}));
  EXPECT_FALSE(RemoteValueOr(*Config(), RemoteConfigKeys::IsProgressBarAvailable, true));
  EXPECT_TRUE(RemoteValueOr(*Config(), RemoteConfigKeys::IsTextHintsAvailable, true));
}

TEST_F(RemoteConfigTest, TheFirstServiceThatAnswersWins) {
  Sdk().style = "dark";
  const auto web = std::make_shared<MapService>(
      nlohmann::json{{"style", "default"}, {"dynamic_undo_tutorial", true}, {"win_screen", "Style3D_V1"}});
  // Bound first, so its "dark" beats the web service's "default". For a key it cannot answer, the
  // search goes on to the second service.
  Bind(std::make_shared<MovasiRemoteConfigService>(false));
  Bind(web);
  std::string style;
  bool dynamicUndo = false;
  auto screen = CompleteScreenType::Default;
  EXPECT_TRUE(Config()->TryGetValue(RemoteConfigKeys::Style, style));
  EXPECT_EQ(style, "dark");
  EXPECT_TRUE(Config()->TryGetValue(RemoteConfigKeys::DynamicUndoTutorial, dynamicUndo));  // no SDK field
  EXPECT_TRUE(dynamicUndo);
  EXPECT_TRUE(Config()->TryGetValue(RemoteConfigKeys::WinScreen, screen));  // the SDK's empty text fails
  EXPECT_EQ(screen, CompleteScreenType::Style3D_V1);

  // The other order: the SDK service registered again comes after the web one.
  AppHost::ServiceContainer()->RemoveService(
      AppHost::ServiceContainer()->GetServices<IRemoteConfigService>()->front().get());
  Bind(std::make_shared<MovasiRemoteConfigService>(false));
  EXPECT_TRUE(Config()->TryGetValue(RemoteConfigKeys::Style, style));
  // The SDK still holds "dark", but the web service now stands first and its value is returned.
  EXPECT_EQ(style, "default");
}

TEST_F(RemoteConfigTest, SdkFieldsConvertByTheRequestedType) {
  MovasiRemoteConfigService service{false};
  LogModules(static_cast<int>(LoggingModules::RemoteConfig));
  Sdk().is_scenes_available = 2;
  Sdk().collection_version = "v3";
  Sdk().challenge_screen_version = "1";
  Sdk().rate_the_us_version = "V2";
  Sdk().scenes_requirements = R"({"forest": 10})";

  bool flag = false;
  // A flag read from an integer field is true for any nonzero number, here 2, and false for 0.
  EXPECT_TRUE(service.TryGetValue("is_scenes_available", flag) && flag);
  EXPECT_TRUE(service.TryGetValue("is_fast_undo_enabled", flag));
  EXPECT_FALSE(flag);
  auto rate = RateAppVersion::V1;
  EXPECT_TRUE(service.TryGetValue("rate_the_us_version", rate));
  EXPECT_EQ(rate, RateAppVersion::V2);
  auto challenge = ChallengeScreenType::V1;
  // The text "1" is read as the enum's number and gives V2, whereas "V2" in the field above is
  // matched by name.
  EXPECT_TRUE(service.TryGetValue("challenge_screen_version", challenge));  // numeric text
  EXPECT_EQ(challenge, ChallengeScreenType::V2);
  std::map<std::string, int> requirements;
  EXPECT_TRUE(service.TryGetValue("scenes_requirements", requirements));
  EXPECT_EQ(requirements.at("forest"), 10);
  // Starts as an object to show that the read replaces it. Empty text counts as a successful null
  // for an optional, but as a failure for the enum further down.
  std::optional<nlohmann::json> progression = nlohmann::json::object();
  EXPECT_TRUE(service.TryGetValue("levels_progression", progression));  // empty text: null
  EXPECT_FALSE(progression.has_value());

  // Drops the lines of the reads above, so the comparison below sees just the three failures that
  // follow.
  logger->lines.clear();
  auto collection = CollectionVersion::V3;
  // "v3" does not match V3, so the read fails and the target falls back from V3 to V1.
  EXPECT_FALSE(service.TryGetValue("collection_version", collection));  // names are case-sensitive
  EXPECT_EQ(collection, CollectionVersion::V1);
  auto screen = CompleteScreenType::Style3D_V1;
  EXPECT_FALSE(service.TryGetValue("win_screen", screen));  // empty text
  EXPECT_EQ(screen, CompleteScreenType::Default);
  std::string text = "x";
  EXPECT_FALSE(service.TryGetValue("hints_for_reward", text));  // an integer field asked as text
  EXPECT_EQ(text, "");
  EXPECT_EQ(logger->lines,
            (std::vector<std::string>{"[MovasiRemoteConfigService] failed to parse value for key collection_version",
                                      "[MovasiRemoteConfigService] failed to parse value for key win_screen",
                                      "[MovasiRemoteConfigService] failed to parse value for key hints_for_reward"}));
  int hints = 0;
  // Field names are matched by case as well. An unknown key is an ordinary miss, so the log stays
  // at three lines.
  EXPECT_FALSE(service.TryGetValue("Hints_For_Reward", hints));  // no such field: not logged
  EXPECT_EQ(logger->lines.size(), 3U);
}

}  // namespace
