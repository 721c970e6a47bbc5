#pragma once
// The publisher SDK's game configuration: one field per SDK-backed remote key, named like the key.
// Switches are integers (0 or 1); enum-valued and JSON-valued keys are text.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Quarnel::Modules::MovasiSDK {

struct MovasiGameConfig {
  // Code defaults; the SDK then applies "default-game-config" (see LoadGameConfig).
  std::int32_t hints_for_reward = 2;
  std::int32_t initial_hints_count = 3;
  std::string levels_progression;
  std::string onboarding_progression;
  std::string style = "default";
  std::string win_screen;
  std::string rate_the_us_version;
  std::int32_t completed_levels_count_to_show_rate_game = 0;
  std::int32_t completed_levels_count_to_unlock_challenge = 0;
  std::int32_t completed_levels_count_to_disable_deadlock_undo = 0;
  std::int32_t undo_tutorial_levels_count = 0;
  std::int32_t undo_tutorial_max_count = 0;
  std::int32_t double_tap_tutorial_levels_count_from = 0;
  std::int32_t double_tap_tutorial_levels_count_to = 0;
  std::int32_t double_tap_tutorial_max_count = 0;
  std::int32_t zoom_tutorial_levels_count_from = 0;
  std::int32_t is_push_notifications_enabled = 0;
  std::int32_t is_fast_undo_enabled = 0;
  std::int32_t hard_tutor_use_hint = 0;
  std::int32_t is_rewarded_level_popup_available = 0;
  std::string daily_levels_open_type;
  std::int32_t days_count_to_make_challenge_level_paid = 0;
  std::string win_screen_version;
  std::string challenge_screen_version;
  std::string collection_version;
  std::int32_t is_text_hints_available = 0;
  std::int32_t is_progress_bar_available = 0;
  std::int32_t is_new_locked_challenge_pop_up_available = 0;
  std::int32_t is_scenes_available = 0;
  std::string scenes_requirements;
  std::int32_t is_continuous_connection_available = 0;
  std::int32_t is_undo_step_available = 0;
  std::int32_t is_triangle_fill_animation_available = 0;
  std::int32_t errors_count_before_line_hint = 0;
  std::int32_t is_interactive_connection_dotted = 0;
  std::int32_t is_incorrect_line_remove_animation_enabled = 0;
  std::int32_t is_correct_connection_animation_enabled = 0;
  std::int32_t is_scroll_position_restoring = 0;
  std::int32_t is_inactivity_hint_enabled = 0;
  std::int32_t hard_tutor_undo = 0;
  std::int32_t win_screen_delay = 0;

  // A field by its exact name.
  struct Field {
    std::string_view name;
    std::int32_t MovasiGameConfig::* integer = nullptr;  // set for integer fields
    std::string MovasiGameConfig::* text = nullptr;      // set for text fields
    bool json = false;                                   // the text holds JSON
  };
  static const Field* FindField(std::string_view name);
  static std::span<const Field> Fields();

  // Overwrites the fields that `members` names. Integer fields take integers or true/false; JSON-valued
  // fields take their JSON (or its text); others take text. Answers the first problem, naming the member;
  // unknown members are ignored.
  std::optional<std::string> Populate(const nlohmann::json& members);
};

// Code defaults, then the members of `defaultGameConfigText`, then those of `configFile` when given.
// Raises GameConfigError naming the file for a file that is missing, unreadable or not a JSON object.
MovasiGameConfig LoadGameConfig(std::string_view defaultGameConfigText, const std::string& configFile);

class GameConfigError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace Quarnel::Modules::MovasiSDK
