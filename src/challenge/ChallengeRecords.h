#pragma once
// Records of a per-puzzle challenge save and the tutorial's challenge-button event. The calendars work
// without them: nothing makes, saves or sends them yet.
#include <cstdint>
#include <string>
#include <vector>

namespace Quarnel::Pellion {

enum class DailyChallengePuzzleSaveState : std::uint8_t { None = 0, NotStarted = 1, Started = 2, Completed = 3 };
enum class DailyChallengePuzzleStarType : std::uint8_t { None = 0, Golden = 1, Crystal = 2 };

struct DailyChallengePuzzleSaveData {
  std::string id;
  DailyChallengePuzzleSaveState state = DailyChallengePuzzleSaveState::None;
  DailyChallengePuzzleStarType star = DailyChallengePuzzleStarType::None;
};

struct DailyChallengeSaveData {
  std::string id;
  std::vector<DailyChallengePuzzleSaveData> puzzles;
};

struct ChallengeTutorialChallengeButtonClickedEvent {};

}  // namespace Quarnel::Pellion
