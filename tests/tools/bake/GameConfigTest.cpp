// The game configurations that ship: the default one, and classic.json over it for --config.
#include "levels/Output.h"
#include "modules/movasi/MovasiGameConfig.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <set>

namespace {

namespace fs = std::filesystem;
using Quarnel::Modules::MovasiSDK::LoadGameConfig;
using Quarnel::Modules::MovasiSDK::MovasiGameConfig;

// With the variable unset this returns an empty path, and callers must test for that before they
// append to it. An empty path joined with a file name is a relative path, which would be looked up
// in the working directory.
fs::path Share() {
  const char* share = std::getenv("GLINTORA_SHARE_DIR");
  return share != nullptr ? fs::path(share) : fs::path();
}

// The two strings hold different things: defaults_ is the text of the default configuration, while
// classic_ is the path of classic.json. They are passed in that form to LoadGameConfig, so a test
// that wants the classic text has to read the file itself.
class ShippedConfig : public ::testing::Test {
 protected:
  void SetUp() override {
    // Skipping in SetUp also keeps the test body from running, so the tests can count on both
    // strings being set. The check covers the default file alone: a folder that has it but lacks
    // classic.json does not lead to a skip here.
    if (Share().empty() || !fs::exists(Share() / "default-game-config.json")) GTEST_SKIP() << "no share folder";
    defaults_ = bake::ReadFile(Share() / "default-game-config.json");
    classic_ = (Share() / "configs/classic.json").string();
  }
  std::string defaults_, classic_;
};

// A misspelt member would be skipped without a word, and its switch would silently keep its default.
TEST_F(ShippedConfig, EveryMemberNamesAField) {
  // Both files go through the same check as raw JSON, before any loading, because a loaded
  // configuration no longer shows which names were passed over.
  for (const std::string& text : {defaults_, bake::ReadFile(classic_)}) {
    const auto members = nlohmann::json::parse(text);
    for (const auto& [name, value] : members.items()) {
      // An expectation, not an assertion, so one run reports each unknown name in both files.
      EXPECT_NE(MovasiGameConfig::FindField(name), nullptr) << name;
    }
  }
}

TEST_F(ShippedConfig, ClassicTurnsEachSwitchTheOtherWay) {
  const MovasiGameConfig first = LoadGameConfig(defaults_, "");
  const MovasiGameConfig classic = LoadGameConfig(defaults_, classic_);
  struct Case {
    const char* what;
    std::string first, classic;
  };
  // Numeric fields become text so that one Case type can hold them next to the string fields.
  auto text = [](std::int32_t v) { return std::to_string(v); };
  const Case cases[] = {
      {"collection", first.collection_version, classic.collection_version},
      {"win screen", first.win_screen_version, classic.win_screen_version},
      {"win picture", first.win_screen, classic.win_screen},
      {"calendar", first.challenge_screen_version, classic.challenge_screen_version},
      {"days", first.daily_levels_open_type, classic.daily_levels_open_type},
      {"text hints", text(first.is_text_hints_available), text(classic.is_text_hints_available)},
      {"progress bar (hides text hints)", text(first.is_progress_bar_available),
       text(classic.is_progress_bar_available)},
      {"undo step", text(first.is_undo_step_available), text(classic.is_undo_step_available)},
      {"undo tutorials", text(first.undo_tutorial_max_count), text(classic.undo_tutorial_max_count)},
      {"continuous", text(first.is_continuous_connection_available), text(classic.is_continuous_connection_available)},
      {"rewarded pop-up", text(first.is_rewarded_level_popup_available),
       text(classic.is_rewarded_level_popup_available)},
      {"reminders", text(first.is_push_notifications_enabled), text(classic.is_push_notifications_enabled)},
      {"rating", text(first.completed_levels_count_to_show_rate_game),
       text(classic.completed_levels_count_to_show_rate_game)},
      {"style", first.style, classic.style},
  };
  // This proves only that the two sides differ. The exact values that matter are pinned one by one
  // below.
  for (const Case& c : cases) EXPECT_NE(c.first, c.classic) << c.what;
  EXPECT_EQ(first.collection_version, "V3");
  EXPECT_EQ(first.win_screen_version, "V3");  // the template whose Next opens the next puzzle
  EXPECT_EQ(first.win_screen, "Default");
  EXPECT_EQ(first.challenge_screen_version, "V2");
  EXPECT_EQ(first.completed_levels_count_to_unlock_challenge, 5);
  EXPECT_EQ(first.daily_levels_open_type, "Free");
  EXPECT_EQ(first.errors_count_before_line_hint, 2);
  EXPECT_EQ(first.hints_for_reward, 2);
  EXPECT_EQ(first.is_interactive_connection_dotted, 1);
  EXPECT_EQ(classic.style, "dark");
  EXPECT_EQ(classic.win_screen, "Style3D_V1");
  EXPECT_EQ(classic.daily_levels_open_type, "Rewarded");
  // The exact number of days may change freely, as long as it stays positive.
  EXPECT_GT(classic.days_count_to_make_challenge_level_paid, 0);
  // The values that the content catalogue needs come with the defaults, and classic keeps them.
  EXPECT_EQ(nlohmann::json::parse(classic.scenes_requirements).at("farm"), 3);
  // The onboarding list is a string field that itself contains JSON, so it needs a parse of its
  // own after the configuration is loaded.
  EXPECT_EQ(nlohmann::json::parse(first.onboarding_progression).at(0), "crystal");
}

// Unknown ids would be skipped in silence: the onboarding would lose a level, a scene would never open.
TEST_F(ShippedConfig, OnboardingAndScenesNameShippedLevelsAndScenes) {
  const fs::path levels = Share() / "content/levels";
  // This test needs the level lists as well as the configuration, so it has a skip of its own.
  if (!fs::exists(levels / "levels.json")) GTEST_SKIP() << "no baked levels";
  std::set<std::string> progression, scenes;
  const auto blocks = nlohmann::json::parse(bake::ReadFile(levels / "levels_progression.json")).at("blocks");
  const auto descriptors = nlohmann::json::parse(bake::ReadFile(levels / "levels.json")).at("sceneDioramaDescriptors");
  for (const auto& block : blocks) {
    // The ids of all blocks go into one set, so the onboarding may name a level from any block.
    for (const auto& level : block.at("levels")) progression.insert(level.at("id").get<std::string>());
  }
  for (const auto& scene : descriptors) {
    scenes.insert(scene.at("id").get<std::string>());
  }
  const MovasiGameConfig config = LoadGameConfig(defaults_, "");
  const auto onboarding = nlohmann::json::parse(config.onboarding_progression);
  for (const auto& id : onboarding) {
    EXPECT_TRUE(progression.contains(id.get<std::string>())) << id;
  }
  const auto requirements = nlohmann::json::parse(config.scenes_requirements);
  // Equal sizes together with the lookup below make the match complete in both directions. With
  // three scenes and two requirements, both names could be known and a scene would still have no
  // entry; the size check catches that.
  EXPECT_EQ(requirements.size(), scenes.size());
  for (const auto& [id, required] : requirements.items()) EXPECT_TRUE(scenes.contains(id)) << id;
}

}  // namespace
