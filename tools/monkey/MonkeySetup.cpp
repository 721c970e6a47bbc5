/*
 * Draws a repeatable random game setup from a seeded generator and, on request, turns its progress
 * part into save files. DrawSetup takes its draws one after another from the single Random passed
 * in, so adding, removing or reordering a draw changes what a given seed yields from there on.
 * OtherValues supplies the candidates both for the local configuration and for the web answer.
 * WriteSaves uses no randomness: it replays the progress lists through the game's inventory, which
 * it brings up and resets around the work.
 */
#include "MonkeySetup.h"

#include "core/Director.h"
#include "data/ContentSettings.h"
#include "engine/Engine.h"
#include "engine/device/Clock.h"
#include "engine/io/PosixFileSystem.h"
#include "save/InventoryManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <set>
#include <stdexcept>

namespace monkey {
namespace {

namespace fs = std::filesystem;

// Both failures, a file that cannot be opened and text that does not parse, leave as a
// runtime_error that starts with the path, since the parser's own message does not name the file.
Json ReadJson(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error(file.string() + ": cannot be read");
  try {
    return Json::parse(in);
  } catch (const Json::exception& error) {
    throw std::runtime_error(file.string() + ": " + error.what());
  }
}

// `from` must not be empty, since size() - 1 would wrap around to the largest size_t. The result
// refers into `from`, so callers copy it before the vector goes away.
template <typename T>
const T& Pick(Random& random, const std::vector<T>& from) {
  return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
}

bool Chance(Random& random, double p) { return std::bernoulli_distribution(p)(random); }

// The values a key may take beyond the shipped ones: every member of an enum, both sides of a switch,
// and counts around the shipped ones.
std::vector<Json> OtherValues(const std::string& key, const Json& shipped) {
  static const std::map<std::string, std::vector<Json>> kEnums{
      {"style", {"default", "dark"}},
      {"win_screen", {"Default", "Style3D_V1"}},
      {"win_screen_version", {"v1", "v3", "V1", "V3"}},
      {"rate_the_us_version", {"V1", "V2"}},
      {"daily_levels_open_type", {"Free", "Rewarded"}},
      {"challenge_screen_version", {"V1", "V2"}},
      {"collection_version", {"V1", "V3"}},
  };
  // Looked up before the integer test because these values are strings, which that test would turn
  // away.
  if (const auto found = kEnums.find(key); found != kEnums.end()) return found->second;
  // Strings outside the table, booleans, fractions, objects and null get no extra values, so such
  // a key can change only to what a variant holds.
  if (!shipped.is_number_integer()) return {};
  if (key.starts_with("is_") || key.starts_with("hard_tutor_")) return {0, 1};
  if (key == "win_screen_delay") return {0, 250, 800, 2500};
  return {0, 1, 2, 3, 5, 8, 12, 30};
}

// The progression's level ids in order.
std::vector<std::string> ProgressionIds(const fs::path& share) {
  std::vector<std::string> ids;
  const Json progression = ReadJson(share / "content/levels/levels_progression.json");
  for (const auto& block : progression.at("blocks")) {
    for (const auto& level : block.at("levels")) ids.push_back(level.at("id").get<std::string>());
  }
  return ids;
}

// Pixels of a few phones and tablets, in portrait, and a window of an odd size.
const std::vector<std::array<int, 2>> kScreens{{540, 1080}, {720, 1280},  {768, 1024}, {1080, 2160},
                                               {360, 640},  {1170, 2532}, {601, 999},  {1536, 2048}};
const std::vector<std::string> kLanguages{"", "en", "de", "es", "fr", "pt", "ru"};

}  // namespace

MonkeySetup DrawSetup(Random& random, const fs::path& share, const std::vector<fs::path>& variants) {
  MonkeySetup setup;
  const Json defaults = ReadJson(share / "default-game-config.json");
  std::vector<Json> others;
  others.reserve(variants.size());
  for (const auto& file : variants) others.push_back(ReadJson(file));
  // The sorted set visits a key once however many files hold it, and in a repeatable order.
  std::set<std::string> keys;
  for (const auto& [key, value] : defaults.items()) keys.insert(key);
  for (const auto& other : others) {
    for (const auto& [key, value] : other.items()) keys.insert(key);
  }
  // Each key: left alone, as a variant has it, or another value it may take.
  for (const auto& key : keys) {
    std::vector<Json> choices;
    for (const auto& other : others) {
      // Equal values from several variants are all kept, which makes them likelier to be picked.
      if (other.contains(key)) choices.push_back(other.at(key));
    }
    // The shipped value serves to choose the extra values and is not itself added. With a default
    // of 2 for a plain count and one variant holding 7, the choices are 7, 0, 1, 2, 3, 5, 8, 12
    // and 30, each equally likely.
    const Json shipped = defaults.contains(key) ? defaults.at(key) : (choices.empty() ? Json() : choices.front());
    for (auto& value : OtherValues(key, shipped)) choices.push_back(std::move(value));
    // A skipped key is left out of the configuration altogether, so `config` holds overrides and
    // not a full copy.
    if (choices.empty() || Chance(random, 0.4)) continue;
    setup.config[key] = Pick(random, choices);
  }
  setup.lang = Pick(random, kLanguages);
  const auto screen = Pick(random, kScreens);
  setup.width = screen[0];
  setup.height = screen[1];
  // Any moment of three years, near a month's end now and then.
  const int year = std::uniform_int_distribution(2025, 2027)(random);
  const int month = std::uniform_int_distribution(1, 12)(random);
  // The calendar gives the month's real length, so the day is valid: February 2027 ends on 28,
  // November on 30.
  const std::chrono::year_month_day_last last{std::chrono::year{year} /
                                              std::chrono::month{static_cast<unsigned>(month)} / std::chrono::last};
  const auto lastDay = static_cast<int>(static_cast<unsigned>(last.day()));
  const int day = Chance(random, 0.3) ? lastDay : std::uniform_int_distribution(1, lastDay)(random);
  setup.now =
      fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", year, month, day, std::uniform_int_distribution(0, 23)(random),
                  std::uniform_int_distribution(0, 59)(random), std::uniform_int_distribution(0, 59)(random));
  if (Chance(random, 0.3)) {
    setup.remote = true;
    // Drawn independently of `config`, so both may set the same key to different values. The
    // answer can also stay an empty object while `remote` is true.
    for (const auto& [key, value] : defaults.items()) {
      const auto values = OtherValues(key, value);
      if (!values.empty() && Chance(random, 0.3)) setup.remoteAnswer[key] = Pick(random, values);
    }
  }
  if (Chance(random, 0.6)) {
    setup.prepared = true;
    const auto ids = ProgressionIds(share);
    // Mostly the first blocks; now and then far into the progression.
    const std::size_t reach = Chance(random, 0.2) ? ids.size() : std::min<std::size_t>(ids.size(), 60);
    const auto count = std::uniform_int_distribution<std::size_t>(0, reach)(random);
    for (std::size_t i = 0; i < count; ++i) {
      // Leaving out about one level in twenty puts gaps into the completed run.
      if (!Chance(random, 0.05)) setup.completed.push_back(ids[i]);
    }
    // These follow directly after the completed stretch, so no id lands in both lists. With a
    // count of 10, ids[10] to ids[12] are candidates; at the end of the progression there are
    // fewer or none.
    for (int i = 0; i < 3 && count + i < ids.size(); ++i) {
      if (Chance(random, 0.3)) setup.inProgress.push_back(ids[count + i]);
    }
    setup.tutorialsDone.push_back(0);  // the onboarding: a prepared player has been through it
    for (int type = 1; type <= 6; ++type) {
      if (Chance(random, 0.6)) setup.tutorialsDone.push_back(type);
    }
  }
  return setup;
}

std::string MonkeySetup::Describe() const {
  std::string text = fmt::format("{}x{}, {}, language \"{}\", ", width, height, now, lang);
  text += prepared ? fmt::format("saves with {} levels complete, {} in progress", completed.size(), inProgress.size())
                   : "a first launch";
  if (remote) text += ", web configuration " + remoteAnswer.dump();
  text += ", configuration " + config.dump();
  return text;
}

namespace {

// Time stands still here, so writing saves depends neither on the machine's clock nor on the
// setup's `now`.
class StillClock final : public engine::Clock {
 public:
  double Seconds() const override { return 0; }
  engine::WallTime Now() const override { return {}; }
};

}  // namespace

void WriteSaves(const MonkeySetup& setup, const fs::path& dataDir) {
  using namespace Quarnel::Pellion;
  if (!setup.prepared) return;
  StillClock clock;
  // The engine keeps a pointer to the clock, so the clock is declared first and destroyed last.
  engine::Engine run(engine::Device{.clock = &clock});
  Director::SetDataFolder(std::make_shared<engine::PosixFileSystem>(dataDir));
  Director::ConfigureAsync(std::make_shared<GlobalSettings>()).Result();
  // Belongs to the Director, so it must not be used after the Reset below, which runs while the
  // engine and clock still exist.
  auto& inventory = *Director::Inventory();
  for (const int type : setup.tutorialsDone) inventory.Tutorial().Complete(static_cast<TutorialType>(type));
  for (const auto& id : setup.completed) inventory.Progress().CompleteLevel(id);
  for (const auto& id : setup.inProgress) inventory.Progress().SetLevelInProgress(id);
  Director::Reset();
}

}  // namespace monkey
