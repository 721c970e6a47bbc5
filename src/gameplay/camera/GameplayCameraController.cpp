#include "gameplay/camera/GameplayCameraController.h"

#include "engine/Engine.h"
#include "engine/device/Display.h"
#include "engine/scene/Node.h"

namespace Quarnel::Pellion {

void GameplayCameraController::Awake() { Place(); }

void GameplayCameraController::Update() { camera_.Update(engine::Engine::Current().GetTime().Delta()); }

void GameplayCameraController::Place() {
  if (auto* engine = engine::Engine::TryCurrent(); engine != nullptr && engine->GetDevice().display != nullptr) {
    const glm::vec2 screen(engine->GetDevice().display->Size());
    if (screen.x > 0 && screen.y > 0 && screen != camera_.ScreenSize()) {
      // A resized window scales the screen, its shape kept: the viewport scales along until its owner
      // pushes it again.
      const engine::Bounds viewport = camera_.ScreenSpaceBounds();
      const glm::vec2 scale = screen / camera_.ScreenSize();
      camera_.SetScreenSize(screen);
      camera_.SetScreenSpaceBounds({viewport.min * glm::vec3(scale, 0), viewport.max * glm::vec3(scale, 0)});
    }
  }
  auto& node = GetNode();
  const glm::vec2 position = camera_.Position();
  node.SetLocalPosition({position, node.LocalPosition().z});
}

engine::CameraSettings GameplayCameraController::Settings() const {
  engine::CameraSettings settings;
  settings.projection = engine::Projection::Orthographic;
  settings.orthographicSize = camera_.OrthographicSize();
  return settings;
}

engine::Task<> GameplayCameraController::WaitForUnblock(engine::CancellationToken token) {
  if (!camera_.IsBlocked()) co_return;
  auto linked = engine::CancellationTokenSource::CreateLinked({DestroyToken(), token});
  while (camera_.IsBlocked() && !linked.IsCancellationRequested()) co_await engine::NextFrame();
  linked.Dispose();
}

}  // namespace Quarnel::Pellion
