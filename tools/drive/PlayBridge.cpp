#include "PlayBridge.h"

#include "DriveProtocol.h"
#include "core/Director.h"
#include "data/ContentManager.h"
#include "data/DailyChallenge.h"
#include "flow/GameplayPlayground.h"
#include "flow/PlaygroundsManager.h"
#include "foundation/services/IServiceContainer.h"
#include "foundation/utils/EngineCancellationTokenSource.h"
#include "gameplay/camera/IGameplayCameraController.h"
#include "gameplay/controller/PuzzleController.h"
#include "gameplay/input/PuzzleInput.h"
#include "gameplay/model/Puzzle.h"
#include "gameplay/view/PuzzleVertexView.h"

#include "engine/ui/UiSystem.h"

#include <cmath>
#include <map>

namespace drive {

using namespace Quarnel::Pellion;

Json PlayBridge::Board() {
  const auto playgrounds = Director::Playgrounds();
  const auto level = playgrounds ? playgrounds->GetCurrentPlayground<GameplayPlayground>() : nullptr;
  PuzzleController* controller = level ? level->Puzzle() : nullptr;
  const Puzzle* puzzle = controller != nullptr ? controller->Data() : nullptr;
  if (puzzle == nullptr || !level->LevelPreset()) return {{"level", nullptr}};
  const auto container = Director::Container();
  const auto camera = container ? container->GetService<IGameplayCameraController>() : nullptr;
  const auto input = container ? container->GetService<PuzzleInput>() : nullptr;
  const bool held = (camera && camera->IsBlocked()) || !input || input->IsBlocked(PuzzleInputType::Connection);

  // Where each open star is on the screen (pixels, y up), and whether a finger put there would reach the
  // board now.
  struct Star {
    glm::vec2 at;
    bool onScreen;
    bool takesLine;
  };
  const auto* ui = engine::ui::UiSystem::TryCurrent();
  std::map<int, Star> stars;
  Json vertices = Json::array();
  Json missing = Json::array();
  const auto& all = puzzle->Vertices();
  for (const auto& vertex : all) {
    if (!vertex.IsSelectable()) continue;
    const glm::vec2 at = camera ? camera->WorldToScreenPoint(vertex.Position()) : vertex.Position();
    stars[vertex.Index()] = {at, ui == nullptr || ui->OnScreen(at), !held && input->TakesLineAt(at)};
    vertices.push_back({{"index", vertex.Index()},
                        {"x", std::lround(at.x)},
                        {"y", std::lround(static_cast<float>(screen_.y) - at.y)},
                        {"left", vertex.CurrentConnectionsLeft()}});
    // Only lines that can be drawn now: both ends open, each still taking this line. A partner without
    // lines left (a wrong line used up its count) cannot be touched, so its line is not offered.
    for (const auto& other : all) {
      if (other.Index() > vertex.Index() && other.IsSelectable() &&
          vertex.ContainsRequiredAvailableAndInactiveConnection(other) && vertex.CanAddConnection(other) &&
          other.CanAddConnection(vertex)) {
        missing.push_back({vertex.Index(), other.Index()});
      }
    }
  }
  // Blocked while no line could be drawn by a finger: one end must take the touch and the other be on the
  // screen for the finger to reach. With no line missing, while no star with lines left takes a touch.
  bool blocked = true;
  for (const auto& line : missing) {
    const Star& a = stars.at(line[0].get<int>());
    const Star& b = stars.at(line[1].get<int>());
    if ((a.takesLine && b.onScreen) || (b.takesLine && a.onScreen)) blocked = false;
  }
  if (missing.empty()) {
    for (const auto& vertex : all) {
      if (vertex.IsSelectable() && vertex.CurrentConnectionsLeft() > 0 && stars.at(vertex.Index()).takesLine)
        blocked = false;
    }
  }
  return {{"level", level->LevelPreset()->ID()},
          {"segment", puzzle->CurrentSegment()},
          {"trianglesLeft", puzzle->TrianglesLeftToComplete()},
          {"blocked", blocked},
          {"vertices", std::move(vertices)},
          {"missing", std::move(missing)}};
}

void PlayBridge::Enter(const std::string& level) {
  const auto playgrounds = Director::Playgrounds();
  const auto content = Director::Content();
  if (!playgrounds || !content) throw DriveError("no game loaded");
  const auto config = content->GetLevelConfig(level);
  if (config) {
    playgrounds->EnterGameplayAsync(*config, Quarnel::Foundation::Utils::EngineCancellationTokenSource::GlobalToken())
        .Detach();
    return;
  }
  // Daily, scene and tutorial levels are outside the progression: played as their own kind.
  auto preset = content->GetLevelPreset(level);
  // The daily pictures are known only to the months that hold them.
  for (const auto& month : content->Settings().DailyChallenges()) {
    if (preset || !month) break;
    for (const auto& day : month->Levels()) {
      if (day && day->ID() == level) preset = day;
    }
  }
  if (!preset) throw DriveError("no level called \"" + level + "\"");
  playgrounds
      ->EnterGameplayAsync(preset, LevelType::Default,
                           Quarnel::Foundation::Utils::EngineCancellationTokenSource::GlobalToken())
      .Detach();
}

}  // namespace drive
