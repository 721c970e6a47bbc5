#pragma once
// Where the win screen's Next leads: the level after the finished one in the progression, or the next
// day of the month when the level was entered from the calendar, and whether a rewarded video opens it.
#include "data/ContentManager.h"
#include "data/LevelConfig.h"
#include "save/ChallengeSaveData.h"
#include "save/DateTime.h"
#include "save/GeneralSaveData.h"

#include <memory>
#include <string>

namespace Quarnel::Pellion {

struct NextLevelChoice {
  std::shared_ptr<LevelConfig> level;  // null: there is no next level
  bool needsVideo = false;
};

// `localNow` is the device's wall clock. After the last level of the progression, after the last day of
// a month, and for a level outside the progression entered other than from the calendar, there is none.
NextLevelChoice FindNextLevel(const std::string& levelID, const ContentManager& content, GameplayEntryPoint entry,
                              const ChallengeSaveData& challenge, const DateTime& localNow);

// Whether the day at `nextIndex` (0-based) of the month takes a rewarded video: in the current month, a
// day two or more days after today.
bool IsDailyNextPaid(const DailyChallenge& month, int nextIndex, const DateTime& localNow);

}  // namespace Quarnel::Pellion
