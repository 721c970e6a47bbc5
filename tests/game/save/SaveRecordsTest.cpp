/*
 * Tests the game's save records from three sides: the exact JSON they serialize to, how hand-made
 * or damaged files load, and what reaches the disk when a setter runs. A record built with a null
 * saver stays in memory, while one given a saver writes itself from its setters, so the tests call
 * no separate save step. Most disk tests use SaveFixture, where the saver writes through a
 * fault-injecting layer and the test inspects the memory disk beneath it. Two format tests use a
 * real temporary folder and need a shell with gzip.
 */
#include "engine/io/PosixFileSystem.h"
#include "save/ChallengeSaveData.h"
#include "save/GeneralSaveData.h"
#include "save/ProgressSaveData.h"
#include "save/PuzzleSaveData.h"
#include "save/SaveErrors.h"
#include "save/SavePaths.h"
#include "save/SaverJson.h"
#include "save/ScenesSaveData.h"
#include "save/TutorialSaveData.h"

#include "SaveFixture.h"
#include "testkit/LogCapture.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

namespace {

using namespace Quarnel::Pellion;
using savetest::SaveFixture;

// The last argument counts ten-millionths of a second, so 1,230,000 is 0.123 s and is expected in
// the JSON as "12:00:00.123Z".
const DateTime kOpened = DateTime::FromParts(2026, 12, 26, 12, 0, 0, DateTime::Kind::Utc, 1'230'000);

// Pins the text byte for byte, because a renamed key, a changed default or a new key order would
// alter the files players already have. The first six cases are untouched records and so fix the
// defaults; the last three fix how filled collections are written.
TEST(SaveFormat, EveryRecordWritesItsKeysInOrderWithExactValues) {
  auto progress = std::make_shared<ProgressSaveData>(nullptr);
  const struct {
    std::function<std::unique_ptr<ISaveable>()> make;
    const char* path;
    const char* json;
  } cases[] = {
      {[] { return std::make_unique<GeneralSaveData>(nullptr); }, "Saves/generalData",
       R"({"_hintsCount":3,"_isRateAppShown":false,"_isMusicEnabled":true,"_isSoundsEnabled":true,)"
       R"("_isHapticEnabled":true,"_isFirstLaunch":true,"_style":"default"})"},
      {[] { return std::make_unique<ProgressSaveData>(nullptr); }, "Saves/progressData",
       R"({"_levelsInProgress":[],"_completedLevels":[],"_totalLevelsCompleteCount":0,"_indexPlayedLevel":0})"},
      {[] { return std::make_unique<TutorialSaveData>(nullptr); }, "Saves/tutorialData",
       R"({"_showCounts":{},"_completeCounts":{},"_undoTutorialImpressionsCount":0,)"
       R"("_doubleTapTutorialImpressionsCount":0})"},
      {[] { return std::make_unique<ChallengeSaveData>(nullptr); }, "Saves/challengeData",
       R"({"_unlockedChallengeLevels":[],"_dailyStars":{},"_isChallengeUnlocked":false,)"
       R"("_firstTimeOpenChallengeDate":null,"_isChallengeInitialized":false})"},
      {[] { return std::make_unique<ScenesSaveData>(nullptr); }, "Saves/scenesData",
       R"({"_scenes":{},"_isIntroComplete":false,"_lastOpenedScene":null})"},
      {[] { return std::make_unique<PuzzleSaveData>("L3"); }, "Saves/Puzzles/L3",
       R"({"_levelID":"L3","_lastOpenTime":"0001-01-01T00:00:00","_completedSegments":0,"_totalUndos":0,)"
       R"("_totalDoubleTapUndos":0,"_totalDeadlocks":0,"_totalWrongLinesErrors":0,"_totalCompletedLinesErrors":0,)"
       R"("_totalIncorrectTriangles":0,"_totalZoomsButton":0,"_totalZoomsFingers":0})"},
      {[] {
         auto r = std::make_unique<ChallengeSaveData>(nullptr);
         // L5 goes in before L2 and must come out first, so the stars keep insertion order instead
         // of being sorted. Stars are written as numbers, Gem as 2 and Golden as 1.
         r->AddDailyStar("L5", UIChallengeCellStarType::Gem);
         r->AddDailyStar("L2", UIChallengeCellStarType::Golden);
         // Unlocking one level fills only the list: _isChallengeUnlocked is still expected to be
         // false.
         r->UnlockChallengeLevel("L5");
         r->SetFirstTimeOpenChallengeDate(kOpened);
         return r;
       },
       "Saves/challengeData",
       R"({"_unlockedChallengeLevels":["L5"],"_dailyStars":{"L5":2,"L2":1},"_isChallengeUnlocked":false,)"
       R"("_firstTimeOpenChallengeDate":"2026-12-26T12:00:00.123Z","_isChallengeInitialized":false})"},
      {[] {
         auto r = std::make_unique<ScenesSaveData>(nullptr);
         r->TrackElementState("Caf\xC3\xA9", "L9", SceneDioramaElementState::Complete);
         r->TrackLastOpenedScene("Caf\xC3\xA9");
         return r;
       },
       "Saves/scenesData",
       "{\"_scenes\":{\"Caf\xC3\xA9\":{\"_diorama\":{\"_elements\":{\"L9\":{\"_state\":32768}},\"_state\":0},"
       "\"_selection\":{\"_selectionButtonState\":1}}},\"_isIntroComplete\":false,\"_lastOpenedScene\":"
       "\"Caf\xC3\xA9\"}"},
      {[] {
         auto r = std::make_unique<TutorialSaveData>(nullptr);
         // Counts are keyed by the enum's name, unlike the numeric states of scenes. Completing
         // twice gives 2 and adds nothing to the show counts, so Onboarding appears in only one of
         // the two maps.
         r->TrackShow(TutorialType::Zoom);
         r->Complete(TutorialType::Onboarding);
         r->Complete(TutorialType::Onboarding);
         return r;
       },
       "Saves/tutorialData",
       R"({"_showCounts":{"Zoom":1},"_completeCounts":{"Onboarding":2},"_undoTutorialImpressionsCount":0,)"
       R"("_doubleTapTutorialImpressionsCount":0})"},
  };
  for (const auto& c : cases) {
    const auto record = c.make();
    EXPECT_EQ(record->DataPath(), c.path);
    EXPECT_EQ(SaveFormat::Serialize(*record), c.json) << c.path;
  }
}

// The fraction loses its trailing zeros and vanishes when it is zero: 5,000,000 becomes ".5" and
// 10 becomes ".000001". Utc ends in Z, Local in its offset, given in minutes (90 is +01:30, -300
// is -05:00), and Unspecified has no ending.
TEST(SaveFormat, DateTimesWriteTheirFractionAndKindAndReadBack) {
  using Kind = DateTime::Kind;
  const struct {
    DateTime value;
    const char* text;
  } cases[] = {
      {DateTime::FromParts(2026, 12, 26, 12, 0, 0, Kind::Utc), "2026-12-26T12:00:00Z"},
      {DateTime::FromParts(2024, 2, 29, 23, 59, 59, Kind::Utc, 9'999'999), "2024-02-29T23:59:59.9999999Z"},
      {DateTime::FromParts(2026, 1, 2, 3, 4, 5, Kind::Local, 5'000'000, 90), "2026-01-02T03:04:05.5+01:30"},
      {DateTime::FromParts(2026, 1, 2, 3, 4, 5, Kind::Local, 0, -300), "2026-01-02T03:04:05-05:00"},
      {DateTime::FromParts(1999, 12, 31, 0, 0, 0, Kind::Unspecified, 10), "1999-12-31T00:00:00.000001"},
      {DateTime::MinValue(), "0001-01-01T00:00:00"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.value.ToIso(), c.text);
    EXPECT_EQ(DateTime::ParseIso(c.text), c.value) << c.text;
  }
  // Malformed text gives nullopt instead of an exception or a rounded date. The cases are a day
  // that does not exist, a space for the T, an unknown ending, missing seconds, a point without
  // digits, hour 24 and empty text.
  for (const char* bad : {"2026-02-30T00:00:00Z", "2026-12-26 12:00:00", "2026-12-26T12:00:00Q", "2026-12-26T12:00",
                          "2026-12-26T12:00:00.", "2026-12-26T24:00:00", ""}) {
    EXPECT_EQ(DateTime::ParseIso(bad), std::nullopt) << bad;
  }
}

TEST(SaveFormat, HandMadeFilesLoadInBothFormats) {
  // Keys out of order, an unknown key, enum values by name and number, text beyond ASCII, and keys missing.
  const std::string scenes =
      "{\"_lastOpenedScene\":\"\xC3\x89t\xC3\xA9\",\"_extra\":{\"a\":[1]},\"_scenes\":{\"\xC3\x89t\xC3\xA9\":"
      "{\"_selection\":{\"_selectionButtonState\":\"unlocked\"},\"_diorama\":{\"_state\":\"Opened\","
      "\"_elements\":{\"L1\":{\"_state\":\"Complete\"},\"L2\":{\"_state\":1}}}}}}";
  // A single key, so the checks below can show that absent keys leave the record's defaults alone:
  // music stays on and the style stays "default".
  const std::string general = R"({"_hintsCount":7})";
  // Map keys may be a name in another letter case or a number: "zoom" is Zoom and "0" is
  // Onboarding. A null map is accepted as well.
  const std::string tutorial = R"({"_completeCounts":{"zoom":1,"0":2},"_showCounts":null})";

  const auto folder = std::filesystem::path(testing::TempDir()) / "glintora-hand-made";
  // Clears what an aborted run may have left, since the removal at the end is not reached when an
  // ASSERT stops the test.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder / "Saves");
  auto write = [&folder](const std::string& name, const std::string& text) {
    // The stream is a temporary, closed at the end of this statement, so the bytes are on disk
    // before gzip reads the file.
    std::ofstream(folder / "Saves" / name, std::ios::binary) << text;
  };
  write("scenesData", scenes);
  write("generalData", general);
  write("tutorialData", tutorial);
  // The compressed copies are made by the system's gzip, not by our writer.
  for (const char* name : {"scenesData", "generalData", "tutorialData"}) {
    const auto plain = (folder / "Saves" / name).string();
    // With -c gzip writes to standard output and keeps the plain file, which the uncompressed
    // loader still needs.
    const std::string command = fmt::format("gzip -c '{0}' > '{0}.gz'", plain);
    ASSERT_EQ(std::system(command.c_str()), 0);
  }
  auto files = std::make_shared<engine::PosixFileSystem>(folder);
  LoaderJson plainLoader(files);
  LoaderJsonCompressed gzipLoader(files);

  // Both loaders must give the same results through the shared interface. The casts give the list
  // one element type, without which it would not compile.
  for (ILoader* loader : {static_cast<ILoader*>(&plainLoader), static_cast<ILoader*>(&gzipLoader)}) {
    const std::string suffix = loader == &gzipLoader ? ".gz" : "";
    ScenesSaveData s(nullptr);
    loader->Populate(s, "Saves/scenesData" + suffix);
    EXPECT_EQ(s.StoredLastOpenedScene(), "\xC3\x89t\xC3\xA9");
    EXPECT_EQ(s.GetDioramaState("\xC3\x89t\xC3\xA9"), SceneDioramaState::Opened);
    EXPECT_EQ(s.GetElementState("\xC3\x89t\xC3\xA9", "L1"), SceneDioramaElementState::Complete);
    EXPECT_EQ(s.GetElementState("\xC3\x89t\xC3\xA9", "L2"), SceneDioramaElementState::Next);
    EXPECT_EQ(s.GetSelectionButtonState("\xC3\x89t\xC3\xA9"), SceneSelectionButtonState::Unlocked);

    GeneralSaveData g(nullptr);
    loader->Populate(g, "Saves/generalData" + suffix);
    EXPECT_EQ(g.HintsCount(), 7);
    EXPECT_TRUE(g.IsMusicEnabled());
    EXPECT_EQ(g.Style(), "default");

    TutorialSaveData t(nullptr);
    loader->Populate(t, "Saves/tutorialData" + suffix);
    EXPECT_EQ(t.GetCompleteCount(TutorialType::Zoom), 1);
    EXPECT_EQ(t.GetCompleteCount(TutorialType::Onboarding), 2);

    GeneralSaveData missing(nullptr);
    // Loading a path with no file is not an error; the record keeps its default of three hints.
    loader->Populate(missing, "Saves/nothingHere");
    EXPECT_EQ(missing.HintsCount(), 3);
  }
  std::filesystem::remove_all(folder);
}

TEST(SaveFormat, OurFilesAreReadByTheSystemGzipAsTheExactJson) {
  const auto folder = std::filesystem::path(testing::TempDir()) / "glintora-gzip-d";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  auto saver = std::make_shared<SaverJsonCompressed>(std::make_shared<engine::PosixFileSystem>(folder));
  GeneralSaveData general(saver);
  // The setter saves at once, and the saver has to create the Saves folder, since only its parent
  // exists here.
  general.SetStyle("d\xC3\xA4rk");
  const auto file = (folder / "Saves" / "generalData").string();
  FILE* pipe = popen(("gzip -dc '" + file + "'").c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string text;
  char buffer[256];
  while (const size_t got = fread(buffer, 1, sizeof buffer, pipe)) text.append(buffer, got);
  // The read loop also ends when gzip gives up early, so the exit status is what shows that it
  // accepted the whole stream, checksum included.
  EXPECT_EQ(pclose(pipe), 0);
  EXPECT_EQ(text, SaveFormat::Serialize(general));
  EXPECT_EQ(nlohmann::json::parse(text).at("_style"), "d\xC3\xA4rk");
  std::filesystem::remove_all(folder);
}

// The number 4294967296 is 2^32, which would turn into 0 if it were cut to 32 bits, so it must
// raise instead. The number 1 is likewise no substitute for true. A wrong value is reported by its
// key, a wrong top level as "the file", and cut-off JSON at least by its path.
TEST(SaveFormat, AFileOfTheWrongShapeRaisesNamingTheFileAndKey) {
  SaveFixture f;
  const struct {
    const char* json;
    const char* fragment;
  } cases[] = {
      {R"({"_hintsCount":"three"})", "'_hintsCount'"},   {R"({"_hintsCount":4294967296})", "'_hintsCount'"},
      {R"({"_isMusicEnabled":1})", "'_isMusicEnabled'"}, {R"([1,2])", "the file"},
      {R"({"_hintsCount":3)", "Saves/generalData"},
  };
  for (const auto& c : cases) {
    f.Put("Saves/generalData", c.json);
    GeneralSaveData record(nullptr);
    // A try block instead of EXPECT_THROW, because the message has to be examined; a Populate that
    // returns normally is caught by ADD_FAILURE.
    try {
      f.loader->Populate(record, "Saves/generalData");
      ADD_FAILURE() << c.json;
    } catch (const SaveFormatError& error) {
      EXPECT_NE(std::string(error.what()).find(c.fragment), std::string::npos) << error.what();
      EXPECT_NE(std::string(error.what()).find("Saves/generalData"), std::string::npos) << error.what();
    }
  }
  // Written straight to the disk, as Put would compress it. Failed decompression must surface as
  // the same SaveFormatError that callers handle for bad JSON.
  f.disk->Write("Saves/generalData", "not gzip at all");
  GeneralSaveData record(nullptr);
  EXPECT_THROW(f.loader->Populate(record, "Saves/generalData"), SaveFormatError);
}

TEST(SaveRecords, ProgressCountsRepeatsAndDeletesOnlyThePuzzleOfALevelInProgress) {
  SaveFixture f;
  auto progress = std::make_shared<ProgressSaveData>(f.saver);
  PuzzleSaveData puzzle("L1", f.saver, progress);
  // Advancing the puzzle also marks its level as in progress through the shared progress record.
  // The second call must not list L1 twice.
  puzzle.IncreaseLevelCompletedSegments();
  puzzle.IncreaseLevelCompletedSegments();
  EXPECT_EQ(progress->LevelsInProgress(), std::vector<std::string>{"L1"});
  EXPECT_TRUE(f.disk->Exists("Saves/Puzzles/L1"));
  EXPECT_EQ(nlohmann::json::parse(f.Text("Saves/Puzzles/L1")).at("_completedSegments"), 2);

  f.disk->CreateDirectories("Saves/Puzzles");
  f.disk->Write("Saves/Puzzles/L2", "kept");  // not in progress: completing L2 must not delete it
  // The three calls raise the total to 3, but the repeated L1 stays single in the completed list.
  // The first also takes L1 off the in-progress list and deletes its puzzle file.
  progress->CompleteLevel("L1");
  progress->CompleteLevel("L1");
  progress->CompleteLevel("L2");
  EXPECT_FALSE(f.disk->Exists("Saves/Puzzles/L1"));
  EXPECT_TRUE(f.disk->Exists("Saves/Puzzles/L2"));
  EXPECT_EQ(f.Text("Saves/progressData"),
            R"({"_levelsInProgress":[],"_completedLevels":["L1","L2"],"_totalLevelsCompleteCount":3,)"
            R"("_indexPlayedLevel":0})");

  ProgressSaveData loaded(nullptr);
  f.loader->Populate(loaded, "Saves/progressData");
  EXPECT_TRUE(loaded.IsLevelComplete("L2"));
  EXPECT_EQ(loaded.LevelNumber(), 3);
}

TEST(SaveRecords, SmallRulesOfTheRecords) {
  SaveFixture f;
  auto progress = std::make_shared<ProgressSaveData>(f.saver);
  TutorialSaveData tutorial(f.saver, progress);
  tutorial.Complete(TutorialType::Onboarding);
  EXPECT_FALSE(tutorial.IsOnboardingCompleted());  // no level complete yet
  progress->CompleteLevel("L1");
  EXPECT_TRUE(tutorial.IsOnboardingCompleted());

  ChallengeSaveData challenge(f.saver);
  challenge.AddDailyStar("L5", UIChallengeCellStarType::Gem);
  // A later Golden star does not replace the Gem already stored for L5.
  challenge.AddDailyStar("L5", UIChallengeCellStarType::Golden);
  EXPECT_EQ(challenge.GetDailyStarType("L5"), UIChallengeCellStarType::Gem);
  EXPECT_EQ(challenge.GetDailyStarType("L6"), UIChallengeCellStarType::None);

  ScenesSaveData scenes(f.saver);
  // Asking about an unknown scene adds it in memory with locked states. Nothing is written then,
  // but the next real save carries the entry along, which is why "new" is looked for in the file
  // below.
  EXPECT_EQ(scenes.GetDioramaState("new"), SceneDioramaState::Locked);
  EXPECT_EQ(scenes.GetSelectionButtonState("new"), SceneSelectionButtonState::Locked);
  EXPECT_FALSE(f.disk->Exists("Saves/scenesData"));  // getters do not save
  scenes.TrackIntroComplete();
  EXPECT_NE(f.Text("Saves/scenesData").find("\"new\""), std::string::npos);

  GeneralSaveData general(f.saver);
  general.SetStyle("default");  // unchanged: not saved
  EXPECT_FALSE(f.disk->Exists("Saves/generalData"));
}

TEST(SaveRecords, AFailedWriteIsLoggedAndKeepsTheOldFileAndTheNewValue) {
  SaveFixture f;
  GeneralSaveData general(f.saver);
  general.SetHintsCount(5);
  const std::string before = f.disk->Read("Saves/generalData");
  for (int step = 1; step <= 3; ++step) {  // make the folder, write the temporary file, rename it
    // The count runs over the fixture's whole life, so adding the step to the operations so far
    // hits the first, second or third operation of the next save.
    f.files->Arm(f.files->Operations() + step, engine::FaultyFileSystem::Mode::Fail);
    // From the second pass on the value is already 9, yet the save must be tried again: a failed
    // write may not be remembered as done, nor may the setter skip an equal value.
    general.SetHintsCount(9);
    const auto errors = testkit::TakeErrors();
    ASSERT_EQ(errors.size(), 1u) << step;
    EXPECT_NE(errors[0].find("generalData"), std::string::npos);
    EXPECT_EQ(f.disk->Read("Saves/generalData"), before);
    EXPECT_EQ(general.HintsCount(), 9);
  }
  f.files->Arm(0, engine::FaultyFileSystem::Mode::Fail);
  // Changing another field writes the whole record, so the 9 that could not be saved before now
  // reaches the file.
  general.SetIsMusicEnabled(false);
  EXPECT_NE(f.Text("Saves/generalData").find("\"_hintsCount\":9"), std::string::npos);
}

TEST(SaveRecords, ARecordSavedUnchangedIsNotWrittenAgainUnlessItsFileWasRemoved) {
  SaveFixture f;
  GeneralSaveData general(f.saver);
  general.SetIsMusicEnabled(false);
  // Counting operations shows that nothing was even attempted, which comparing file contents could
  // not tell from rewriting the same bytes.
  const int written = f.files->Operations();
  general.SetIsMusicEnabled(false);
  general.SetIsSoundsEnabled(general.IsSoundsEnabled());
  EXPECT_EQ(f.files->Operations(), written);
  general.SetHintsCount(7);
  EXPECT_NE(f.Text("Saves/generalData").find("\"_hintsCount\":7"), std::string::npos);
  // Removal has to go through the saver so that it forgets what it last wrote. Otherwise setting
  // the same 7 again would look unchanged and the file would stay missing.
  f.saver->Remove("Saves/generalData");
  general.SetHintsCount(7);
  EXPECT_NE(f.Text("Saves/generalData").find("\"_hintsCount\":7"), std::string::npos);
}

// The folder is dropped and then only the last dot cuts: "a.b.c" gives "a.b". A leading dot does
// not count, or ".x" would leave an empty name.
TEST(SavePaths, TimingMarkersAreNamedWithoutTheExtension) {
  const struct {
    const char* path;
    const char* name;
  } cases[] = {{"Saves/generalData", "generalData"},
               {"Saves/Puzzles/L1.2", "L1"},
               {"Saves/Puzzles/a.b.c", "a.b"},
               {"Saves/Puzzles/.x", ".x"}};
  for (const auto& c : cases) EXPECT_EQ(SavePaths::WithoutExtension(c.path), c.name) << c.path;
}

TEST(SaveRecords, UnsafeLevelIdsNeverReachTheFileSystem) {
  // The explicit length 3 keeps the zero byte inside the last id; without it the string would end
  // at "a".
  const std::string ids[] = {"", ".", "..", "../generalData", "a/b", "a\\b", std::string("a\0b", 3)};
  for (const auto& id : ids) {
    SaveFixture f;
    // This file is what "../generalData" would reach from the Puzzles folder, so its text is
    // compared again at the end.
    f.Put("Saves/generalData", R"({"_hintsCount":1})");
    auto progress = std::make_shared<ProgressSaveData>(f.saver);
    PuzzleSaveData puzzle(id, f.saver, progress);
    EXPECT_THROW((void)puzzle.DataPath(), UnsafeFileNameError);
    puzzle.IncreaseLevelCompletedSegments();  // saves the progress file, refuses the puzzle file
    // Resetting would delete the puzzle file, so the id must be refused on this path too. Unlike
    // DataPath, these calls log the refusal and do not throw.
    progress->ResetLevelProgress(id);
    EXPECT_FALSE(testkit::TakeErrors().empty()) << id;
    std::vector<std::string> paths;
    for (const auto& [path, bytes] : f.disk->Files()) paths.push_back(path);
    // The exact list also rules out a leftover temporary file or a puzzle stored under an altered
    // name.
    EXPECT_EQ(paths, (std::vector<std::string>{"Saves/generalData", "Saves/progressData"})) << id;
    EXPECT_EQ(f.Text("Saves/generalData"), R"({"_hintsCount":1})");
  }
  // Anything else is used unchanged.
  SaveFixture f;
  // Spaces, and dots that are only part of a longer name, are allowed and must not be trimmed. The
  // null progress record shows that a puzzle can save without one.
  PuzzleSaveData odd(" ..L1. \xC3\xA9", f.saver, nullptr);
  odd.IncreaseLevelCompletedSegments();
  EXPECT_TRUE(f.disk->Exists("Saves/Puzzles/ ..L1. \xC3\xA9"));
}

}  // namespace
