/*
 * Drives a simulated game host through touches and frame steps, and reads the outcome back as JSON
 * snapshots of the board, the object tree and the recorded calls. Start builds the host the other
 * methods use, so saves and configuration have to be written before it. Touches take effect as
 * frames are stepped, which is why each gesture mixes the two. Star positions come from a board
 * snapshot in screen pixels, so the level-finishing loops take a new snapshot before each line
 * they draw.
 */
#include "GameJourney.h"

#include "core/Director.h"
#include "flow/GameplayPlayground.h"
#include "flow/PlaygroundsManager.h"
#include "gameplay/controller/PuzzleController.h"
#include "gameplay/view/PuzzleView.h"

#include "engine/io/Gzip.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <utility>

namespace journey {

// The old host is destroyed first, because assigning a new one directly would build it while the
// old one still ran on the same data folder. The size is split at its 'x', so "540x1080" gives
// width 540 and height 1080; both are kept because the board's area is worked out from them later.
void GameJourney::Start(const std::string& size, const std::string& now) {
  host.reset();
  app::RegisterGameScenes();
  drive::HostSetup setup;
  setup.app.shareDir = app::FindShareDir();
  setup.app.options.dataDir = DataDir();
  setup.app.options.configFile = configFile;
  setup.app.options.lang = lang;
  const auto x = size.find('x');
  width = std::stoi(size.substr(0, x));
  height = std::stoi(size.substr(x + 1));
  setup.app.options.size = app::ScreenSize{width, height};
  setup.now = drive::ParseLocalTime(now);
  setup.captureLog = false;  // the test's own capture fails on any error
  host = std::make_unique<drive::GameHost>(setup);
  host->Step(2);
}

// Writes into DataDir(), so a test that uses dataFolder sets it before this call. The save is
// gzipped JSON, opened as binary so that no byte is translated, and the temporary stream closes it
// at the end of the statement.
void GameJourney::WriteOnboardedSaves() {
  const auto saves = DataDir() / "Saves";
  std::filesystem::create_directories(saves);
  Json counts = Json::object();
  for (const char* type : {"Onboarding", "Hint", "Undo", "Collection", "Zoom", "DynamicUndo", "DynamicDoubleTap"})
    counts[type] = 1;
  const Json tutorial = {{"_showCounts", Json::object()},
                         {"_completeCounts", counts},
                         {"_undoTutorialImpressionsCount", 0},
                         {"_doubleTapTutorialImpressionsCount", 0}};
  std::ofstream(saves / "tutorialData", std::ios::binary) << engine::GzipCompress(tutorial.dump());
}

// The file lies directly under the temporary folder, whatever dataFolder says. A running host is
// not touched: Start hands over the path.
void GameJourney::Configure(const Json& fields) {
  configFile = data.Path() / "config.json";
  std::ofstream(configFile) << fields.dump();
}

void GameJourney::EnterLevel(const std::string& level) {
  Step(240);
  host->Enter(level);
  // The level and its missing lines are awaited first, so that "blocked" is then read from the new
  // level's board. A failed ASSERT leaves only this method; the calling test runs on unless it
  // checks for the failure itself.
  ASSERT_TRUE(StepUntil([&] { return Board()["level"] == level && !Board()["missing"].empty(); }, 300));
  ASSERT_TRUE(StepUntil([&] { return !Board()["blocked"].get<bool>(); }, 300));
  Step(30);
}

Json GameJourney::Object(const std::string& path) {
  const Json tree = host->Tree();
  for (const auto& object : tree["objects"]) {
    if (object["path"] == path) return object;
  }
  return nullptr;
}

bool GameJourney::Shows(const std::string& suffix) {
  const Json tree = host->Tree();
  for (const auto& object : tree["objects"]) {
    const auto p = object["path"].get<std::string>();
    // The size check comes first because the unsigned subtraction would wrap round for a path
    // shorter than the suffix, and compare would throw.
    if (p.size() >= suffix.size() && p.compare(p.size() - suffix.size(), suffix.size(), suffix) == 0) return true;
  }
  return false;
}

std::string GameJourney::WinScreen() {
  const Json tree = host->Tree();
  for (const auto& object : tree["objects"]) {
    const auto p = object["path"].get<std::string>();
    // "UIScreens/" is 10 characters long, so the search for a further slash starts just after it:
    // "UIScreens/Level_Complete_V1" matches, while its child "UIScreens/Level_Complete_V1/Close"
    // does not.
    if (p.starts_with("UIScreens/Level_Complete_") && p.find('/', 10) == std::string::npos) return p;
  }
  return {};
}

// The condition is tested before each frame and once more after the last, so one that already
// holds costs no frame and one met by the final frame still counts.
bool GameJourney::StepUntil(const std::function<bool()>& done, int frames) {
  for (int i = 0; i < frames; ++i) {
    if (done()) return true;
    host->Step(1);
  }
  return done();
}

// An exact path wins; only when there is none does the first path with that ending count. An
// object without a "pressable" field is treated as not pressable, and then no touch is sent.
void GameJourney::Tap(const std::string& path, int framesAfter) {
  Json found = Object(path);
  if (found.is_null()) {
    const Json tree = host->Tree();
    for (const auto& object : tree["objects"]) {
      const auto p = object["path"].get<std::string>();
      if (p.size() >= path.size() && p.compare(p.size() - path.size(), path.size(), path) == 0) {
        found = object;
        break;
      }
    }
  }
  ASSERT_TRUE(found.is_object()) << "no object at " << path;
  ASSERT_EQ(found.value("pressable", false), true) << path << " cannot be pressed now";
  const auto& r = found["rect"];
  // The rect is left, top, width and height: [100, 200, 40, 20] is tapped at (120, 210).
  TapAt(r[0].get<double>() + (r[2].get<double>() / 2), r[1].get<double>() + (r[3].get<double>() / 2), framesAfter);
}

void GameJourney::TapAt(double x, double y, int framesAfter) {
  // The press gets a frame of its own before the lift, and the lift is played out within
  // framesAfter.
  host->Touch({0, drive::TouchPhase::Down, x, y});
  host->Step(1);
  host->Touch({0, drive::TouchPhase::Up, x, y});
  host->Step(framesAfter);
}

// The positions are those of the given board, so it must be taken after the camera's last move. A
// star that is not open records a failure and stands at (0, 0), and the gesture still runs to its
// end.
void GameJourney::Draw(const Json& board, int a, int b) {
  std::vector<std::pair<int, std::pair<double, double>>> open;
  for (const auto& v : board["vertices"]) {
    open.push_back({v["index"].get<int>(), {v["x"].get<double>(), v["y"].get<double>()}});
  }
  auto at = [&](int index) {
    const auto found = std::ranges::find(open, index, &std::pair<int, std::pair<double, double>>::first);
    if (found != open.end()) return found->second;
    ADD_FAILURE() << "star " << index << " is not open";
    return std::pair{0.0, 0.0};
  };
  // The nearest open star is the one a touch there finds: a point nearer to a third star would join the
  // line to that star as the finger passes, so the finger skips such points.
  auto nearest = [&](double x, double y) {
    int best = -1;
    double bestDistance = 0;
    for (const auto& [index, p] : open) {
      const double d = std::hypot(p.first - x, p.second - y);
      if (best < 0 || d < bestDistance) {
        best = index;
        bestDistance = d;
      }
    }
    return best;
  };
  const auto [ax, ay] = at(a);
  const auto [bx, by] = at(b);
  host->Touch({0, drive::TouchPhase::Down, ax, ay});
  host->Step(1);
  // Nine points between the stars, the ends being sent separately. From (100, 100) to (200, 100)
  // the third is (130, 100); with another open star at (130, 110), 10 pixels away against 30 for
  // the start, that point is skipped.
  for (int s = 1; s < 10; ++s) {
    const double t = s / 10.0;
    const double x = ax + ((bx - ax) * t);
    const double y = ay + ((by - ay) * t);
    const int there = nearest(x, y);
    if (there != a && there != b) continue;
    host->Touch({0, drive::TouchPhase::Move, x, y});
    host->Step(1);
  }
  // Sent whatever was skipped on the way, so the finger is on the second star for a frame before
  // it lifts.
  host->Touch({0, drive::TouchPhase::Move, bx, by});
  host->Step(1);
  host->Touch({0, drive::TouchPhase::Up, bx, by});
  host->Step(3);
}

void GameJourney::Swipe(double x0, double y0, double x1, double y1, int steps) {
  host->Touch({0, drive::TouchPhase::Down, x0, y0});
  host->Step(1);
  // The last move has t = 1 and lands on the end point, so the lift adds no movement.
  for (int s = 1; s <= steps; ++s) {
    const double t = static_cast<double>(s) / steps;
    host->Touch({0, drive::TouchPhase::Move, x0 + ((x1 - x0) * t), y0 + ((y1 - y0) * t)});
    host->Step(1);
  }
  host->Touch({0, drive::TouchPhase::Up, x1, y1});
  host->Step(3);
}

void GameJourney::Pinch(double x, double y, double from, double to, int steps) {
  host->Touch({0, drive::TouchPhase::Down, x - (from / 2), y});
  host->Touch({1, drive::TouchPhase::Down, x + (from / 2), y});
  host->Step(1);
  for (int s = 1; s <= steps; ++s) {
    // Both fingers move within the same frame and stay equally far from x, so their midpoint is
    // fixed. From 240 to 120 in 8 steps, half the gap goes from 120 to 112.5 after the first and
    // to 60 after the last.
    const double half = (from + ((to - from) * s / steps)) / 2;
    host->Touch({0, drive::TouchPhase::Move, x - half, y});
    host->Touch({1, drive::TouchPhase::Move, x + half, y});
    host->Step(1);
  }
  host->Touch({0, drive::TouchPhase::Up, x - (to / 2), y});
  host->Touch({1, drive::TouchPhase::Up, x + (to / 2), y});
  host->Step(3);
}

bool GameJourney::FinishSegment(int segment) {
  // Two limits end the loop: 500 lines drawn, or 300 waits in a row of 10 frames each. Drawing a
  // line starts the count of waits afresh.
  for (int lines = 0, idle = 0; lines < 500 && idle < 300;) {
    const Json board = Board();
    if (board["level"].is_null()) return false;
    if (board["segment"] != segment) return true;
    if (board["blocked"].get<bool>() || board["missing"].empty()) {
      host->Step(10);
      ++idle;
      continue;
    }
    idle = 0;
    // Taking the offered lines in turn keeps one that does not take from holding up the rest.
    const Json& line = board["missing"][static_cast<std::size_t>(lines) % board["missing"].size()];
    Draw(board, line[0].get<int>(), line[1].get<int>());
    host->Step(20);  // a press right after a lift on the same star would be a double tap
    ++lines;
  }
  return false;
}

bool GameJourney::FinishLevel(int maxLines, const std::function<void(const Json&)>& centred,
                              const std::function<void()>& drawn) {
  int idle = 0;
  int seenSegment = -1;
  // A line that was not taken is not offered again until the board changes: the next one is tried.
  Json lastMissing;
  std::size_t attempt = 0;
  for (int lines = 0; lines < maxLines;) {
    const Json board = Board();
    if (board["level"].is_null()) return false;
    // Both conditions are needed: an empty list alone can also mean that the next lines are not
    // offered yet, which is waited out below.
    if (board["trianglesLeft"] == 0 && board["missing"].empty()) return true;
    if (board["blocked"].get<bool>() || board["missing"].empty()) {
      host->Step(10);
      if (++idle > 300) return false;
      continue;
    }
    idle = 0;
    // Reached only when the board is unblocked and offers lines, so the callback can measure or
    // touch it straight away.
    if (board["segment"] != seenSegment) {
      seenSegment = board["segment"].get<int>();
      if (centred) centred(board);
    }
    const Json& missing = board["missing"];
    // An unchanged list means the last line was not taken. With three lines missing, entries 0, 1
    // and 2 are each tried once, and a further unchanged board fails the test instead of looping
    // up to maxLines.
    if (missing == lastMissing) {
      if (++attempt >= missing.size()) {
        ADD_FAILURE() << "no line of " << missing.dump() << " is taken on " << board["level"].dump();
        return false;
      }
    } else {
      lastMissing = missing;
      attempt = 0;
    }
    Draw(board, missing[attempt][0].get<int>(), missing[attempt][1].get<int>());
    if (drawn) drawn();
    ++lines;
  }
  return false;
}

// Every link from the director down to the puzzle's view is checked, so asking while no level is
// running gives null.
Quarnel::Pellion::PuzzleVertexView* GameJourney::StarView(int index) {
  using namespace Quarnel::Pellion;
  const auto playgrounds = Director::Playgrounds();
  const auto level = playgrounds ? playgrounds->GetCurrentPlayground<GameplayPlayground>() : nullptr;
  PuzzleVertexView* view = nullptr;
  if (level == nullptr || level->Puzzle() == nullptr || level->Puzzle()->View() == nullptr) return nullptr;
  return level->Puzzle()->View()->TryGetVertex(index, view) ? view : nullptr;
}

namespace {
// The board's area on screen, clear of the HUD, with some room: pixels from the top left.
struct Area {
  double x0, y0, x1, y1;
};
Area BoardArea(int width, int height) {
  // The margins are set for a screen 2160 high and scale with the height alone: at 540x1080 the
  // scale is 0.5 and the area runs from (60, 180) to (480, 880).
  const double scale = height / 2160.0;
  return {120 * scale, 360 * scale, width - (120 * scale), height - (400 * scale)};
}
}  // namespace

std::pair<int, int> GameJourney::WrongPair(const Json& board) {
  const Area area = BoardArea(width, height);
  std::vector<std::pair<int, int>> needed;
  for (const auto& m : board["missing"]) needed.emplace_back(m[0].get<int>(), m[1].get<int>());
  std::vector<int> open;
  for (const auto& v : board["vertices"]) {
    const double x = v["x"].get<double>();
    const double y = v["y"].get<double>();
    if (x > area.x0 && x < area.x1 && y > area.y0 && y < area.y1) open.push_back(v["index"].get<int>());
  }
  for (std::size_t i = 0; i < open.size(); ++i) {
    for (std::size_t j = i + 1; j < open.size(); ++j) {
      // Puts the lower index first, so stars 7 and 3 are looked up as (3, 7); the match relies on
      // the missing lines being listed in that order too.
      const std::pair<int, int> pair = std::minmax(open[i], open[j]);
      if (std::ranges::find(needed, pair) == needed.end()) return pair;
    }
  }
  return {-1, -1};
}

// Tries a grid of 21 by 21 points and keeps the one whose nearest star is farthest away. A tie
// keeps the earlier point, so with no stars at all the area's top left corner is returned.
std::pair<double, double> GameJourney::EmptySpot(const Json& board) {
  const Area area = BoardArea(width, height);
  std::pair<double, double> best{(area.x0 + area.x1) / 2, (area.y0 + area.y1) / 2};
  double bestDistance = -1;
  for (int i = 0; i <= 20; ++i) {
    for (int j = 0; j <= 20; ++j) {
      const double x = area.x0 + ((area.x1 - area.x0) * i / 20);
      const double y = area.y0 + ((area.y1 - area.y0) * j / 20);
      double nearest = 1e9;
      for (const auto& v : board["vertices"]) {
        nearest = std::min(nearest, std::hypot(v["x"].get<double>() - x, v["y"].get<double>() - y));
      }
      if (nearest > bestDistance) {
        bestDistance = nearest;
        best = {x, y};
      }
    }
  }
  return best;
}

// Takes the whole batch from the host and keeps one kind, in recorded order; the others in the
// batch are dropped, not held for a later request.
std::vector<std::string> GameJourney::Calls(const std::string& kind) {
  std::vector<std::string> names;
  const Json calls = host->Calls();
  for (const auto& call : calls["calls"]) {
    if (call["kind"] == kind) names.push_back(call["name"].get<std::string>());
  }
  return names;
}

}  // namespace journey
