#pragma once
// The options that the game and the driver share.
#include <CLI/CLI.hpp>

#include <filesystem>
#include <optional>
#include <string>

namespace app {

struct ScreenSize {
  int width = 0;
  int height = 0;
};

struct Options {
  std::filesystem::path dataDir;  // saves live here; empty means the platform's default
  std::filesystem::path configFile;
  std::string remoteUrl;
  std::optional<ScreenSize> size;
  std::string lang;    // empty: follow the locale
  int logModules = 0;  // the framework modules whose own lines are logged (the host's module mask)
};

// "remoteconfig,analytics" -> the mask of those framework modules, "all" -> every module; nullopt for an
// unknown name. Names: custom, apphost, analytics, advertising, remoteconfig, identification, localization.
std::optional<int> ParseLogModules(const std::string& text);

// "540x1080" -> {540, 1080}; nullopt for anything else (both sides 1..16384).
std::optional<ScreenSize> ParseScreenSize(const std::string& text);

// Adds the shared options to `cli`, writing into `options`.
void AddOptions(CLI::App& cli, Options& options);

// $XDG_DATA_HOME/glintora, or ~/.local/share/glintora.
std::filesystem::path DefaultDataDir();

}  // namespace app
