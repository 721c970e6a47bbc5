/*
 * Holds a selected flag in a base class and lets two final classes turn it into a visible change.
 * Callers can work through the base, as SetIsSelected is virtual.
 */
#pragma once
// Switches a UI part between a selected and a deselected look.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <glm/vec4.hpp>

namespace engine::ui {
class Graphic;
class RectTransform;
}  // namespace engine::ui

namespace Quarnel::Pellion {

class PuzzleVertexViewStyleSelector : public engine::Component {
 public:
  bool IsSelected() const { return isSelected_; }
  virtual void SetIsSelected(bool selected) { isSelected_ = selected; }

 private:
  // Only the flag starts as deselected: the part keeps its authored look until SetIsSelected is
  // first called, so call it once to bring both into step.
  bool isSelected_ = false;
};

class PuzzleVertexViewColorSelector final : public PuzzleVertexViewStyleSelector {
 public:
  engine::Ref<engine::ui::Graphic> target;
  glm::vec4 selectedColor{1.0F};
  glm::vec4 deselectedColor{1.0F};
  void SetIsSelected(bool selected) override;
};

class PuzzleVertexViewRootSelector final : public PuzzleVertexViewStyleSelector {
 public:
  engine::Ref<engine::ui::RectTransform> selectedRoot;
  engine::Ref<engine::ui::RectTransform> deselectedRoot;
  void SetIsSelected(bool selected) override;
};

}  // namespace Quarnel::Pellion
