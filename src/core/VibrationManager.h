#pragma once
// Haptic feedback by kind, through the device's haptics. Light plays as Medium.
#include "engine/device/Haptics.h"

namespace Quarnel::Pellion {

enum class VibrationType {
  None = 0,
  Default = 1,
  Warning = 2,
  Vibrate = 3,
  Selection = 4,
  Failure = 5,
  Success = 6,
  Light = 7,
  Medium = 8,
  Heavy = 9,
};

class VibrationManager {
 public:
  VibrationManager() = delete;

  // The running engine's haptics; nothing without one, or while haptics are off.
  static void Play(VibrationType type);
  // The same on given haptics (null: nothing).
  static void Play(engine::Haptics* haptics, VibrationType type);

  // Stored in the general save; setting also switches the haptics and sets the user property "vibro".
  static bool IsHapticEnabled();
  static void SetIsHapticEnabled(bool enabled);
};

}  // namespace Quarnel::Pellion
