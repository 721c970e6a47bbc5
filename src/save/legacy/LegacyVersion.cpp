/*
 * Splits dotted versions into numbers and compares them, to decide which in-format steps a legacy
 * save still needs.
 */
#include "save/legacy/LegacyVersion.h"

#include <fmt/format.h>

#include <cstdint>
#include <vector>

namespace Quarnel::Pellion::V1 {
namespace {

// Empty components throw, so "", "1..2" and "1.3." are all rejected. Components are limited to 9
// digits, which keeps the sum far from overflow; leading zeros are accepted, making "1.03" equal
// to "1.3".
std::vector<std::uint64_t> Components(const std::string& version) {
  std::vector<std::uint64_t> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = std::min(version.find('.', start), version.size());
    if (end == start || end - start > 9) throw BadVersionError(fmt::format("Not a version: '{}'", version));
    std::uint64_t value = 0;
    for (std::size_t i = start; i < end; ++i) {
      if (version[i] < '0' || version[i] > '9') throw BadVersionError(fmt::format("Not a version: '{}'", version));
      value = value * 10 + static_cast<std::uint64_t>(version[i] - '0');
    }
    parts.push_back(value);
    if (end == version.size()) return parts;
    start = end + 1;
  }
}

}  // namespace

int CompareVersions(const std::string& a, const std::string& b) {
  const auto left = Components(a);
  const auto right = Components(b);
  for (std::size_t i = 0; i < std::max(left.size(), right.size()); ++i) {
    const std::uint64_t l = i < left.size() ? left[i] : 0;
    const std::uint64_t r = i < right.size() ? right[i] : 0;
    if (l != r) return l < r ? -1 : 1;
  }
  return 0;
}

bool IsMigrationRequired(const std::string& saved, bool isFirstLaunch, const std::string& target) {
  // Must come before the comparison, since Components throws on an empty string.
  if (saved.empty()) return !isFirstLaunch;
  return CompareVersions(saved, target) < 0;
}

}  // namespace Quarnel::Pellion::V1
