// The current calendar: months newest first, day cells only in the visible rows, pooled cells that forget
// the day they showed, the cups at the checker line, the countdown and the locked pop-up.
#include "challenge/cells/UIChallengeCell.h"
#include "challenge/months/UIChallengeMonth.h"
#include "challenge/screen/UIChallengeScreen.h"
#include "engine/ui/ScrollView.h"
#include "tutorial/TutorialHand.h"

#include "CalendarFixture.h"

namespace {

using namespace calendartest;
using State = UIChallengeCellState;

class CurrentCalendar : public CalendarFixture {
 protected:
  std::vector<UIChallengeMonth*> Months(engine::Node& calendar) {
    return calendar.GetComponentInChildren<UIChallengeMonths>()->Months();
  }
  UIChallengeLevelsLayout& Grid(UIChallengeMonth* month) { return *month->levelsLayout; }
};

TEST_F(CurrentCalendar, ListsBegunMonthsNewestFirstAndFillsOnlyVisibleRows) {
  Catalogue(2026, 1, 3, 31);
  SetNow(At(2026, 3, 10, 12));
  engine::Node& calendar = Open("V2");
  const auto months = Months(calendar);
  ASSERT_EQ(months.size(), 3U);
  EXPECT_EQ(months[0]->GetNode().Name(), "UIChallengeMonth March");
  EXPECT_EQ(months[2]->GetNode().Name(), "UIChallengeMonth January");
  UIChallengeLevelsLayout& march = Grid(months[0]);
  EXPECT_EQ(march.AvailableLevelsCount(), 11);  // ten begun days and tomorrow
  EXPECT_EQ(march.TableSize(), glm::ivec2(3, 4));
  ASSERT_NE(march.CellAt(0), nullptr);
  EXPECT_EQ(march.CellAt(0)->Number(), 11);
  EXPECT_EQ(march.CellAt(0)->CellState(), State::LockedTillTommorow);
  EXPECT_EQ(march.CellAt(1)->CellState(), State::Default);
  EXPECT_GT(march.BorrowedCount(), 0);
  EXPECT_EQ(Grid(months[2]).BorrowedCount(), 0);  // January is far below the viewport

  // Scrolled to the end: March gives its cells back and January borrows them from the pool.
  auto* scroll = calendar.GetComponentInChildren<engine::ui::ScrollView>();
  scroll->SetVerticalNormalizedPosition(0);
  Step(2);
  EXPECT_EQ(march.BorrowedCount(), 0);
  UIChallengeLevelsLayout& january = Grid(months[2]);
  ASSERT_GT(january.BorrowedCount(), 0);
  const int last = january.AvailableLevelsCount() - 1;
  ASSERT_NE(january.CellAt(last), nullptr);
  EXPECT_EQ(january.CellAt(last)->Number(), 1);   // the oldest day is the last cell
  EXPECT_EQ(january.AvailableLevelsCount(), 31);  // a month that has fully begun has no tomorrow cell
  scroll->SetVerticalNormalizedPosition(1);
  Step(2);
  EXPECT_EQ(january.BorrowedCount(), 0);
  EXPECT_EQ(march.CellAt(0)->Number(), 11);
}

TEST_F(CurrentCalendar, CupsShowTheMonthAtTheCheckerLineFromTheFirstFrameAndFollowTheScroll) {
  Catalogue(2026, 1, 3, 28);
  SetNow(At(2026, 3, 10, 12));
  Challenge().AddDailyStar("m0-1", UIChallengeCellStarType::Gem);  // January: one star
  Challenge().SetFirstTimeOpenChallengeDate(At(2026, 2, 3, 9));    // no bonus: the tutorial is not done
  engine::Node& calendar = Open("V2");
  auto* cups = calendar.GetComponentInChildren<UIChallengeCups>();
  EXPECT_EQ(cups->ShownMonthId(), 2);  // March, the newest, at the top
  EXPECT_EQ(cups->starsLabel->Text(), "0/28");
  EXPECT_EQ(cups->cups[0]->label->Text(), "10");
  EXPECT_EQ(cups->cups[1]->label->Text(), "20");
  EXPECT_EQ(cups->cups[2]->label->Text(), "28");
  EXPECT_FALSE(cups->animator->Enabled());

  auto* scroll = calendar.GetComponentInChildren<engine::ui::ScrollView>();
  scroll->SetVerticalNormalizedPosition(0);
  Step(2);
  EXPECT_EQ(cups->ShownMonthId(), 0);
  EXPECT_EQ(cups->starsLabel->Text(), "1/28");
  EXPECT_TRUE(cups->animator->Enabled());  // it bounces once per switch
  Advance(0.5);
  EXPECT_FALSE(cups->animator->Enabled());
  EXPECT_FLOAT_EQ(UIChallengeScroll::ScrollPosition(), 0);

  // A calendar made again in the same run returns to that place; the bonus of the opening month counts
  // once the challenge tutorial level is done.
  Progress().CompleteLevel("challenge-tutorial");
  engine::Destroy(calendar.Parent());
  Step(1);
  engine::Node& again = Open("V2");
  auto* cupsAgain = again.GetComponentInChildren<UIChallengeCups>();
  scroll = again.GetComponentInChildren<engine::ui::ScrollView>();
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0, 1e-4);
  scroll->SetVerticalNormalizedPosition(0.5F);
  Step(2);
  EXPECT_EQ(cupsAgain->ShownMonthId(), 1);
  EXPECT_EQ(cupsAgain->starsLabel->Text(), "1/28");  // February: the bonus star of the first opening
}

TEST_F(CurrentCalendar, TomorrowOpensAtTheSwitchHourAndTheGridIsNumberedAgain) {
  Catalogue(2026, 3, 1, 31, 5);
  SetNow(At(2026, 3, 10, 4, 59, 58));  // shifted: 9 March 23:59:58
  engine::Node& calendar = Open("V2");
  UIChallengeLevelsLayout& march = Grid(Months(calendar)[0]);
  ASSERT_EQ(march.AvailableLevelsCount(), 10);
  UIChallengeCell* tomorrow = march.CellAt(0);
  ASSERT_EQ(tomorrow->Number(), 10);
  EXPECT_EQ(tomorrow->CellState(), State::LockedTillTommorow);
  EXPECT_EQ(tomorrow->timer->timerLabel->Text(), "00:00");
  Advance(2.1);
  EXPECT_EQ(tomorrow->CellState(), State::Default);
  Advance(1.2);
  // Rebuilt at once: day 10 is playable, the new tomorrow is 11 and the old numbers are gone.
  EXPECT_EQ(march.AvailableLevelsCount(), 11);
  ASSERT_NE(march.CellAt(0), nullptr);
  EXPECT_EQ(march.CellAt(0)->Number(), 11);
  EXPECT_EQ(march.CellAt(0)->CellState(), State::LockedTillTommorow);
  EXPECT_EQ(march.CellAt(1)->Number(), 10);
  EXPECT_EQ(march.CellAt(1)->CellState(), State::Default);
}

TEST_F(CurrentCalendar, APooledCellForgetsTheLoadAndTheCountdownOfTheDayItShowedBefore) {
  Catalogue(2026, 3, 1, 31);
  SetNow(At(2026, 3, 10, 23, 59, 59));
  engine::Node& calendar = Open("V2");
  auto* pool = UIChallengeMonths::SharedCellsPool();
  ASSERT_NE(pool, nullptr);
  auto container = pool->GetObject();
  UIChallengeCell* cell = container->Object();
  auto month = Director::Content()->Settings().DailyChallenges().front();
  cell->Initialize("m0-11", 11, month, true);  // tomorrow, counting down, its picture loading
  EXPECT_EQ(cell->CellState(), State::LockedTillTommorow);
  int raised = 0;
  cell->OnCellTimerFinished.Add([&raised](int) { ++raised; });
  cell->Initialize("m0-3", 3, month, true);  // the pool hands it out for another day at once
  Advance(1.5);                              // the switch passes and the old load completes
  EXPECT_EQ(raised, 0);
  EXPECT_EQ(cell->CellState(), State::Default);
  EXPECT_EQ(cell->Number(), 3);
  EXPECT_FALSE(cell->finishedPreview->IsEmpty());  // the picture of day 3, loaded once
  cell->Dispose();                                 // as the grid does before it gives a cell back
  container->Dispose();
  EXPECT_TRUE(cell->finishedPreview->IsEmpty());
  (void)calendar;
}

TEST_F(CurrentCalendar, TheTutorialDayPlaysTheTutorialLevelAndRecordsTheTappedDay) {
  Catalogue(2026, 3, 1, 31);
  SetNow(At(2026, 3, 14, 12));
  engine::Node& calendar = Open("V2");
  ASSERT_TRUE(Challenge().FirstTimeOpenChallengeDate().has_value());  // set when the calendar is made
  EXPECT_EQ(Challenge().FirstTimeOpenChallengeDate()->Day(), 14);
  EXPECT_TRUE(Challenge().IsChallengeInitialized());
  UIChallengeLevelsLayout& march = Grid(Months(calendar)[0]);
  UIChallengeCell* day14 = march.CellAt(1);
  ASSERT_EQ(day14->Number(), 14);
  EXPECT_EQ(day14->Level()->ID(), "challenge-tutorial");
  ASSERT_TRUE(day14->HasHand());
  Advance(1);
  auto* hand = day14->handRoot->GetComponentInChildren<TutorialHand>();
  ASSERT_NE(hand, nullptr);
  EXPECT_EQ(hand->State(), TutorialHand::HandState::Shown);
  EXPECT_EQ(hand->Action(), "Tap");
  UIChallengeCell* day13 = march.CellAt(2);
  EXPECT_EQ(day13->Level()->ID(), "m0-13");
  EXPECT_FALSE(day13->HasHand());

  day14->StartGame();
  Advance(1);
  ASSERT_EQ(EnteredLevels().ids, std::vector<std::string>{"challenge-tutorial"});
  EXPECT_EQ(Challenge().LastStartedLevelChallengeIndex(), 13);
  EXPECT_EQ(Challenge().LastStartedChallengeLevelChallengeId(), 0);
  EXPECT_EQ(Director::Inventory()->General().LastGameplayEntryPoint(), GameplayEntryPoint::DailyChallenge);
  // A locked day starts nothing.
  march.CellAt(0)->StartGame();
  Advance(1);
  EXPECT_EQ(EnteredLevels().ids.size(), 1U);
}

TEST_F(CurrentCalendar, PaidDaysAskForAVideoAndTheLockedPopUpCoversTheCalendarUntilItOpens) {
  Catalogue(2026, 3, 1, 31);
  SetNow(At(2026, 3, 10, 12));
  remote->values = {{"daily_levels_open_type", 1},
                    {"days_count_to_make_challenge_level_paid", 2},
                    {"is_new_locked_challenge_pop_up_available", true},
                    {"completed_levels_count_to_unlock_challenge", 3}};
  Progress().CompleteLevel("x1");
  engine::Node& calendar = Open("V2");
  UIChallengeLevelsLayout& march = Grid(Months(calendar)[0]);
  EXPECT_EQ(march.CellAt(1)->CellState(), State::Default);           // day 10
  EXPECT_EQ(march.CellAt(2)->CellState(), State::Default);           // day 9
  EXPECT_EQ(march.CellAt(3)->CellState(), State::LockedByRewarded);  // day 8
  EXPECT_TRUE(march.CellAt(3)->unlockByRewardedButton->ActiveSelf());

  network.online = false;
  march.CellAt(3)->Unlock();
  Step(2);
  ASSERT_EQ(Director::UI()->Screens.Count(), 1U);
  EXPECT_EQ(Director::UI()->Screens.At(0)->GetNode().Name(), "No_Internet");
  EXPECT_TRUE(EnteredLevels().ids.empty());

  auto* screen = calendar.GetComponent<UIChallengeScreen>();
  ASSERT_NE(screen->LockedPopUp(), nullptr);
  EXPECT_EQ(screen->LockedPopUp()->description->Text(), "Complete 2 more levels to open the daily puzzles.");
  Challenge().SetIsChallengeUnlocked(true);
  calendar.SetActive(false);
  calendar.SetActive(true);
  Step(1);
  EXPECT_EQ(screen->LockedPopUp(), nullptr);
}

TEST_F(CurrentCalendar, BeforeTheFirstMonthTheCalendarSaysSo) {
  Catalogue(2026, 3, 1, 31);
  SetNow(At(2026, 2, 20, 12));
  engine::Node& calendar = Open("V2");
  EXPECT_TRUE(Months(calendar).empty());
  EXPECT_TRUE(calendar.Find("Empty")->ActiveSelf());
  EXPECT_FALSE(calendar.GetComponent<UIChallengeScreen>()->cups->GetNode().ActiveSelf());  // nothing to count
}

}  // namespace
