/*
 * Collects the types an instance is to be found under, then hands them to the container in one
 * step. BindTo only fills the descriptor's own map; nothing can be looked up until Add passes the
 * descriptor to the container, and a later BindTo needs another Add. Remove takes away just the
 * types bound in this descriptor.
 */
#pragma once
// A registration under construction: an instance and the abstraction types it is to be found under.
//
//   ServiceContainerExtension::CreateServiceDescriptor(container, shared_from_this())
//       .BindTo<IGameplayCameraController>()
//       .Add();
#include "engine/Errors.h"
#include "foundation/services/IServiceContainer.h"
#include "foundation/services/ServiceBinding.h"

#include <memory>
#include <type_traits>
#include <typeindex>

namespace Quarnel::Foundation {

class IServiceDescriptor {
 public:
  virtual ~IServiceDescriptor() = default;
  virtual std::type_index ImplementationType() const = 0;
  virtual const std::shared_ptr<void>& Implementation() const = 0;
  virtual const void* Identity() const = 0;
  virtual const ServiceBindings& Bindings() const = 0;
  virtual void Add() = 0;
  virtual void Remove() = 0;
};

template <class T>
class ServiceDescriptor final : public IServiceDescriptor {
 public:
  // The container is held by plain pointer and must outlive the descriptor. The identity is taken
  // from instance_ because the parameter has been moved from by then.
  ServiceDescriptor(IServiceContainer& container, std::shared_ptr<T> instance)
      : container_(&container), instance_(std::move(instance)), identity_(ServiceIdentity(instance_.get())) {}

  std::type_index ImplementationType() const override { return typeid(T); }
  const std::shared_ptr<void>& Implementation() const override { return implementation_; }
  const void* Identity() const override { return identity_; }
  const ServiceBindings& Bindings() const override { return bindings_; }

  // Raises "Trying to override exlusive binding" when TAbstraction is already bound Exclusive here;
  // a Default binding may become Exclusive.
  template <class TAbstraction>
  ServiceDescriptor& BindTo(ServiceBindingOptions option = ServiceBindingOptions::Default) {
    static_assert(std::is_convertible_v<T*, TAbstraction*>, "the instance must be usable as the abstraction");
    const std::type_index type = typeid(TAbstraction);
    if (auto found = bindings_.find(type); found != bindings_.end()) {
      if (found->second.Option == ServiceBindingOptions::Exclusive) {
        throw engine::InvalidOperationError("Trying to override exlusive binding");
      }
      // Only the option changes; the stored pointer already has the right type.
      found->second.Option = option;
      return *this;
    }
    // The conversion to TAbstraction must come before the type is erased: with several bases the
    // address can shift, and the lookups cast the void pointer straight back to TAbstraction.
    std::shared_ptr<TAbstraction> view = instance_;
    bindings_.emplace(type, ServiceBinding{type, option, std::shared_ptr<void>(std::move(view))});
    return *this;
  }

  void Add() override { container_->AddService(*this); }
  void Remove() override { container_->RemoveService(*this); }

 private:
  IServiceContainer* container_;
  // Must stay declared before implementation_ and identity_, which are initialized from it in
  // declaration order.
  std::shared_ptr<T> instance_;
  std::shared_ptr<void> implementation_{instance_};
  const void* identity_;
  ServiceBindings bindings_;
};

struct ServiceContainerExtension {
  template <class T>
  static ServiceDescriptor<T> CreateServiceDescriptor(IServiceContainer& container, std::shared_ptr<T> instance) {
    // Returned by value, so in a chained call the temporary lives until the end of the statement,
    // long enough for Add.
    return ServiceDescriptor<T>(container, std::move(instance));
  }
};

}  // namespace Quarnel::Foundation
