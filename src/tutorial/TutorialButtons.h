#pragma once
// What the assist steps do to the level's buttons, each skipping a button that is not there or already
// gone (a level being left destroys them while a step still ends).
#include "engine/scene/Node.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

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

// One button drawn over a hard tutorial's dark layer on its own, without the buttons of its branch: it
// moves into a holder, the overlay's last child, that copies the layout of every node between the
// overlay and the button, so that it keeps its place on screen. Restore puts it back where it was.
class LiftedButton {
 public:
  template <class Button>
  void Lift(const std::shared_ptr<Button>& button, engine::Node* overlay) {
    if (TutorialButtons::Exists(button)) Lift(&button->GetNode(), overlay);
  }
  void Lift(engine::Node* node, engine::Node* overlay) {
    Restore();
    if (node == nullptr || overlay == nullptr || !node->IsAlive() || !node->IsChildOf(overlay)) return;
    engine::Node* parent = node->Parent();
    if (parent == overlay) {
      node->SetAsLastSibling();
      return;
    }
    std::vector<engine::Node*> chain;
    for (engine::Node* at = parent; at != overlay; at = at->Parent()) chain.insert(chain.begin(), at);
    engine::Node* holder = overlay;
    for (engine::Node* copied : chain) {
      engine::Node* made = engine::Node::Create(copied->Name() + " (lifted)", holder);
      made->SetLayer(copied->Layer());
      engine::ui::RectTransform::Of(*made).SetLayout(engine::ui::RectTransform::Of(*copied).Layout());
      made->SetLocalScale(copied->LocalScale());
      if (holder_.TryGet() == nullptr) holder_ = made;
      holder = made;
    }
    node_ = node;
    parent_ = parent;
    index_ = node->SiblingIndex();
    node->SetParent(holder, false);
  }
  void Restore() {
    engine::Node* node = node_.TryGet();
    engine::Node* parent = parent_.TryGet();
    if (node != nullptr && parent != nullptr && !node->IsDestroying() && !parent->IsDestroying()) {
      node->SetParent(parent, false);
      node->SetSiblingIndex(index_);
    }
    if (holder_.TryGet() != nullptr) engine::Destroy(holder_);
    node_ = nullptr;
    parent_ = nullptr;
    holder_ = nullptr;
  }

 private:
  engine::Ref<engine::Node> node_;
  engine::Ref<engine::Node> parent_;
  engine::Ref<engine::Node> holder_;
  std::size_t index_ = 0;
};

}  // namespace Quarnel::Pellion
