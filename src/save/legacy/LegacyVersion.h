#pragma once
// Versions of the legacy save, compared component by component as decimal integers ("1.3" equals
// "1.3.0", "1.10" is above "1.9").
#include <stdexcept>
#include <string>

namespace Quarnel::Pellion::V1 {

// A version with a component that is not a decimal integer.
class BadVersionError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// Negative, zero or positive as `a` is below, equal to or above `b`. Raises BadVersionError.
int CompareVersions(const std::string& a, const std::string& b);

// Whether the in-format step `target` must run on a file saved by `saved`: an empty saved version means
// a file from before versions were written, which needs every step unless it was never launched.
bool IsMigrationRequired(const std::string& saved, bool isFirstLaunch, const std::string& target);

}  // namespace Quarnel::Pellion::V1
