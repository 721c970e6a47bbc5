/*
 * Writes small tab-separated manifests into a temporary folder, runs ReadManifest over them and
 * checks either the parsed result or the error text. The constants hold valid content for the
 * three files, and a test replaces or extends just the part it is about. ManifestFolder puts the
 * files on disk and owns them for as long as the object lives. Since errors are matched by line
 * number, the number of lines in each constant is part of what the tests rely on.
 */
#include "levels/Manifest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace bake {
namespace {

namespace fs = std::filesystem;

constexpr const char* kHeader = "block\tFirst\t0\n";
// A valid level line has eight columns. The seventh is a comma-separated list of flags, with a
// dash when there are none.
constexpr const char* kFox = "fox\t1F98A\tFox\tAnimals\t30\tDefault\t-\tAn animal\n";
// Four lines, so a line appended to it is reported as daily.tsv:5. The tutorial line names the
// owl, which leaves the cat as the only level in the daily pool.
constexpr const char* kDaily =
    "months\t2026-10\t2026-11\ntutorial\towl\n"
    "owl\t1F989\tOwl\tBirds\t80\tDefault\t-\tA bird\n"
    "cat\t1F408\tCat\tAnimals\t80\tDefault\t-\tAn animal\n";
constexpr const char* kScenes = "scene\tfarm\ncow\t1F404\tCow\tAnimals\t45\tDefault\t-\tOn the farm\n";

class ManifestFolder {
 public:
  // The counter gives each folder made in one process its own name, so the cases of a loop do not
  // see each other's files.
  ManifestFolder(const std::string& collection, const std::string& daily = kDaily, const std::string& scenes = kScenes)
      : path_(fs::temp_directory_path() /
              ("glintora-manifest-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               std::to_string(counter_++))) {
    fs::create_directories(path_);
    // Each stream is a temporary that closes at the end of its statement, so the files are
    // complete before a test reads them.
    std::ofstream(path_ / "collection.tsv") << collection;
    std::ofstream(path_ / "daily.tsv") << daily;
    std::ofstream(path_ / "scenes.tsv") << scenes;
  }
  ~ManifestFolder() { fs::remove_all(path_); }
  const fs::path& Path() const { return path_; }

 private:
  static inline int counter_ = 0;
  fs::path path_;
};

// Turns down 1F9FF although it is a well-formed code, so that an unknown glyph can be told apart
// from a column that is not a code at all.
bool KnownGlyph(std::uint32_t cp) { return cp >= 0x1F300 && cp != 0x1F9FF; }

TEST(Manifest, ReadsBlocksDaysAndScenes) {
  const ManifestFolder folder(std::string(kHeader) + kFox + "block\tSecond\t1\n" +
                              "cat-face\t1F431\tCat face\tCartoons\t80\tRewarded\trealistic,mechanics\tA face\n");
  const Manifest m = ReadManifest(folder.Path(), KnownGlyph);
  ASSERT_EQ(m.blocks.size(), 2U);
  EXPECT_EQ(m.blocks[1].required, 1);
  EXPECT_TRUE(m.blocks[1].levels[0].realistic);
  EXPECT_TRUE(m.blocks[1].levels[0].mechanics);
  EXPECT_EQ(m.blocks[1].levels[0].type, "Rewarded");
  EXPECT_EQ(m.dailyTutorial.id, "owl");
  ASSERT_EQ(m.daily.size(), 1U);  // the tutorial is not in the pool
  EXPECT_EQ(m.scenes.at(0).levels.at(0).id, "cow");
  EXPECT_EQ(m.lastMonth, 11);
}

TEST(Manifest, FaultsNameTheFileAndLine) {
  struct Case {
    std::string collection, daily, expected;
  };
  const std::vector<Case> cases = {
      {std::string(kHeader) + "fox\t1F9FF\tFox\tAnimals\t30\tDefault\t-\tHint\n", kDaily,
       "collection.tsv:2: unknown glyph \"1F9FF\""},
      {std::string(kHeader) + "fox\tfox\tFox\tAnimals\t30\tDefault\t-\tHint\n", kDaily,
       "collection.tsv:2: unknown glyph"},
      {std::string(kHeader) + "fox\t1F98A\tFox\tMammals\t30\tDefault\t-\tHint\n", kDaily,
       "collection.tsv:2: unknown category \"Mammals\""},
      {std::string(kHeader) + kFox + "# a comment\n" + kFox, kDaily, "collection.tsv:4: repeated id \"fox\""},
      {std::string(kHeader) + kFox, std::string(kDaily) + kFox, "daily.tsv:5: repeated id \"fox\""},
      {std::string(kHeader) + "daily-2026-10-03\t1F98A\tFox\tAnimals\t30\tDefault\t-\tHint\n", kDaily,
       "repeated id \"daily-2026-10-03\""},
      {std::string(kHeader) + "fox\t1F98A\tFox\tAnimals\t30\tFree\t-\tHint\n", kDaily,
       "collection.tsv:2: unknown type"},
      {std::string(kHeader) + "fox\t1F98A\tFox\tAnimals\t30\n", kDaily, "collection.tsv:2: expected 8"},
      {kFox, kDaily, "collection.tsv:1: a level before the first block"},
      {std::string(kHeader) + "Fox\t1F98A\tFox\tAnimals\t30\tDefault\t-\tHint\n", kDaily, "collection.tsv:2: bad id"},
      {std::string(kHeader) + kFox, "months\t2026-13\t2027-01\n", "daily.tsv:1: month"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    const ManifestFolder folder(c.collection, c.daily);
    try {
      ReadManifest(folder.Path(), KnownGlyph);
      // Reached only if ReadManifest returns normally; without it a fault that went unnoticed
      // would pass.
      ADD_FAILURE() << "no error";
    } catch (const ManifestError& error) {
      // A substring search, so a case may give just the start or the middle of the message.
      EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace bake
