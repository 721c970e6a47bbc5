// Remote keys whose effect only the whole game shows, each started once on and once off.
#include "GameJourney.h"

#include <fmt/format.h>

#include <fstream>

namespace {

using journey::GameJourney;

class RemoteKeysJourney : public GameJourney {};

TEST_F(RemoteKeysJourney, RemindersAreScheduledAtTheStartOnlyWhenNotificationsAreOn) {
  for (const bool on : {true, false}) {
    SCOPED_TRACE(on ? "on" : "off");
    configFile = data.Path() / "config.json";
    std::ofstream(configFile) << fmt::format(R"({{"is_push_notifications_enabled": {}}})", on ? 1 : 0);
    Start();
    ASSERT_TRUE(StepUntil([&] { return !Board()["level"].is_null(); }, 300));
    // Three reminders, each start anew.
    EXPECT_EQ(Calls("notification").size(), on ? 3U : 0U);
    Quit();
  }
}

}  // namespace
