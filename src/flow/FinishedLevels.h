#pragma once
// What a won level leaves in the saves, and the start's check for a win the game had no time to record.
// The last segment of a picture is saved the moment its last line is drawn; the win itself is recorded
// only by the win screen, a second or two later. A game that ends in between (killed, or the phone
// switched off) leaves a level in progress whose save holds every segment: the next start records it
// as won, so a finished picture is never played again from nothing.
#include "data/LevelConfig.h"

#include "engine/async/Task.h"

#include <string>

namespace Quarnel::Pellion {

struct FinishedLevels {
  // The win of level `id`: its completion, one more played level (a daily puzzle aside) or, for a daily
  // puzzle entered from its calendar, the day's star.
  static void RecordWin(const std::string& id, LevelType type, bool enteredFromCalendar);
  // Records as won every level in progress whose save holds all of its picture's segments, with the
  // tutorial's progress that its end would have made. Runs at the start, before the first screen.
  static engine::Task<> RecordUnrecordedWins();
};

}  // namespace Quarnel::Pellion
