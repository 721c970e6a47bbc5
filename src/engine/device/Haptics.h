#pragma once
// Haptic feedback by kind. A device without haptics accepts every call and does nothing.
#include <cstdint>
#include <string_view>

namespace engine {

enum class HapticKind : std::uint8_t { Default, Warning, Vibrate, Selection, Failure, Success, Light, Medium, Heavy };

std::string_view HapticKindName(HapticKind kind);

class Haptics {
 public:
  virtual ~Haptics() = default;
  virtual bool Supported() const = 0;
  virtual void Play(HapticKind kind) = 0;
};

}  // namespace engine
