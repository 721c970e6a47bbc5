/*
 * Gathers the key texts that readers pass to IRemoteConfig::TryGetValue or RemoteValueOr. The
 * constants carry text only: the type comes from the variable the reader passes in, so nothing
 * here ties a key to its type at compile time. A key that no service answers gives the type's
 * default and no error, which makes a misspelt text easy to miss.
 */
#pragma once
// Every tunable value of the game, by key. The comment after each names the type readers ask for.
#include <string_view>

namespace Quarnel::Foundation {

// The texts are matched outside the program, so a constant may be renamed freely while its text
// must stay. The two do not always agree in wording, so search for both.
struct RemoteConfigKeys {
  static constexpr std::string_view HintsReward = "hints_for_reward";                  // int
  static constexpr std::string_view LevelProgression = "levels_progression";           // JSON object
  // A list is read as JSON as a whole: one element that is not a string makes the JSON read return
  // false.
  static constexpr std::string_view OnboardingProgression = "onboarding_progression";  // string list
  static constexpr std::string_view Style = "style";                                   // string
  // Shares its prefix with "win_screen_version" and "win_screen_delay" below, which are separate
  // keys with types of their own.
  static constexpr std::string_view WinScreen = "win_screen";                          // CompleteScreenType
  static constexpr std::string_view RateTheUsVersion = "rate_the_us_version";          // RateAppVersion
  static constexpr std::string_view CompletedLevelsCountToShowRateGame = "completed_levels_count_to_show_rate_game";
  static constexpr std::string_view CompletedLevelsCountToUnlockChallenge =
      "completed_levels_count_to_unlock_challenge";
  static constexpr std::string_view CompletedLevelsCountToDisableDeadlockUndo =
      "completed_levels_count_to_disable_deadlock_undo";
  static constexpr std::string_view DynamicUndoTutorial = "dynamic_undo_tutorial";  // bool, no SDK field
  static constexpr std::string_view UndoTutorialLevelsCount = "undo_tutorial_levels_count";
  static constexpr std::string_view UndoTutorialMaxCount = "undo_tutorial_max_count";
  static constexpr std::string_view DoubleTapTutorialLevelsCountFrom = "double_tap_tutorial_levels_count_from";
  static constexpr std::string_view DoubleTapTutorialLevelsCountTo = "double_tap_tutorial_levels_count_to";
  static constexpr std::string_view DoubleTapTutorialMaxCount = "double_tap_tutorial_max_count";
  // Unlike the double-tap keys, this one has no matching "to" key.
  static constexpr std::string_view ZoomTutorialLevelsCountFrom = "zoom_tutorial_levels_count_from";
  static constexpr std::string_view IsPushNotificationsEnabled = "is_push_notifications_enabled";         // bool
  static constexpr std::string_view IsFastUndoEnabled = "is_fast_undo_enabled";                           // bool
  // The text does not follow the constant's name; the same holds for "hard_tutor_undo" below.
  static constexpr std::string_view IsHardHintTutorialAvailable = "hard_tutor_use_hint";                  // bool
  static constexpr std::string_view IsRewardedLevelPopupAvailable = "is_rewarded_level_popup_available";  // bool
  // Inside this struct the name means the key and hides the enum DailyLevelsOpenType;
  // CollectionVersion below does the same to its enum.
  static constexpr std::string_view DailyLevelsOpenType = "daily_levels_open_type";  // DailyLevelsOpenType
  static constexpr std::string_view DaysCountToMakeChallengeLevelPaid = "days_count_to_make_challenge_level_paid";
  static constexpr std::string_view LevelCompletedScreenId = "win_screen_version";         // string
  static constexpr std::string_view ChallengeScreenVersion = "challenge_screen_version";   // ChallengeScreenType
  static constexpr std::string_view CollectionVersion = "collection_version";              // CollectionVersion
  // A plain TryGetValue would leave false when nobody answers, so readers of this key and the next
  // need RemoteValueOr with true as the fallback.
  static constexpr std::string_view IsTextHintsAvailable = "is_text_hints_available";      // bool, unanswered: true
  static constexpr std::string_view IsProgressBarAvailable = "is_progress_bar_available";  // bool, unanswered: true
  static constexpr std::string_view IsNewLockChallengeAvailable = "is_new_locked_challenge_pop_up_available";  // bool
  static constexpr std::string_view IsScenesAvailable = "is_scenes_available";                                 // bool
  // Takes the JSON path of the lookup; when unanswered, the map is reset to empty.
  static constexpr std::string_view ScenesRequirements = "scenes_requirements";  // map of string to int
  static constexpr std::string_view IsContinuousConnectionAvailable = "is_continuous_connection_available";  // bool
  static constexpr std::string_view IsUndoStepAvailable = "is_undo_step_available";                          // bool
  static constexpr std::string_view IsTriangleFillAnimationAvailable = "is_triangle_fill_animation_available";
  static constexpr std::string_view ErrorsCountBeforeLineHint = "errors_count_before_line_hint";         // int
  static constexpr std::string_view IsInteractiveConnectionDotted = "is_interactive_connection_dotted";  // bool
  static constexpr std::string_view IsIncorrectLineRemoveAnimationEnabled =
      "is_incorrect_line_remove_animation_enabled";
  static constexpr std::string_view IsCorrectConnectionAnimationEnabled = "is_correct_connection_animation_enabled";
  static constexpr std::string_view IsScrollPositionRestoring = "is_scroll_position_restoring";  // bool
  static constexpr std::string_view IsInactivityHintEnabled = "is_inactivity_hint_enabled";      // bool
  static constexpr std::string_view IsHardUndoTutorialAvailable = "hard_tutor_undo";             // bool
  // Whole milliseconds: 1500 means one and a half seconds, and an unanswered key reads as 0.
  static constexpr std::string_view WinScreenDelay = "win_screen_delay";                         // int, milliseconds
};

}  // namespace Quarnel::Foundation
