#pragma once
// The keys of the sounds the game plays; the sounds settings must hold each.
namespace Quarnel::Pellion {

struct SoundKeys {
  static constexpr const char* BackgroundMusic = "background_music";
  static constexpr const char* Click = "click";
  static constexpr const char* Correct = "correct";
  static constexpr const char* Incorrect = "incorrect";
  static constexpr const char* HintUsed = "hint_used";
  static constexpr const char* LevelComplete = "level_complete";
};

}  // namespace Quarnel::Pellion
