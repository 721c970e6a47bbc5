/*
 * Wraps the plain camera state in a component and carries it to the scene. Awake registers the
 * component and places the node, Update advances the pending zoom, and the late step copies
 * position and projection outwards. Data flows from the camera state to the node and engine
 * camera, so a position written directly to the node in x or y is overwritten by the next Place.
 */
#include "gameplay/camera/GameplayCameraController.h"

#include "core/Director.h"
#include "gameplay/model/PuzzleEvents.h"

#include "engine/Engine.h"
#include "engine/device/Display.h"
#include "engine/scene/Node.h"
#include "foundation/events/IEventBus.h"
#include "foundation/services/IServiceContainer.h"
#include "foundation/services/ServiceDescriptor.h"

#include <memory>

namespace Quarnel::Pellion {

void GameplayCameraController::Awake() {
  camera_.OnZoomApplied().Connect(this, &GameplayCameraController::PublishZoomApplied);
  if (const auto container = Director::Container()) {
    auto self = std::static_pointer_cast<GameplayCameraController>(shared_from_this());
    Foundation::ServiceContainerExtension::CreateServiceDescriptor(*container, std::move(self))
        .BindTo<IGameplayCameraController>()
        .BindTo<GameplayCameraController>()
        .Add();
  }
  // Gives the node a valid position before the first late update.
  Place();
}

void GameplayCameraController::OnDestroy() {
  if (const auto container = Director::Container()) container->RemoveService(this);
}

void GameplayCameraController::PublishZoomApplied(float delta) {
  // The bus is looked up at each publish; with none present the change is simply not published.
  if (const auto bus = Director::EventBus()) bus->Publish(PuzzleZoomAppliedEvent{delta});
}

void GameplayCameraController::Update() { camera_.Update(engine::Engine::Current().GetTime().Delta()); }

void GameplayCameraController::Place() {
  if (auto* engine = engine::Engine::TryCurrent(); engine != nullptr && engine->GetDevice().display != nullptr) {
    const glm::vec2 screen(engine->GetDevice().display->Size());
    if (screen.x > 0 && screen.y > 0 && screen != camera_.ScreenSize()) {
      // A resized window scales the screen, its shape kept: the viewport scales along until its owner
      // pushes it again.
      const engine::Bounds viewport = camera_.ScreenSpaceBounds();
      // Both the viewport and the scale must be read before SetScreenSize, which replaces the old
      // size and resets the viewport. When the screen halves from 1080 by 2160 to 540 by 1080, a
      // viewport spanning y 200 to 1800 becomes 100 to 900.
      const glm::vec2 scale = screen / camera_.ScreenSize();
      camera_.SetScreenSize(screen);
      camera_.SetScreenSpaceBounds({viewport.min * glm::vec3(scale, 0), viewport.max * glm::vec3(scale, 0)});
    }
  }
  auto& node = GetNode();
  const glm::vec2 position = camera_.Position();
  // Only x and y follow the camera; the node keeps its own depth.
  node.SetLocalPosition({position, node.LocalPosition().z});
  if (auto* view = node.GetComponent<engine::Camera>()) view->Settings() = Settings();
}

engine::CameraSettings GameplayCameraController::Settings() const {
  engine::CameraSettings settings;
  // Starts from the engine camera's present settings, so writing the result back in Place
  // preserves the fields not set below.
  if (const auto* view = GetNode().GetComponent<engine::Camera>()) settings = view->Settings();
  settings.projection = engine::Projection::Orthographic;
  settings.orthographicSize = camera_.OrthographicSize();
  return settings;
}

engine::Task<> GameplayCameraController::WaitForUnblock(engine::CancellationToken token) {
  if (!camera_.IsBlocked()) co_return;
  // Either the caller's token or the destruction of this component ends the wait.
  auto linked = engine::CancellationTokenSource::CreateLinked({DestroyToken(), token});
  while (camera_.IsBlocked() && !linked.IsCancellationRequested()) co_await engine::NextFrame();
  linked.Dispose();
}

}  // namespace Quarnel::Pellion
