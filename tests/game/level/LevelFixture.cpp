/*
 * Builds a playable level on the test engine and feeds it touches frame by frame. The constructor
 * gives the Director the fixture's bus and container, creates the camera and installs an input
 * source that drains `pending`. StartLevel registers a preset, then loads and initializes a board
 * from it. Touch queues one input frame and runs the engine, and Drag chains such touches into a
 * gesture.
 */
#include "game/level/LevelFixture.h"

#include "game/model/PuzzleFixture.h"

namespace leveltest {

using Quarnel::Foundation::EventBusExtension;

std::shared_ptr<PuzzlePreset> TwoSegmentPreset() {
  Quarnel::Pellion::testing::PresetBuilder builder(2);
  builder.Vertex(-0.5F, -0.5F).Vertex(0.5F, -0.5F).Vertex(0.0F, 0.5F).Vertex(0.9F, 0.6F);
  builder.FilledTriangle(0, 1, 2, 0);
  // Edge 1-2 is shared, so it is listed for the second segment too; once drawn in the first, only
  // 1-3 and 3-2 remain.
  builder.Line(1, 3, 1).Line(3, 2, 1).Line(1, 2, 1).Triangle(1, 3, 2, 1);
  return builder.Build();
}

LevelTest::LevelTest(engine::Device device) : EngineTest(device) {
  Director::SetEventBus(bus);
  Director::SetContainer(container);
  Authored::RegisterBoardTemplates();
  auto* node = engine::Node::Create("Camera");
  node->SetLocalPosition({0, 0, 10});
  node->AddComponent<engine::Camera>();
  camera = node->AddComponent<GameplayCameraController>();
  engine::ui::UiSystem::Current().SetInputSource([this] {
    // With nothing queued the frame has no touches, so a plain Frame() never repeats the last one.
    if (pending.empty()) return engine::InputFrame{};
    auto frame = pending.front();
    pending.pop_front();
    return frame;
  });
  EventBusExtension::SubscribeAssignable(*bus, log.get(), &BusLog::OnComplete);
  EventBusExtension::SubscribeAssignable(*bus, log.get(), &BusLog::OnFailed);
  EventBusExtension::SubscribeAssignable(*bus, log.get(), &BusLog::OnOpened);
  EventBusExtension::SubscribeAssignable(*bus, log.get(), &BusLog::OnAdded);
  Frame();
}

LevelTest::~LevelTest() {
  EndRun();
  Director::Reset();
}

Level LevelTest::StartLevel(const std::string& id, const std::shared_ptr<PuzzlePreset>& preset) {
  const std::string address = "puzzles/" + id;
  // The lambda keeps the preset alive and returns that same object on every call.
  engine::Assets::Current().Register<PuzzlePreset>(address, [preset] { return preset; });
  Level level;
  level.board = engine::Node::Create("Puzzle " + id);
  level.view = level.board->AddComponent<PuzzleView>();
  level.view->SetVertexViewTemplate(engine::Templates::Find(Authored::kVertexViewTemplate));
  level.view->SetLineViewTemplate(engine::Templates::Find(Authored::kLineViewTemplate));
  level.controller = level.board->AddComponent<PuzzleController>();
  level.controller->SetView(level.view);
  auto load = level.controller->Load(std::make_shared<LevelPreset>(id, id, address));
  // Waits at most ten frames, so a load that never finishes cannot hang the test.
  for (int i = 0; i < 10 && !load.IsDone(); ++i) Frame();
  EXPECT_EQ(load.Result(), PuzzleController::AsyncOperationStatus::Succeeded);
  level.controller->Initialize();
  return level;
}

PuzzleInput* LevelTest::AddInput() { return engine::Node::Create("Input")->AddComponent<PuzzleInput>(); }

glm::vec2 LevelTest::VertexScreen(const Level& level, int index) const {
  // A negative index turns into a huge size_t, so at() throws for it as for one past the end.
  return Screen(level.controller->Data()->Vertices().at(static_cast<std::size_t>(index)).Position());
}

void LevelTest::Touch(std::vector<engine::Touch> touches) {
  engine::InputFrame frame;
  frame.touches = std::move(touches);
  pending.push_back(frame);
  Frame();
}

void LevelTest::Drag(const Level& level, int a, int b) {
  const glm::vec2 from = VertexScreen(level, a);
  const glm::vec2 to = VertexScreen(level, b);
  Touch({{0, engine::TouchPhase::Began, from, {}}});
  for (int step = 1; step <= 4; ++step) {
    // Moves land at 1/4, 1/2, 3/4 and the full way: from x 100 to 300 they report 150, 200, 250,
    // 300.
    const glm::vec2 at = from + ((to - from) * (static_cast<float>(step) / 4.0F));
    Touch({{0, engine::TouchPhase::Moved, at, {}}});
  }
  Touch({{0, engine::TouchPhase::Ended, to, {}}});
  Frame();
}

}  // namespace leveltest
