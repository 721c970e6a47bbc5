/*
 * Starts the inventory on a disk holding an old save, the single file "data", and checks the files
 * and records that come out of it. A test encodes JSON with Legacy, writes it and calls Start,
 * whose LoadInventory does the conversion. The saved version decides which upgrade steps run
 * first, so the version comparison has its own test. In every test that writes "data" it is gone
 * afterwards: either its content has moved to the files under Saves, or its bytes are kept under a
 * ".damaged" name.
 */
#include "engine/io/Base64.h"
#include "engine/io/Utf16.h"
#include "foundation/host/AppVersion.h"
#include "save/InventoryManager.h"
#include "save/SaveMigrationManager.h"
#include "save/legacy/LegacyVersion.h"

#include "SaveFixture.h"
#include "testkit/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using namespace Quarnel::Pellion;
using savetest::SaveFixture;

// The version file records the one version that the web configuration is asked with too.
const std::string kVersionFile = std::string(R"({"version":")") + Quarnel::Foundation::AppVersion + R"("})";

// Builds the legacy file's form from UTF-8 JSON: first UTF-16 little endian, then Base64.
std::string Legacy(const std::string& json) { return engine::Base64Encode(engine::Utf8ToUtf16Le(json)); }

// Result gives the finished inventory, so the callers can look at the disk and the logged errors
// straight after it.
std::shared_ptr<InventoryManager> Start(SaveFixture& f) {
  auto task = InventoryManager::LoadInventory(f.saver, f.loader, f.files);
  return task.Result();
}

TEST(LegacyVersion, ComparesComponentsAsNumbers) {
  const struct {
    const char* a;
    const char* b;
    // Only the sign of the comparison is fixed, not its size. As numbers 1.10 is above 1.9, though
    // as text it would sort below, and the missing third part of 1.3 counts as 0.
    int sign;
  } cases[] = {{"1.3.0", "1.0.6", 1}, {"1.0.7", "1.0.8", -1}, {"1.3", "1.3.0", 0},   {"1.10", "1.9", 1},
               {"2.0.0", "1.3.0", 1}, {"1.2.9", "1.3.0", -1}, {"0.9.9", "1.0.6", -1}};
  for (const auto& c : cases) {
    const int result = V1::CompareVersions(c.a, c.b);
    EXPECT_EQ((result > 0) - (result < 0), c.sign) << c.a << " " << c.b;
  }
  // These cover a letter, an empty part, a prefix, a trailing dot and a leading space. Each must
  // throw instead of being read as some number.
  for (const char* bad : {"1.x", "1..2", "v1.0", "1.0.", " 1.0"}) {
    EXPECT_THROW(V1::CompareVersions(bad, "1.0.6"), V1::BadVersionError) << bad;
  }
  // Without a saved version the first-launch flag decides: an install that was launched before
  // needs the step, a new one does not.
  EXPECT_TRUE(V1::IsMigrationRequired("", false, "1.0.6"));
  EXPECT_FALSE(V1::IsMigrationRequired("", true, "1.0.6"));
}

TEST(Migration, WithoutALegacyFileOnlyTheVersionIsWritten) {
  SaveFixture f;
  Start(f);
  // Exactly one file also means that no records with default values were saved.
  ASSERT_EQ(f.disk->Files().size(), 1u);
  EXPECT_EQ(f.disk->Read("version"), kVersionFile);
}

// Each case pairs a saved version with the tutorial counts and level total it must end with. In
// the 1.0.5 case the total of 9 becomes 2, the number of levels listed as complete, and
// "onboarding" rises from 2 to 4. The 1.0.7 case lists no completed levels yet keeps its 4, so the
// recount belongs to a step that it skips.
TEST(Migration, StepsRunByTheSavedVersion) {
  const struct {
    const char* legacy;
    const char* tutorial;  // expected _completeCounts
    int total;             // expected _totalLevelsCompleteCount
  } cases[] = {
      // Never launched, no version: no step runs.
      {R"({"version":"","isFirstLaunch":true,"isTutorialComplete":true,"completedLevels":["a","b"],)"
       R"("totalLevelsCompleteCount":5})",
       "{}", 5},
      // 1.0.7: step 1.0.8 expands the combined name, step 1.3.0 maps the others.
      {R"({"version":"1.0.7","isFirstLaunch":false,"completedTutorials":["hint_and_undo","zoom"],)"
       R"("totalLevelsCompleteCount":4})",
       R"({"Collection":1,"Hint":1,"Undo":1,"Zoom":1})", 4},
      // 1.3.0 runs no step: its completion count survives.
      {R"({"version":"1.3.0","isFirstLaunch":false,"isTutorialComplete":true,"completedLevels":["a"],)"
       R"("totalLevelsCompleteCount":7,"completedTutorials":["undo"]})",
       "{}", 7},
      // Before 1.0.6 every step runs; counts already there are added to.
      {R"({"version":"1.0.5","isFirstLaunch":false,"isTutorialComplete":true,"completedLevels":["a","b"],)"
       R"("totalLevelsCompleteCount":9,"completedTutorials":["onboarding"],)"
       R"("tutorialData":{"completeCounts":{"onboarding":2},"showCounts":{"1":3}}})",
       R"({"Onboarding":4,"Collection":1,"Zoom":1,"DynamicUndo":1,"DynamicDoubleTap":1,"Undo":1,"Hint":1})", 2},
  };
  for (const auto& c : cases) {
    SaveFixture f;
    f.disk->Write("data", Legacy(c.legacy));
    const auto inventory = Start(f);
    EXPECT_FALSE(f.disk->Exists("data"));
    // ordered_json keeps the keys as they stand in the file, so the dump below compares their
    // order too; plain json would sort them.
    const auto tutorial = nlohmann::ordered_json::parse(f.Text("Saves/tutorialData"));
    EXPECT_EQ(tutorial.at("_completeCounts").dump(), c.tutorial) << c.legacy;
    EXPECT_EQ(inventory->Progress().TotalLevelsCompleteCount(), c.total) << c.legacy;
    EXPECT_EQ(f.disk->Read("version"), kVersionFile);
  }
}

// Version 1.3.9 is past the last step, 1.3.0, so this shows the plain conversion from old members
// to new ones. Whole texts are compared, which fixes key order and the values of members the old
// file lacks. The unknown "somethingOld" must appear in none of them.
TEST(Migration, EveryLegacyMemberReachesItsCurrentFile) {
  SaveFixture f;
  // The part with the scene name is an ordinary literal, because a raw one would not turn \xC3\xAA
  // into the two UTF-8 bytes of one letter. That letter checks the way through UTF-16 and back.
  f.disk->Write(
      "data",
      Legacy(
          R"({"version":"1.3.9","isFirstLaunch":false,"hintsCount":11,"isRateAppShown":true,)"
          R"("isMusicEnabled":false,"isSoundsEnabled":true,"isHapticEnabled":false,"style":"dark",)"
          R"("completedLevels":["L1","L2"],"totalLevelsCompleteCount":6,"indexPlayedLevel":4,)"
          R"("unlockedChallengeLevels":["D1"],"dailyStars":{"L5":"Golden","D1":2},"isChallengeUnlocked":true,)"
          R"("firstTimeOpenChallengeDate":"2025-03-01T08:30:00.5+02:00","undoTutorialImpressionsCount":2,)"
          R"("doubleTapTutorialImpressionsCount":1,"tutorialData":{"showCounts":{"Zoom":2},"completeCounts":{}},)"
          R"("levelsProgress":{"L3":{"lastOpenTime":"2025-01-02T03:04:05Z","completedSegments":2,"totalUndos":5,)"
          R"("totalZoomsFingers":1},"L9":{"completedSegments":1}},"somethingOld":[1,2],)"
          "\"scenesData\":{\"_scenes\":{\"For\xC3\xAAt\":{\"diorama\":{\"elements\":{\"L3\":{\"state\":\"Complete\"}},"
          "\"state\":1},\"selection\":{\"selectionButtonState\":2}}},\"_isIntroComplete\":true,"
          "\"lastOpenedScene\":\"For\xC3\xAAt\"}}"));
  Start(f);
  EXPECT_FALSE(f.disk->Exists("data"));
  EXPECT_EQ(f.Text("Saves/generalData"),
            R"({"_hintsCount":11,"_isRateAppShown":true,"_isMusicEnabled":false,"_isSoundsEnabled":true,)"
            R"("_isHapticEnabled":false,"_isFirstLaunch":false,"_style":"dark"})");
  // The levels in progress are the keys of the old "levelsProgress", in their order.
  EXPECT_EQ(f.Text("Saves/progressData"),
            R"({"_levelsInProgress":["L3","L9"],"_completedLevels":["L1","L2"],"_totalLevelsCompleteCount":6,)"
            R"("_indexPlayedLevel":4})");
  // A star may be stored by name or by number: "Golden" becomes 1 and 2 stays 2. The date keeps
  // its half second and its +02:00 offset.
  EXPECT_EQ(f.Text("Saves/challengeData"),
            R"({"_unlockedChallengeLevels":["D1"],"_dailyStars":{"L5":1,"D1":2},"_isChallengeUnlocked":true,)"
            R"("_firstTimeOpenChallengeDate":"2025-03-01T08:30:00.5+02:00","_isChallengeInitialized":false})");
  EXPECT_EQ(f.Text("Saves/tutorialData"),
            R"({"_showCounts":{"Zoom":2},"_completeCounts":{},"_undoTutorialImpressionsCount":2,)"
            R"("_doubleTapTutorialImpressionsCount":1})");
  // The level ID comes from the key, and counters that the old entry lacks are written as 0.
  EXPECT_EQ(f.Text("Saves/Puzzles/L3"),
            R"({"_levelID":"L3","_lastOpenTime":"2025-01-02T03:04:05Z","_completedSegments":2,"_totalUndos":5,)"
            R"("_totalDoubleTapUndos":0,"_totalDeadlocks":0,"_totalWrongLinesErrors":0,"_totalCompletedLinesErrors":0,)"
            R"("_totalIncorrectTriangles":0,"_totalZoomsButton":0,"_totalZoomsFingers":1})");
  EXPECT_TRUE(f.disk->Exists("Saves/Puzzles/L9"));
  // An element's state stored by name becomes its number, "Complete" being 32768, while states
  // that were already numbers pass unchanged.
  EXPECT_EQ(f.Text("Saves/scenesData"),
            "{\"_scenes\":{\"For\xC3\xAAt\":{\"_diorama\":{\"_elements\":{\"L3\":{\"_state\":32768}},\"_state\":1},"
            "\"_selection\":{\"_selectionButtonState\":2}}},\"_isIntroComplete\":true,"
            "\"_lastOpenedScene\":\"For\xC3\xAAt\"}");
}

// The inputs fail at different stages: text that is not Base64, JSON that is not an object, a
// member of the wrong type, and UTF-16 with half of a surrogate pair.
TEST(Migration, AnUnreadableLegacyFileIsKeptAsideAndNeverResetsCurrentFiles) {
  for (const std::string& bytes :
       std::vector<std::string>{std::string("not base64 at all"), Legacy("[1,2]"), Legacy(R"({"hintsCount":"x"})"),
                                engine::Base64Encode("\x3C\xD8")}) {
    SaveFixture f;
    f.Put("Saves/generalData", R"({"_hintsCount":9})");
    // The name is already taken, so the new file must go to "data.damaged.2" and leave the earlier
    // one as it was.
    f.disk->Write("data.damaged", "an earlier one");
    f.disk->Write("data", bytes);
    const auto inventory = Start(f);
    EXPECT_EQ(testkit::TakeErrors().size(), 1u);
    EXPECT_FALSE(f.disk->Exists("data"));
    EXPECT_EQ(f.disk->Read("data.damaged"), "an earlier one");
    EXPECT_EQ(f.disk->Read("data.damaged.2"), bytes);
    EXPECT_EQ(inventory->General().HintsCount(), 9);
    // The current file keeps its 9 hints: a legacy file that cannot be read must not replace newer
    // progress with defaults.
    EXPECT_EQ(f.Text("Saves/generalData"), R"({"_hintsCount":9})");
    EXPECT_TRUE(f.disk->Exists("Saves/progressData"));  // missing ones start from defaults
  }
}

TEST(Migration, AFailedConversionKeepsTheOriginalBytesAndDeletesTheLegacyFile) {
  SaveFixture f;
  // This file decodes and parses, but "1.x" is no version, so the failure comes only in the
  // conversion.
  const std::string bytes = Legacy(R"({"version":"1.x","hintsCount":8})");
  f.disk->Write("data", bytes);
  const auto inventory = Start(f);
  const auto errors = testkit::TakeErrors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(errors[0].starts_with("Error during migration: ")) << errors[0];
  EXPECT_FALSE(f.disk->Exists("data"));
  EXPECT_EQ(f.disk->Read("data.damaged"), bytes);
  // 3 is the default. The 8 from the old file must not come through, since a failed conversion
  // hands over nothing.
  EXPECT_EQ(inventory->General().HintsCount(), 3);
}

// A level ID becomes a file name under Saves/Puzzles, so one with a path in it could reach another
// file, such as Saves/generalData. Each of the two such IDs logs one error and is dropped, while
// L1 beside them is converted.
TEST(Migration, UnsafeLegacyLevelIdsAreDropped) {
  SaveFixture f;
  f.disk->Write("data", Legacy(R"({"levelsProgress":{"../generalData":{"completedSegments":1},"a/b":{},)"
                               R"("L1":{"completedSegments":1}}})"));
  const auto inventory = Start(f);
  EXPECT_EQ(testkit::TakeErrors().size(), 2u);
  EXPECT_EQ(inventory->Progress().LevelsInProgress(), std::vector<std::string>{"L1"});
  // Checks every file on the disk, so a write outside the expected places would show up whatever
  // its name.
  for (const auto& [path, content] : f.disk->Files()) {
    EXPECT_TRUE(path == "version" || path == ".pending-write" || path.starts_with("Saves/")) << path;
  }
  EXPECT_EQ(f.disk->List("Saves/Puzzles"), std::vector<std::string>{"L1"});
}

}  // namespace
