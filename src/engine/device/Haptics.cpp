/*
 * Turns a haptic kind into its name by using the enum value as an array index, so the names must
 * keep the enum's order.
 */
#include "engine/device/Haptics.h"

#include <array>

namespace engine {

std::string_view HapticKindName(HapticKind kind) {
  static constexpr std::array<std::string_view, 9> names{"Default", "Warning", "Vibrate", "Selection", "Failure",
                                                         "Success", "Light",   "Medium",  "Heavy"};
  const auto index = static_cast<std::size_t>(kind);
  return index < names.size() ? names[index] : "Unknown";
}

}  // namespace engine
