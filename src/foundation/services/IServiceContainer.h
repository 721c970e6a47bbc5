#pragma once
// Services registered under abstraction types and looked up by type. Lookups find the most recently
// registered instance that is still there, so that while two copies of one component live (a playground
// loads before the old one unloads) the newer one answers.
#include "foundation/services/ServiceBinding.h"

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace Quarnel::Foundation {

class IServiceDescriptor;

// The identity of an instance, whatever type it is seen as.
template <class T>
const void* ServiceIdentity(const T* instance) {
  if constexpr (std::is_polymorphic_v<T>) {
    return dynamic_cast<const void*>(instance);
  } else {
    return instance;
  }
}

class IServiceContainer {
 public:
  virtual ~IServiceContainer() = default;
  virtual void AddService(const IServiceDescriptor& descriptor) = 0;
  virtual void RemoveService(const IServiceDescriptor& descriptor) = 0;

  // Forgets `instance` under every type it is bound to; nothing when it is not registered.
  template <class TImplementation>
  void RemoveService(const TImplementation* instance) {
    RemoveInstance(ServiceIdentity(instance));
  }
  // The last registration under TAbstraction, or null.
  template <class TAbstraction>
  std::shared_ptr<TAbstraction> GetService() const {
    return std::static_pointer_cast<TAbstraction>(FindLast(typeid(TAbstraction)));
  }
  // Every registration under TAbstraction in order; nullopt when the type was never bound.
  template <class TAbstraction>
  std::optional<std::vector<std::shared_ptr<TAbstraction>>> GetServices() const {
    auto found = FindAll(typeid(TAbstraction));
    if (!found) return std::nullopt;
    std::vector<std::shared_ptr<TAbstraction>> services;
    services.reserve(found->size());
    for (auto& service : *found) services.push_back(std::static_pointer_cast<TAbstraction>(std::move(service)));
    return services;
  }
  // The same without allocating: copies up to N registrations into `out` and answers how many there are
  // (more than N: only the first N were copied); nullopt when the type was never bound.
  template <class TAbstraction, std::size_t N>
  std::optional<std::size_t> CopyServices(std::array<std::shared_ptr<TAbstraction>, N>& out) const {
    std::array<std::shared_ptr<void>, N> found;
    const auto count = CopyAll(typeid(TAbstraction), found);
    if (!count) return std::nullopt;
    for (std::size_t i = 0; i < N && i < *count; ++i)
      out[i] = std::static_pointer_cast<TAbstraction>(std::move(found[i]));
    return count;
  }

 protected:
  virtual void RemoveInstance(const void* identity) = 0;
  virtual std::shared_ptr<void> FindLast(std::type_index type) const = 0;
  virtual std::optional<std::vector<std::shared_ptr<void>>> FindAll(std::type_index type) const = 0;
  virtual std::optional<std::size_t> CopyAll(std::type_index type, std::span<std::shared_ptr<void>> out) const = 0;
};

}  // namespace Quarnel::Foundation
