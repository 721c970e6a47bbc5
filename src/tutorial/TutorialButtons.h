#pragma once
// What the assist steps do to the level's buttons, each skipping a button that is not there or already
// gone (a level being left destroys them while a step still ends).
#include "engine/scene/Node.h"

#include <memory>

namespace Quarnel::Pellion {

class TutorialSave;

struct TutorialButtons {
  template <class Button>
  static bool Exists(const std::shared_ptr<Button>& button) {
    return button && button->IsAlive() && !button->GetNode().IsDestroying();
  }
  template <class Button>
  static void SetInteractable(const std::shared_ptr<Button>& button, bool value) {
    if (Exists(button)) button->SetIsInteractable(value);
  }
  // Activates the button and plays its show animation.
  template <class Button>
  static void Reveal(const std::shared_ptr<Button>& button) {
    if (!Exists(button)) return;
    button->GetNode().SetActive(true);
    button->Show();
  }
  // Draws `node` over everything else on the overlay: its branch becomes the overlay's last child.
  static void BringToFront(engine::Node* node, const engine::Node* overlay) {
    if (node == nullptr || !node->IsAlive()) return;
    engine::Node* branch = node;
    while (branch->Parent() != nullptr && branch->Parent() != overlay) branch = branch->Parent();
    branch->SetAsLastSibling();
  }
};

}  // namespace Quarnel::Pellion
