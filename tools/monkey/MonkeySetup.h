#pragma once
// A random start for one monkey run: a configuration drawn key by key from the shipped ones and the
// values each key takes, a language, a screen, a wall clock, a web configuration, and saves that say
// how far the player already got.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace monkey {

using Json = nlohmann::json;
using Random = std::mt19937_64;

struct MonkeySetup {
  Json config = Json::object();  // written as the --config file
  std::string lang;              // empty: the machine's
  int width = 540;
  int height = 1080;
  std::string now = "2026-12-26T12:00:00";
  // When set, the game also fetches a web configuration; the answer holds `remoteAnswer`.
  bool remote = false;
  Json remoteAnswer = Json::object();
  // Saves written before the first start; none for a first launch.
  bool prepared = false;
  std::vector<std::string> completed;
  std::vector<std::string> inProgress;
  std::vector<int> tutorialsDone;  // TutorialType values

  std::string Describe() const;
};

// Draws a setup from the content in `share`: its default configuration and every configuration in
// `variants` (the other side of each switch), and its progression for the saves.
MonkeySetup DrawSetup(Random& random, const std::filesystem::path& share,
                      const std::vector<std::filesystem::path>& variants);

// Writes the saves of `setup` into `dataDir` through the game's own records.
void WriteSaves(const MonkeySetup& setup, const std::filesystem::path& dataDir);

}  // namespace monkey
