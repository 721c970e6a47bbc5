/*
 * Reads three tab-separated files from one folder into a Manifest and stops at the first fault
 * with a ManifestError that names the place. One Reader serves collection.tsv, daily.tsv and
 * scenes.tsv in turn, and its table of seen ids makes a level id unique across them. Reader::Read
 * offers a line to a directive callback first; what that callback declines is parsed by
 * Reader::Level and handed on. ReadManifest supplies the callbacks, settles the tutorial once
 * daily.tsv is read through, and reserves the ids of the day levels last.
 */
#include "levels/Manifest.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <map>
#include <sstream>

namespace bake {
namespace {

std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string> fields;
  std::string field;
  std::istringstream in(line);
  while (std::getline(in, field, '\t')) fields.push_back(field);
  // getline yields nothing after a final tab, so the empty last field is added by hand. A level
  // line with a blank hint thus still has eight fields and fails for its hint, not for its field
  // count.
  if (!line.empty() && line.back() == '\t') fields.emplace_back();
  return fields;
}

bool ValidId(const std::string& id) {
  if (id.empty()) return false;
  return std::all_of(id.begin(), id.end(), [](char c) {
    // The casts keep bytes above 127 from reaching the ctype functions as negative values, which
    // would be undefined behaviour.
    return std::islower(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)) || c == '-';
  });
}

int ParseInt(const std::string& text, const std::string& where, const char* what) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The error covers empty, non-numeric and overflowing text; the end pointer catches leftovers,
  // as in "12x", where parsing stops after 12. A minus sign passes, so a range is up to the
  // caller.
  if (error != std::errc() || end != text.data() + text.size()) {
    throw ManifestError(fmt::format("{}: {} \"{}\" is not a number", where, what, text));
  }
  return value;
}

void ParseMonth(const std::string& text, const std::string& where, int& year, int& month) {
  // Length and dash fix where the substrings lie: 2024-03 splits into 2024 and 03, while 2024-3 is
  // refused here.
  if (text.size() != 7 || text[4] != '-')
    throw ManifestError(fmt::format("{}: month \"{}\" is not YYYY-MM", where, text));
  year = ParseInt(text.substr(0, 4), where, "year");
  month = ParseInt(text.substr(5, 2), where, "month");
  if (month < 1 || month > 12) throw ManifestError(fmt::format("{}: month \"{}\" is not YYYY-MM", where, text));
}

class Reader {
 public:
  Reader(const std::filesystem::path& folder, const std::function<bool(std::uint32_t)>& hasGlyph)
      : folder_(folder), hasGlyph_(hasGlyph) {}

  // Calls `directive` for lines whose first field is not a level id, and `level` for the others.
  template <class Directive, class OnLevel>
  void Read(const char* file, Directive&& directive, OnLevel&& onLevel) {
    const std::filesystem::path path = folder_ / file;
    std::ifstream in(path);
    if (!in) throw ManifestError(fmt::format("{}: cannot read", path.string()));
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
      // Counted before blank and comment lines are skipped, so that file:line matches the line in
      // an editor.
      ++number;
      // A CRLF file can leave the CR in the line, where it would become part of the last field.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line.empty() || line[0] == '#') continue;
      const std::string where = fmt::format("{}:{}", path.string(), number);
      const std::vector<std::string> fields = Split(line);
      // Level runs before onLevel, so a malformed level reports its own fault ahead of one about a
      // missing block or scene line.
      if (!directive(fields, where)) onLevel(Level(fields, where));
    }
  }

  // Checks the fields and throws at the first bad one. The id enters seen_ on the way, so parsing
  // the same line twice would fail as a repeat.
  ManifestLevel Level(const std::vector<std::string>& f, const std::string& where) {
    if (f.size() != 8)
      throw ManifestError(fmt::format("{}: expected 8 tab-separated fields, found {}", where, f.size()));
    ManifestLevel level;
    level.where = where;
    level.id = f[0];
    if (!ValidId(level.id)) throw ManifestError(fmt::format("{}: bad id \"{}\" (use a-z, 0-9 and -)", where, level.id));
    if (auto [it, added] = seen_.emplace(level.id, where); !added) {
      throw ManifestError(fmt::format("{}: repeated id \"{}\" (first at {})", where, level.id, it->second));
    }
    if (f[1] == "authored") {
      if (!std::filesystem::exists(folder_ / (level.id + ".json"))) {
        throw ManifestError(fmt::format("{}: authored level \"{}\" has no file {}.json", where, level.id, level.id));
      }
    } else {
      unsigned value = 0;
      // Takes bare hex: 1f436 becomes 128054. With 0x1f436 the parse stops at the x, and the end
      // test refuses the field.
      const auto [end, error] = std::from_chars(f[1].data(), f[1].data() + f[1].size(), value, 16);
      if (f[1].empty() || error != std::errc() || end != f[1].data() + f[1].size() || !hasGlyph_(value)) {
        throw ManifestError(fmt::format("{}: unknown glyph \"{}\"", where, f[1]));
      }
      level.glyph = value;
    }
    level.name = f[2];
    if (level.name.empty()) throw ManifestError(fmt::format("{}: level \"{}\" has no name", where, level.id));
    level.category = f[3];
    const auto& known = Categories();
    // The search starts after "None", the first name, so a level that asks for None is refused as
    // unknown.
    if (std::find(known.begin() + 1, known.end(), level.category) == known.end()) {
      throw ManifestError(fmt::format("{}: unknown category \"{}\"", where, level.category));
    }
    // A dash leaves triangles at 0 and passes when glyph is 0, as it is for an authored level. An
    // authored level that does give a count is held to the same range.
    if (f[4] != "-") {
      level.triangles = ParseInt(f[4], where, "triangle count");
      if (level.triangles < 10 || level.triangles > 240) {
        throw ManifestError(fmt::format("{}: triangle count {} is outside 10 to 240", where, level.triangles));
      }
    } else if (level.glyph != 0) {
      throw ManifestError(fmt::format("{}: level \"{}\" needs a triangle count", where, level.id));
    }
    level.type = f[5];
    static const char* kTypes[] = {"Default", "Rewarded", "Premium"};
    if (std::find(std::begin(kTypes), std::end(kTypes), level.type) == std::end(kTypes)) {
      throw ManifestError(fmt::format("{}: unknown type \"{}\"", where, level.type));
    }
    if (f[6] != "-") {
      std::istringstream in(f[6]);
      std::string feature;
      while (std::getline(in, feature, ',')) {
        if (feature == "realistic") {
          level.realistic = true;
        } else if (feature == "mechanics") {
          level.mechanics = true;
        } else {
          throw ManifestError(fmt::format("{}: unknown feature \"{}\"", where, feature));
        }
      }
    }
    level.hint = f[7];
    if (level.hint.empty()) throw ManifestError(fmt::format("{}: level \"{}\" has no hint", where, level.id));
    return level;
  }

  // Claims an id that has no manifest line. It shares seen_ with Level, so the claim collides with
  // a level already read under that id.
  void Reserve(const std::string& id, const std::string& where) {
    if (auto [it, added] = seen_.emplace(id, where); !added) {
      throw ManifestError(fmt::format("{}: repeated id \"{}\" (first at {})", it->second, id, where));
    }
  }

 private:
  std::filesystem::path folder_;
  // A reference, so the function given to the constructor must outlive the Reader.
  const std::function<bool(std::uint32_t)>& hasGlyph_;
  // From each id to the place that claimed it first; emplace leaves an existing entry alone.
  std::map<std::string, std::string> seen_;
};

}  // namespace

// Built on the first call and kept for the rest of the run, so the reference stays valid.
// Reader::Level relies on "None" being first.
const std::vector<std::string>& Categories() {
  static const std::vector<std::string> names = {
      "None",      "Interesting",   "Cartoons", "Food",       "Flowers",     "Animals", "Birds",
      "Desserts",  "Entertainment", "SeaLife",  "PopCulture", "Accessories", "Places",  "SciFi",
      "ChillOut",  "Sport",         "Space",    "Fantasy",    "Transport",   "Hobbies", "Electronics",
      "Gardening", "Travel",        "Style",    "People",     "Holidays",    "Learn"};
  return names;
}

// Zero-padded: 2024, 3, 5 gives daily-2024-03-05. ValidId accepts this form, so a manifest line
// could carry the same id, which is why ReadManifest reserves it.
std::string DailyLevelId(int year, int month, int day) {
  return fmt::format("daily-{:04}-{:02}-{:02}", year, month, day);
}

Manifest ReadManifest(const std::filesystem::path& folder, const std::function<bool(std::uint32_t)>& hasGlyph) {
  Manifest m;
  Reader reader(folder, hasGlyph);
  reader.Read(
      "collection.tsv",
      [&](const std::vector<std::string>& f, const std::string& where) {
        if (f.empty() || f[0] != "block") return false;
        if (f.size() != 3) throw ManifestError(fmt::format("{}: expected: block NAME LEVELS_REQUIRED", where));
        m.blocks.push_back({f[1], ParseInt(f[2], where, "levels required"), {}});
        return true;
      },
      [&](ManifestLevel level) {
        if (m.blocks.empty()) throw ManifestError(fmt::format("{}: a level before the first block line", level.where));
        m.blocks.back().levels.push_back(std::move(level));
      });
  std::string tutorial, tutorialWhere;
  reader.Read(
      "daily.tsv",
      [&](const std::vector<std::string>& f, const std::string& where) {
        if (!f.empty() && f[0] == "months") {
          if (f.size() != 3) throw ManifestError(fmt::format("{}: expected: months FIRST LAST", where));
          ParseMonth(f[1], where, m.firstYear, m.firstMonth);
          ParseMonth(f[2], where, m.lastYear, m.lastMonth);
          // Months on one scale compare across years: 2024-12 is 24300 and 2025-01 is 24301. Equal
          // values pass as a span of one month.
          if (m.lastYear * 12 + m.lastMonth < m.firstYear * 12 + m.firstMonth) {
            throw ManifestError(fmt::format("{}: the last month comes before the first", where));
          }
          return true;
        }
        if (!f.empty() && f[0] == "tutorial") {
          if (f.size() != 2) throw ManifestError(fmt::format("{}: expected: tutorial ID", where));
          // Only noted here, since the tutorial line may stand above the level it names.
          tutorial = f[1];
          tutorialWhere = where;
          return true;
        }
        return false;
      },
      [&](ManifestLevel level) { m.daily.push_back(std::move(level)); });
  const std::string dailyFile = (folder / "daily.tsv").string();
  if (m.firstYear == 0) throw ManifestError(fmt::format("{}: no months line", dailyFile));
  auto found = std::find_if(m.daily.begin(), m.daily.end(), [&](auto& l) { return l.id == tutorial; });
  if (tutorial.empty() || found == m.daily.end()) {
    throw ManifestError(fmt::format("{}: the tutorial line must name a level of the file",
                                    tutorial.empty() ? dailyFile : tutorialWhere));
  }
  // Copied before the erase, which invalidates found. The tutorial leaves the pool, so a file with
  // no other level fails the next check.
  m.dailyTutorial = *found;
  m.daily.erase(found);
  if (m.daily.empty()) throw ManifestError(fmt::format("{}: the daily pool is empty", dailyFile));
  reader.Read(
      "scenes.tsv",
      [&](const std::vector<std::string>& f, const std::string& where) {
        if (f.empty() || f[0] != "scene") return false;
        if (f.size() != 2 || !ValidId(f[1])) throw ManifestError(fmt::format("{}: expected: scene ID", where));
        m.scenes.push_back({f[1], {}});
        return true;
      },
      [&](ManifestLevel level) {
        if (m.scenes.empty()) throw ManifestError(fmt::format("{}: a level before the first scene line", level.where));
        m.scenes.back().levels.push_back(std::move(level));
      });
  // The day levels' ids must not collide with the manifests' own.
  for (int ym = m.firstYear * 12 + m.firstMonth - 1; ym <= m.lastYear * 12 + m.lastMonth - 1; ++ym) {
    // Giving every month 31 days avoids working out month lengths; dates such as 02-31 are
    // reserved as well.
    for (int day = 1; day <= 31; ++day) reader.Reserve(DailyLevelId(ym / 12, ym % 12 + 1, day), dailyFile);
  }
  return m;
}

}  // namespace bake
