/*
 * Copies the safe area into the rectangle's anchors on enable, and again from LateUpdate when the
 * area or the screen size differs from the last one applied; Awake must have set rect_ before
 * Apply runs.
 */
#include "engine/ui/SafeAreaFitter.h"

#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

void SafeAreaFitter::Awake() { rect_ = &RectTransform::Of(GetNode()); }

void SafeAreaFitter::Apply() {
  PixelRect safe = UiSystem::Current().SafeArea();
  glm::ivec2 screen = UiSystem::Current().ScreenSize();
  applied_ = safe;
  screen_ = screen;
  AnchorPair anchors = SafeAreaAnchors(screen, safe);
  RectLayout layout = rect_->Layout();
  layout.anchorMin = anchors.min;
  layout.anchorMax = anchors.max;
  // With no offsets, the anchors alone decide the edges.
  layout.anchoredPosition = glm::vec2(0);
  layout.sizeDelta = glm::vec2(0);
  rect_->SetLayout(layout);
}

void SafeAreaFitter::LateUpdate() {
  PixelRect safe = UiSystem::Current().SafeArea();
  glm::ivec2 screen = UiSystem::Current().ScreenSize();
  if (safe != applied_ || screen != screen_) Apply();
}

}  // namespace engine::ui
