#include "GameJourney.h"

#include "engine/io/Gzip.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <utility>

namespace journey {

void GameJourney::Start(const std::string& size, const std::string& now) {
  host.reset();
  std::filesystem::create_directories(DataDir());
  app::RegisterGameScenes();
  drive::HostSetup setup;
  setup.app.shareDir = app::FindShareDir();
  setup.app.options.dataDir = DataDir();
  setup.app.options.configFile = configFile;
  setup.app.options.lang = lang;
  const auto x = size.find('x');
  setup.app.options.size = app::ScreenSize{std::stoi(size.substr(0, x)), std::stoi(size.substr(x + 1))};
  setup.now = drive::ParseLocalTime(now);
  setup.captureLog = false;  // the test's own capture fails on any error
  host = std::make_unique<drive::GameHost>(setup);
  host->Step(2);
}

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

void GameJourney::Configure(const Json& fields) {
  configFile = data.Path() / "config.json";
  std::ofstream(configFile) << fields.dump();
}

void GameJourney::EnterLevel(const std::string& level) {
  Step(240);
  host->Enter(level);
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
    if (p.size() >= suffix.size() && p.compare(p.size() - suffix.size(), suffix.size(), suffix) == 0) return true;
  }
  return false;
}

bool GameJourney::StepUntil(const std::function<bool()>& done, int frames) {
  for (int i = 0; i < frames; ++i) {
    if (done()) return true;
    host->Step(1);
  }
  return done();
}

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
  TapAt(r[0].get<double>() + (r[2].get<double>() / 2), r[1].get<double>() + (r[3].get<double>() / 2), framesAfter);
}

void GameJourney::TapAt(double x, double y, int framesAfter) {
  host->Touch({0, drive::TouchPhase::Down, x, y});
  host->Step(1);
  host->Touch({0, drive::TouchPhase::Up, x, y});
  host->Step(framesAfter);
}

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
  for (int s = 1; s < 10; ++s) {
    const double t = s / 10.0;
    const double x = ax + ((bx - ax) * t);
    const double y = ay + ((by - ay) * t);
    const int there = nearest(x, y);
    if (there != a && there != b) continue;
    host->Touch({0, drive::TouchPhase::Move, x, y});
    host->Step(1);
  }
  host->Touch({0, drive::TouchPhase::Move, bx, by});
  host->Step(1);
  host->Touch({0, drive::TouchPhase::Up, bx, by});
  host->Step(3);
}

void GameJourney::Swipe(double x0, double y0, double x1, double y1, int steps) {
  host->Touch({0, drive::TouchPhase::Down, x0, y0});
  host->Step(1);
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

bool GameJourney::FinishLevel(int maxLines, const std::function<void(const Json&)>& centred) {
  int idle = 0;
  int seenSegment = -1;
  // A line that was not taken is not offered again until the board changes: the next one is tried.
  Json lastMissing;
  std::size_t attempt = 0;
  for (int lines = 0; lines < maxLines;) {
    const Json board = Board();
    if (board["level"].is_null()) return false;
    if (board["trianglesLeft"] == 0 && board["missing"].empty()) return true;
    if (board["blocked"].get<bool>() || board["missing"].empty()) {
      host->Step(10);
      if (++idle > 300) return false;
      continue;
    }
    idle = 0;
    if (board["segment"] != seenSegment) {
      seenSegment = board["segment"].get<int>();
      if (centred) centred(board);
    }
    const Json& missing = board["missing"];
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
    ++lines;
  }
  return false;
}

std::vector<std::string> GameJourney::Calls(const std::string& kind) {
  std::vector<std::string> names;
  const Json calls = host->Calls();
  for (const auto& call : calls["calls"]) {
    if (call["kind"] == kind) names.push_back(call["name"].get<std::string>());
  }
  return names;
}

}  // namespace journey
