#pragma once
// The 3D view of the win screen: a camera of its own draws the level's model into the rectangle of
// `image`, just above the screen's canvas. After the model's intro the model turns slowly by itself,
// and a horizontal drag on the image turns it by hand (the idle turn stops meanwhile and starts again
// when the drag ends).
#include "data/LevelPreset.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerRouter.h"
#include "ui/complete/UILevelCompleteScreenModel.h"

#include <memory>

namespace engine {
class Tween;
}

namespace Quarnel::Pellion {

class UILevelCompleteScreenModelController final : public engine::Component, public engine::ui::PointerReceiver {
 public:
  // The layer of the model and of its camera's culling mask.
  static int ModelLayer();

  void Setup(const std::shared_ptr<const LevelModel>& modelTemplate, bool isLightRequired);
  bool IsAnimationCompleted() const { return isAnimationCompleted; }
  bool IsIdleRotating() const;
  // The model's turn about the world's up axis, in degrees.
  float Yaw() const { return yaw_; }

  std::uint8_t PointerKinds() const override;
  void OnBeginDrag(const engine::ui::PointerEvent& e) override;
  void OnDrag(const engine::ui::PointerEvent& e) override;
  void OnEndDrag(const engine::ui::PointerEvent& e) override;

  engine::Ref<engine::ui::Image> image;
  engine::Ref<UILevelCompleteScreenModel> model;
  engine::Ref<engine::Camera> viewCamera;
  engine::Ref<engine::Node> light;
  engine::Ref<engine::ui::Canvas> canvas;  // the screen's: the view draws just above it
  float idleRotation360Duration = 10.0F;
  float rotationSpeed = 1.0F;
  bool isAnimationCompleted = false;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void LateUpdate() override;

 private:
  void OnModelAnimationCompleted();
  void StartIdleRotation();
  void StopIdleRotation();
  void ApplyYaw();

  std::shared_ptr<engine::Tween> rotationTween;
  float yaw_ = 0;
};

}  // namespace Quarnel::Pellion
