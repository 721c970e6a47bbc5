// The settings screen by touches alone: it stops the game's clock while it is open, and its switches
// hold across a restart.
#include "GameJourney.h"

#include "engine/Engine.h"
#include "engine/time/Time.h"

#include <string>
#include <vector>

namespace {

using journey::GameJourney;
using journey::Json;

constexpr const char* kSettings = "MainMenu/SafeArea/Header/Settings";
constexpr const char* kCard = "UIScreens/Settings/PopUp/Card";

class SettingsJourney : public GameJourney {
 protected:
  void Open() {
    Tap(kSettings, 40);
    ASSERT_TRUE(Shows("Settings/PopUp/Card/Close"));
  }
  void Close() {
    Tap(std::string(kCard) + "/Close");
    ASSERT_TRUE(StepUntil([&] { return !Shows("UIScreens/Settings"); }, 120));
  }
  // On: the knob stands in the switch's right half.
  bool IsOn(const std::string& row) {
    const Json track = Object(std::string(kCard) + "/" + row + "/Switch");
    const Json knob = Object(std::string(kCard) + "/" + row + "/Switch/Knob");
    EXPECT_TRUE(track.is_object() && knob.is_object()) << row;
    if (!track.is_object() || !knob.is_object()) return false;
    const double trackCentre = track["rect"][0].get<double>() + (track["rect"][2].get<double>() / 2);
    return knob["rect"][0].get<double>() + (knob["rect"][2].get<double>() / 2) > trackCentre;
  }
  static float TimeScale() { return engine::Time::Current().TimeScale(); }
};

TEST_F(SettingsJourney, TheScreenPausesTheGameAndItsSwitchesHoldAcrossARestart) {
  WriteOnboardedSaves();
  Configure({{"is_undo_step_available", 1}});  // the undo button shows
  Start();
  Step(240);
  Open();
  EXPECT_EQ(TimeScale(), 0.0F);
  for (const char* row : {"Sounds", "Music", "Haptics"}) EXPECT_TRUE(IsOn(row)) << row;
  Tap(std::string(kCard) + "/Sounds/Switch", 30);
  Tap(std::string(kCard) + "/Haptics/Switch", 30);  // the switches move in real time, the clock stands
  EXPECT_FALSE(IsOn("Sounds"));
  EXPECT_TRUE(IsOn("Music"));
  EXPECT_FALSE(IsOn("Haptics"));
  EXPECT_EQ(TimeScale(), 0.0F);
  Close();
  EXPECT_EQ(TimeScale(), 1.0F);

  Quit();
  Start();
  Step(240);
  Open();
  EXPECT_FALSE(IsOn("Sounds"));
  EXPECT_TRUE(IsOn("Music"));
  EXPECT_FALSE(IsOn("Haptics"));
  Close();

  // No buzz for an undo with nothing to undo once haptics are off.
  host->Enter("tulip");
  ASSERT_TRUE(StepUntil([&] { return Board()["level"] == "tulip" && !Board()["blocked"].get<bool>(); }, 600));
  Step(30);
  Calls("haptic");
  Tap("Canvas/GameplayOverlay/BottomBar/Undo");
  EXPECT_TRUE(Calls("haptic").empty());
}

}  // namespace
