/*
 * Declares the shared command line options and turns their text into values. AddOptions binds
 * plain options straight to fields, while the size and the log modules go through the two parsers
 * here, whose nullopt becomes a CLI11 validation error. DefaultDataDir stands apart and derives a
 * folder from the environment.
 */
#include "app/Options.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <iterator>
#include <string_view>
#include <utility>

namespace app {

// Splits at the first 'x': for "540x1080" the width is read from the three characters before it
// and the height from the rest.
std::optional<ScreenSize> ParseScreenSize(const std::string& text) {
  const auto x = text.find('x');
  if (x == std::string::npos) return std::nullopt;
  ScreenSize size;
  const char* begin = text.data();
  const char* end = begin + text.size();
  auto [wEnd, wErr] = std::from_chars(begin, begin + x, size.width);
  auto [hEnd, hErr] = std::from_chars(begin + x + 1, end, size.height);
  // Both numbers must use up their whole part: "540x1080px" stops early at 'p', "540x10x8" at the
  // second 'x', and "540x" has no digits to read.
  if (wErr != std::errc{} || hErr != std::errc{} || wEnd != begin + x || hEnd != end) return std::nullopt;
  if (size.width < 1 || size.height < 1 || size.width > 16384 || size.height > 16384) return std::nullopt;
  return size;
}

// Ors together one bit per listed name, so "remoteconfig,analytics" gives 32 | 4 = 36 and a
// repeated name changes nothing.
std::optional<int> ParseLogModules(const std::string& text) {
  static constexpr std::pair<std::string_view, int> kModules[] = {
      {"custom", 1},        {"apphost", 2},         {"analytics", 4},     {"advertising", 8},
      {"remoteconfig", 32}, {"identification", 64}, {"localization", 128}};
  int mask = 0;
  std::size_t start = 0;
  // The test is <= so that an empty text, or the empty name after a trailing comma, still gets a
  // turn and is refused as unknown.
  while (start <= text.size()) {
    // Without a further comma find gives npos, which min cuts to the text's end; start then passes
    // the size and the loop stops.
    const std::size_t end = std::min(text.find(',', start), text.size());
    const std::string_view name = std::string_view(text).substr(start, end - start);
    const auto* found = std::ranges::find(kModules, name, &std::pair<std::string_view, int>::first);
    // "all" is not in the table, so it is tested by itself. The names after it are still checked:
    // "all,foo" fails.
    if (name == "all") {
      for (const auto& module : kModules) mask |= module.second;
    } else if (found != std::end(kModules)) {
      mask |= found->second;
    } else {
      return std::nullopt;
    }
    start = end + 1;
  }
  return mask;
}

// The callbacks keep a reference to `options`, so it must outlive the parsing of `cli`.
void AddOptions(CLI::App& cli, Options& options) {
  cli.add_option("--data-dir", options.dataDir, "Folder for saves (default: $XDG_DATA_HOME/glintora)");
  cli.add_option("--config", options.configFile, "JSON object of game configuration fields")->check(CLI::ExistingFile);
  cli.add_option("--remote-url", options.remoteUrl, "Web remote configuration address (http or https)");
  cli.add_option_function<std::string>(
         "--size",
         [&options](const std::string& text) {
           options.size = ParseScreenSize(text);
           if (!options.size) throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT, for example 540x1080");
         },
         "Window size in pixels, WIDTHxHEIGHT")
      ->type_name("WxH");
  cli.add_option("--lang", options.lang, "Language code (en, de, es, fr, pt, ru); default: the locale");
  cli.add_option_function<std::string>(
         "--log-modules",
         [&options](const std::string& text) {
           const auto mask = ParseLogModules(text);
           if (!mask) {
             throw CLI::ValidationError("--log-modules",
                                        "expected all, or a list like remoteconfig,analytics of: custom, apphost, "
                                        "analytics, advertising, remoteconfig, identification, localization");
           }
           options.logModules = *mask;
         },
         "Also log these framework modules' own lines: all, or a list like remoteconfig,analytics")
      ->type_name("LIST");
}

// An empty variable counts as unset, since joining to it would give a path relative to the working
// directory. With neither variable set, that directory is the last resort.
std::filesystem::path DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
    return std::filesystem::path(xdg) / "glintora";
  }
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
    return std::filesystem::path(home) / ".local" / "share" / "glintora";
  }
  return std::filesystem::current_path() / "glintora-data";
}

}  // namespace app
