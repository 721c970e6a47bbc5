#pragma once
// Keeps a diorama's camera framing its whole world in whatever view it draws into, so that a wide view
// (a tablet's) shows the world as large as a phone's narrow one: the vertical field of view is the
// smallest at which the world, turned any way about the orbit axis, fills `fill` of the view's height
// and of its width, whichever is reached first.
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace Quarnel::Pellion::Scenes {

class DioramaFraming : public engine::Component {
 public:
  // The vertical field of view, in degrees, for a view of this width over height.
  float FieldOfViewFor(float aspect) const;

  // Set in the editor. The world's half extents seen from the camera, as tangents of the angle from the
  // camera's axis: across (left and right alike) and up and down (alike, the camera looking at the
  // middle of the world).
  engine::Ref<engine::Camera> camera;
  float halfTanAcross = 0.25F;
  float halfTanUp = 0.2F;
  float fill = 0.9F;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void LateUpdate() override;

 private:
  // The view's shape may change until the frame is drawn: set again just before the camera draws.
  void Frame();

  engine::Ref<engine::Camera> subscribed_;
};

}  // namespace Quarnel::Pellion::Scenes
