/*
 * Drives a running game for the journey tests: it seeds saves, starts the host, sends touches and
 * reads the result back from JSON snapshots of the object tree and the board. WriteSaves may come
 * before Launch, but whatever steps, touches or reads the game needs the host that Launch creates.
 * Frames advance through Step, which also gathers the tutorial funnel, so the waits and gestures
 * built on it lose no funnel step. Waits poll a fresh snapshot before each frame and give up after
 * a frame limit. Helpers that use ASSERT return early only from themselves, so a caller has to
 * check for a fatal failure before going on.
 */
#include "TutorialJourney.h"

#include "app/Content.h"
#include "app/FirstScene.h"
#include "app/Options.h"
#include "modules/movasi/OfflineMovasiSdk.h"

#include "engine/io/Gzip.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "foundation/host/AppHost.h"
#include "foundation/remoteconfig/IRemoteConfig.h"
#include "foundation/services/ServiceDescriptor.h"
#include "testkit/ShippedLevels.h"
#include "tutorial/TutorialHand.h"

#include <fstream>

namespace tutorialjourney {

void TutorialJourney::Launch(const Json& remote, const std::string& size, const std::string& lang) {
  app::RegisterGameScenes();
  drive::HostSetup setup;
  setup.app.shareDir = app::FindShareDir();
  setup.app.options.dataDir = data.Path() / savesFolder;
  // Leaves an existing folder as it is, so saves from WriteSaves or from an earlier run under the
  // same savesFolder are picked up again.
  std::filesystem::create_directories(setup.app.options.dataDir);
  setup.app.options.size = app::ParseScreenSize(size);
  setup.app.options.lang = lang;
  if (!remote.empty()) {
    const auto file = data.Path() / "remote.json";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // host is built.
    std::ofstream(file) << remote.dump();
    setup.app.options.configFile = file;
  }
  setup.captureLog = false;  // the test's own log capture fails on any error
  // The new host is built before the assignment releases an old one, so call Quit first when
  // relaunching; otherwise two hosts exist at once.
  host = std::make_unique<drive::GameHost>(std::move(setup));
  Step(2);
}

namespace {

class AnsweringRemote final : public Quarnel::Foundation::IRemoteConfigService {
 public:
  explicit AnsweringRemote(Json values) : values_(std::move(values)) {}
  bool TryGetValue(std::string_view key, const Quarnel::Foundation::RemoteValueOut& value) override {
    const auto found = values_.find(key);
    // An unknown key returns false before the iterator is dereferenced; a known key still returns
    // false if its value does not convert to the requested type.
    return found != values_.end() && value.type->fromJson(*found, value.target);
  }

 private:
  Json values_;
};

}  // namespace

void TutorialJourney::AnswerRemote(const Json& values) {
  // The service container is used right below, so frames run until the app host has left
  // NotConfigured.
  ASSERT_TRUE(StepUntil(
      [] { return Quarnel::Foundation::AppHost::State() != Quarnel::Foundation::AppHostState::NotConfigured; }));
  auto service = std::make_shared<AnsweringRemote>(values);
  Quarnel::Foundation::ServiceContainerExtension::CreateServiceDescriptor(
      *Quarnel::Foundation::AppHost::ServiceContainer(), service)
      .BindTo<Quarnel::Foundation::IRemoteConfigService>()
      .Add();
  remotes.push_back(service);
}

void TutorialJourney::WriteSaves(int completed, int total, const Json& completeCounts, int undoImpressions,
                                 int doubleTapImpressions) {
  const auto ids = testkit::ProgressionLevelIds();
  const Json progress{{"_levelsInProgress", Json::array()},
                      {"_completedLevels", std::vector<std::string>(ids.begin(), ids.begin() + completed)},
                      {"_totalLevelsCompleteCount", total},
                      {"_indexPlayedLevel", completed}};
  const Json tutorial{{"_showCounts", Json::object()},
                      {"_completeCounts", completeCounts},
                      {"_undoTutorialImpressionsCount", undoImpressions},
                      {"_doubleTapTutorialImpressionsCount", doubleTapImpressions}};
  const auto folder = data.Path() / savesFolder / "Saves";
  std::filesystem::create_directories(folder);
  // Binary mode keeps the gzip bytes from being altered by newline translation. An existing save
  // is overwritten.
  std::ofstream(folder / "progressData", std::ios::binary) << engine::GzipCompress(progress.dump());
  std::ofstream(folder / "tutorialData", std::ios::binary) << engine::GzipCompress(tutorial.dump());
}

void TutorialJourney::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    // Frames run one at a time so that the SDK's calls are drained after each, which keeps the
    // funnel in order. Calls other than tutorial_step are taken too, and dropped.
    host->Step(1);
    using namespace Quarnel::Modules::MovasiSDK;
    if (auto* sdk = dynamic_cast<OfflineMovasiSdk*>(MovasiSdk::Instance())) {
      for (auto& call : sdk->TakeCalls()) {
        if (call.name == "tutorial_step" && call.detail.contains("step"))
          funnel.push_back(call.detail["step"].get<std::string>());
      }
    }
  }
}

// Leaves the funnel empty, so a step is reported by one call only.
std::vector<std::string> TutorialJourney::TakeFunnel() { return std::exchange(funnel, {}); }

std::vector<Json> TutorialJourney::WithComponent(const std::string& component) {
  std::vector<Json> found;
  const Json tree = Tree();
  for (const auto& object : tree["objects"]) {
    for (const auto& name : object["components"]) {
      if (name == component) {
        found.push_back(object);
        // An object that carries the component twice is still listed once.
        break;
      }
    }
  }
  return found;
}

std::optional<Json> TutorialJourney::Find(const std::string& path) {
  const Json tree = Tree();
  for (const auto& object : tree["objects"]) {
    if (object["path"] == path) return object;
  }
  return std::nullopt;
}

std::optional<std::string> TutorialJourney::Bubble() {
  for (const auto& message : WithComponent("TutorialMessage")) {
    // The bubble's label is its child "Label"; the small bubble over a star has one too.
    const std::string label = message["path"].get<std::string>() + "/Label";
    if (auto text = Find(label); text && text->contains("text")) return (*text)["text"].get<std::string>();
  }
  return std::nullopt;
}

// Asks the hand components for their state instead of reading the tree, so a hand that exists but
// is in another state does not count, while Hands() would still list it.
bool TutorialJourney::HandShown() {
  auto& scenes = host->App().GetEngine().Scenes();
  for (engine::Scene* scene : scenes.Scenes()) {
    for (const auto& root : scene->Roots()) {
      for (auto* hand : root->GetComponentsInChildren<Quarnel::Pellion::TutorialHand>()) {
        if (hand->State() == Quarnel::Pellion::TutorialHand::HandState::Shown ||
            hand->State() == Quarnel::Pellion::TutorialHand::HandState::Showing)
          return true;
      }
    }
  }
  return false;
}

Point TutorialJourney::Center(const Json& object) {
  // The rect is x, y, width, height: [100, 200, 60, 40] gives the centre (130, 220).
  const auto& r = object["rect"];
  return {r[0].get<double>() + r[2].get<double>() / 2, r[1].get<double>() + r[3].get<double>() / 2};
}

void TutorialJourney::Tap(Point at, int framesAfter) {
  host->Touch({0, drive::TouchPhase::Down, at.x, at.y});
  // The press gets a frame of its own, so that the game does not receive down and up together.
  Step(1);
  host->Touch({0, drive::TouchPhase::Up, at.x, at.y});
  Step(framesAfter);
}

bool TutorialJourney::TapComponent(const std::string& component, int framesAfter) {
  for (const auto& object : WithComponent(component)) {
    if (object.value("pressable", false)) {
      Tap(Center(object), framesAfter);
      return true;
    }
  }
  return false;
}

bool TutorialJourney::TapPath(const std::string& path, int framesAfter) {
  const auto object = Find(path);
  // Only the first object at the path is considered; if it is not pressable nothing is sent and no
  // frame passes.
  if (!object || !object->value("pressable", false)) return false;
  Tap(Center(*object), framesAfter);
  return true;
}

std::optional<Point> TutorialJourney::Vertex(int index) {
  const Json board = Board();
  // The board does not have to list vertices, and indexing a const Json with a missing key is not
  // allowed.
  if (!board.contains("vertices")) return std::nullopt;
  for (const auto& vertex : board["vertices"]) {
    if (vertex["index"] == index) return Point{vertex["x"].get<double>(), vertex["y"].get<double>()};
  }
  return std::nullopt;
}

bool TutorialJourney::Draw(int a, int b) {
  const auto from = Vertex(a);
  const auto to = Vertex(b);
  // Both ends are looked up before the finger goes down, so a failed lookup leaves no touch half
  // done.
  if (!from || !to) return false;
  host->Touch({0, drive::TouchPhase::Down, from->x, from->y});
  Step(1);
  constexpr int kMoves = 8;
  for (int i = 1; i <= kMoves; ++i) {
    // Runs from 1/8 to 1, so from x 100 to x 180 the moves land on 110, 120 and so on to 180: the
    // finger is on the target star a frame before it lifts.
    const double t = static_cast<double>(i) / kMoves;
    host->Touch({0, drive::TouchPhase::Move, from->x + (to->x - from->x) * t, from->y + (to->y - from->y) * t});
    Step(1);
  }
  host->Touch({0, drive::TouchPhase::Up, to->x, to->y});
  Step(2);
  return true;
}

bool TutorialJourney::WaitForBoard(const std::string& level) {
  return StepUntil(
      [&] {
        const Json board = Board();
        if (board["level"].is_null()) return false;
        if (!level.empty() && board["level"] != level) return false;
        return !board["blocked"].get<bool>();
      },
      1200);
}

void TutorialJourney::FinishLevel() {
  // The count is -1 outside a level, which ends the loop and then fails the check below, so call
  // this while the level is still on the board. The guard bounds the loop if drawing makes no
  // progress.
  for (int guard = 0; guard < 40 && PlayingTrianglesLeft() > 0; ++guard) {
    DrawSegment();
    if (testing::Test::HasFatalFailure()) return;
  }
  ASSERT_EQ(PlayingTrianglesLeft(), 0) << Board().dump();
}

bool TutorialJourney::WaitForWinScreen() {
  const bool shown = StepUntil(
      [&] {
        for (const auto& next : WithComponent("Button")) {
          const std::string path = next["path"].get<std::string>();
          if (path.starts_with("UIScreens/Level_Complete_") && path.ends_with("/Next") &&
              next.value("pressable", false))
            return true;
        }
        return false;
      },
      900);
  // Runs even after a timeout; the result is the one from before these frames.
  Step(60);  // the picture lands and the buttons settle
  return shown;
}

bool TutorialJourney::TapWinScreen(const std::string& button) {
  for (const auto& object : WithComponent("Button")) {
    const std::string path = object["path"].get<std::string>();
    // The slash before the name makes the whole last path segment match, not just its ending.
    if (path.starts_with("UIScreens/Level_Complete_") && path.ends_with("/" + button) &&
        object.value("pressable", false)) {
      Tap(Center(object), 10);
      return true;
    }
  }
  return false;
}

std::optional<TutorialJourney::CollectionOverlay> TutorialJourney::WaitForCollectionTutorial(int frames) {
  std::optional<CollectionOverlay> found;
  const auto kind = [](const Json& object) -> std::string {
    for (const auto& name : object["components"]) {
      if (name == "LevelButton" || name == "RandomLevelButton") return name.get<std::string>();
    }
    return {};
  };
  const auto leaf = [](const Json& object) {
    const std::string path = object["path"].get<std::string>();
    // Without a slash rfind gives npos, and adding 1 wraps to 0, so the whole path is returned.
    return path.substr(path.rfind('/') + 1);
  };
  // Serves both as the wait's condition and as the refresh after it. It collects the copy, the
  // real buttons and the fingertip in one pass and pairs them afterwards, so their order in the
  // tree does not matter.
  const auto look = [&] {
    found.reset();
    std::optional<Json> copy;
    std::vector<Json> buttons;
    std::optional<Point> fingertip;
    const Json tree = Tree();
    for (const auto& object : tree["objects"]) {
      if (!kind(object).empty()) {
        if (object["path"].get<std::string>().find("/CollectionTutorial/") != std::string::npos) {
          copy = object;
        } else {
          buttons.push_back(object);
        }
      }
      for (const auto& name : object["components"]) {
        // The fingertip is the x and y of the hand's rect, not its centre.
        if (name == "TutorialHand") fingertip = Point{object["rect"][0].get<double>(), object["rect"][1].get<double>()};
      }
    }
    if (!copy || !fingertip || !copy->value("pressable", false)) return false;
    // The real button: of the same kind, and for a level the same level.
    for (const auto& button : buttons) {
      if (kind(button) == kind(*copy) && (kind(button) == "RandomLevelButton" || leaf(button) == leaf(*copy)))
        found = CollectionOverlay{*copy, button, *fingertip};
    }
    return found.has_value();
  };
  if (!StepUntil(look, frames)) return std::nullopt;
  Step(30);  // the overlay has faded in and the hand is in
  // Reads the positions again now that things have settled; if the overlay has gone meanwhile, the
  // result is empty.
  look();
  return found;
}

void TutorialJourney::DrawSegment() {
  ASSERT_TRUE(WaitForBoard());
  const Json board = Board();
  const int segment = board["segment"].get<int>();
  for (int guard = 0; guard < 64; ++guard) {
    // The board is read anew for each line, since the last one may have closed the segment. A line
    // that did not register is still in `missing` and is tried again, up to the guard.
    const Json now = Board();
    if (now["level"].is_null() || now["segment"] != segment || now["missing"].empty()) break;
    const auto& line = now["missing"][0];
    ASSERT_TRUE(WaitForBoard());
    ASSERT_TRUE(Draw(line[0].get<int>(), line[1].get<int>()));
  }
  // The segment's fills end and the next one opens, or the picture is complete.
  ASSERT_TRUE(StepUntil(
      [&] {
        const Json now = Board();
        // After the last segment the number need not change, so zero triangles left, or no level
        // at all, also counts as done.
        return now["level"].is_null() || now["segment"] != segment || now["trianglesLeft"] == 0;
      },
      600))
      << "segment " << segment << " never completed: " << Board().dump();
}

}  // namespace tutorialjourney
