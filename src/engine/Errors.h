#pragma once
// Misuse of an interface and impossible states raise InvalidOperationError with a fixed message.
#include <stdexcept>

namespace engine {

class InvalidOperationError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

}  // namespace engine
