/*
 * Finds the component on the overlay's node that can show the tutorial and hands it the button and
 * its screen point; the Begin overloads differ only in the button's type.
 */
#include "ui/menu/CollectionTutorial.h"

#include "engine/log/Log.h"
#include "engine/scene/Node.h"

namespace Quarnel::Pellion::UI {

namespace {

ICollectionTutorialView* Find(engine::Node& view) {
  for (const auto& component : view.Components()) {
    // The interface does not derive from the component class, so a run-time cast is needed; the
    // first match wins.
    if (auto* found = dynamic_cast<ICollectionTutorialView*>(component.get())) return found;
  }
  engine::log::Error("The collection tutorial '{}' has no view to show", view.Name());
  return nullptr;
}

}  // namespace

bool CollectionTutorial::Begin(engine::Node& view, LevelButton& target, glm::vec2 screenPoint) {
  auto* found = Find(view);
  if (found != nullptr) found->Initialize(&target, screenPoint);
  return found != nullptr;
}

bool CollectionTutorial::Begin(engine::Node& view, RandomLevelButton& target, glm::vec2 screenPoint) {
  auto* found = Find(view);
  if (found != nullptr) found->Initialize(&target, screenPoint);
  return found != nullptr;
}

}  // namespace Quarnel::Pellion::UI
