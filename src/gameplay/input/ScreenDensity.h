#pragma once
// Finger travel is measured in physical units so that the thresholds feel the same on every screen.
namespace Quarnel::Pellion::ScreenDensity {

// Used when the screen reports no density.
inline constexpr float kDefaultDpi = 200.0F;
inline constexpr float kCentimetersPerInch = 2.54F;

// The screen's density, or the default when it reports none (0 or less).
inline float EffectiveDpi(float dpi) { return dpi > 0.0F ? dpi : kDefaultDpi; }
inline float PixelsToInches(float pixels, float dpi) { return pixels / EffectiveDpi(dpi); }
inline float PixelsToCentimeters(float pixels, float dpi) { return PixelsToInches(pixels, dpi) * kCentimetersPerInch; }

}  // namespace Quarnel::Pellion::ScreenDensity
