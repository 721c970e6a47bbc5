// The assist tutorials in a level after the onboarding, one journey each: a wrong line brings the undo,
// double-tap or dynamic-undo tutorial, a later level the hint tutorial, and each ends by what it
// teaches. An undo tutorial that interrupts the hint tutorial gives it back afterwards.
#include "TutorialJourney.h"
#include "testkit/ShippedLevels.h"

#include "core/Director.h"
#include "gameplay/controller/PuzzleController.h"
#include "gameplay/model/PuzzleVertex.h"
#include "gameplay/view/PuzzleVertexView.h"
#include "save/InventoryManager.h"
#include "tutorial/TutorialMessage.h"

#include "engine/ui/Label.h"

#include "foundation/services/IServiceContainer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <tuple>

namespace tutorialjourney {
namespace {

using Quarnel::Pellion::Director;
using Quarnel::Pellion::PuzzleController;
using Quarnel::Pellion::TutorialType;

constexpr const char* kUndo = "To remove a wrong connection\nuse <color=#FF7526>Undo</color> button\n";
constexpr const char* kDynamicUndo = "If you make a mistake,\nyou can use <color=#FF7526>Undo</color> button";
constexpr const char* kDoubleTap =
    "If you make a mistake,\nyou can <color=#FF7526>double tap</color> a star\nto clear connections";
constexpr const char* kHint = "Activate a <color=#FF7526>Hint</color>\nto connect the biggest star";

enum class Act { UndoButton, DoubleTap, HintButton };

struct AssistCase {
  const char* name;
  Json remote;
  Json answered;   // values beyond the publisher's configuration
  int completed;   // levels complete before this one
  bool wrongLine;  // the tutorial comes with a wrong line
  const char* bubble;
  Act act;
  TutorialType completes;
  bool hard = false;    // the level is darkened behind the button
  bool locked = false;  // the board takes no input for the first three seconds
};

// No undo or double-tap tutorial unless a case asks for one. Wrong lines stay on the board to be taken
// back, which the shipped defaults turn off.
Json Remote(const Json& values) {
  Json remote{{"is_undo_step_available", 1},  {"undo_tutorial_max_count", 0}, {"double_tap_tutorial_max_count", 0},
              {"hard_tutor_use_hint", false}, {"hard_tutor_undo", false},     {"zoom_tutorial_levels_count_from", 100}};
  if (values.is_object()) remote.update(values);
  return remote;
}

const AssistCase kCases[] = {
    {"PlainUndo",
     Remote({{"undo_tutorial_levels_count", 10}, {"undo_tutorial_max_count", 3}}),
     {},
     1,
     true,
     kUndo,
     Act::UndoButton,
     TutorialType::Undo},
    {"HardUndo",
     Remote({{"undo_tutorial_levels_count", 10}, {"undo_tutorial_max_count", 3}, {"hard_tutor_undo", true}}),
     {},
     1,
     true,
     kUndo,
     Act::UndoButton,
     TutorialType::Undo,
     true},
    {"DynamicUndo",
     Remote({}),
     {{"dynamic_undo_tutorial", true}},
     1,
     true,
     kDynamicUndo,
     Act::UndoButton,
     TutorialType::DynamicUndo,
     false,
     true},
    {"DoubleTap",
     Remote({{"double_tap_tutorial_levels_count_from", 0},
             {"double_tap_tutorial_levels_count_to", 10},
             {"double_tap_tutorial_max_count", 2}}),
     {},
     1,
     true,
     kDoubleTap,
     Act::DoubleTap,
     TutorialType::DynamicDoubleTap},
    {"PlainHint", Remote({}), {}, 3, false, kHint, Act::HintButton, TutorialType::Hint},
    {"HardHint",
     Remote({{"hard_tutor_use_hint", true}}),
     {},
     4,
     false,
     kHint,
     Act::HintButton,
     TutorialType::Hint,
     true},
};

class AssistJourney : public TutorialJourney, public testing::WithParamInterface<AssistCase> {
 protected:
  std::shared_ptr<PuzzleController> Puzzle() {
    const auto container = Director::Container();
    return container ? container->GetService<PuzzleController>() : nullptr;
  }
  bool IsComplete(TutorialType type) { return Director::Inventory()->Tutorial().IsComplete(type); }

  // Plays into the level after the first `completed` ones, from the collection.
  void EnterLevel(const AssistCase& c) {
    WriteSaves(c.completed, c.completed, {{"Onboarding", 1}, {"Collection", 1}});
    Launch(c.remote, size, lang);
    if (c.answered.is_object()) AnswerRemote(c.answered);
    ASSERT_TRUE(StepUntil([&] { return Director::Content() != nullptr; }, 600));
    Step(30);
    level = testkit::ProgressionLevelIds().at(static_cast<std::size_t>(c.completed));
    host->Enter(level);
    ASSERT_TRUE(WaitForLevel());
  }

  // The level's board takes lines, or a hard tutorial's dark layer holds it from the start.
  bool WaitForLevel() {
    return StepUntil([&] { return Board()["level"] == level && (!Board()["blocked"].get<bool>() || HasDarkLayer()); },
                     1200);
  }

  // Draws a line that the picture does not need; the rules keep it as a wrong line.
  bool DrawWrongLine() {
    const Json board = Board();
    const auto& vertices = board["vertices"];
    for (std::size_t i = 0; i < vertices.size(); ++i) {
      for (std::size_t j = i + 1; j < vertices.size(); ++j) {
        const int a = vertices[i]["index"].get<int>();
        const int b = vertices[j]["index"].get<int>();
        bool needed = false;
        for (const auto& line : board["missing"]) needed = needed || (line == Json{std::min(a, b), std::max(a, b)});
        if (needed) continue;
        Draw(a, b);
        if (Puzzle()->ContainsIncorrectConnections()) return true;
      }
    }
    return false;
  }

  // The hard tutorials' layer behind the button.
  bool HasDarkLayer() {
    const Json tree = Tree();
    for (const auto& object : tree["objects"]) {
      const std::string path = object["path"].get<std::string>();
      if (path.ends_with("/HardBackground")) return true;
    }
    return false;
  }

  // Every bubble lies whole on the screen with its words inside it, clear of the other bubbles, and
  // covers no open star but the one it stands over (`target`, the star to double-tap).
  void ExpectBubblesClear(const AssistCase& c, Point target) {
    for (auto* message : host->App().GetEngine().Scenes().FindObjectsOfType<Quarnel::Pellion::TutorialMessage>()) {
      engine::ui::Label* label = message->Label();
      ASSERT_NE(label, nullptr);
      EXPECT_TRUE(label->GetLayout().fits) << c.name << " " << lang << ": " << label->Text();
    }
    const Json board = Board();
    const auto bubbles = WithComponent("TutorialMessage");
    for (std::size_t i = 0; i + 1 < bubbles.size(); ++i) {
      for (std::size_t j = i + 1; j < bubbles.size(); ++j) {
        const auto& a = bubbles[i]["rect"];
        const auto& b = bubbles[j]["rect"];
        EXPECT_FALSE(a[0].get<double>() < b[0].get<double>() + b[2].get<double>() &&
                     b[0].get<double>() < a[0].get<double>() + a[2].get<double>() &&
                     a[1].get<double>() < b[1].get<double>() + b[3].get<double>() &&
                     b[1].get<double>() < a[1].get<double>() + a[3].get<double>())
            << lang << " " << bubbles[i].dump() << bubbles[j].dump();
      }
    }
    for (const auto& bubble : bubbles) {
      const auto& r = bubble["rect"];
      const double left = r[0].get<double>();
      const double top = r[1].get<double>();
      const double right = left + r[2].get<double>();
      const double bottom = top + r[3].get<double>();
      EXPECT_GE(left, 0) << lang << " " << bubble.dump();
      EXPECT_GE(top, 0) << lang << " " << bubble.dump();
      EXPECT_LE(right, width) << lang << " " << bubble.dump();
      EXPECT_LE(bottom, height) << lang << " " << bubble.dump();
      const double star = height * 0.03;
      for (const auto& vertex : board["vertices"]) {
        const double x = vertex["x"].get<double>();
        const double y = vertex["y"].get<double>();
        if (c.act == Act::DoubleTap && std::abs(x - target.x) < 1 && std::abs(y - target.y) < 1) continue;
        EXPECT_FALSE(x + star > left && x - star < right && y + star > top && y - star < bottom)
            << lang << " " << size << " " << bubble["path"] << " covers star " << vertex["index"];
      }
    }
  }

  // The hand points at the middle of the button it teaches from the button's rim: its fingertip is on
  // the button's face, clear of the icon, and the whole hand is on the screen.
  void ExpectHandOnButton(const std::string& button) {
    const auto found = WithComponent(button);
    ASSERT_EQ(found.size(), 1U) << button;
    const std::string path = found[0]["path"].get<std::string>();
    const Point middle = Center(found[0]);
    const double radius = std::min(found[0]["rect"][2].get<double>(), found[0]["rect"][3].get<double>()) / 2;
    std::optional<Json> icon;
    std::optional<Point> fingertip;
    const Json tree = Tree();
    for (const auto& object : tree["objects"]) {
      const std::string at = object["path"].get<std::string>();
      if (at.starts_with(path + "/") && at.ends_with("/Icon")) icon = object;
      if (at.ends_with("Hand/Art")) fingertip = Point{object["rect"][0].get<double>(), object["rect"][1].get<double>()};
      if (at.ends_with("Hand/Art/Icon")) {
        const auto& r = object["rect"];
        EXPECT_TRUE(r[0].get<double>() >= 0 && r[1].get<double>() >= 0 &&
                    r[0].get<double>() + r[2].get<double>() <= width &&
                    r[1].get<double>() + r[3].get<double>() <= height)
            << size << " " << object.dump();
      }
    }
    ASSERT_TRUE(icon.has_value()) << path;
    ASSERT_TRUE(fingertip.has_value());
    ASSERT_EQ(Hands().size(), 1U);
    const Point hand = Center(Hands()[0]);
    EXPECT_NEAR(hand.x, middle.x, 1.5) << size;
    EXPECT_NEAR(hand.y, middle.y, 1.5) << size;
    const auto& box = (*icon)["rect"];
    const double left = box[0].get<double>();
    const double top = box[1].get<double>();
    EXPECT_FALSE(fingertip->x > left && fingertip->x < left + box[2].get<double>() && fingertip->y > top &&
                 fingertip->y < top + box[3].get<double>())
        << size << ": the fingertip covers the icon " << box.dump();
    EXPECT_LT(std::hypot(fingertip->x - middle.x, fingertip->y - middle.y), radius) << size << ": off the button";
    // The buttons are at the bottom: the hand comes from above.
    EXPECT_LT(fingertip->y, middle.y) << size;
  }

  // Closes the pop-up on show with one of its buttons; false when there is none.
  bool ClosePopUp(const std::string& component) {
    const auto popUps = WithComponent(component);
    if (popUps.empty()) return false;
    const std::string path = popUps[0]["path"].get<std::string>();
    for (const auto& button : WithComponent("Button")) {
      if (button["path"].get<std::string>().starts_with(path + "/") && button.value("pressable", false)) {
        Tap(Center(button), 10);
        return StepUntil([&] { return WithComponent(component).empty(); }, 300);
      }
    }
    return false;
  }

  std::string level;
  std::string lang = "en";
  std::string size = "540x1080";
  double width = 540;
  double height = 1080;
};

TEST_P(AssistJourney, TheTutorialShowsAndEndsByWhatItTeaches) {
  const AssistCase& c = GetParam();
  EnterLevel(c);
  if (c.wrongLine) ASSERT_TRUE(DrawWrongLine());
  ASSERT_TRUE(StepUntil([&] { return Bubble() == c.bubble; }, 300)) << Bubble().value_or("no bubble");
  Step(30);
  ASSERT_EQ(Hands().size(), 1U);
  EXPECT_EQ(HasDarkLayer(), c.hard);
  // The dark layer holds the board: a finger on a star would touch the layer.
  if (c.hard) EXPECT_TRUE(Board()["blocked"].get<bool>());
  // The hand is on what the tutorial teaches: its fingertip on the star to double-tap, or pointing at
  // the middle of its button.
  const Point fingertip{Hands()[0]["rect"][0].get<double>(), Hands()[0]["rect"][1].get<double>()};
  std::optional<Point> target;
  if (c.act == Act::DoubleTap) {
    const auto vertex = Puzzle()->GetVertexWithMostIncorrectConnections();
    ASSERT_NE(vertex, nullptr);
    target = Vertex(vertex->Data()->Index());
  } else {
    const auto button = WithComponent(c.act == Act::UndoButton ? "UndoButton" : "HintButton");
    ASSERT_EQ(button.size(), 1U);
    target = Center(button[0]);
  }
  ASSERT_TRUE(target.has_value());
  if (c.act == Act::DoubleTap) {
    EXPECT_NEAR(fingertip.x, target->x, 1.5);
    EXPECT_NEAR(fingertip.y, target->y, 1.5);
  } else {
    ExpectHandOnButton(c.act == Act::UndoButton ? "UndoButton" : "HintButton");
  }
  if (const char* shots = std::getenv("GLINTORA_UI_SHOT_DIR")) {
    host->Shot((std::filesystem::path(shots) / (std::string("assist-") + c.name + ".png")).string());
  }
  ExpectBubblesClear(c, *target);
  if (c.locked) {
    EXPECT_TRUE(Board()["blocked"].get<bool>());
    Step(3 * 60 + 10);
    EXPECT_FALSE(Board()["blocked"].get<bool>());
    EXPECT_EQ(Bubble(), c.bubble);  // the bubble stays once the board is free
  }
  switch (c.act) {
    case Act::UndoButton:
      ASSERT_TRUE(TapComponent("UndoButton"));
      break;
    case Act::HintButton:
      ASSERT_TRUE(TapComponent("HintButton"));
      break;
    case Act::DoubleTap: {
      const auto vertex = Puzzle()->GetVertexWithMostIncorrectConnections();
      ASSERT_NE(vertex, nullptr);
      const auto at = Vertex(vertex->Data()->Index());
      ASSERT_TRUE(at.has_value());
      Tap(*at, 3);
      Tap(*at, 3);
      break;
    }
  }
  ASSERT_TRUE(StepUntil([&] { return !Bubble(); }, 300)) << *Bubble();
  EXPECT_TRUE(IsComplete(c.completes));
  EXPECT_TRUE(Hands().empty());
}

INSTANTIATE_TEST_SUITE_P(Tutorials, AssistJourney, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<AssistCase>& info) { return info.param.name; });

// On a phone's and a tablet's shape as on the narrow screen, the hand on the undo and hint buttons leaves
// their icons in sight. Set GLINTORA_UI_SHOT_DIR to keep a frame of each.
TEST_F(AssistJourney, TheHandLeavesTheButtonsIconInSightOnEveryShape) {
  const char* shots = std::getenv("GLINTORA_UI_SHOT_DIR");
  for (const auto& [shape, w, h] :
       {std::tuple{"720x1280", 720, 1280}, {"768x1024", 768, 1024}, {"1080x1440", 1080, 1440}}) {
    for (const AssistCase& c : kCases) {
      if (c.act == Act::DoubleTap || c.hard) continue;
      size = shape;
      width = w;
      height = h;
      savesFolder = std::string("saves-") + shape + "-" + c.name;
      EnterLevel(c);
      if (c.wrongLine) ASSERT_TRUE(DrawWrongLine()) << c.name;
      ASSERT_TRUE(StepUntil([&] { return Bubble() == c.bubble; }, 300)) << shape << " " << c.name;
      Step(30);
      ExpectHandOnButton(c.act == Act::UndoButton ? "UndoButton" : "HintButton");
      ExpectBubblesClear(c, {});
      if (shots != nullptr) {
        host->Shot((std::filesystem::path(shots) / (std::string("assist-") + c.name + "-" + shape + ".png")).string());
      }
      Quit();
    }
  }
}

// In every shipped language, on the narrowest screen: each assist tutorial's bubbles hold their words and
// leave the stars free. Set GLINTORA_UI_SHOT_DIR to keep a frame of each.
TEST_F(AssistJourney, TheBubblesFitInEveryLanguage) {
  const char* shots = std::getenv("GLINTORA_UI_SHOT_DIR");
  for (const char* language : {"de", "es", "fr", "pt", "ru"}) {
    for (const AssistCase& c : kCases) {
      lang = language;
      savesFolder = std::string("saves-") + language + "-" + c.name;
      EnterLevel(c);
      if (c.wrongLine) ASSERT_TRUE(DrawWrongLine()) << c.name;
      ASSERT_TRUE(StepUntil([&] { return Bubble().has_value(); }, 300)) << language << " " << c.name;
      Step(30);
      Point target;
      if (c.act == Act::DoubleTap) {
        const auto vertex = Puzzle()->GetVertexWithMostIncorrectConnections();
        ASSERT_NE(vertex, nullptr);
        target = Vertex(vertex->Data()->Index()).value_or(Point{});
      }
      ExpectBubblesClear(c, target);
      if (shots != nullptr) {
        host->Shot(
            (std::filesystem::path(shots) / (std::string("assist-") + c.name + "-" + language + ".png")).string());
      }
      Quit();
    }
  }
}

// A wrong line while the hint tutorial is on: the undo tutorial takes its place, and once the wrong line
// is undone the hint tutorial comes back.
TEST_F(AssistJourney, AnInterruptedHintTutorialComesBack) {
  AssistCase c{"Resume",
               Remote({{"undo_tutorial_levels_count", 10}, {"undo_tutorial_max_count", 3}}),
               {},
               3,
               false,
               kHint,
               Act::HintButton,
               TutorialType::Hint};
  EnterLevel(c);
  ASSERT_TRUE(StepUntil([&] { return Bubble() == kHint; }, 300));
  ASSERT_TRUE(DrawWrongLine());
  ASSERT_TRUE(StepUntil([&] { return Bubble() == kUndo; }, 300));
  ASSERT_TRUE(TapComponent("UndoButton"));
  ASSERT_TRUE(StepUntil([&] { return Bubble() == kHint; }, 300));
  EXPECT_TRUE(IsComplete(TutorialType::Undo));
  EXPECT_FALSE(IsComplete(TutorialType::Hint));
}

// The game closed during any assist tutorial (each locks the board or some buttons while it shows)
// starts again with neither locked.
TEST_F(AssistJourney, QuittingDuringALockingStepLeavesAGameThatGoesOn) {
  for (const AssistCase& c : kCases) {
    savesFolder = std::string("saves-") + c.name;
    EnterLevel(c);
    if (c.wrongLine) ASSERT_TRUE(DrawWrongLine());
    ASSERT_TRUE(StepUntil([&] { return Bubble() == c.bubble; }, 300)) << c.name;
    Quit();

    Launch(c.remote);
    if (c.answered.is_object()) AnswerRemote(c.answered);
    ASSERT_TRUE(StepUntil([&] { return Director::Content() != nullptr; }, 600));
    Step(30);
    host->Enter(level);
    ASSERT_TRUE(WaitForLevel()) << c.name;
    // The hint tutorial, not complete yet, comes again and is done by using the hint.
    if (c.act == Act::HintButton) {
      ASSERT_TRUE(StepUntil([&] { return Bubble() == c.bubble; }, 300)) << c.name;
      Step(30);
      ASSERT_TRUE(TapComponent("HintButton")) << c.name;
      ASSERT_TRUE(StepUntil([&] { return !Bubble(); }, 300)) << c.name;
    }
    // Neither the board nor the buttons are locked: the board takes input and the undo button a tap.
    ASSERT_TRUE(WaitForBoard(level)) << c.name;
    Step(60);
    EXPECT_FALSE(Board()["blocked"].get<bool>()) << c.name;
    EXPECT_FALSE(HasDarkLayer()) << c.name;
    const auto undo = WithComponent("UndoButton");
    ASSERT_EQ(undo.size(), 1U) << c.name;
    EXPECT_TRUE(undo[0].value("pressable", false)) << c.name;
    Quit();
  }
}

// A player with no hint left, offline or with no video to watch, whose hint tutorial is not done: every
// level start can be finished by touches, and so after a restart. The hard hint tutorial, which holds
// the board until a hint is used, is not shown then; when the network goes while it shows, a tap on the
// hint button opens the pop-up and the board is let go.
TEST_F(AssistJourney, NoHintAndNoWayToOneNeverHoldsTheBoard) {
  const Json remote = Remote({{"hard_tutor_use_hint", true}});
  const auto ids = testkit::ProgressionLevelIds();
  struct Way {
    const char* name;
    Json set;
  };
  for (const Way& way : {Way{"offline", {{"online", false}}}, Way{"no video", {{"rewarded", "none"}}}}) {
    SCOPED_TRACE(way.name);
    savesFolder = std::string("saves-") + way.name;
    WriteSaves(4, 4, {{"Onboarding", 1}, {"Collection", 1}});
    for (int run = 0; run < 2; ++run) {
      SCOPED_TRACE(run);
      Launch(remote);
      ASSERT_TRUE(StepUntil([&] { return Director::Content() != nullptr; }, 600));
      Director::Inventory()->General().SetHintsCount(0);
      host->Set(way.set);
      Step(30);
      level = ids.at(4 + static_cast<std::size_t>(run));
      host->Enter(level);
      ASSERT_TRUE(WaitForBoard(level)) << "the board is held";
      EXPECT_FALSE(HasDarkLayer());
      ASSERT_TRUE(StepUntil([&] { return Bubble() == kHint; }, 300));
      // The plain tutorial points at the button; a tap opens the pop-up that says why no hint comes.
      ASSERT_TRUE(TapComponent("HintButton", 30));
      ASSERT_TRUE(ClosePopUp(way.set.contains("online") ? "UINoInternetScreen" : "UIAdvertisingInfoScreen"));
      FinishLevel();
      ASSERT_TRUE(WaitForWinScreen());
      EXPECT_FALSE(IsComplete(TutorialType::Hint));
      Quit();
    }
  }

  // Shown while a video could be had; the network goes, and the hint button's pop-up lets the board go.
  savesFolder = "saves-lost-network";
  WriteSaves(4, 4, {{"Onboarding", 1}, {"Collection", 1}});
  Launch(remote);
  ASSERT_TRUE(StepUntil([&] { return Director::Content() != nullptr; }, 600));
  Director::Inventory()->General().SetHintsCount(0);
  host->Set({{"rewarded", "earned"}});
  Step(30);
  level = ids.at(4);
  host->Enter(level);
  ASSERT_TRUE(WaitForLevel());
  ASSERT_TRUE(StepUntil([&] { return Bubble() == kHint && HasDarkLayer(); }, 300));
  Step(30);
  EXPECT_TRUE(Board()["blocked"].get<bool>());
  host->Set({{"online", false}});
  ASSERT_TRUE(TapComponent("HintButton", 30));
  ASSERT_TRUE(ClosePopUp("UINoInternetScreen"));
  Step(30);
  EXPECT_FALSE(HasDarkLayer());
  FinishLevel();
  ASSERT_TRUE(WaitForWinScreen());
}

}  // namespace
}  // namespace tutorialjourney
