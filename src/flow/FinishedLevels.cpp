#include "flow/FinishedLevels.h"

#include "challenge/ChallengeCellStarHandler.h"
#include "core/Director.h"
#include "data/ContentManager.h"
#include "data/LevelPreset.h"
#include "data/puzzle/PuzzlePreset.h"
#include "save/InventoryManager.h"
#include "save/ProgressSaveData.h"
#include "save/PuzzleSaveData.h"
#include "save/TutorialSaveData.h"
#include "tutorial/TutorialController.h"

#include "engine/assets/Assets.h"
#include "engine/log/Log.h"

#include <memory>
#include <vector>

namespace Quarnel::Pellion {

void FinishedLevels::RecordWin(const std::string& id, LevelType type, bool enteredFromCalendar) {
  const auto inventory = Director::Inventory();
  if (!inventory) return;
  inventory->Progress().CompleteLevel(id);
  if (type != LevelType::Daily) {
    inventory->Progress().SetIndexPlayedLevel(inventory->Progress().IndexPlayedLevel() + 1);
  } else if (enteredFromCalendar) {
    ChallengeCellStarHandler::SaveDailyStarType(id, inventory->Challenge());
  }
}

namespace {

// The picture's number of segments; 0 when it cannot be read.
engine::Task<int> SegmentsCount(std::shared_ptr<const LevelPreset> preset) {
  auto handle = preset->LoadPuzzle();
  co_await handle.Wait();
  const auto puzzle = handle.Result();
  const int count = puzzle ? puzzle->SegmentsCount() : 0;
  engine::Assets::Current().Release(handle);
  co_return count;
}

}  // namespace

engine::Task<> FinishedLevels::RecordUnrecordedWins() {
  const auto inventory = Director::Inventory();
  const auto content = Director::Content();
  if (!inventory || !content) co_return;
  const auto tutorial = Director::Tutorial();
  // A copy: each recorded win takes its level off the list.
  const std::vector<std::string> inProgress = inventory->Progress().LevelsInProgress();
  for (const std::string& id : inProgress) {
    const auto save = co_await inventory->GetPuzzleSaveDataAsync(id);
    if (!save || save->CompletedSegments() <= 0) continue;
    // The picture the level was played with: the first level's own tutorial picture until it is won (the
    // onboarding ends with its puzzle, before the win screen), else the level's.
    const auto ownPreset = content->GetLevelPreset(id);
    const auto tutorialPreset =
        tutorial && tutorial->GetTutorialLevelIndex(id) == 0 && !inventory->Progress().IsLevelComplete(id)
            ? tutorial->GetTutorialLevelPreset(id)
            : nullptr;
    const bool onboarding = tutorialPreset != nullptr && tutorialPreset != ownPreset;
    const auto preset = onboarding ? tutorialPreset : ownPreset;
    if (!preset) continue;
    const int segments = co_await SegmentsCount(preset);
    if (segments <= 0 || save->CompletedSegments() < segments) continue;
    const auto config = content->GetLevelConfig(id);
    const LevelType type = onboarding ? LevelType::Tutorial : config ? config->Type() : preset->Type();
    const int completedBefore = inventory->Progress().CompletedLevelsCount();
    engine::log::Info("The level '{}' was finished before its win was shown; it is recorded as won", id);
    // A daily puzzle is reached from its calendar (or from the win screen of the day before).
    RecordWin(id, type, type == LevelType::Daily);
    // As the end of the puzzle would have: the first finished level ends onboarding, the next one the
    // collection's tutorial.
    TutorialSaveData& tutorialSave = inventory->Tutorial();
    if (!tutorialSave.IsComplete(TutorialType::Onboarding)) tutorialSave.Complete(TutorialType::Onboarding);
    if (completedBefore >= 1 && !tutorialSave.IsComplete(TutorialType::Collection))
      tutorialSave.Complete(TutorialType::Collection);
  }
}

}  // namespace Quarnel::Pellion
