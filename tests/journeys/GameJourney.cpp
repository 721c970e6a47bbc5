#include "GameJourney.h"

#include <algorithm>

namespace journey {

void GameJourney::Start(const std::string& size, const std::string& now) {
  host.reset();
  app::RegisterGameScenes();
  drive::HostSetup setup;
  setup.app.shareDir = app::FindShareDir();
  setup.app.options.dataDir = data.Path();
  const auto x = size.find('x');
  setup.app.options.size = app::ScreenSize{std::stoi(size.substr(0, x)), std::stoi(size.substr(x + 1))};
  setup.now = drive::ParseLocalTime(now);
  setup.captureLog = false;  // the test's own capture fails on any error
  host = std::make_unique<drive::GameHost>(setup);
  host->Step(2);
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
  auto at = [&](int index) {
    for (const auto& v : board["vertices"]) {
      if (v["index"] == index) return std::pair{v["x"].get<double>(), v["y"].get<double>()};
    }
    ADD_FAILURE() << "star " << index << " is not open";
    return std::pair{0.0, 0.0};
  };
  const auto [ax, ay] = at(a);
  const auto [bx, by] = at(b);
  host->Touch({0, drive::TouchPhase::Down, ax, ay});
  host->Step(1);
  for (int s = 1; s <= 4; ++s) {
    const double t = s / 4.0;
    host->Touch({0, drive::TouchPhase::Move, ax + ((bx - ax) * t), ay + ((by - ay) * t)});
    host->Step(1);
  }
  host->Touch({0, drive::TouchPhase::Up, bx, by});
  host->Step(3);
}

bool GameJourney::FinishLevel(int maxLines) {
  int idle = 0;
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
    Draw(board, board["missing"][0][0].get<int>(), board["missing"][0][1].get<int>());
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
