// The daily puzzles as a player meets them: the announcement once enough levels are done, the tab, a
// day's level started from either calendar, a paid day opened by a watched video, and tomorrow opening
// at the switch hour while the calendar is up.
#include "GameJourney.h"

#include <zlib.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

namespace {

using journey::GameJourney;
using journey::Json;

class ChallengeJourney : public GameJourney {
 protected:
  // A player past the first tutorials with ten pictures done and a scene level started (so that the
  // scenes have nothing to announce), on saves written as the game writes them.
  void SeedSaves() {
    std::filesystem::create_directories(data.Path() / "Saves");
    Write("tutorialData", {{"_completeCounts", {{"Onboarding", 1}, {"Collection", 1}, {"Hint", 1}, {"Undo", 1}}}});
    Write("scenesData", {{"_isIntroComplete", true}});
    Json done = Json::array();
    for (const char* id : {"crystal", "red-apple", "tulip", "fox", "mushroom", "elephant", "parrot", "european-castle",
                           "crescent-moon", "dolphin"}) {
      done.push_back(id);
    }
    Write("progressData", {{"_completedLevels", done}, {"_totalLevelsCompleteCount", 10}, {"_indexPlayedLevel", 10}});
  }
  void Write(const std::string& name, const Json& record) {
    const std::string text = record.dump();
    gzFile file = gzopen((data.Path() / "Saves" / name).c_str(), "wb");
    ASSERT_NE(file, nullptr);
    gzwrite(file, text.data(), static_cast<unsigned>(text.size()));
    gzclose(file);
  }

  // The game with these remote values, at this wall-clock time.
  void StartWith(const Json& remote, const std::string& now = "2026-12-26T12:00:00") {
    const auto config = data.Path() / "config.json";
    std::ofstream(config) << remote.dump();
    host.reset();
    app::RegisterGameScenes();
    drive::HostSetup setup;
    setup.app.shareDir = app::FindShareDir();
    setup.app.options.dataDir = data.Path();
    setup.app.options.configFile = config;
    setup.app.options.size = app::ScreenSize{540, 1080};
    setup.now = drive::ParseLocalTime(now);
    setup.captureLog = false;
    host = std::make_unique<drive::GameHost>(setup);
    host->Step(2);
    ASSERT_TRUE(StepUntil([&] { return Shows("BottomBar/Buttons/DailyChallenge"); }, 600)) << "no menu";
    Step(90);  // the menu's first frame and any announcement's show
  }
  static constexpr const char* Announcement = "Challenge_Unlocked/Cover/Root/DailyChallenge";
  // The challenge tab, through the announcement's button while it is up.
  void OpenTab() { Tap(Shows(Announcement) ? Announcement : "BottomBar/Buttons/DailyChallenge", 60); }

  // The label of day `day` of a calendar's cells ("ChallengeCell" or "ChallengeCellOld").
  Json DayNumber(const std::string& cell, int day) {
    const Json tree = host->Tree();
    for (const auto& object : tree["objects"]) {
      const auto path = object["path"].get<std::string>();
      if (path.ends_with(cell + "/Number") && object.value("text", "") == std::to_string(day)) return object;
    }
    return nullptr;
  }
  // The nearest object below and right of day `day`'s number whose path ends with `cell/part`: a
  // badge of that day's cell.
  Json DayPart(const std::string& cell, int day, const std::string& part) {
    const Json number = DayNumber(cell, day);
    if (number.is_null()) return nullptr;
    const double x = number["rect"][0].get<double>();
    const double y = number["rect"][1].get<double>();
    Json best = nullptr;
    double distance = std::numeric_limits<double>::max();
    std::string suffix = cell;
    suffix += "/";
    suffix += part;
    const Json tree = host->Tree();
    for (const auto& object : tree["objects"]) {
      if (!object["path"].get<std::string>().ends_with(suffix)) continue;
      const double dx = object["rect"][0].get<double>() - x;
      const double dy = object["rect"][1].get<double>() - y;
      if (dx < -20 || dy < -20 || dx + dy >= distance) continue;
      distance = dx + dy;
      best = object;
    }
    return best;
  }
  void TapObject(const Json& object, int framesAfter = 3) {
    ASSERT_TRUE(object.is_object());
    const auto& r = object["rect"];
    TapAt(r[0].get<double>() + (r[2].get<double>() / 2), r[1].get<double>() + (r[3].get<double>() / 2), framesAfter);
  }
  bool Entered(const std::string& level) {
    return StepUntil([&] { return Board()["level"] == level; }, 600);
  }

  const Json current = {{"completed_levels_count_to_unlock_challenge", 8},
                        {"challenge_screen_version", "V2"},
                        {"daily_levels_open_type", "Rewarded"},
                        {"days_count_to_make_challenge_level_paid", 3},
                        {"is_new_locked_challenge_pop_up_available", 1}};
  const Json first = {{"completed_levels_count_to_unlock_challenge", 8},
                      {"challenge_screen_version", "V1"},
                      {"daily_levels_open_type", "Free"}};
};

TEST_F(ChallengeJourney, TheAnnouncementOpensTheTabAndTodaysPictureStarts) {
  SeedSaves();
  StartWith(current);
  ASSERT_TRUE(Shows(Announcement));
  Tap(Announcement, 60);
  EXPECT_FALSE(Shows(Announcement));
  ASSERT_TRUE(Shows("Tabs/DailyChallenge/ChallengeV2/Scroll/Content/UIChallengeMonth December/Header/Label"));
  EXPECT_EQ(Object("MainMenu/SafeArea/Tabs/DailyChallenge/ChallengeV2/Scroll/Content/UIChallengeMonth "
                   "December/Header/Label")["text"],
            "December 2026");
  // Tomorrow counts down; today, the day of the first opening, plays the challenge's tutorial picture.
  EXPECT_FALSE(DayPart("ChallengeCell", 27, "TimerLabel").is_null());
  const Json play = DayPart("ChallengeCell", 26, "Play");
  ASSERT_TRUE(play.is_object());
  EXPECT_TRUE(play["pressable"].get<bool>());
  TapObject(play);
  EXPECT_TRUE(Entered("sun-behind-cloud"));

  // Opened once: no announcement at the next start.
  StartWith(current);
  EXPECT_FALSE(Shows(Announcement));
}

TEST_F(ChallengeJourney, APaidDayOpensForAWatchedVideoAndStaysOpen) {
  SeedSaves();
  StartWith(current);
  OpenTab();
  // Three days back and earlier are paid.
  EXPECT_TRUE(DayPart("ChallengeCell", 24, "Play").is_object());
  const Json video = DayPart("ChallengeCell", 23, "Rewarded");
  ASSERT_TRUE(video.is_object());
  TapObject(video, 10);
  ASSERT_TRUE(StepUntil([&] { return Board()["level"] == "daily-2026-12-23"; }, 900)) << "the video did not open it";

  StartWith(current);
  OpenTab();
  EXPECT_TRUE(DayPart("ChallengeCell", 23, "Play").is_object());
  EXPECT_TRUE(DayPart("ChallengeCell", 22, "Rewarded").is_object());
}

TEST_F(ChallengeJourney, TomorrowOpensAtTheSwitchHourWhileTheCalendarIsUp) {
  SeedSaves();
  StartWith(current, "2026-12-26T23:59:40");
  OpenTab();
  EXPECT_TRUE(DayPart("ChallengeCell", 27, "Locked").is_object());
  EXPECT_TRUE(DayNumber("ChallengeCell", 28).is_null());
  Step(30 * 60);
  // Day 27 is today now, and 28 counts down.
  const Json play = DayPart("ChallengeCell", 27, "Play");
  ASSERT_TRUE(play.is_object());
  EXPECT_TRUE(play["pressable"].get<bool>());
  EXPECT_TRUE(DayPart("ChallengeCell", 28, "TimerLabel").is_object());
  TapObject(play);
  EXPECT_TRUE(Entered("daily-2026-12-27"));
}

TEST_F(ChallengeJourney, TheFirstCalendarStartsTheTappedDayAndStepsBetweenMonths) {
  SeedSaves();
  StartWith(first);
  OpenTab();
  const std::string picker = "MainMenu/SafeArea/Tabs/DailyChallenge/ChallengeV1/Scroll/Content/ChallengeDatePicker";
  EXPECT_EQ(Object(picker + "/Date")["text"], "December 2026");
  Tap(picker + "/Left", 10);
  EXPECT_EQ(Object(picker + "/Date")["text"], "November 2026");
  Tap(picker + "/Right", 10);
  EXPECT_EQ(Object(picker + "/Date")["text"], "December 2026");
  EXPECT_TRUE(Object(picker + "/Right").is_null());  // no month after today's
  EXPECT_TRUE(DayPart("ChallengeCellOld", 27, "Countdown").is_object());
  TapObject(DayNumber("ChallengeCellOld", 25));
  EXPECT_TRUE(Entered("daily-2026-12-25"));
}

TEST_F(ChallengeJourney, TooFewPicturesDoneShowTheLockedCalendarWithTheCountStillMissing) {
  SeedSaves();
  Json locked = current;
  locked["completed_levels_count_to_unlock_challenge"] = 12;
  StartWith(locked);
  EXPECT_FALSE(Shows(Announcement));
  OpenTab();
  const Json text = Object("MainMenu/SafeArea/Tabs/DailyChallenge/ChallengeV2/LockedChallengePopUp/Card/Description");
  ASSERT_TRUE(text.is_object());
  EXPECT_EQ(text["text"], "Complete 2 more levels to open the daily puzzles.");
  // The calendar below takes no taps while it is locked.
  const Json play = DayPart("ChallengeCell", 25, "Play");
  ASSERT_TRUE(play.is_object());
  EXPECT_FALSE(play["pressable"].get<bool>());
}

}  // namespace
