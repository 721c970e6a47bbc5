/*
 * Checks how ContentManager combines the built-in settings, the remote config and the progress
 * record into answers about levels, scenes and challenge days. At construction it settles on the
 * remote progression, or on the shipped one if the remote is unusable, and the level numbers,
 * indexes and next levels follow from that choice. Scene answers also follow the progress record,
 * which may change afterwards. Tests that read the log in a loop clear it after each pass, because
 * the log is shared.
 */
#include "core/Director.h"
#include "data/ContentManager.h"
#include "save/ProgressSaveData.h"

#include "ContentFixture.h"
#include "testkit/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace Quarnel::Pellion;
using contenttest::FakeRemote;
using contenttest::Preset;

// Three levels in three blocks, the middle one empty, so numbering has to step over B: a1 is 1, a2
// is 2 and c1 is 3. Fields such as type and categories are left out in places to show their
// defaults. As a plain string it reaches the manager as JSON text.
const char* kProgression =
    R"({"name":"main","blocks":[{"name":"A","completeLevelsRequired":0,"levels":[{"id":"a1"},)"
    R"({"id":"a2","type":"Premium","categories":["Food","SeaLife"],"countKeys":2,"isHaveGift":true}]},)"
    R"({"name":"B","completeLevelsRequired":5,"levels":[]},{"name":"C","levels":[{"id":"c1","type":"Rewarded"}]}]})";

std::shared_ptr<GlobalSettings> Settings() {
  // a1 is listed twice to show which preset a lookup returns. s1 and s2 belong to the shipped
  // progression alone, so meeting them, or the name "shipped", proves that the fallback was taken.
  auto settings = std::make_shared<GlobalSettings>();
  settings->contentSettings.availableLevels = {Preset("a1"), Preset("a2"), Preset("a1"),
                                               Preset("c1"), Preset("s1"), Preset("s2")};
  settings->contentSettings.defaultLevelsProgression =
      nlohmann::json::parse(R"({"name":"shipped","blocks":[{"name":"S","levels":[{"id":"s1"},{"id":"s2"}]}]})");
  return settings;
}

TEST(ContentManager, NumbersIndexesAndNextLevelsRunAcrossBlocks) {
  // x has no preset and is dropped from the onboarding list, while the repeated a1 is kept twice,
  // which gives the size of 2 below.
  FakeRemote remote({{"levels_progression", kProgression}, {"onboarding_progression", {"x", "a1", "a1"}}});
  const auto settings = Settings();
  const ContentManager content(settings, &remote, nullptr);

  EXPECT_EQ(content.GetLevelsProgression().Name(), "main");
  EXPECT_EQ(content.LevelsCount(), 3);
  EXPECT_EQ(content.GetLevelNumber("a1"), 1);
  EXPECT_EQ(content.GetLevelNumber("c1"), 3);
  // Indexes start at 0 and numbers at 1, so c1 has index 2 and number 3. An index outside 0 to 2
  // gives null and does not throw.
  EXPECT_EQ(content.GetLevelConfig(2)->ID(), "c1");
  EXPECT_EQ(content.GetLevelConfig(-1), nullptr);
  EXPECT_EQ(content.GetLevelConfig(3), nullptr);
  // Starts at -1 to show that a failed lookup writes 0, which cannot be a real number because
  // numbering starts at 1.
  int number = -1;
  EXPECT_EQ(content.GetLevelConfig("zz", number), nullptr);
  EXPECT_EQ(number, 0);

  const auto& progression = content.GetLevelsProgression();
  EXPECT_EQ(progression.GetNextLevelConfig("a1")->ID(), "a2");
  EXPECT_EQ(progression.GetNextLevelConfig("a2"), nullptr);  // never the next block's first
  EXPECT_EQ(progression.GetNextLevelConfig("c1"), nullptr);

  const auto a2 = content.GetLevelConfig("a2");
  EXPECT_EQ(a2->Type(), LevelType::Premium);
  EXPECT_EQ(a2->Categories(), (std::vector{LevelConfig::LevelCategory::Food, LevelConfig::LevelCategory::SeaLife}));
  EXPECT_EQ(a2->CountKeys(), 2);
  // A level without categories gets three value-initialised entries, while a2 above keeps exactly
  // the two it lists.
  EXPECT_EQ(content.GetLevelConfig("a1")->Categories(), std::vector<LevelConfig::LevelCategory>(3));
  EXPECT_EQ(content.CategoryKey(LevelConfig::LevelCategory::SeaLife), "NewMain_Category_006");

  ASSERT_EQ(content.OnboardingLevels().size(), 2u);
  EXPECT_EQ(content.OnboardingLevels()[1]->ID(), "a1");
  EXPECT_TRUE(content.IsLevelOnboarding("a1"));
  EXPECT_EQ(content.GetLevelPreset("a1"), settings->contentSettings.availableLevels[0]);  // the first wins
  EXPECT_EQ(content.GetLevelPreset("zz"), nullptr);
}

// A configuration ahead of the installed build names levels that it has no asset for: each is left out,
// with one warning that names them all, and the rest keeps its order, blocks and numbering.
TEST(ContentManager, LevelsThisBuildLacksAreLeftOutWithOneWarning) {
  // The unknown ids stand first, in the middle, alone in a block and last. Removing them leaves
  // a1, a2 and c1, numbered 1 to 3 without gaps.
  const nlohmann::json progression = nlohmann::json::parse(
      R"({"name":"ahead","blocks":[{"name":"A","levels":[{"id":"new1"},{"id":"a1"},{"id":"new2"},{"id":"a2"}]},)"
      R"({"name":"N","completeLevelsRequired":2,"levels":[{"id":"new3"}]},{"name":"E","levels":[]},)"
      R"({"name":"C","completeLevelsRequired":4,"levels":[{"id":"c1"},{"id":"new4"}]}]})");
  // As a service answers it: the JSON itself, or its text.
  for (const nlohmann::json& value : {progression, nlohmann::json(progression.dump())}) {
    FakeRemote remote({{"levels_progression", value}, {"onboarding_progression", {"new1", "a1"}}});
    const ContentManager content(Settings(), &remote, nullptr);
    EXPECT_EQ(content.GetLevelsProgression().Name(), "ahead");
    // Names are collected, not just counted, because the kept empty block E has to hold its place
    // between A and C.
    std::vector<std::string> blocks;
    std::vector<std::string> levels;
    for (const auto& block : content.GetLevelsProgression().Blocks()) {
      blocks.push_back(block.Name());
      for (const auto& level : block.Levels()) levels.push_back(level->ID());
    }
    // The block of new levels alone goes; the one that was empty stays, as written.
    EXPECT_EQ(blocks, (std::vector<std::string>{"A", "E", "C"}));
    EXPECT_EQ(levels, (std::vector<std::string>{"a1", "a2", "c1"}));
    EXPECT_EQ(content.LevelsCount(), 3);
    EXPECT_EQ(content.GetLevelNumber("c1"), 3);
    // A level that was left out gets the same 0 as an id that was not in the configuration at all.
    EXPECT_EQ(content.GetLevelNumber("new1"), 0);
    EXPECT_EQ(content.GetLevelConfig(2)->ID(), "c1");
    EXPECT_EQ(content.GetLevelsProgression().GetNextLevelConfig("a1")->ID(), "a2");
    EXPECT_EQ(content.GetLevelsProgression().GetNextLevelConfig("c1"), nullptr);
    ASSERT_EQ(content.OnboardingLevels().size(), 1u);
    EXPECT_EQ(content.OnboardingLevels()[0]->ID(), "a1");

    // Only warnings are gathered, and the whole list is compared. So new1, which the onboarding
    // list names too, must not cause a second line.
    std::vector<std::string> warnings;
    for (const auto& line : testkit::Logged()) {
      if (line.level == engine::log::Level::Warning) warnings.push_back(line.text);
    }
    EXPECT_EQ(warnings, (std::vector<std::string>{"The remote level progression names levels that this build does "
                                                  "not have, left out: 'new1', 'new2', 'new3', 'new4'"}));
    EXPECT_TRUE(testkit::TakeErrors().empty());
    // Without this the second pass would find the first pass's warning as well and its list would
    // have two entries.
    testkit::Logged().clear();
  }
}

TEST(ContentManager, AnUnusableRemoteProgressionFallsBackToTheShippedOne) {
  // One bad entry costs the whole remote progression here, unlike an id without an asset, which
  // costs just its own level. The last row joins the two rules: dropping the unknown level leaves
  // nothing, so the shipped progression takes over.
  const nlohmann::json cases[] = {
      nullptr,
      "{not json",
      R"({"blocks":[{"levels":[{"type":"Default"}]}]})",                  // a level without id
      R"({"blocks":[{"levels":[{"id":"a"}]},{"levels":[{"id":"a"}]}]})",  // a repeated id
      R"({"blocks":[{"levels":[]}]})",                                    // no levels
      R"({"blocks":[{"levels":[{"id":"a","type":"Legendary"}]}]})",       // unknown type
      nlohmann::json::parse(R"({"blocks":[{"levels":[{"id":"a","categories":["Rocks"]}]}]})"),
      R"({"blocks":[{"levels":[{"id":"new1"}]}]})",  // no level of this build
  };
  for (const auto& value : cases) {
    FakeRemote remote({{"levels_progression", value}});
    const ContentManager content(Settings(), &remote, nullptr);
    EXPECT_EQ(content.GetLevelsProgression().Name(), "shipped") << value.dump();
    EXPECT_EQ(content.GetLevelNumber("s2"), 2);
    EXPECT_TRUE(testkit::LoggedContains("built-in")) << value.dump();
    // Cleared so that the "built-in" message of one row cannot satisfy the check for the next.
    testkit::Logged().clear();
  }
  // With no keys the progression is the shipped one and the onboarding list is empty, so
  // onboarding has no shipped replacement.
  FakeRemote none;
  const ContentManager content(Settings(), &none, nullptr);
  EXPECT_EQ(content.GetLevelConfig(0)->ID(), "s1");
  EXPECT_TRUE(content.OnboardingLevels().empty());
  // The onboarding list may also come as text that holds a JSON array, as the progression may.
  FakeRemote asText({{"onboarding_progression", R"(["s2"])"}});
  EXPECT_EQ(ContentManager(Settings(), &asText, nullptr).OnboardingLevels().at(0)->ID(), "s2");
}

TEST(ContentManager, SceneQueriesFollowTheProgressRecord) {
  auto settings = Settings();
  auto scene = std::make_shared<SceneDioramaDescriptor>();
  scene->id = "S";
  // The sequence holds the presets themselves, so these ids need no entry in the available levels.
  scene->sequence = {Preset("l1"), Preset("l2"), Preset("l3")};
  settings->contentSettings.sceneDioramaDescriptors = {scene};
  // The scene needs a remote requirement, because the lookup leaves out scenes that have none.
  FakeRemote remote({{"levels_progression", kProgression}, {"scenes_requirements", {{"S", 4}}}});
  // The manager shares this record with the test, so levels completed after construction change
  // its answers without a rebuild.
  auto progress = std::make_shared<ProgressSaveData>(nullptr);
  const ContentManager content(settings, &remote, progress);

  EXPECT_TRUE(content.IsLevelNextInSceneDiorama("l1"));
  EXPECT_FALSE(content.IsLevelNextInSceneDiorama("l3"));
  std::shared_ptr<const LevelPreset> next;
  EXPECT_TRUE(content.TryGetNextLevelForSceneDiorama(scene.get(), next));
  EXPECT_EQ(next->ID(), "l1");
  progress->CompleteLevel("l1");
  progress->CompleteLevel("l2");
  // With l1 and l2 done, a finished level is no longer next and l3 takes over: two of three are
  // complete.
  EXPECT_FALSE(content.IsLevelNextInSceneDiorama("l1"));
  EXPECT_TRUE(content.IsLevelNextInSceneDiorama("l3"));
  EXPECT_EQ(content.GetSceneDioramaCompleteLevelsCount("S"), 2);
  EXPECT_EQ(content.GetSceneDioramaLevelsCount("S"), 3);
  EXPECT_EQ(content.GetSceneDioramaLevelsCount("T"), 0);
  progress->CompleteLevel("l3");
  // A finished scene has no next level. The call also clears next, which still held l1 from the
  // earlier success, so a caller cannot go on with a stale preset.
  EXPECT_FALSE(content.TryGetNextLevelForSceneDiorama(scene.get(), next));
  EXPECT_EQ(next, nullptr);
  EXPECT_FALSE(content.TryGetNextLevelForSceneDiorama(nullptr, next));
}

TEST(ContentManager, ChallengeWindowsAndTheMissingPresetError) {
  auto settings = Settings();
  auto month = std::make_shared<DailyChallenge>();
  month->beginDate = DateTime::FromParts(2026, 3, 1, 5, 0, 0, DateTime::Kind::Local).Ticks();
  month->levels = {Preset("d1"), Preset("d2")};
  settings->contentSettings.dailyChallenges = {month};
  FakeRemote remote({{"levels_progression", kProgression}});
  const auto content = std::make_shared<ContentManager>(settings, &remote, nullptr);

  // d2 is the second entry, so its window opens one day after the month's start on 1 March at
  // 05:00 and closes a day later, at the same switch hour.
  EXPECT_EQ(content->FindChallengeBeginDateForLevel("d2").ToIso(), "2026-03-02T05:00:00");
  EXPECT_EQ(content->FindChallengeEndDateForLevel("d2").ToIso(), "2026-03-03T05:00:00");
  // An unknown id gets the largest date, an end that does not arrive, and the miss is logged.
  EXPECT_EQ(content->FindChallengeEndDateForLevel("zz"), DateTime::MaxValue());
  EXPECT_TRUE(testkit::LoggedContains("Daily challenge for level id 'zz' not found"));

  // A LevelConfig is made from an id and a type without a catalogue, so Preset() relies on the
  // content that Director holds, which has to be set first.
  Director::SetContent(content);
  EXPECT_EQ(content->GetLevelConfig("a1")->Preset()->ID(), "a1");
  // A level opened outside the progression, by an id that has no asset.
  EXPECT_EQ(LevelConfig("zz", LevelType::Daily).Preset(), nullptr);
  EXPECT_EQ(testkit::TakeErrors(), std::vector<std::string>{"There is no level preset for ID 'zz'"});
  // Director is static, so this content would otherwise stay in place for the tests that follow.
  Director::Reset();
}

}  // namespace
