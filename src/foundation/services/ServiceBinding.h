#pragma once
// The bindings of one registered instance: the abstraction types it is found under.
#include <map>
#include <memory>
#include <typeindex>

namespace Quarnel::Foundation {

enum class ServiceBindingOptions { Default = 0, Exclusive = 1 };

struct ServiceBinding {
  std::type_index Type;
  ServiceBindingOptions Option = ServiceBindingOptions::Default;
  // The instance seen as `Type`: the lookups hand this out, so no cast is needed at run time.
  std::shared_ptr<void> Instance;
};

using ServiceBindings = std::map<std::type_index, ServiceBinding>;

}  // namespace Quarnel::Foundation
