/*
 * Carries a selection over to the UI, as one of two colours or as one of two active nodes. Each
 * override stores the flag through the base class first, and a reference that yields no object is
 * passed over.
 */
#include "gameplay/view/PuzzleVertexViewSelectors.h"

#include "engine/scene/Node.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Quarnel::Pellion {

void PuzzleVertexViewColorSelector::SetIsSelected(bool selected) {
  PuzzleVertexViewStyleSelector::SetIsSelected(selected);
  if (auto* graphic = target.TryGet()) graphic->SetColor(selected ? selectedColor : deselectedColor);
}

void PuzzleVertexViewRootSelector::SetIsSelected(bool selected) {
  PuzzleVertexViewStyleSelector::SetIsSelected(selected);
  if (auto* root = selectedRoot.TryGet()) root->GetNode().SetActive(selected);
  if (auto* root = deselectedRoot.TryGet()) root->GetNode().SetActive(!selected);
}

}  // namespace Quarnel::Pellion
