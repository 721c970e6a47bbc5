#pragma once
// The states of a calendar day cell.
#include <cstdint>

namespace Quarnel::Pellion {

enum class UIChallengeCellState : std::uint8_t {
  None = 0,
  Default = 1,
  Locked = 2,
  Started = 3,
  LockedTillTommorow = 4,
  LockedByRewarded = 5,
  Finished = 6,
};

}  // namespace Quarnel::Pellion
