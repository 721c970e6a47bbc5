/*
 * Turns the manifest into the JSON that the game reads: the blocks of the progression, the daily
 * months, and the assets that tie a level id to its puzzle and model files. Months and LevelAssets
 * both walk the calendar through ForEachDay, so the day ids listed by one are the ids described by
 * the other. The functions keep no state of their own and write no files; each returns a finished
 * value.
 */
#include "levels/Catalogue.h"

#include <fmt/format.h>

#include <numeric>

namespace bake {

using nlohmann::json;

namespace {

// Days from 1970-01-01 to a civil date (proleptic Gregorian).
std::int64_t DaysFromCivil(int y, int m, int d) {
  // Years are counted from March here, so a leap day falls at the very end of its year and 1 March
  // gets doy 0.
  y -= m <= 2 ? 1 : 0;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;
  const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

// The id names the level and picture names its files, so many days can share one puzzle and one
// model.
json Asset(const ManifestLevel& level, const std::string& id, const std::string& type, const std::string& picture) {
  json o = {{"id", id},
            {"displayedName", level.name},
            {"hintText", level.hint},
            {"puzzle", "puzzles/" + picture + ".json"},
            {"model", "models/" + picture + ".json"},
            {"isRealistic", level.realistic},
            {"type", type}};
  return o;
}

template <class F>
void ForEachDay(const Manifest& m, F&& f) {
  int index = 0;
  // Months run as one number: December 2024 is 2024 * 12 + 11, which splits back into year 2024
  // and month 12. Both end months are included, and index runs on from month to month.
  for (int ym = m.firstYear * 12 + m.firstMonth - 1; ym <= m.lastYear * 12 + m.lastMonth - 1; ++ym) {
    const int year = ym / 12, month = ym % 12 + 1;
    for (int day = 1; day <= DaysInMonth(year, month); ++day) f(year, month, day, index++);
  }
}

// The pool picture of the n-th day: a stride prime to the pool's size visits every picture before
// one comes back, and neighbouring days differ.
const ManifestLevel& DayPicture(const Manifest& m, int n) {
  const int size = static_cast<int>(m.daily.size());
  // With 74 pictures, 37 and 38 share a factor with the size, so the stride becomes 39. Pools of
  // up to 40 are taken in order. The pool must hold at least one picture, as the index is a
  // remainder by its size.
  int stride = size > 40 ? 37 : 1;
  while (std::gcd(stride, size) != 1) ++stride;
  return m.daily[static_cast<std::size_t>((static_cast<std::int64_t>(n) * stride) % size)];
}

}  // namespace

std::int64_t Ticks(int year, int month, int day) {
  // A day has 864000000000 ticks, so 2 January of year 1 gives exactly that number.
  return (DaysFromCivil(year, month, day) - DaysFromCivil(1, 1, 1)) * 864000000000LL;
}

int DaysInMonth(int year, int month) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

json Progression(const Manifest& m) {
  json blocks = json::array();
  for (const auto& block : m.blocks) {
    json levels = json::array();
    for (const auto& level : block.levels) {
      levels.push_back({{"id", level.id}, {"type", level.type}, {"categories", {level.category}}});
    }
    blocks.push_back({{"name", block.name}, {"completeLevelsRequired", block.required}, {"levels", levels}});
  }
  return {{"name", "main"}, {"blocks", blocks}};
}

json Months(const Manifest& m) {
  json months = json::array();
  ForEachDay(m, [&](int year, int month, int day, int n) {
    if (day == 1) {
      // The size is read before the push, which makes the id equal to the month's index.
      months.push_back({{"id", months.size()},
                        {"beginDate", Ticks(year, month, 1)},
                        {"begin", fmt::format("{:04}-{:02}-01T00:00:00", year, month)},
                        {"levels", json::array()}});
    }
    (void)n;
    months.back()["levels"].push_back(DailyLevelId(year, month, day));
  });
  return months;
}

json LevelAssets(const Manifest& m) {
  json available = json::array();
  json tutorials = json::array();
  for (const auto& block : m.blocks) {
    for (const auto& level : block.levels) {
      available.push_back(Asset(level, level.id, level.type, level.id));
      if (level.glyph == 0) {
        // An authored first level comes with its tutorial form, under the same id.
        json tutorial = Asset(level, level.id, "Tutorial", level.id + ".tutorial");
        // The tutorial has its own puzzle file but shares the model, so the path made by Asset is
        // replaced.
        tutorial["model"] = "models/" + level.id + ".json";
        tutorials.push_back(tutorial);
      }
    }
  }
  ForEachDay(m, [&](int year, int month, int day, int n) {
    const ManifestLevel& picture = DayPicture(m, n);
    available.push_back(Asset(picture, DailyLevelId(year, month, day), "Daily", picture.id));
  });
  available.push_back(Asset(m.dailyTutorial, m.dailyTutorial.id, "Daily", m.dailyTutorial.id));
  json scenes = json::array();
  for (const auto& scene : m.scenes) {
    json sequence = json::array();
    for (const auto& level : scene.levels) {
      available.push_back(Asset(level, level.id, "Scene", level.id));
      sequence.push_back(level.id);
    }
    scenes.push_back({{"id", scene.id}, {"sequence", sequence}});
  }
  return {{"availableLevels", available},
          {"tutorialLevels", tutorials},
          {"sceneDioramaDescriptors", scenes},
          {"dailyChallengeTutorialLevelId", m.dailyTutorial.id}};
}

}  // namespace bake
