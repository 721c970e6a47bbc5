// The daily puzzles as a player meets them: the announcement once enough levels are done, the tab, a
// day's level started from either calendar, a paid day opened by a watched video, tomorrow opening at
// the switch hour while the calendar is up, and the star a finished day earns (a gem within its own day,
// a golden star at any other time) and keeps through a replay.
#include "GameJourney.h"

#include <zlib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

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
    calendar_ = std::string("Challenge") + remote.value("challenge_screen_version", "V1");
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
  // Draws the picture of `level`, which is being entered, and closes its win screen, whichever layout
  // the configuration picks: back on the menu, which reopens on the calendar.
  void FinishAndClose(const std::string& level) {
    ASSERT_TRUE(Entered(level));
    ASSERT_TRUE(StepUntil([&] { return !Board()["missing"].empty(); }, 300));
    ASSERT_TRUE(FinishLevel()) << level;
    ASSERT_TRUE(StepUntil([&] { return WinClose().is_object(); }, 600)) << "no win screen";
    Step(90);  // the picture lands and the buttons rise
    const Json close = WinClose();
    ASSERT_TRUE(close.value("pressable", false));
    TapObject(close);
    ASSERT_TRUE(StepUntil([&] { return Board()["level"].is_null() && WinClose().is_null(); }, 900));
    ASSERT_TRUE(StepUntil([&] { return Shows("Tabs/DailyChallenge/" + calendar_); }, 600)) << "not on the calendar";
    Step(60);
  }
  Json WinClose() {
    const Json tree = host->Tree();
    for (const auto& object : tree["objects"]) {
      const auto path = object["path"].get<std::string>();
      if (path.starts_with("UIScreens/Level_Complete_") && path.ends_with("/SafeArea/Close")) return object;
    }
    return nullptr;
  }

  // Day `day`'s cell of the first calendar, whose grid holds one cell for every day of the month, in order.
  Json OldCell(int day) {
    int seen = 0;
    const Json tree = host->Tree();
    for (const auto& object : tree["objects"]) {
      if (object["path"].get<std::string>().ends_with("/Cells/ChallengeCellOld") && ++seen == day) return object;
    }
    return nullptr;
  }
  // The active object whose path ends with `suffix` and whose centre lies in `cell`.
  Json PartOf(const Json& cell, const std::string& suffix) {
    if (!cell.is_object()) return nullptr;
    const auto& c = cell["rect"];
    const Json tree = host->Tree();
    for (const auto& object : tree["objects"]) {
      if (!object["path"].get<std::string>().ends_with(suffix)) continue;
      const auto& r = object["rect"];
      const double x = r[0].get<double>() + (r[2].get<double>() / 2);
      const double y = r[1].get<double>() + (r[3].get<double>() / 2);
      if (x >= c[0].get<double>() && x <= c[0].get<double>() + c[2].get<double>() && y >= c[1].get<double>() &&
          y <= c[1].get<double>() + c[3].get<double>()) {
        return object;
      }
    }
    return nullptr;
  }
  // The star glyph a finished day shows: "star" for a golden star, "diamond" for a gem; empty for none.
  std::string StarOf(const std::string& cell, int day) {
    const Json star = cell == "ChallengeCellOld" ? PartOf(OldCell(day), "ChallengeCellOld/Star")
                                                 : DayPart(cell, day, "StarLabel/Star");
    return star.is_object() ? star.value("text", "") : "";
  }
  int CountOf(const std::vector<std::string>& names, const std::string& name) {
    return static_cast<int>(std::count(names.begin(), names.end(), name));
  }

  // The text of the first active object whose path ends with `suffix`, or empty.
  std::string TextOf(const std::string& suffix) {
    const Json tree = host->Tree();
    for (const auto& object : tree["objects"]) {
      if (object["path"].get<std::string>().ends_with(suffix)) return object.value("text", "");
    }
    return "";
  }
  const std::string kPicker = "MainMenu/SafeArea/Tabs/DailyChallenge/ChallengeV1/Scroll/Content/ChallengeDatePicker";

  // Whether day `day` of the month on show takes a tap now, whichever calendar is up: a playable cell,
  // not one counting down.
  bool DayOpen(int day) {
    if (calendar_ == "ChallengeV1") {
      const Json cell = OldCell(day);
      return cell.is_object() && cell.value("pressable", false) && PartOf(cell, "ChallengeCellOld/Countdown").is_null();
    }
    const Json play = PartOf(Cell(day), "ChallengeCell/Play");
    return play.is_object() && play.value("pressable", false);
  }
  bool CountsDown(int day) {
    if (calendar_ == "ChallengeV1") return PartOf(OldCell(day), "ChallengeCellOld/Countdown").is_object();
    return PartOf(Cell(day), "ChallengeCell/TimerLabel").is_object();
  }
  // The current calendar's cell of day `day`: the one that holds the day's number.
  Json Cell(int day) {
    const Json number = DayNumber("ChallengeCell", day);
    if (number.is_null()) return nullptr;
    const double x = number["rect"][0].get<double>() + (number["rect"][2].get<double>() / 2);
    const double y = number["rect"][1].get<double>() + (number["rect"][3].get<double>() / 2);
    const Json tree = host->Tree();
    for (const auto& object : tree["objects"]) {
      if (!object["path"].get<std::string>().ends_with("/ChallengeCell")) continue;
      const auto& r = object["rect"];
      if (x >= r[0].get<double>() && x <= r[0].get<double>() + r[2].get<double>() && y >= r[1].get<double>() &&
          y <= r[1].get<double>() + r[3].get<double>()) {
        return object;
      }
    }
    return nullptr;
  }
  // The tab, on the newest month: a new run of the first calendar starts on the oldest.
  void OpenToday() {
    OpenTab();
    while (calendar_ == "ChallengeV1" && Object(kPicker + "/Right").is_object()) Tap(kPicker + "/Right", 10);
  }
  // The calendar first opened in November, so that no day of December plays the challenge's tutorial.
  void SeedOpenedBefore() {
    Write("challengeData", {{"_firstTimeOpenChallengeDate", "2026-11-05T10:00:00"}, {"_isChallengeUnlocked", true}});
  }
  // Plays the day being entered to its win screen, whose Next opens the next puzzle.
  void FinishToNext(const std::string& level) {
    ASSERT_TRUE(Entered(level));
    ASSERT_TRUE(StepUntil([&] { return !Board()["missing"].empty(); }, 300));
    ASSERT_TRUE(FinishLevel()) << level;
    ASSERT_TRUE(StepUntil([&] { return Shows(kNext); }, 600)) << "no win screen";
    Step(90);  // the picture lands and the buttons rise
    Tap(kNext, 3);
  }
  void TapDay(int day) {
    TapObject(calendar_ == "ChallengeV1" ? OldCell(day) : PartOf(Cell(day), "ChallengeCell/Play"));
  }
  static constexpr const char* kNext = "UIScreens/Level_Complete_V3/SafeArea/Buttons/Next";

  std::string calendar_;  // the calendar's template, by the remote variant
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
  // The hand points down at the tab's glyph and leaves it in sight: the fingertip rests above it.
  const Json glyph = Object(std::string("UIScreens/") + Announcement + "/Icon")["rect"];
  const Json fingertip = Object(std::string("UIScreens/") + Announcement + "/Hand/Art")["rect"];
  EXPECT_NEAR(fingertip[0].get<double>(), glyph[0].get<double>() + glyph[2].get<double>() / 2, 2);
  EXPECT_LE(fingertip[1].get<double>(), glyph[1].get<double>());
  EXPECT_GT(fingertip[1].get<double>(), glyph[1].get<double>() - glyph[3].get<double>() / 2);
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
  // Finished within its own day: a gem.
  FinishAndClose("daily-2026-12-27");
  EXPECT_EQ(StarOf("ChallengeCell", 27), "diamond");
}

TEST_F(ChallengeJourney, AnEarlierDayEarnsAGoldenStarThatAReplayInsideItsOwnDayKeeps) {
  SeedSaves();
  StartWith(current);
  OpenTab();
  const Json play = DayPart("ChallengeCell", 24, "Play");
  ASSERT_TRUE(play.is_object());
  TapObject(play);
  FinishAndClose("daily-2026-12-24");
  EXPECT_EQ(StarOf("ChallengeCell", 24), "star");
  EXPECT_EQ(TextOf("ChallengeV2/Cups/Stars"), "1/31");

  // The clock set back to the 24th: finishing the day now would earn a gem, but its first star stays.
  StartWith(current, "2026-12-24T12:00:00");
  OpenTab();
  const Json replay = DayNumber("ChallengeCell", 24);
  ASSERT_TRUE(replay.is_object());
  EXPECT_TRUE(DayPart("ChallengeCell", 25, "Locked").is_object());  // tomorrow again
  TapObject(replay);
  FinishAndClose("daily-2026-12-24");
  EXPECT_EQ(StarOf("ChallengeCell", 24), "star");
  EXPECT_EQ(TextOf("ChallengeV2/Cups/Stars"), "1/31");
  EXPECT_EQ(CountOf(Calls("track"), "challenge_completed"), 1);  // the replay is reported all the same
}

TEST_F(ChallengeJourney, TheFirstCalendarStartsTheTappedDayAndStepsBetweenMonths) {
  SeedSaves();
  StartWith(first);
  OpenTab();
  const std::string& picker = kPicker;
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

TEST_F(ChallengeJourney, TheFirstCalendarsEarlierDayEarnsAGoldenStarThatAReplayInsideItsOwnDayKeeps) {
  SeedSaves();
  StartWith(first);
  OpenTab();
  TapObject(DayNumber("ChallengeCellOld", 24));
  FinishAndClose("daily-2026-12-24");
  // Back on the month last played; the day's picture stands in for its number.
  EXPECT_EQ(TextOf("ChallengeDatePicker/Date"), "December 2026");
  EXPECT_EQ(StarOf("ChallengeCellOld", 24), "star");
  EXPECT_TRUE(PartOf(OldCell(24), "ChallengeCellOld/Picture").is_object());
  EXPECT_TRUE(PartOf(OldCell(24), "ChallengeCellOld/Number").is_null());
  EXPECT_EQ(TextOf("ChallengeV1/Cups/Stars"), "1/31");

  StartWith(first, "2026-12-24T12:00:00");
  OpenTab();
  // A new run forgets the month last played and starts on the oldest.
  while (Object(kPicker + "/Right").is_object()) Tap(kPicker + "/Right", 10);
  EXPECT_EQ(TextOf("ChallengeDatePicker/Date"), "December 2026");
  const Json cell = OldCell(24);
  ASSERT_TRUE(cell.is_object());
  EXPECT_TRUE(cell["pressable"].get<bool>());
  TapObject(cell);
  FinishAndClose("daily-2026-12-24");
  EXPECT_EQ(StarOf("ChallengeCellOld", 24), "star");
  EXPECT_EQ(CountOf(Calls("track"), "challenge_completed"), 1);
}

TEST_F(ChallengeJourney, TheFirstCalendarOpensTomorrowAtTheSwitchHourAndItsPictureEarnsAGem) {
  SeedSaves();
  StartWith(first, "2026-12-26T23:59:40");
  OpenTab();
  ASSERT_TRUE(PartOf(OldCell(27), "ChallengeCellOld/Countdown").is_object());
  EXPECT_FALSE(OldCell(27).value("pressable", false));
  EXPECT_TRUE(PartOf(OldCell(28), "ChallengeCellOld/Locked").is_object());
  Step(30 * 60);
  // The 27th is today now and the 28th counts down, without the calendar being opened again.
  const Json cell = OldCell(27);
  EXPECT_TRUE(PartOf(cell, "ChallengeCellOld/Countdown").is_null());
  EXPECT_TRUE(cell["pressable"].get<bool>());
  EXPECT_TRUE(PartOf(OldCell(28), "ChallengeCellOld/Countdown").is_object());
  EXPECT_TRUE(PartOf(OldCell(28), "ChallengeCellOld/Locked").is_null());
  TapObject(cell);
  FinishAndClose("daily-2026-12-27");
  EXPECT_EQ(StarOf("ChallengeCellOld", 27), "diamond");
}

TEST_F(ChallengeJourney, UnderRewardedTheFirstCalendarAsksForAVideoAtEveryTapAndMarksThePaidDays) {
  SeedSaves();
  Json rewarded = first;
  rewarded["daily_levels_open_type"] = "Rewarded";
  rewarded["days_count_to_make_challenge_level_paid"] = 3;
  StartWith(rewarded);
  OpenTab();
  // Three whole days since its start make the 23rd a paid day; the 24th is not marked.
  EXPECT_TRUE(PartOf(OldCell(23), "ChallengeCellOld/Rewarded").is_object());
  EXPECT_TRUE(PartOf(OldCell(24), "ChallengeCellOld/Rewarded").is_null());
  Calls("ad");
  host->Set({{"rewarded", "skipped"}});
  TapObject(OldCell(24), 10);
  Step(240);
  EXPECT_TRUE(Board()["level"].is_null()) << "a video closed early opened the day";
  EXPECT_FALSE(Calls("ad").empty());
  host->Set({{"rewarded", "earned"}});
  TapObject(OldCell(23), 10);
  ASSERT_TRUE(StepUntil([&] { return Board()["level"] == "daily-2026-12-23"; }, 900)) << "the video did not open it";

  // Unlocked for good, the 23rd is no longer marked; a tap still asks for a video first.
  StartWith(rewarded);
  OpenTab();
  while (Object(kPicker + "/Right").is_object()) Tap(kPicker + "/Right", 10);
  EXPECT_TRUE(PartOf(OldCell(23), "ChallengeCellOld/Rewarded").is_null());
  EXPECT_TRUE(PartOf(OldCell(22), "ChallengeCellOld/Rewarded").is_object());
  Calls("ad");
  TapObject(OldCell(23), 10);
  ASSERT_TRUE(StepUntil([&] { return Board()["level"] == "daily-2026-12-23"; }, 900));
  EXPECT_FALSE(Calls("ad").empty());
}

// Time passes as it does on a phone: on another tab, with the clock moved, in the background. Whichever
// way it passed, the new day is open by the clock, in both calendars.
TEST_F(ChallengeJourney, TheNewDayOpensAtItsHourHoweverTheTimePassed) {
  for (const Json& calendar : {first, current}) {
    SCOPED_TRACE(calendar.dump());
    SeedSaves();
    StartWith(calendar, "2026-12-26T23:50:00");
    OpenToday();
    EXPECT_TRUE(CountsDown(27));
    Tap("BottomBar/Buttons/Collection", 60);  // twelve minutes on the Pictures tab
    host->Suspend(12 * 60 - 2);
    Step(60);
    Tap("BottomBar/Buttons/DailyChallenge", 30);  // back at 00:02
    EXPECT_TRUE(DayOpen(27));
    EXPECT_TRUE(CountsDown(28));

    StartWith(calendar, "2026-12-26T20:00:00");
    OpenToday();
    EXPECT_FALSE(DayOpen(27));
    host->Set({{"now", "2026-12-27T01:00:00"}});  // a time-zone change with the calendar up
    Step(60);
    EXPECT_TRUE(DayOpen(27));

    StartWith(calendar, "2026-12-26T23:00:00");
    OpenToday();
    EXPECT_FALSE(DayOpen(27));
    host->Background(3 * 3600);  // three hours in the background, across midnight
    Step(60);
    EXPECT_TRUE(DayOpen(27));
  }
}

TEST_F(ChallengeJourney, AtMidnightOnAMonthsLastDayTheNewMonthIsListedWithItsFirstDayOpen) {
  for (const Json& calendar : {first, current}) {
    SCOPED_TRACE(calendar.dump());
    SeedSaves();
    StartWith(calendar, "2026-10-31T23:59:40");
    OpenToday();
    EXPECT_FALSE(Shows("November 2026"));
    Step(40 * 60);
    if (calendar_ == "ChallengeV1") {
      EXPECT_EQ(TextOf("ChallengeDatePicker/Date"), "November 2026");
      EXPECT_TRUE(Object(kPicker + "/Left").is_object());  // October stays, one step back
    } else {
      EXPECT_EQ(TextOf("UIChallengeMonth November/Header/Label"), "November 2026");
      EXPECT_TRUE(Shows("UIChallengeMonth October/Header/Label"));
    }
    EXPECT_TRUE(DayOpen(1));
    EXPECT_TRUE(CountsDown(2));
  }
}

// Next enters the next day only when the calendar would let the player in: after today's puzzle it goes
// where no next level goes, back to the menu; after yesterday's it opens today's.
TEST_F(ChallengeJourney, NextAfterADailyPuzzleEntersOnlyADayTheCalendarWouldOpen) {
  for (Json calendar : {first, current}) {
    SCOPED_TRACE(calendar.dump());
    calendar["win_screen_version"] = "V3";
    SeedSaves();
    SeedOpenedBefore();
    StartWith(calendar);
    OpenToday();
    TapDay(26);
    FinishToNext("daily-2026-12-26");
    ASSERT_TRUE(StepUntil([&] { return Board()["level"].is_null() && !Shows("Level_Complete_V3"); }, 900))
        << "Next entered tomorrow's puzzle";
    ASSERT_TRUE(StepUntil([&] { return Shows("Tabs/DailyChallenge/" + calendar_); }, 600));
    Step(60);
    EXPECT_TRUE(CountsDown(27));
    TapDay(25);
    FinishToNext("daily-2026-12-25");
    EXPECT_TRUE(Entered("daily-2026-12-26"));
  }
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
