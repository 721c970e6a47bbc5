/*
 * Ties one diorama, held by a weak reference, to the rectangle of this view. Loader and diorama
 * calls switch between the spinner and the model, and each late update turns the rectangle into
 * the viewport of the diorama's camera. Pointer events go to the same diorama: a drag turns its
 * camera, a tap is tested against its next level. The reference is looked up anew on each use, so
 * nothing happens once the diorama is gone.
 */
#include "scenes/ui/UISceneDioramaView.h"

#include "engine/render/SceneRenderer.h"
#include "engine/scene/Node.h"
#include "engine/ui/UiSystem.h"

#include <glm/common.hpp>

void UISceneDioramaView::SetLoader() {
  if (auto* loader = spinner.TryGet()) loader->SetActive(true);
  ShowDiorama(false);
}

void UISceneDioramaView::SetDiorama(Diorama* value) {
  if (auto* loader = spinner.TryGet()) loader->SetActive(false);
  diorama = value;
  ShowDiorama(true);
  // Sets the viewport now instead of at the next late update, so the camera does not start with
  // the one it had before.
  LateUpdate();
}

void UISceneDioramaView::ForgetDiorama(const Diorama* value) {
  // A late call for an old diorama must not drop the newer one.
  if (value != nullptr && diorama.TryGet() == value) diorama = nullptr;
}

std::shared_ptr<const Quarnel::Pellion::SceneDioramaDescriptor> UISceneDioramaView::DioramaDescriptor() const {
  const auto* shown = diorama.TryGet();
  return shown != nullptr ? shown->Descriptor() : nullptr;
}

void UISceneDioramaView::ShowDiorama(bool visible) const {
  if (auto* shown = diorama.TryGet()) shown->GetNode().SetActive(visible);
}

void UISceneDioramaView::OnEnable() { ShowDiorama(true); }

void UISceneDioramaView::OnDisable() { ShowDiorama(false); }

void UISceneDioramaView::LateUpdate() {
  const auto* shown = diorama.TryGet();
  const auto* rect = rectTransform.TryGet();
  if (shown == nullptr || rect == nullptr || shown->CameraController() == nullptr) return;
  auto* camera = shown->CameraController()->Camera();
  const auto area = engine::ui::UiSystem::Current().ScreenRect(*rect);
  const glm::vec2 screen = glm::vec2(engine::SceneRenderer::ScreenSize());
  if (camera == nullptr || !area || screen.x <= 0 || screen.y <= 0) return;
  // The viewport is in fractions of the screen, cut at its edges: on a screen 2000 high, an area
  // from 500 to 1500 gives position 0.25 and size 0.5.
  const glm::vec2 lo = glm::clamp(area->min / screen, glm::vec2(0), glm::vec2(1));
  const glm::vec2 hi = glm::clamp(area->Max() / screen, glm::vec2(0), glm::vec2(1));
  camera->Settings().viewportPosition = lo;
  // An area wholly off the screen clamps both corners to the same edge; the floor keeps the size
  // above zero.
  camera->Settings().viewportSize = glm::max(hi - lo, glm::vec2(1e-3F));
}

std::uint8_t UISceneDioramaView::PointerKinds() const {
  return IsInteractable && diorama ? engine::ui::kPointerClick | engine::ui::kPointerDrag : 0;
}

void UISceneDioramaView::OnDrag(const engine::ui::PointerEvent& e) {
  auto* shown = diorama.TryGet();
  if (shown == nullptr || !IsInteractable || shown->CameraController() == nullptr) return;
  shown->CameraController()->Rotate(rotationSensitivity * e.delta.x);
}

void UISceneDioramaView::OnPointerClick(const engine::ui::PointerEvent& e) {
  auto* shown = diorama.TryGet();
  if (shown == nullptr || !IsInteractable) return;
  const glm::vec2 screen = glm::vec2(engine::SceneRenderer::ScreenSize());
  // The tap is passed as a fraction of the screen, the same measure as the viewport.
  std::shared_ptr<const Quarnel::Pellion::LevelPreset> level;
  if (shown->IsNextLevelClick(e.position / screen, level)) OnLevelClick.Emit(level);
}
