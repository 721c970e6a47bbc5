#pragma once
// Holds its rectangle to at most a given width, centred across the span its anchors give it in the
// parent: on a wide screen a column keeps the proportions it was laid out for, with the room left over
// on either side. Its horizontal offsets are its own; anchors, pivot and the vertical axis are left as
// they were set. The parent's size is followed as it changes.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine::ui {

class RectTransform;

class MaxWidthFitter : public Component {
 public:
  float MaxWidth() const { return maxWidth_; }
  void SetMaxWidth(float width);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Apply();
  RectTransform* rect_ = nullptr;
  Ref<RectTransform> parent_;
  float maxWidth_ = 1080;
};

}  // namespace engine::ui
