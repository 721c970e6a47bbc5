#pragma once
// The whole game on the simulated device, driven as a player would: taps on objects found by their tree
// paths, lines drawn between the board's open stars, and restarts on the same data folder.
#include "GameHost.h"
#include "app/Content.h"
#include "app/FirstScene.h"

#include "testkit/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Quarnel::Pellion {
class PuzzleVertexView;
}

namespace journey {

using drive::Json;

class GameJourney : public testing::Test {
 protected:
  GameJourney() : data("journey") {}

  // A new run of the game on this test's data folder (a restart when one is running).
  void Start(const std::string& size = "540x1080", const std::string& now = "2026-12-26T12:00:00");
  void Quit() { host.reset(); }
  // Every tutorial done, as on a phone that has played for a while; written before Start.
  void WriteOnboardedSaves();
  // Game configuration fields over the shipped ones, for the next Start.
  void Configure(const Json& fields);
  // From the collection, where an onboarded start lands: enters the level and waits until its camera
  // has centred and the board takes lines.
  void EnterLevel(const std::string& level);

  Json Step(int frames = 1) { return host->Step(frames); }
  Json Board() { return host->Board(); }
  // The active object at this path, or null.
  Json Object(const std::string& path);
  // Whether some active object's path ends with `suffix`.
  bool Shows(const std::string& suffix);
  // The path of the win screen on show ("UIScreens/Level_Complete_V1"...), or empty.
  std::string WinScreen();
  // Steps until `done` holds, at most `frames` frames; false when it never did.
  bool StepUntil(const std::function<bool()>& done, int frames = 600);
  // A tap at the centre of the object at `path` (or of the first whose path ends with it); it must be
  // pressable.
  void Tap(const std::string& path, int framesAfter = 3);
  void TapAt(double x, double y, int framesAfter = 3);
  // Draws one line from star a to star b with a finger.
  void Draw(const Json& board, int a, int b);
  // One finger from one point to another in `steps` moves, a frame each.
  void Swipe(double x0, double y0, double x1, double y1, int steps = 8);
  // Two fingers about a point, level with each other, from `from` to `to` pixels apart.
  void Pinch(double x, double y, double from, double to, int steps = 8);
  // Draws every missing line until the level has no triangle left, waiting out centrings; false when
  // it got stuck. `centred` sees the board once each time a segment has opened and the camera has come
  // to rest on it; `drawn` is called after each line.
  bool FinishLevel(int maxLines = 2000, const std::function<void(const Json&)>& centred = {},
                   const std::function<void()>& drawn = {});
  // Draws lines until the level's open segment is not `segment` any more; false when it got stuck.
  bool FinishSegment(int segment);
  // The running level's view of an open star, or null.
  Quarnel::Pellion::PuzzleVertexView* StarView(int index);
  // Two open stars that need no line between them, inside the board's area; -1s when there are none.
  std::pair<int, int> WrongPair(const Json& board);
  // A point of the board's area as far as can be from every open star.
  std::pair<double, double> EmptySpot(const Json& board);

  // The calls recorded since last asked, of one kind ("track", "ad", "sound"...).
  std::vector<std::string> Calls(const std::string& kind);

  // The screen's size in pixels of the last Start.
  int width = 540;
  int height = 1080;
  testkit::TempDir data;
  // The game's data folder under `data` (empty: `data` itself).
  std::string dataFolder;
  std::filesystem::path DataDir() const { return dataFolder.empty() ? data.Path() : data.Path() / dataFolder; }
  // Options of the next Start: a configuration file and a language (none by default).
  std::filesystem::path configFile;
  std::string lang;
  std::unique_ptr<drive::GameHost> host;
  std::vector<Json> pendingCalls;
};

}  // namespace journey
