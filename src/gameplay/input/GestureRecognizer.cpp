/*
 * Holds the state, the density conversion and the table that turns a pointer's state into a
 * gesture's. Derived recognizers choose a pointer, check IsRecognitionAvailable and then call
 * Follow, which passes any new state to SetState and so to the listeners.
 */
#include "gameplay/input/GestureRecognizer.h"

#include "utils/helpers/Helpers.h"

namespace Quarnel::Pellion {

using Foundation::Utils::DeviceInputInfo;
using Foundation::Utils::MeasurementsConverter;

float GestureRecognizer::Dpi() const { return dpi_ ? DeviceInputInfo::PPI(*dpi_) : DeviceInputInfo::PPI(); }

float GestureRecognizer::PixelsToInches(float pixels) const { return pixels / Dpi(); }

float GestureRecognizer::PixelsToCentimeters(float pixels) const {
  // At a density of 200, 100 pixels are 0.5 inch or 1.27 centimetres.
  return MeasurementsConverter::InchesToCentimeters(PixelsToInches(pixels));
}

void GestureRecognizer::SetState(GestureState state) {
  // Stored before notifying, so listeners that ask for the state see the new one.
  state_ = state;
  NotifyStateUpdated();
}

bool GestureRecognizer::IsRecognitionAvailable() const {
  return state_ != GestureState::Ended && state_ != GestureState::Canceled && state_ != GestureState::Failed;
}

std::optional<GestureState> GestureRecognizer::NextState(GestureState current, GesturePointerState pointer) {
  switch (pointer) {
    case GesturePointerState::Unknown:
      return GestureState::Failed;
    case GesturePointerState::Began:
      return GestureState::Began;
    case GesturePointerState::Moved:
      // A gesture that picks up a pointer already moving still passes through Began: Possible
      // gives Began, and the next Moved gives Executing.
      return current == GestureState::Began || current == GestureState::Executing ? GestureState::Executing
                                                                                  : GestureState::Began;
    case GesturePointerState::Stationary:
      return std::nullopt;
    case GesturePointerState::Ended:
      return GestureState::Ended;
    case GesturePointerState::Canceled:
      return current == GestureState::Possible ? GestureState::Failed : GestureState::Canceled;
  }
  return std::nullopt;
}

void GestureRecognizer::Follow(GesturePointerState pointer) {
  // Final states are not guarded here: Ended with a Moved pointer would give Began, so callers
  // must check availability first.
  if (const auto next = NextState(state_, pointer)) SetState(*next);
}

}  // namespace Quarnel::Pellion
