#pragma once
// The seeded monkey: the whole game on the simulated device, under a random setup, given a weighted
// random stream of what a player and the phone do to it (taps anywhere and on buttons, drags, pinches,
// real lines between open stars, clock jumps, the network and the advertisements coming and going,
// restarts over the same saves). Any logged error ends the run as a failure; after the last frame, the
// game is started once more and must reach the menu and finish a level from it.
#include "GameHost.h"
#include "MonkeySetup.h"

#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace monkey {

struct MonkeyOptions {
  std::uint64_t seed = 1;
  std::uint64_t frames = 20000;  // before the ending
  std::filesystem::path share;
  std::vector<std::filesystem::path> variants;  // configurations that turn the other side of each switch
  std::filesystem::path work;                   // the run's folder; its data folder is kept on a failure
  bool verbose = false;                         // every action and log line to standard error
};

struct MonkeyResult {
  bool ok = false;
  std::uint64_t frames = 0;
  int steps = 0;
  int restarts = 0;
  int lines = 0;        // real lines drawn
  int levelsWon = 0;    // win screens reached
  std::string failure;  // what went wrong, with the step and the frame
  std::string setup;
};

class Monkey {
 public:
  explicit Monkey(MonkeyOptions options);
  ~Monkey();
  Monkey(const Monkey&) = delete;
  Monkey& operator=(const Monkey&) = delete;

  MonkeyResult Run();

 private:
  // The game.
  void Start();
  void Restart();
  void Step(int frames);
  void Touch(int id, drive::TouchPhase phase, double x, double y);
  drive::Json Board() { return host_->Board(); }
  std::vector<drive::Json> Pressables();
  bool MenuShows();
  bool Shows(const std::string& part);
  void Note(std::string action);

  // A player's hands.
  void TapAt(double x, double y, int framesAfter);
  void TapObject(const drive::Json& object, int framesAfter = 4);
  const drive::Json& PickButton(const std::vector<drive::Json>& buttons);
  void DrawLine(const drive::Json& board, int a, int b, int moves);
  void Drag(double x0, double y0, double x1, double y1, int moves, bool fling);
  void Pinch(double cx, double cy, double from, double to, int moves);

  // One weighted random action.
  void Act();
  void RealMove(const drive::Json& board);
  void WrongMove(const drive::Json& board);
  void JumpClock();
  void ChangeAdvertising();

  // The ending.
  bool DrawMissing(const drive::Json& board);
  bool TapWayBack();
  void ReachMenu();
  void FinishALevel();

  [[noreturn]] void Fail(const std::string& what);

  MonkeyOptions options_;
  Random random_;
  MonkeySetup setup_;
  std::filesystem::path dataDir_;
  std::filesystem::path configFile_;
  std::unique_ptr<drive::GameHost> host_;
  // The phone's state, kept over restarts.
  engine::WallTime startAt_;  // the wall clock at the next start
  bool online_ = true;
  std::string interstitial_ = "none";
  std::string rewarded_ = "earned";
  MonkeyResult result_;
  std::deque<std::string> recent_;  // the last actions, for a failure's report
  drive::Json lastMissing_;
  std::size_t attempt_ = 0;
  int untaken_ = 0;  // lines drawn in a row that the board did not take
};

}  // namespace monkey
