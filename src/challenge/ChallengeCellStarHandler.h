#pragma once
// The star a finished daily level earns, and the cup analytics that follow a new star.
#include "data/DailyChallenge.h"
#include "save/ChallengeSaveData.h"
#include "save/DateTime.h"

#include <memory>
#include <string>
#include <vector>

namespace Quarnel::Pellion {

class ChallengeCellStarHandler {
 public:
  ChallengeCellStarHandler() = delete;

  using Months = std::vector<std::shared_ptr<const DailyChallenge>>;

  // With the catalogue's months and the device's clock.
  static void SaveDailyStarType(const std::string& levelID, ChallengeSaveData& save);
  // A level of no month earns nothing; a replay keeps the first star and sends no cup event.
  static void SaveDailyStarType(const std::string& levelID, ChallengeSaveData& save, const Months& months,
                                const DateTime& localNow);
  static void TryLogCupsEvent(const DailyChallenge& month, const ChallengeSaveData& save);
};

}  // namespace Quarnel::Pellion
