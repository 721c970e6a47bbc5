#pragma once
// Where the win screen's Next leads: the level after the finished one in the progression, or the next
// day of the month when the level was entered from the calendar, and whether a rewarded video opens it.
#include "data/ContentManager.h"
#include "data/LevelConfig.h"
#include "save/ChallengeSaveData.h"
#include "save/DateTime.h"
#include "save/GeneralSaveData.h"

#include <functional>
#include <memory>
#include <string>

namespace Quarnel::Pellion {

struct NextLevelChoice {
  std::shared_ptr<LevelConfig> level;  // null: there is no next level
  bool needsVideo = false;
};

// Whether the calendar would let the player into day `number` (1-based) of the month now.
using DayOpenCheck = std::function<bool(const DailyChallenge& month, int number)>;

// `localNow` is the device's wall clock. After the last level of the progression, after the last day of
// a month, and for a level outside the progression entered other than from the calendar, there is none;
// nor is there when `isDayOpen` (when given) finds the next day closed: not begun, or paid.
NextLevelChoice FindNextLevel(const std::string& levelID, const ContentManager& content, GameplayEntryPoint entry,
                              const ChallengeSaveData& challenge, const DateTime& localNow,
                              const DayOpenCheck& isDayOpen = {});

// Whether the day at `nextIndex` (0-based) of the month takes a rewarded video: in the current month, a
// day two or more days after today.
bool IsDailyNextPaid(const DailyChallenge& month, int nextIndex, const DateTime& localNow);

}  // namespace Quarnel::Pellion
