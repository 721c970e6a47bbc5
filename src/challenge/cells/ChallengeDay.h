#pragma once
// What both calendars' day cells share: the saved progress of a day, the icons that stand for pictures,
// the rewarded unlock of a paid day and the start of a day's level.
#include "challenge/ChallengeRules.h"
#include "data/DailyChallenge.h"
#include "engine/scene/Object.h"
#include "engine/ui/Label.h"
#include "ui/screens/ScreenText.h"

#include <glm/vec4.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Quarnel::Pellion {

class ChallengeSaveData;

// An icon of the icon face and its colour: the star, gem, cup and month pictures are glyphs, drawn by a
// label whose font is the icon face.
struct ChallengeIcon {
  std::string glyph;
  glm::vec4 color{1};

  bool IsEmpty() const { return glyph.empty(); }
};

// Shows `icon` on `label`; an empty icon changes nothing.
void ApplyIcon(engine::ui::Label* label, const ChallengeIcon& icon);

// The English name of month `month` (1 to 12), as the invariant culture writes it: "March".
const char* EnglishMonthName(int month);
// The name of month `month` in the player's language (looked up by the lower-case English name), with
// the font the localization picks; the English name when there is no entry.
UI::LocalizedText LocalizedMonthName(int month, bool bold);

namespace ChallengeDay {

// The game's challenge record, or null before the saves are loaded.
ChallengeSaveData* Save();
// Progress of the day whose level is `levelId` (empty: a day without a level).
ChallengeRules::DayProgress ProgressOf(const std::string& levelId);
bool IsComplete(const std::string& levelId);
bool IsInProgress(const std::string& levelId);
UIChallengeCellStarType StarOf(const std::string& levelId);
DailyLevelsOpenType OpenType();
int DaysCountToMakePaid();
// The remote unlock count (absent 0) and the distinct completed levels.
int CompletedLevelsToUnlock();
int CompletedLevelsCount();
// The remote "is_new_locked_challenge_pop_up_available" (absent false).
bool IsLockedPopUpAvailable();
// Whether the remote "challenge_screen_version" picks the current calendar (V2) over the first (V1).
bool IsCurrentCalendar();
// Whether the player's calendar would let the player into day `number` (1-based) of `month` at
// `localNow` with a tap, and no video: the day's state there is playable, started or finished.
bool IsDayOpenNow(const DailyChallenge& month, int number, const DateTime& localNow);

// The rewarded unlock of a paid day: without a network the "No_Internet" screen, without a video the
// "Advertising_Info" screen, else the video; `onUnlocked` runs after a watched video, once the day is
// recorded as unlocked. `owner` bounds the callback.
void UnlockForRewarded(const std::string& levelId, const engine::Ref<engine::Object>& owner,
                       std::function<void()> onUnlocked);

// What is recorded once the day's level runs: the month and the tapped day (0-based), which the
// level-complete screen's Next reads.
struct StartRecord {
  std::int32_t monthId = 0;
  std::int32_t dayIndex = 0;
};

// Covers the screen with the "Background" loader, enters `level` as a daily level, then records the entry
// point and `record`, and takes the loader away.
void StartGame(std::shared_ptr<const LevelPreset> level, StartRecord record);

}  // namespace ChallengeDay

}  // namespace Quarnel::Pellion
