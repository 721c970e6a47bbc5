// Every press of an ordinary button answers with one click and one light haptic: a tab of the bar, the
// settings pop-up's gear, a switch and its close, a level of the collection, and a win screen's way back. The
// undo button, which clicks in its own handler, still clicks once.
#include "MenuJourney.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using journey::Json;
using journey::MenuJourney;

const std::vector<std::string> kOneClick{"click"};
// A light haptic plays as the device's medium one.
const std::vector<std::string> kOneLightHaptic{"Medium"};

class ClickJourney : public MenuJourney {
 protected:
  struct Answer {
    std::vector<std::string> sounds;
    std::vector<std::string> haptics;
  };
  // The sounds and haptics played since last asked.
  Answer Played() {
    Answer answer;
    const Json calls = host->Calls();
    for (const auto& call : calls["calls"]) {
      const auto name = call["name"].get<std::string>();
      if (call["kind"] == "sound") answer.sounds.push_back(name);
      if (call["kind"] == "haptic") answer.haptics.push_back(name);
    }
    return answer;
  }
  // Taps the button and checks that the press alone played one click and one light haptic.
  void ExpectOneClick(const std::string& path, int framesAfter = 30) {
    SCOPED_TRACE(path);
    Played();
    Tap(path, framesAfter);
    const Answer answer = Played();
    EXPECT_EQ(answer.sounds, kOneClick);
    EXPECT_EQ(answer.haptics, kOneLightHaptic);
  }
};

TEST_F(ClickJourney, EachPressOfAButtonClicksOnce) {
  // The block list, and the undo button, which the shipped defaults leave out.
  Configure(R"({"collection_version": "V1", "is_undo_step_available": 1})");
  Prepare({{"crystal", "red-apple", "tulip", "fox", "mushroom"}});
  OpenMenu();

  ExpectOneClick("BottomBar/Buttons/DailyChallenge");
  ExpectOneClick("BottomBar/Buttons/Collection");
  ExpectOneClick("Header/Settings");
  ASSERT_TRUE(StepUntil([&] { return Pressable("UIScreens/Settings/PopUp/Card/Close"); }, 60));
  ExpectOneClick("UIScreens/Settings/PopUp/Card/Music/Switch");
  ExpectOneClick("UIScreens/Settings/PopUp/Card/Close");
  ASSERT_TRUE(StepUntil([&] { return !Shows("UIScreens/Settings"); }, 60));

  ASSERT_TRUE(ScrollTo("Level elephant"));
  ExpectOneClick("Level elephant", 3);
  ASSERT_TRUE(StepUntil([&] { return Board()["level"] == "elephant" && !Board()["blocked"].get<bool>(); }, 600));
  Step(30);

  // The undo button clicks in its own handler, once for a wrong line taken back.
  const Json board = Board();
  const auto [a, b] = WrongPair(board);
  ASSERT_GE(a, 0) << board.dump();
  Draw(board, a, b);
  Step(60);
  ExpectOneClick("Canvas/GameplayOverlay/BottomBar/Undo", 10);

  ASSERT_TRUE(FinishLevel()) << Board().dump();
  ASSERT_TRUE(StepUntil([&] { return Pressable("SafeArea/Close"); }, 900)) << "no win screen";
  Step(90);  // the picture lands, with a haptic of its own
  ExpectOneClick("SafeArea/Close", 3);
  EXPECT_EQ(Step(1)["errors"], Json::array());
}

}  // namespace
