#pragma once
// How the collections hand their tutorial target to the collection tutorial's overlay: the overlay's
// template root carries a component that implements ICollectionTutorialView.
#include <glm/vec2.hpp>

namespace engine {
class Node;
}

namespace Quarnel::Pellion::UI {

class LevelButton;
class RandomLevelButton;

class ICollectionTutorialView {
 public:
  virtual ~ICollectionTutorialView() = default;
  // Covers the real button at `screenPoint` (pixels, origin bottom left) with a working copy.
  virtual void Initialize(LevelButton* target, glm::vec2 screenPoint) = 0;
  virtual void Initialize(RandomLevelButton* target, glm::vec2 screenPoint) = 0;
};

struct CollectionTutorial {
  // Initializes the overlay made at `view`; false (with an error) when it has no such component.
  static bool Begin(engine::Node& view, LevelButton& target, glm::vec2 screenPoint);
  static bool Begin(engine::Node& view, RandomLevelButton& target, glm::vec2 screenPoint);
};

}  // namespace Quarnel::Pellion::UI
