/*
 * Checks which analytics calls follow when a daily star is saved. SetUp binds the analytics
 * service and gives the Director a 30-day November; the test then saves stars through
 * ChallengeCellStarHandler and reads what reached the SDK. Taking the calls also empties the
 * record, so each check sees what was sent since the last one.
 */
#include "challenge/ChallengeCellStarHandler.h"
#include "core/Director.h"
#include "data/ContentManager.h"
#include "engine/io/MemoryFileSystem.h"
#include "foundation/services/ServiceDescriptor.h"
#include "modules/movasi/MovasiAnalyticsService.h"
#include "save/InventoryManager.h"

#include "framework/HostFixture.h"
#include "testkit/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Quarnel::Pellion;
using Quarnel::Modules::MovasiSDK::MovasiAnalyticsService;
using Quarnel::Modules::MovasiSDK::SdkCall;

DateTime At(int y, int mo, int d, int h) { return DateTime::FromParts(y, mo, d, h, 0, 0, DateTime::Kind::Unspecified); }

class ChallengeAnalyticsTest : public testkit::HostFixture {
 protected:
  // The order counts: the base sets up the host first, the memory disk is in place before the
  // Director is configured, and the inventory read further down exists only after that.
  void SetUp() override {
    HostFixture::SetUp();
    Configure();
    Director::SetDataFolder(std::make_shared<engine::MemoryFileSystem>());
    Director::ConfigureAsync(std::make_shared<GlobalSettings>()).Result();
    // Bound under its own type, so that code asking the container for MovasiAnalyticsService finds
    // it.
    Quarnel::Foundation::ServiceContainerExtension::CreateServiceDescriptor(Container(),
                                                                            std::make_shared<MovasiAnalyticsService>())
        .BindTo<MovasiAnalyticsService>()
        .Add();
    auto month = std::make_shared<DailyChallenge>();
    // Day d runs from 05:00 on its date to 05:00 on the next.
    month->beginDate = At(2026, 11, 1, 5).Ticks();
    for (int d = 1; d <= 30; ++d) {
      const std::string id = "n" + std::to_string(d);
      month->levels.push_back(std::make_shared<LevelPreset>(id, id, "puzzles/" + id + ".json"));
    }
    // The same list goes to the content settings and to the handler calls, so both see one month.
    months = {month};
    auto settings = std::make_shared<GlobalSettings>();
    settings->contentSettings.dailyChallenges = months;
    Director::SetContent(std::make_shared<ContentManager>(settings, nullptr, Director::Inventory()->ProgressRecord()));
    testkit::Logged().clear();
  }
  void TearDown() override {
    Director::Reset();
    HostFixture::TearDown();
  }
  // Takes all recorded calls and keeps those with this name, or all for an empty name. The others
  // are lost, so two names can't be asked for one after the other.
  std::vector<SdkCall> Calls(const std::string& name) {
    std::vector<SdkCall> found;
    for (auto& call : sdk->TakeCalls()) {
      if (call.name == name || name.empty()) found.push_back(std::move(call));
    }
    return found;
  }

  ChallengeCellStarHandler::Months months;
  // Built without a saver: the stars stay in memory.
  ChallengeSaveData save{nullptr};
};

TEST_F(ChallengeAnalyticsTest, TheTenthStarOfThirtySendsTheBronzeCupAndAReplaySendsNone) {
  // Added straight to the save, past the handler, to stand one star short of the first third of
  // 30.
  for (int d = 1; d <= 9; ++d) save.AddDailyStar("n" + std::to_string(d), UIChallengeCellStarType::Golden);
  // Throws away whatever has been recorded so far.
  sdk->TakeCalls();

  ChallengeCellStarHandler::SaveDailyStarType("n10", save, months, At(2026, 11, 10, 12));
  auto calls = sdk->TakeCalls();
  // Filtering one list, instead of calling Calls twice, keeps the order, so the test can require
  // the completion before the cup.
  std::erase_if(calls, [](const SdkCall& c) { return c.name != "challenge_completed" && c.name != "cup_received"; });
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].name, "challenge_completed");
  EXPECT_EQ(calls[0].detail.at("int1"), 10);  // the day's number
  // Noon on 10 November lies inside day 10, so the star is a gem.
  EXPECT_EQ(calls[0].detail.at("text1"), "red_gem");
  EXPECT_EQ(calls[1].name, "cup_received");
  EXPECT_EQ(calls[1].detail.at("int1"), 1);   // one gem: the tenth day, finished on its day
  EXPECT_EQ(calls[1].detail.at("int2"), 11);  // November
  EXPECT_EQ(calls[1].detail.at("text1"), "bronze");

  ChallengeCellStarHandler::SaveDailyStarType("n10", save, months, At(2026, 11, 20, 12));  // replay
  // The count is still 10, a cup's number, yet no cup may be sent again, because the day already
  // had its star.
  EXPECT_EQ(Calls("cup_received").size(), 0u);
  ChallengeCellStarHandler::SaveDailyStarType("n11", save, months, At(2026, 11, 20, 12));  // 11 stars: no cup
  EXPECT_EQ(Calls("cup_received").size(), 0u);
}

}  // namespace
