#pragma once
// Settings for a whole subtree: an alpha that multiplies everything drawn below, whether the buttons
// below answer, and whether pointers stop here at all. A group that ignores its parents starts afresh.
#include "engine/scene/Component.h"

#include <glm/vec4.hpp>

namespace engine::ui {

class RectTransform;

class CanvasGroup : public Component {
 public:
  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha);
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool value) { interactable_ = value; }
  bool BlocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool value) { blocksRaycasts_ = value; }
  bool IgnoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool value) { ignoreParentGroups_ = value; }

  // Whether the groups from `rect` up allow interaction (false when any enabled group says no).
  static bool AllowsInteraction(const RectTransform& rect);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  RectTransform* rect_ = nullptr;
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

// A rectangular clip: what lies below is drawn, and takes pointers, only inside the rectangle less
// the padding (left, bottom, right, top).
class RectMask : public Component {
 public:
  glm::vec4 Padding() const { return padding_; }
  void SetPadding(glm::vec4 padding) { padding_ = padding; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  RectTransform* rect_ = nullptr;
  glm::vec4 padding_{0};
};

}  // namespace engine::ui
