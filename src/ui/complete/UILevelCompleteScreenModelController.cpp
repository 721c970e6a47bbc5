/*
 * Turns the finished model about the vertical axis, by an endless tween or by dragging, and keeps
 * the camera's viewport on the image. The model's completion signal, connected while this
 * component is enabled, opens drag input and starts the idle turn. Both ways of turning write
 * yaw_, so each continues from the angle the other left.
 */
#include "ui/complete/UILevelCompleteScreenModelController.h"

#include "engine/render/Raycast.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiSystem.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace Quarnel::Pellion {

int UILevelCompleteScreenModelController::ModelLayer() { return engine::LayerNamed("UIModel"); }

void UILevelCompleteScreenModelController::Setup(const std::shared_ptr<const LevelModel>& modelTemplate,
                                                 bool isLightRequired) {
  if (auto* m = model.TryGet()) m->Setup(modelTemplate);
  if (auto* node = light.TryGet()) node->SetActive(isLightRequired);
}

void UILevelCompleteScreenModelController::OnEnable() {
  if (auto* m = model.TryGet())
    m->OnAnimationCompleted.Connect(this, &UILevelCompleteScreenModelController::OnModelAnimationCompleted);
}

void UILevelCompleteScreenModelController::OnDisable() {
  if (auto* m = model.TryGet())
    m->OnAnimationCompleted.Disconnect(this, &UILevelCompleteScreenModelController::OnModelAnimationCompleted);
  StopIdleRotation();
}

void UILevelCompleteScreenModelController::OnDestroy() { StopIdleRotation(); }

void UILevelCompleteScreenModelController::OnModelAnimationCompleted() {
  isAnimationCompleted = true;
  // The intro ends at zero rotation, so starting from zero avoids a jump.
  yaw_ = 0;
  StartIdleRotation();
  if (auto* target = image.TryGet()) target->SetRaycastTarget(true);
}

bool UILevelCompleteScreenModelController::IsIdleRotating() const { return rotationTween && rotationTween->IsActive(); }

void UILevelCompleteScreenModelController::StartIdleRotation() {
  StopIdleRotation();
  const engine::Ref<UILevelCompleteScreenModelController> self = this;
  // Captured once, because each step adds the tween's turn to this fixed start. From 90, a turn of
  // 300 gives 390, wrapped to 30; the restart from 360 to 0 lands on the same angle.
  const float from = yaw_;
  // Linear and restarting: a full turn every idleRotation360Duration seconds, from wherever it stands.
  rotationTween = engine::tween::FromTo<float>(0.0F, 360.0F, idleRotation360Duration, [self, from](const float& turn) {
    if (!self) return;
    self->yaw_ = std::fmod(from + turn, 360.0F);
    self->ApplyYaw();
  });
  rotationTween->SetEase(engine::Ease::Linear)
      .SetLoops(engine::Tween::Infinite, engine::LoopType::Restart)
      .SetTarget(*this);
}

void UILevelCompleteScreenModelController::StopIdleRotation() {
  if (rotationTween) rotationTween->Kill();
  rotationTween.reset();
}

void UILevelCompleteScreenModelController::ApplyYaw() {
  auto* m = model.TryGet();
  auto* node = m != nullptr ? m->ModelInstance() : nullptr;
  // Without a model instance the yaw still advances, but nothing is turned.
  if (node != nullptr) node->SetRotation(glm::angleAxis(glm::radians(yaw_), glm::vec3(0, 1, 0)));
}

std::uint8_t UILevelCompleteScreenModelController::PointerKinds() const {
  // Asks for no pointer events until the intro is over, so a drag cannot compete with its
  // rotation.
  return isAnimationCompleted ? engine::ui::kPointerDrag : 0;
}

void UILevelCompleteScreenModelController::OnBeginDrag(const engine::ui::PointerEvent& /*e*/) {
  if (isAnimationCompleted) StopIdleRotation();
}

void UILevelCompleteScreenModelController::OnDrag(const engine::ui::PointerEvent& e) {
  if (!isAnimationCompleted) return;
  // A positive delta.x lowers the angle: from 10, a delta of 40 at speed 1 gives -30. The value is
  // not wrapped here; the idle turn's fmod does that later.
  yaw_ -= rotationSpeed * e.delta.x;
  ApplyYaw();
}

void UILevelCompleteScreenModelController::OnEndDrag(const engine::ui::PointerEvent& /*e*/) {
  if (isAnimationCompleted) StartIdleRotation();
}

void UILevelCompleteScreenModelController::LateUpdate() {
  auto* camera = viewCamera.TryGet();
  auto* target = image.TryGet();
  auto* ui = engine::ui::UiSystem::TryCurrent();
  if (camera == nullptr || target == nullptr || ui == nullptr) return;
  // The camera draws into the image's rectangle, right above the screen's canvas.
  if (auto* own = canvas.TryGet()) camera->SetDepth(own->Depth() + 0.05F);
  const auto screen = ui->ScreenRect(target->GetRectTransform());
  if (!screen) return;
  // The lower bound of 1 prevents division by zero when the screen has no size.
  const glm::vec2 size = glm::max(glm::vec2(ui->ScreenSize()), glm::vec2(1));
  auto& settings = camera->Settings();
  // The viewport is a fraction of the screen: a 540-wide image starting at 270 on a 1080-wide
  // screen gives position 0.25 and size 0.5. The minimum of 0.001 keeps a collapsed image from
  // producing an empty viewport.
  settings.viewportPosition = screen->min / size;
  settings.viewportSize = glm::max(screen->size / size, glm::vec2(0.001F));
}

}  // namespace Quarnel::Pellion
