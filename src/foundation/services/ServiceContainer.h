#pragma once
// The container of the host and of the game. Every operation takes the container's lock; the lists that
// lookups hand out are copies.
#include "foundation/services/IServiceContainer.h"
#include "foundation/services/ServiceDescriptor.h"

#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace Quarnel::Foundation {

// The container's record of one registered instance.
class ServiceBindingsData {
 public:
  ServiceBindingsData(std::type_index implementationType, std::shared_ptr<void> implementation)
      : ImplementationType(implementationType), Implementation(std::move(implementation)) {}

  // Adds a binding of a new type; raises on an Exclusive clash; two Default bindings keep the first.
  void AddBinding(const ServiceBinding& binding);
  void AddBindings(const ServiceBindings& bindings);
  void RemoveBinding(std::type_index type) { bindings.erase(type); }
  void RemoveBindings(const ServiceBindings& removed);
  const ServiceBinding* TryGetBinding(std::type_index type) const;
  const ServiceBindings& Bindings() const { return bindings; }

  std::type_index ImplementationType;
  std::shared_ptr<void> Implementation;

 private:
  ServiceBindings bindings;
};

class ServiceContainer final : public IServiceContainer {
 public:
  void AddService(const IServiceDescriptor& descriptor) override;
  void RemoveService(const IServiceDescriptor& descriptor) override;
  using IServiceContainer::RemoveService;

 protected:
  void RemoveInstance(const void* identity) override;
  std::shared_ptr<void> FindLast(std::type_index type) const override;
  std::optional<std::vector<std::shared_ptr<void>>> FindAll(std::type_index type) const override;
  std::optional<std::size_t> CopyAll(std::type_index type, std::span<std::shared_ptr<void>> out) const override;

 private:
  void Unlist(std::type_index type, const ServiceBindingsData* record);

  mutable std::mutex lockTarget;
  std::unordered_map<std::type_index, std::vector<std::shared_ptr<ServiceBindingsData>>> abstractions;
  std::unordered_map<const void*, std::shared_ptr<ServiceBindingsData>> implementations;
};

}  // namespace Quarnel::Foundation
