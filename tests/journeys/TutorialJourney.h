#pragma once
// The whole game through the driver's host, played by touches as a new player would: taps on what the
// tree shows, lines dragged from star to star on the board, and the tutorial's bubbles and hands read
// from the tree.
#include "GameHost.h"

#include "testkit/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tutorialjourney {

using drive::Json;

struct Point {
  double x = 0;
  double y = 0;
};

class TutorialJourney : public testing::Test {
 protected:
  TutorialJourney() : data("tutorial-journey") {}

  // Starts the game on the saves in `data` with these remote values (merged over the shipped ones).
  void Launch(const Json& remote = Json::object(), const std::string& size = "540x1080",
              const std::string& lang = "en");
  // Saves of a player who has completed the progression's first `completed` levels (`total` completions
  // in all) with these tutorial counters ({"Onboarding": 1, ...}), written before the game starts.
  void WriteSaves(int completed, int total, const Json& completeCounts, int undoImpressions = 0,
                  int doubleTapImpressions = 0);
  // Values that the shipped remote services do not know, answered from now on (once the host is up).
  void AnswerRemote(const Json& values);
  // Ends the run, as a player closing the app would.
  void Quit() { host.reset(); }

  void Step(int frames = 1);
  // Steps until `ready` holds, at most `frames` frames; false when it never did.
  template <class Ready>
  bool StepUntil(Ready ready, int frames = 600) {
    for (int i = 0; i < frames; ++i) {
      if (ready()) return true;
      Step();
    }
    return ready();
  }

  Json Tree() { return host->Tree(); }
  Json Board() { return host->Board(); }
  // Active objects with a component of that type, in tree order.
  std::vector<Json> WithComponent(const std::string& component);
  std::optional<Json> Find(const std::string& path);
  // The text of the tutorial's main bubble, or nothing when none is on screen.
  std::optional<std::string> Bubble();
  std::vector<Json> Hands() { return WithComponent("TutorialHand"); }
  // Whether a hand of the tutorial is on screen (shown or coming in).
  bool HandShown();
  static Point Center(const Json& object);

  void Tap(Point at, int framesAfter = 2);
  // Taps the first pressable object with that component, or at that path.
  bool TapComponent(const std::string& component, int framesAfter = 2);
  bool TapPath(const std::string& path, int framesAfter = 2);
  // Drags a finger from star a to star b.
  bool Draw(int a, int b);
  // Draws every line still missing in the open segment.
  void DrawSegment();
  // Draws every segment of the level being played until its picture is complete.
  void FinishLevel();
  // Waits for the board of a level (any, or a given one) to take input.
  bool WaitForBoard(const std::string& level = "");
  // Waits for the win screen's Next to take a tap (and the picture to have landed).
  bool WaitForWinScreen();
  // Taps the win screen's Next (or its way back, `button` "Close"), whichever variant shows.
  bool TapWinScreen(const std::string& button = "Next");
  // Waits for the menu's collection tutorial: its copy of the button to tap, standing over the real one,
  // and its hand, all in, still and pressable. Empty when it never came.
  struct CollectionOverlay {
    Json copy;
    Json target;  // the real button under the copy
    Point fingertip;
  };
  std::optional<CollectionOverlay> WaitForCollectionTutorial(int frames = 600);
  // The triangles still to fill in the level being played; -1 outside a level.
  int PlayingTrianglesLeft() {
    const Json board = Board();
    return board["level"].is_null() ? -1 : board["trianglesLeft"].get<int>();
  }
  // The screen position of an open vertex.
  std::optional<Point> Vertex(int index);

  // The funnel steps sent since the last call.
  std::vector<std::string> TakeFunnel();

  testkit::TempDir data;
  std::string savesFolder = "saves";  // under `data`
  std::unique_ptr<drive::GameHost> host;
  std::vector<std::string> errors;
  std::vector<std::string> funnel;
  std::vector<std::shared_ptr<void>> remotes;
};

}  // namespace tutorialjourney
