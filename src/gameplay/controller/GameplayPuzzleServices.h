#pragma once
// What a level's rules ask of the game, answered by the director's inventory, the remote
// configuration and the analytics.
#include "gameplay/model/PuzzleServices.h"

#include <string_view>

namespace Quarnel::Pellion {

class GameplayPuzzleServices final : public PuzzleServices {
 public:
  bool IsUndoStepAvailable() override;
  bool IsFastUndoEnabled() override;
  engine::Task<std::shared_ptr<PuzzleSaveData>> GetPuzzleSaveDataAsync(std::string levelID) override;
  void LogChunkStarted(const std::string& levelID, int number) override;
  void LogChunkCompleted(const std::string& levelID, int number, int undosCount, int doubleTapUndosCount,
                         int deadlocksCount) override;

  // A remote switch; false when no service answers or before the host is configured.
  static bool RemoteSwitch(std::string_view key);
  static int RemoteInt(std::string_view key);
};

}  // namespace Quarnel::Pellion
