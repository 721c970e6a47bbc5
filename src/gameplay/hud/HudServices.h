#pragma once
// How the overlay's components meet the rest of a level: they register in the director's container
// while they live, and find the running puzzle, the camera and the level there.
#include "core/Director.h"

#include "foundation/services/IServiceContainer.h"
#include "foundation/services/ServiceDescriptor.h"

#include <memory>
#include <string>

namespace Quarnel::Pellion::Hud {

// Registers `component` under T with the default binding; nothing without a container.
template <class T>
void Register(T& component) {
  if (const auto container = Director::Container()) {
    auto self = std::static_pointer_cast<T>(component.shared_from_this());
    Foundation::ServiceContainerExtension::CreateServiceDescriptor(*container, std::move(self))
        .template BindTo<T>()
        .Add();
  }
}

template <class T>
void Unregister(const T& component) {
  if (const auto container = Director::Container()) container->RemoveService(&component);
}

// The last registration under T, or null.
template <class T>
std::shared_ptr<T> Find() {
  const auto container = Director::Container();
  return container ? container->GetService<T>() : nullptr;
}

// The id of the level being played; empty outside a level.
std::string RunningLevelId();

}  // namespace Quarnel::Pellion::Hud
