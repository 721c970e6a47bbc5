/*
 * Builds the game configuration in layers: a default-constructed config, then the default text,
 * then an optional file, where a later layer replaces just the fields it names. Each layer is
 * parsed by ParseObject and written by Populate, which finds the target of a member in the field
 * table. Populate reports a bad value as a returned text, and LoadGameConfig turns that into a
 * GameConfigError that names the source.
 */
#include "modules/movasi/MovasiGameConfig.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <sstream>

namespace Quarnel::Modules::MovasiSDK {
namespace {
using Field = MovasiGameConfig::Field;

// The rows decide which names can be set from JSON. Each row has exactly one member pointer, the
// first for an integer field or the second for a text field, and Populate relies on that: it takes
// the text pointer whenever the integer one is null. The last flag lets a text field accept JSON
// that is not a string.
const std::array kFields = std::to_array<Field>({
    {"hints_for_reward", &MovasiGameConfig::hints_for_reward, nullptr, false},
    {"initial_hints_count", &MovasiGameConfig::initial_hints_count, nullptr, false},
    {"levels_progression", nullptr, &MovasiGameConfig::levels_progression, true},
    {"onboarding_progression", nullptr, &MovasiGameConfig::onboarding_progression, true},
    {"style", nullptr, &MovasiGameConfig::style, false},
    {"win_screen", nullptr, &MovasiGameConfig::win_screen, false},
    {"rate_the_us_version", nullptr, &MovasiGameConfig::rate_the_us_version, false},
    {"completed_levels_count_to_show_rate_game", &MovasiGameConfig::completed_levels_count_to_show_rate_game, nullptr,
     false},
    {"completed_levels_count_to_unlock_challenge", &MovasiGameConfig::completed_levels_count_to_unlock_challenge,
     nullptr, false},
    {"completed_levels_count_to_disable_deadlock_undo",
     &MovasiGameConfig::completed_levels_count_to_disable_deadlock_undo, nullptr, false},
    {"undo_tutorial_levels_count", &MovasiGameConfig::undo_tutorial_levels_count, nullptr, false},
    {"undo_tutorial_max_count", &MovasiGameConfig::undo_tutorial_max_count, nullptr, false},
    {"double_tap_tutorial_levels_count_from", &MovasiGameConfig::double_tap_tutorial_levels_count_from, nullptr, false},
    {"double_tap_tutorial_levels_count_to", &MovasiGameConfig::double_tap_tutorial_levels_count_to, nullptr, false},
    {"double_tap_tutorial_max_count", &MovasiGameConfig::double_tap_tutorial_max_count, nullptr, false},
    {"zoom_tutorial_levels_count_from", &MovasiGameConfig::zoom_tutorial_levels_count_from, nullptr, false},
    {"is_push_notifications_enabled", &MovasiGameConfig::is_push_notifications_enabled, nullptr, false},
    {"is_fast_undo_enabled", &MovasiGameConfig::is_fast_undo_enabled, nullptr, false},
    {"hard_tutor_use_hint", &MovasiGameConfig::hard_tutor_use_hint, nullptr, false},
    {"is_rewarded_level_popup_available", &MovasiGameConfig::is_rewarded_level_popup_available, nullptr, false},
    {"daily_levels_open_type", nullptr, &MovasiGameConfig::daily_levels_open_type, false},
    {"days_count_to_make_challenge_level_paid", &MovasiGameConfig::days_count_to_make_challenge_level_paid, nullptr,
     false},
    {"win_screen_version", nullptr, &MovasiGameConfig::win_screen_version, false},
    {"challenge_screen_version", nullptr, &MovasiGameConfig::challenge_screen_version, false},
    {"collection_version", nullptr, &MovasiGameConfig::collection_version, false},
    {"is_text_hints_available", &MovasiGameConfig::is_text_hints_available, nullptr, false},
    {"is_progress_bar_available", &MovasiGameConfig::is_progress_bar_available, nullptr, false},
    {"is_new_locked_challenge_pop_up_available", &MovasiGameConfig::is_new_locked_challenge_pop_up_available, nullptr,
     false},
    {"is_scenes_available", &MovasiGameConfig::is_scenes_available, nullptr, false},
    {"scenes_requirements", nullptr, &MovasiGameConfig::scenes_requirements, true},
    {"is_continuous_connection_available", &MovasiGameConfig::is_continuous_connection_available, nullptr, false},
    {"is_undo_step_available", &MovasiGameConfig::is_undo_step_available, nullptr, false},
    {"is_triangle_fill_animation_available", &MovasiGameConfig::is_triangle_fill_animation_available, nullptr, false},
    {"errors_count_before_line_hint", &MovasiGameConfig::errors_count_before_line_hint, nullptr, false},
    {"is_interactive_connection_dotted", &MovasiGameConfig::is_interactive_connection_dotted, nullptr, false},
    {"is_incorrect_line_remove_animation_enabled", &MovasiGameConfig::is_incorrect_line_remove_animation_enabled,
     nullptr, false},
    {"is_correct_connection_animation_enabled", &MovasiGameConfig::is_correct_connection_animation_enabled, nullptr,
     false},
    {"is_scroll_position_restoring", &MovasiGameConfig::is_scroll_position_restoring, nullptr, false},
    {"is_inactivity_hint_enabled", &MovasiGameConfig::is_inactivity_hint_enabled, nullptr, false},
    {"hard_tutor_undo", &MovasiGameConfig::hard_tutor_undo, nullptr, false},
    {"win_screen_delay", &MovasiGameConfig::win_screen_delay, nullptr, false},
});

nlohmann::json ParseObject(std::string_view text, const std::string& origin) {
  nlohmann::json parsed;
  try {
    parsed = nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& error) {
    // Rethrown with the origin, so that the message tells which of the two sources is malformed.
    throw GameConfigError(origin + ": not valid JSON (" + error.what() + ")");
  }
  // Populate works by member name. An array's items would go by their index, match no field and be
  // ignored without a word, so anything but an object is refused here.
  if (!parsed.is_object()) throw GameConfigError(origin + ": expected a JSON object of game configuration fields");
  return parsed;
}
}  // namespace

std::span<const Field> MovasiGameConfig::Fields() { return kFields; }

// The pointer leads into the static table, so it stays valid and the caller does not own it.
const Field* MovasiGameConfig::FindField(std::string_view name) {
  const auto found = std::ranges::find(kFields, name, &Field::name);
  return found == kFields.end() ? nullptr : &*found;
}

// Stops at the first bad value and returns the problem. Members handled before it have already
// been written, so a config that got a problem back is only partly updated; LoadGameConfig throws
// and discards its own.
std::optional<std::string> MovasiGameConfig::Populate(const nlohmann::json& members) {
  for (const auto& [name, value] : members.items()) {
    const auto* field = FindField(name);
    // Unknown names are skipped, so a misspelt one raises no error and its field keeps the earlier
    // value.
    if (field == nullptr) continue;
    if (field->integer != nullptr) {
      // Flags are stored as integers, and JSON booleans do not count as numbers, so they need
      // their own branch: true becomes 1.
      if (value.is_boolean()) {
        this->*field->integer = value.get<bool>() ? 1 : 0;
      } else if (value.is_number_integer() && value.get<long long>() >= INT32_MIN &&
                 value.get<long long>() <= INT32_MAX) {
        // Reached only by whole numbers that fit: 2147483648, 1.5 and the text "5" all end in the
        // error below.
        this->*field->integer = value.get<std::int32_t>();
      } else {
        return "\"" + name + "\" must be a 32-bit integer or true/false";
      }
    } else if (value.is_string()) {
      // A string is stored without its quotes, also in a field that accepts JSON, so such a field
      // may be given its JSON already written as text.
      this->*field->text = value.get<std::string>();
    } else if (field->json) {
      // The value is stored as compact JSON text: [1, 2] under levels_progression becomes "[1,2]".
      // The same array under style is refused, as its flag is false.
      this->*field->text = value.dump();
    } else {
      return "\"" + name + "\" must be text";
    }
  }
  return std::nullopt;
}

MovasiGameConfig LoadGameConfig(std::string_view defaultGameConfigText, const std::string& configFile) {
  MovasiGameConfig config;
  if (!defaultGameConfigText.empty()) {
    if (auto problem = config.Populate(ParseObject(defaultGameConfigText, "default-game-config"))) {
      throw GameConfigError("default-game-config: " + *problem);
    }
  }
  if (configFile.empty()) return config;
  // Binary mode keeps the bytes as they are, with no line-ending translation.
  std::ifstream file(configFile, std::ios::binary);
  if (!file) throw GameConfigError("--config " + configFile + ": cannot be read");
  std::ostringstream text;
  text << file.rdbuf();
  // The check after opening does not cover a read that fails partway; this one keeps a truncated
  // text from being parsed.
  if (file.bad()) throw GameConfigError("--config " + configFile + ": cannot be read");
  // An empty file is an error, since empty text is not valid JSON, whereas an empty default text
  // just skips its layer. If the default sets hints_for_reward to 1 and the file sets it to 3, the
  // result is 3.
  if (auto problem = config.Populate(ParseObject(text.str(), "--config " + configFile))) {
    throw GameConfigError("--config " + configFile + ": " + *problem);
  }
  return config;
}

}  // namespace Quarnel::Modules::MovasiSDK
