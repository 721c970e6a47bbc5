#pragma once
// The base of everything that a pointer presses: whether it answers, and how it looks while pressed or
// unavailable. A press answers in the same frame: the pressed tint and scale are applied at once; on
// release the scale eases back. Non-interactable (its own flag, or a canvas group above) it takes no
// pointer events at all, so a press on it reaches nothing.
#include "engine/scene/Component.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerRouter.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine::ui {

class RectTransform;

struct SelectableLook {
  glm::vec4 normal{1};
  glm::vec4 pressed{0.8F, 0.8F, 0.8F, 1};
  glm::vec4 disabled{0.8F, 0.8F, 0.8F, 0.5F};
  float pressedScale = 1;        // 1: no scale change
  float releaseSeconds = 0.15F;  // the scale's way back
};

class Selectable : public Component, public PointerReceiver {
 public:
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool value);
  // Its own flag and every canvas group above it.
  bool IsInteractable() const;
  bool IsPressed() const { return pressed_; }

  Graphic* TargetGraphic() const { return target_.TryGet(); }
  void SetTargetGraphic(Graphic* graphic);
  const SelectableLook& Look() const { return look_; }
  void SetLook(const SelectableLook& look);

  std::uint8_t PointerKinds() const override;
  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;

  RectTransform& GetRectTransform() const { return *rect_; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;
  // The events a subclass takes while interactable, besides presses.
  virtual std::uint8_t ExtraKinds() const { return 0; }

 private:
  void ApplyTint();
  RectTransform* rect_ = nullptr;
  Ref<Graphic> target_;
  SelectableLook look_;
  glm::vec3 restScale_{1};
  float releaseLeft_ = 0;
  bool interactable_ = true;
  bool shownInteractable_ = true;
  bool pressed_ = false;
  bool scaled_ = false;
};

}  // namespace engine::ui
