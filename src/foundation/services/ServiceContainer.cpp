/*
 * Keeps two indexes over the same shared records: implementations maps an instance's identity to
 * its one record, and abstractions maps a type to the records bound under it, in registration
 * order. Adding and removing update both under the lock, so a listed record has a binding for that
 * type. Lookups walk the type's list and take from each record the pointer already seen as that
 * type. A type keeps its list even when emptied, so FindAll then answers an empty list, and
 * nullopt only for a type never bound.
 */
#include "foundation/services/ServiceContainer.h"

#include "engine/Errors.h"

#include <algorithm>

namespace Quarnel::Foundation {

// Only this instance's bindings are compared, so two instances may both be bound Exclusive to one
// type. Adding one instance's Exclusive binding a second time raises.
void ServiceBindingsData::AddBinding(const ServiceBinding& binding) {
  const auto found = bindings.find(binding.Type);
  if (found == bindings.end()) {
    bindings.emplace(binding.Type, binding);
    return;
  }
  if (binding.Option == ServiceBindingOptions::Exclusive) {
    throw engine::InvalidOperationError("Trying to override existing binding with exlusive binding");
  }
  if (found->second.Option == ServiceBindingOptions::Exclusive) {
    throw engine::InvalidOperationError("Trying to override exlusive binding");
  }
}

void ServiceBindingsData::AddBindings(const ServiceBindings& added) {
  for (const auto& [type, binding] : added) AddBinding(binding);
}

void ServiceBindingsData::RemoveBindings(const ServiceBindings& removed) {
  for (const auto& [type, binding] : removed) RemoveBinding(type);
}

const ServiceBinding* ServiceBindingsData::TryGetBinding(std::type_index type) const {
  const auto found = bindings.find(type);
  return found == bindings.end() ? nullptr : &found->second;
}

void ServiceContainer::AddService(const IServiceDescriptor& descriptor) {
  const std::scoped_lock lock{lockTarget};
  // For a new identity this creates a null entry, which the test below takes as the first
  // registration.
  auto& record = implementations[descriptor.Identity()];
  if (record) {
    record->AddBindings(descriptor.Bindings());
  } else {
    auto made = std::make_shared<ServiceBindingsData>(descriptor.ImplementationType(), descriptor.Implementation());
    try {
      made->AddBindings(descriptor.Bindings());
    } catch (...) {
      // The removals use a found record without a null test, so the entry made above must go
      // before the error is passed on.
      implementations.erase(descriptor.Identity());
      throw;
    }
    record = std::move(made);
  }
  for (const auto& [type, binding] : descriptor.Bindings()) {
    auto& list = abstractions[type];
    // A record keeps its first place in the list: adding A, B and then A again leaves A, B, and
    // FindLast still answers B.
    if (std::ranges::find(list, record) == list.end()) list.push_back(record);
  }
}

void ServiceContainer::Unlist(std::type_index type, const ServiceBindingsData* record) {
  const auto found = abstractions.find(type);
  if (found == abstractions.end()) return;
  std::erase_if(found->second, [record](const auto& entry) { return entry.get() == record; });
}

void ServiceContainer::RemoveService(const IServiceDescriptor& descriptor) {
  const std::scoped_lock lock{lockTarget};
  const auto found = implementations.find(descriptor.Identity());
  if (found == implementations.end()) return;
  auto record = found->second;
  for (const auto& [type, binding] : descriptor.Bindings()) {
    record->RemoveBinding(type);
    Unlist(type, record.get());
  }
  // An instance bound to two types and removed under one stays registered under the other; the
  // container lets go of it with the last binding.
  if (record->Bindings().empty()) implementations.erase(found);
}

void ServiceContainer::RemoveInstance(const void* identity) {
  const std::scoped_lock lock{lockTarget};
  const auto found = implementations.find(identity);
  if (found == implementations.end()) return;
  // The record's bindings tell which lists to visit, so it is erased only after the loop. Unlist
  // changes the lists and not the bindings being walked.
  for (const auto& [type, binding] : found->second->Bindings()) Unlist(type, found->second.get());
  implementations.erase(found);
}

std::shared_ptr<void> ServiceContainer::FindLast(std::type_index type) const {
  const std::scoped_lock lock{lockTarget};
  const auto found = abstractions.find(type);
  if (found == abstractions.end() || found->second.empty()) return nullptr;
  // The back is the newest registration; once it is removed, the one before it answers.
  const auto* binding = found->second.back()->TryGetBinding(type);
  return binding != nullptr ? binding->Instance : nullptr;
}

std::optional<std::vector<std::shared_ptr<void>>> ServiceContainer::FindAll(std::type_index type) const {
  const std::scoped_lock lock{lockTarget};
  const auto found = abstractions.find(type);
  if (found == abstractions.end()) return std::nullopt;
  std::vector<std::shared_ptr<void>> services;
  services.reserve(found->second.size());
  for (const auto& record : found->second) {
    const auto* binding = record->TryGetBinding(type);
    services.push_back(binding != nullptr ? binding->Instance : nullptr);
  }
  return services;
}

std::optional<std::size_t> ServiceContainer::CopyAll(std::type_index type, std::span<std::shared_ptr<void>> out) const {
  const std::scoped_lock lock{lockTarget};
  const auto found = abstractions.find(type);
  if (found == abstractions.end()) return std::nullopt;
  const auto& list = found->second;
  for (std::size_t i = 0; i < list.size() && i < out.size(); ++i) {
    const auto* binding = list[i]->TryGetBinding(type);
    out[i] = binding != nullptr ? binding->Instance : nullptr;
  }
  // The full length, not the number copied: ten records with room for eight give 10, which tells
  // the caller that some are left out.
  return list.size();
}

}  // namespace Quarnel::Foundation
