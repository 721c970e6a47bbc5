// The first calendar: one month at a time behind a date picker, a square grid with its lines, cells that
// start their day (through a video when the remote open type asks for one), and the day's countdown.
#include "challenge/cells/UIChallengeCellOld.h"
#include "challenge/first/UIChallengeScreenOld.h"
#include "challenge/screen/UIChallengeCups.h"

#include "CalendarFixture.h"

namespace {

using namespace calendartest;
using State = UIChallengeCellState;

class FirstCalendar : public CalendarFixture {
 protected:
  // Dereferences the component without a check, so the node has to be a calendar opened as "V1".
  UIChallengeScreenOld& Screen(engine::Node& calendar) { return *calendar.GetComponent<UIChallengeScreenOld>(); }
};

TEST_F(FirstCalendar, ShowsTodaysMonthBehindThePickerWithAGridOfAllItsDaysAndItsLines) {
  Catalogue(2026, 2, 3, 31);  // February, March and April
  SetNow(At(2026, 3, 10, 12));
  engine::Node& calendar = Open("V1");
  UIChallengeScreenOld& screen = Screen(calendar);
  ASSERT_EQ(screen.AvailableChallenges().size(), 2U);  // April has not begun
  EXPECT_EQ(screen.ChallengeIndex(), 1);
  UIChallengeDatePicker* picker = screen.DatePicker();
  ASSERT_NE(picker, nullptr);
  EXPECT_EQ(picker->dateLabel->Text(), "March 2026");
  EXPECT_TRUE(picker->leftButton->GetNode().ActiveSelf());
  EXPECT_FALSE(picker->rightButton->GetNode().ActiveSelf());

  UIChallengeGridOld* grid = screen.Grid();
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->CellsCount(), 31U);
  auto* lines = grid->gridLinesController.TryGet();
  // 31 cells make four full rows of 7 and a fifth with 3. Lines run only between cells, 5 - 1 = 4
  // between rows and 7 - 1 = 6 between columns, so Vertical counts the lines that part the rows.
  EXPECT_EQ(lines->Vertical().size(), 4U);  // 5 rows of 7
  EXPECT_EQ(lines->Horizontal().size(), 6U);
  EXPECT_EQ(lines->Vertical().front()->GetNode().Name(), "Vertical_1");
  // Seven columns share the grid's width and the cells are square, so the height follows from the
  // row count: five sides for five rows.
  const float side = grid->gridRectTransform->Size().x / 7;
  EXPECT_NEAR(engine::ui::RectTransform::Of(grid->GetCell(1)->GetNode()).Size().x, side, 0.01);
  EXPECT_NEAR(grid->gridRectTransform->Size().y, side * 5, 0.01);

  // GetCell takes the day number, counted from 1. On the 10th, day 10 is open, day 11 is the next
  // to open and day 12 is further off.
  EXPECT_EQ(grid->GetCell(10)->CellState(), State::Default);
  EXPECT_EQ(grid->GetCell(11)->CellState(), State::LockedTillTommorow);
  EXPECT_EQ(grid->GetCell(12)->CellState(), State::Locked);
  EXPECT_TRUE(Challenge().FirstTimeOpenChallengeDate().has_value());  // set with the first cell

  picker->OnLeftButton();
  Step(1);
  EXPECT_EQ(picker->dateLabel->Text(), "February 2026");
  EXPECT_EQ(screen.ChallengeIndex(), 0);
  EXPECT_FALSE(picker->leftButton->GetNode().ActiveSelf());
  EXPECT_TRUE(picker->rightButton->GetNode().ActiveSelf());
  // February 2026 has 28 days, but the catalogue gave it 31 levels: the cell count follows the
  // levels, not the length of the month.
  EXPECT_EQ(screen.Grid()->CellsCount(), 31U);
  EXPECT_EQ(screen.Grid()->GetCell(28)->CellState(), State::Default);  // a past month: every day is open
  picker->OnLeftButton();                                              // nothing before the first month
  EXPECT_EQ(screen.ChallengeIndex(), 0);
}

TEST_F(FirstCalendar, TheMonthLabelIsInThePlayersLanguage) {
  texts->march = "M\u00e4rz";
  Catalogue(2026, 2, 2, 28);
  SetNow(At(2026, 3, 10, 12));
  UIChallengeDatePicker* picker = Screen(Open("V1")).DatePicker();
  ASSERT_NE(picker, nullptr);
  EXPECT_EQ(picker->dateLabel->Text(), "M\u00e4rz 2026");
  picker->OnLeftButton();
  EXPECT_EQ(picker->dateLabel->Text(), "February 2026");  // no entry: the English name
}

TEST_F(FirstCalendar, BeforeTheFirstMonthTheCalendarSaysSoAndShowsNoMonth) {
  Catalogue(2026, 3, 1, 31);
  // The day before the month begins, so the catalogue is not empty and yet nothing in it is
  // available.
  SetNow(At(2026, 2, 28, 12));
  engine::Node& calendar = Open("V1");
  UIChallengeScreenOld& screen = Screen(calendar);
  EXPECT_TRUE(screen.AvailableChallenges().empty());
  EXPECT_EQ(screen.DatePicker(), nullptr);
  EXPECT_EQ(screen.Grid(), nullptr);
  EXPECT_TRUE(calendar.Find("Empty")->ActiveSelf());
  EXPECT_FALSE(screen.cups->GetNode().ActiveSelf());
}

TEST_F(FirstCalendar, ATapStartsTheTappedDayAndRecordsIt) {
  Catalogue(2026, 3, 1, 31);
  SetNow(At(2026, 3, 10, 12));
  engine::Node& calendar = Open("V1");
  UIChallengeGridOld* grid = Screen(calendar).Grid();
  grid->GetCell(7)->selfButton->OnClick.Emit();
  Advance(1);
  // The id joins the month's index from 0 and the day from 1; the recorded level index below
  // counts from 0, so day 7 is stored as 6.
  ASSERT_EQ(EnteredLevels().ids, std::vector<std::string>{"m0-7"});
  EXPECT_TRUE(Challenge().IsChallengeLevelUnlocked("m0-7"));
  EXPECT_EQ(Challenge().LastStartedLevelChallengeIndex(), 6);
  EXPECT_EQ(Challenge().LastStartedChallengeLevelChallengeId(), 0);
  // Called directly, past the button, to show that the cell itself refuses a locked day.
  grid->GetCell(12)->Unlock();  // a locked day
  Advance(1);
  EXPECT_EQ(EnteredLevels().ids.size(), 1U);
}

TEST_F(FirstCalendar, ADayWithoutALevelCannotBePressed) {
  Catalogue(2026, 3, 1, 31);
  // The settings hand out a const month; the cast lets the test empty the entry at index 4, which
  // is day 5. This has to precede Open, which builds the cells from the month's levels.
  auto month = std::const_pointer_cast<DailyChallenge>(Director::Content()->Settings().DailyChallenges().front());
  month->levels[4] = nullptr;
  SetNow(At(2026, 3, 10, 12));
  engine::Node& calendar = Open("V1");
  UIChallengeCellOld* empty = Screen(calendar).Grid()->GetCell(5);
  EXPECT_TRUE(empty->LevelId().empty());
  EXPECT_FALSE(empty->selfButton->Interactable());
  empty->Unlock();
  Advance(1);
  EXPECT_TRUE(EnteredLevels().ids.empty());
}

TEST_F(FirstCalendar, UnderRewardedEveryTapAsksForAVideo) {
  Catalogue(2026, 3, 1, 31);
  SetNow(At(2026, 3, 10, 12));
  // Both values are in place before the calendar opens. With a count of 1, day 9, which began a
  // day before day 10, is already behind a video.
  remote->values = {{"daily_levels_open_type", 1}, {"days_count_to_make_challenge_level_paid", 1}};
  engine::Node& calendar = Open("V1");
  UIChallengeGridOld* grid = Screen(calendar).Grid();
  EXPECT_EQ(grid->GetCell(10)->CellState(), State::Default);  // begun less than a day ago
  EXPECT_EQ(grid->GetCell(9)->CellState(), State::LockedByRewarded);
  EXPECT_TRUE(grid->GetCell(9)->rewardedButton->ActiveSelf());
  EXPECT_TRUE(grid->GetCell(9)->selfButton->Interactable());
  // No video can be had here: the information screen answers, and the day is neither unlocked nor started.
  grid->GetCell(10)->selfButton->OnClick.Emit();
  // Cell 10 reads Default, yet its tap still asks for a video: the state shown does not by itself
  // decide what a tap does.
  Step(2);
  ASSERT_EQ(Director::UI()->Screens.Count(), 1U);
  EXPECT_EQ(Director::UI()->Screens.At(0)->GetNode().Name(), "Advertising_Info");
  EXPECT_FALSE(Challenge().IsChallengeLevelUnlocked("m0-10"));
  EXPECT_TRUE(EnteredLevels().ids.empty());
}

TEST_F(FirstCalendar, AtTheSwitchHourTomorrowOpensAndTheFollowingDaysAreJudgedAgain) {
  Catalogue(2026, 3, 1, 31, 5);
  // The last argument above is the hour at which a day begins. Two seconds before 05:00 on the
  // 10th, day 9 is still the current one, so cell 10 counts as tomorrow's.
  SetNow(At(2026, 3, 10, 4, 59, 58));
  engine::Node& calendar = Open("V1");
  UIChallengeGridOld* grid = Screen(calendar).Grid();
  EXPECT_EQ(grid->GetCell(10)->CellState(), State::LockedTillTommorow);
  EXPECT_EQ(grid->GetCell(11)->CellState(), State::Locked);
  // Three seconds carry the clock from 04:59:58 to 05:00:01 while the calendar stays open. The
  // states then move one cell on: 11 goes from Locked to LockedTillTommorow.
  Advance(3);
  EXPECT_EQ(grid->GetCell(10)->CellState(), State::Default);
  EXPECT_EQ(grid->GetCell(11)->CellState(), State::LockedTillTommorow);
  EXPECT_EQ(grid->GetCell(12)->CellState(), State::Locked);
}

}  // namespace

namespace {

using namespace calendartest;

// A cup shows as earned once the month's stars reach its threshold; a cup reached while the calendar was
// away (a day won on the way) shows so as soon as the calendar is shown again. Both calendars share the cups.
class CalendarCups : public CalendarFixture, public testing::WithParamInterface<const char*> {};

TEST_P(CalendarCups, ShowWhatTheMonthsStarsEarned) {
  Catalogue(2026, 3, 1, 30);
  SetNow(At(2026, 3, 30, 12));
  engine::Node& calendar = Open(GetParam());
  auto* cups = calendar.GetComponentInChildren<UIChallengeCups>();
  ASSERT_NE(cups, nullptr);
  // Reads the flags and checks for each cup that the image has the colour of the icon its flag
  // calls for, so flag and picture cannot drift apart unnoticed.
  const auto earned = [cups] {
    std::vector<bool> flags;
    for (const auto& cup : cups->cups) {
      flags.push_back(cup->isAchived);
      const ChallengeIcon& shown = cup->isAchived ? cup->achivedSprite : cup->lockedSprite;
      EXPECT_EQ(cup->image->Color(), shown.color);
    }
    return flags;
  };
  EXPECT_EQ(earned(), (std::vector<bool>{false, false, false}));
  const DailyChallenge& month = *Director::Content()->Settings().DailyChallenges().front();
  // The thresholds lie at 10, 20 and 30 stars of the 30-day month; 9 and 29 are one short. The
  // closing 0 shows that Setup also takes earned cups back, and leaves none earned for the part
  // below.
  for (const auto& [stars, expected] : std::vector<std::pair<int, std::vector<bool>>>{{9, {false, false, false}},
                                                                                      {10, {true, false, false}},
                                                                                      {20, {true, true, false}},
                                                                                      {29, {true, true, false}},
                                                                                      {30, {true, true, true}},
                                                                                      {0, {false, false, false}}}) {
    cups->Setup(month, stars);
    EXPECT_EQ(earned(), expected) << stars;
  }
  // Were the two colours equal, the colour check in the lambda would hold for either icon.
  EXPECT_NE(cups->cups[0]->achivedSprite.color, cups->cups[0]->lockedSprite.color);

  // The stars go into the save without a call to Setup, so the cups have to pick them up when the
  // calendar is shown again.
  for (int d = 1; d <= 10; ++d) Challenge().AddDailyStar("m0-" + std::to_string(d), UIChallengeCellStarType::Golden);
  calendar.SetActive(false);  // another tab, or a level played meanwhile
  Step(2);
  calendar.SetActive(true);
  Step(1);
  EXPECT_EQ(earned(), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(cups->starsLabel->Text(), "10/30");
}

INSTANTIATE_TEST_SUITE_P(BothCalendars, CalendarCups, testing::Values("V1", "V2"));

}  // namespace
