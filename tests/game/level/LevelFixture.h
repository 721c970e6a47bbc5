#pragma once
// A level on a running engine: the board and its controller, the input, the board camera, and touches
// injected as the platform would report them, at the screen pixels of board points.
#include "authored/BoardTemplates.h"
#include "core/Director.h"
#include "data/LevelPreset.h"
#include "data/puzzle/PuzzlePreset.h"
#include "gameplay/camera/GameplayCameraController.h"
#include "gameplay/controller/PuzzleController.h"
#include "gameplay/input/PuzzleInput.h"
#include "gameplay/view/PuzzleView.h"

#include "engine/EngineFixture.h"
#include "engine/assets/Assets.h"
#include "engine/device/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/UiSystem.h"
#include "foundation/events/EventBus.h"
#include "foundation/events/EventBusExtension.h"
#include "foundation/services/ServiceContainer.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace leveltest {

using namespace Quarnel::Pellion;

// Two segments: the triangle 0-1-2, then 1-3-2 beside it.
std::shared_ptr<PuzzlePreset> TwoSegmentPreset();

// Counts the messages a level sends on the director's bus.
struct BusLog : engine::Object {
  int complete = 0;
  int failed = 0;
  std::vector<int> opened;
  std::vector<int> added;
  void OnComplete(const PuzzleCompleteEvent& /*e*/) { ++complete; }
  void OnFailed(const PuzzleConnectionFailedEvent& /*e*/) { ++failed; }
  void OnOpened(const PuzzleSegmentOpenedEvent& e) { opened.push_back(e.index); }
  void OnAdded(const PuzzleConnectionAddedEvent& e) { added.push_back(e.connection.ID()); }
};

struct Level {
  engine::Node* board = nullptr;
  PuzzleView* view = nullptr;
  PuzzleController* controller = nullptr;
};

class LevelTest : public enginetest::EngineTest {
 protected:
  LevelTest() : LevelTest(engine::Device{}) {}
  explicit LevelTest(engine::Device device);
  ~LevelTest() override;

  // Loads and initializes a level of `preset` under the address `id`.
  Level StartLevel(const std::string& id, const std::shared_ptr<PuzzlePreset>& preset);
  PuzzleInput* AddInput();

  glm::vec2 Screen(glm::vec2 board) const { return camera->WorldToScreenPoint(board); }
  glm::vec2 VertexScreen(const Level& level, int index) const;
  // One frame with these touches reported.
  void Touch(std::vector<engine::Touch> touches);
  // A finger from vertex a to vertex b over a few frames, lifted there.
  void Drag(const Level& level, int a, int b);

  std::shared_ptr<Quarnel::Foundation::EventBus> bus = std::make_shared<Quarnel::Foundation::EventBus>();
  std::shared_ptr<Quarnel::Foundation::ServiceContainer> container =
      std::make_shared<Quarnel::Foundation::ServiceContainer>();
  std::shared_ptr<BusLog> log = std::make_shared<BusLog>();
  GameplayCameraController* camera = nullptr;
  std::deque<engine::InputFrame> pending;
};

}  // namespace leveltest
