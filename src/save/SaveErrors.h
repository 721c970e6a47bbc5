#pragma once
#include <stdexcept>

namespace Quarnel::Pellion {

// A save file whose content is not what its record holds (wrong type, not JSON, not gzip).
class SaveFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// An id that would not name exactly one file in its folder: empty, "." or "..", or holding "/", "\" or NUL.
class UnsafeFileNameError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

}  // namespace Quarnel::Pellion
