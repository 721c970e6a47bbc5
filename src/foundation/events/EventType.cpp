#include "foundation/events/EventType.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Quarnel::Foundation::detail {

std::string DemangledName(const std::type_info& info) {
  int status = 0;
  const std::unique_ptr<char, decltype(&std::free)> name{abi::__cxa_demangle(info.name(), nullptr, nullptr, &status),
                                                         &std::free};
  return status == 0 && name ? std::string(name.get()) : std::string(info.name());
}

}  // namespace Quarnel::Foundation::detail
