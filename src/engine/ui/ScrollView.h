#pragma once
// A viewport over content larger than itself: dragged, flung, pulled elastically past its ends and
// scrolled by the wheel (ScrollMotion does the arithmetic). The content is the viewport's child; the
// view moves it by its anchored position. A finger put down on a gliding view stops it, so that a tap
// lands on what the player saw. OnValueChanged carries the normalized position whenever the
// content moved, and never before it first moved.
#include "engine/scene/Component.h"
#include "engine/scene/Signal.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollMotion.h"

namespace engine::ui {

class ScrollView : public Component, public PointerReceiver {
 public:
  ScrollSettings& Settings() { return motion_.settings; }
  RectTransform* Viewport() const { return viewport_.TryGet(); }
  void SetViewport(RectTransform* viewport) { viewport_ = Ref<RectTransform>(viewport); }
  RectTransform* Content() const { return content_.TryGet(); }
  void SetContent(RectTransform* content);

  Signal<glm::vec2> OnValueChanged;

  glm::vec2 NormalizedPosition();
  void SetNormalizedPosition(glm::vec2 position);
  float VerticalNormalizedPosition() { return NormalizedPosition().y; }
  void SetVerticalNormalizedPosition(float value);
  float HorizontalNormalizedPosition() { return NormalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float value);
  glm::vec2 Velocity() const { return motion_.Velocity(); }
  void SetVelocity(glm::vec2 velocity) { motion_.SetVelocity(velocity); }
  void StopMovement() { motion_.SetVelocity(glm::vec2(0)); }
  bool Dragging() const { return motion_.Dragging(); }

  std::uint8_t PointerKinds() const override;
  void OnPotentialDrag(const PointerEvent& e) override;
  void OnBeginDrag(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  void OnEndDrag(const PointerEvent& e) override;
  void OnScroll(const PointerEvent& e) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  void Sync();
  void Moved(glm::vec2 normalized);
  void Follow();
  glm::vec2 Pointer(const PointerEvent& e) const;

  ScrollMotion motion_;
  RectTransform* rect_ = nullptr;
  Ref<RectTransform> viewport_;
  Ref<RectTransform> content_;
  Ref<Canvas> canvas_;
  glm::vec2 applied_{0};
};

}  // namespace engine::ui
