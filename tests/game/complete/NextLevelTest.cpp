/*
 * Checks which level FindNextLevel offers after a given one and whether a video has to be watched
 * for it. The fixture builds a ContentManager from a small progression and one month of daily
 * levels, and a ChallengeSaveData holds the month id and day index last started. Progression cases
 * pass a level id directly, while calendar cases mostly go through Daily, which writes that saved
 * position before asking. The current time is passed in, so results do not depend on the clock.
 */
#include "data/ContentManager.h"
#include "data/DailyChallenge.h"
#include "save/ChallengeSaveData.h"
#include "ui/complete/LevelCompleteNextLevel.h"

#include "game/data/ContentFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using namespace Quarnel::Pellion;

DateTime At(int y, int mo, int d, int h) { return DateTime::FromParts(y, mo, d, h, 0, 0, DateTime::Kind::Unspecified); }

// A progression of a1, a2 and the rewarded r3; a month of 30 days from 2026-11-01 05:00.
class NextLevelTest : public testing::Test {
 protected:
  NextLevelTest() {
    auto settings = std::make_shared<GlobalSettings>();
    settings->contentSettings.availableLevels = {contenttest::Preset("a1"), contenttest::Preset("a2"),
                                                 contenttest::Preset("r3")};
    settings->contentSettings.defaultLevelsProgression = nlohmann::json::parse(
        R"({"name":"main","blocks":[{"name":"A","levels":[{"id":"a1"},{"id":"a2"},{"id":"r3","type":"Rewarded"}]}]})");
    auto month = std::make_shared<DailyChallenge>();
    // The begin time carries the switch hour, so day 11 lasts from 05:00 on the 11th until 05:00
    // on the 12th.
    month->beginDate = At(2026, 11, 1, 5).Ticks();
    for (int d = 1; d <= 30; ++d) month->levels.push_back(contenttest::Preset("day" + std::to_string(d)));
    settings->contentSettings.dailyChallenges = {month};
    content = std::make_unique<ContentManager>(settings, nullptr, nullptr);
  }
  // startedIndex counts from 0 while the level names count from 1: index 10 is day11, and the
  // level expected next is day12. Both setters must run before the lookup, which takes the month
  // and day from challenge.
  NextLevelChoice Daily(int startedIndex, const DateTime& now) {
    challenge.SetLastStartedChallengeLevelChallengeId(0);
    challenge.SetLastStartedLevelChallengeIndex(startedIndex);
    return FindNextLevel("day" + std::to_string(startedIndex + 1), *content, GameplayEntryPoint::DailyChallenge,
                         challenge, now);
  }

  std::unique_ptr<ContentManager> content;
  ChallengeSaveData challenge{nullptr};
};

TEST_F(NextLevelTest, TheProgressionLeadsToTheLevelAfterAndAVideoOpensARewardedOne) {
  const DateTime now = At(2026, 11, 10, 12);
  struct Case {
    const char* level;
    GameplayEntryPoint entry;
    const char* next;  // empty: none
    bool video;
  };
  for (const Case& c :
       {Case{"a1", GameplayEntryPoint::Collection, "a2", false}, Case{"a2", GameplayEntryPoint::Category, "r3", true},
        Case{"r3", GameplayEntryPoint::Collection, "", false},
        // A level outside the progression has a next level only from the calendar.
        Case{"elsewhere", GameplayEntryPoint::Scenes, "", false},
        Case{"a1", GameplayEntryPoint::DailyChallenge, "a2", false}}) {
    SCOPED_TRACE(c.level);
    const auto choice = FindNextLevel(c.level, *content, c.entry, challenge, now);
    // A null level compares as the empty string, so rows without a next level need no branch of
    // their own.
    EXPECT_EQ(choice.level ? choice.level->ID() : std::string{}, c.next);
    EXPECT_EQ(choice.needsVideo, c.video);
  }
}

TEST_F(NextLevelTest, TheNextDayTakesAVideoWhenItLiesTwoOrMoreDaysAhead) {
  const DateTime tenth = At(2026, 11, 10, 12);
  struct Case {
    int startedIndex;
    DateTime now;
    bool video;
  };
  for (const Case& c :
       {Case{10, tenth, true},                // after day 11, day 12 is two days ahead of the 10th
        Case{9, tenth, false},                // after day 10, day 11 is tomorrow
        Case{3, tenth, false},                // a past day
        Case{10, At(2026, 11, 11, 4), true},  // before the switch hour it is still the 10th
        Case{10, At(2026, 11, 11, 5), false}, Case{20, At(2026, 12, 2, 12), false}}) {  // a past month is never paid
    SCOPED_TRACE(c.startedIndex);
    const auto choice = Daily(c.startedIndex, c.now);
    // The lines below dereference the level, so a missing one has to end the test here.
    ASSERT_TRUE(choice.level);
    EXPECT_EQ(choice.level->ID(), "day" + std::to_string(c.startedIndex + 2));
    EXPECT_EQ(choice.level->Type(), LevelType::Daily);
    EXPECT_EQ(choice.needsVideo, c.video);
  }
}

TEST_F(NextLevelTest, AfterTheMonthsLastDayThereIsNoNextDay) {
  // Index 29 is day30, the last entry; index 28 is day29 and still leads to day30.
  EXPECT_FALSE(Daily(29, At(2026, 11, 30, 12)).level);
  EXPECT_TRUE(Daily(28, At(2026, 11, 30, 12)).level);
  challenge.SetLastStartedChallengeLevelChallengeId(7);  // no such month
  // The index is still 28 from the call above, which did find a next day, so the empty result
  // comes from the month id.
  EXPECT_FALSE(
      FindNextLevel("day3", *content, GameplayEntryPoint::DailyChallenge, challenge, At(2026, 11, 2, 12)).level);
}

}  // namespace
