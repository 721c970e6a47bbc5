// glintora-bake: makes every level of the game from the level manifests and the emoji font.
//
//   glintora-bake --content DIR --out SHARE [--cache DIR] [--jobs N] [--font FILE] [--only ID,...]
//                 [--contact-sheet FILE.png] [--report FILE.tsv] [--stamp FILE]
//   glintora-bake --reuse PUZZLES_DIR --out SHARE [--stamp FILE]
//   glintora-bake --content DIR --tiers N [--jobs N] [--font FILE] [--contact-sheet FILE.png] [--report FILE.tsv]
//
// --tiers fits every Nth picture of the manifests at 30, 80 and 160 triangles, prints the medians per
// size and writes nothing else: the figure to watch when the method changes.
#include "levels/Bake.h"
#include "levels/Catalogue.h"
#include "levels/Check.h"
#include "levels/Manifest.h"
#include "levels/Output.h"
#include "levels/Rng.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// Bump when a change to the method changes its output, so that cached levels are baked again.
constexpr const char* kMethodVersion = "glintora-bake-4";

// An empty path means the option was not given, an empty set in only selects all levels, jobs 0
// uses all cores, and tiers 0 means a normal run.
struct Options {
  fs::path content, out, cache, font, contactSheet, report, stamp, reuse;
  int jobs = 0;
  int tiers = 0;  // every how many pictures --tiers takes
  std::set<std::string> only;
};

// Exits with 2, so that a wrong command line can be told from a failed bake, which returns 1.
[[noreturn]] void Usage(const std::string& problem) {
  std::cerr << "glintora-bake: " << problem << "\n"
            << "usage: glintora-bake --content DIR --out SHARE [--cache DIR] [--jobs N] [--font FILE]\n"
            << "                     [--only ID,...] [--contact-sheet FILE.png] [--report FILE] [--stamp FILE]\n"
            << "       glintora-bake --reuse PUZZLES_DIR --out SHARE [--stamp FILE]\n"
            << "       glintora-bake --content DIR --tiers N [--jobs N] [--font FILE] [--contact-sheet FILE.png]\n"
            << "                     [--report FILE]\n";
  std::exit(2);
}

Options Parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Moves i on to the value, so the loop does not read it as an option. Whatever follows is
    // taken, even if it starts with dashes.
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) Usage(arg + " needs a value");
      return argv[++i];
    };
    if (arg == "--content") {
      o.content = value();
    } else if (arg == "--out") {
      o.out = value();
    } else if (arg == "--cache") {
      o.cache = value();
    } else if (arg == "--font") {
      o.font = value();
    } else if (arg == "--contact-sheet") {
      o.contactSheet = value();
    } else if (arg == "--report") {
      o.report = value();
    } else if (arg == "--stamp") {
      o.stamp = value();
    } else if (arg == "--reuse") {
      o.reuse = value();
    } else if (arg == "--jobs") {
      const std::string v = value();
      o.jobs = std::atoi(v.c_str());
      if (o.jobs < 0 || v.empty()) Usage("--jobs wants a number");
    } else if (arg == "--tiers") {
      const std::string v = value();
      o.tiers = std::atoi(v.c_str());
      // atoi returns 0 for text that is not a number, so this test rejects that as well as zero
      // and negative counts.
      if (o.tiers <= 0) Usage("--tiers wants a number above 0");
    } else if (arg == "--only") {
      std::string list = value(), id;
      std::istringstream in(list);
      while (std::getline(in, id, ',')) o.only.insert(id);
    } else {
      Usage("unknown option " + arg);
    }
  }
  // --tiers is excused from --out because it writes no levels, just the optional report and sheet.
  if (o.out.empty() && o.tiers == 0) Usage("--out is required");
  if (o.reuse.empty() && o.content.empty()) Usage("--content or --reuse is required");
  return o;
}

void Touch(const fs::path& stamp) {
  if (stamp.empty()) return;
  fs::create_directories(stamp.parent_path());
  // Opening with trunc rewrites the file even when its text stays the same, so its time moves on
  // with each successful run. Callers do this as their last step, so a run that fails leaves the
  // old stamp as it was.
  std::ofstream(stamp, std::ios::trunc) << kMethodVersion << "\n";
}

// The sanitizer build takes the levels of a release build instead of baking them again.
int Reuse(const Options& o) {
  // --reuse names the puzzles folder itself; the other parts are looked up beside it.
  const fs::path from = o.reuse.parent_path();
  for (const char* part : {"puzzles", "models", "textures", "content/levels"}) {
    const fs::path source = from / part;
    if (!fs::exists(source)) {
      std::cerr << "glintora-bake: " << source.string() << ": missing; build the release preset first\n";
      return 1;
    }
    fs::create_directories(o.out / part);
    // update_existing replaces a file just when the source is newer, so a repeated run leaves
    // unchanged levels alone.
    fs::copy(source, o.out / part, fs::copy_options::recursive | fs::copy_options::update_existing);
  }
  Touch(o.stamp);
  return 0;
}

// One level on its way through Run. A single worker fills it in, and it is read again once the
// threads have been joined. level points into the manifest, which has to outlive the job. When
// result.problems is not empty, puzzle and model stay empty; after a cache hit they hold the
// stored text, and result.model is not restored.
struct Job {
  const bake::ManifestLevel* level = nullptr;
  bake::BakeResult result;
  bool cached = false;
  std::string puzzle, model;  // the bytes to write
};

// Bigger pictures settle more slowly; small ones need fewer sweeps to reach the same overlap.
int TargetSweeps(int triangles) { return triangles <= 45 ? 400 : (triangles <= 100 ? 500 : 800); }

// Names a cache entry by what goes into the bake: the method version, the glyph's pixels and the
// request's settings, each hash seeding the next. A new request field that affects the result has
// to be added here, or old entries will be taken for current ones. The id is left out because Run
// puts it in the file name.
std::string CacheKey(const bake::BakeRequest& r) {
  std::uint64_t h = bake::Hash(kMethodVersion, std::char_traits<char>::length(kMethodVersion));
  h = bake::Hash(r.glyph.rgba.data(), r.glyph.rgba.size(), h);
  // Widening the values to 64 bits gives an array without padding, so its raw bytes can be hashed.
  const std::int64_t values[] = {
      r.target,   r.sweeps,      r.realistic,   r.mechanics, static_cast<std::int64_t>(r.seed),
      r.attempts, r.glyph.width, r.glyph.height};
  h = bake::Hash(values, sizeof values, h);
  return fmt::format("{:016x}", h);
}

// Takes a copy because it sorts. {3, 1, 2} gives 2, {4, 1, 3, 2} gives 2.5, and an empty list
// gives 0.
double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// lastShown is shared between calls without a lock of its own, so callers hold their progress
// mutex. A terminal gets one line rewritten in place; a log gets a new line when another tenth is
// reached. With 40 levels that is at 1, 4, 8 and so on up to 40.
void Progress(int done, int total, bool tty) {
  static int lastShown = -1;
  if (tty) {
    std::fprintf(stderr, "\rbaking levels: %d/%d", done, total);
    if (done == total) std::fprintf(stderr, "\n");
  } else if (done == total || done * 10 / std::max(1, total) != lastShown) {
    lastShown = done * 10 / std::max(1, total);
    std::fprintf(stderr, "baking levels: %d/%d\n", done, total);
  }
  std::fflush(stderr);
}

void WriteLevel(const fs::path& out, const std::string& id, const std::string& puzzle, const std::string& model) {
  bake::WriteIfChanged(out / "puzzles" / (id + ".json"), puzzle);
  bake::WriteIfChanged(out / "models" / (id + ".json"), model);
}

// The hand-made first level: its bounds are measured and its rules checked like any other's.
void BakeAuthored(const Options& o, const bake::ManifestLevel& level) {
  const fs::path path = o.content / (level.id + ".json");
  bake::Level authored;
  try {
    authored = bake::LevelFromJson(json::parse(bake::ReadFile(path)));
  } catch (const std::exception& error) {
    // Parse errors do not say which file they come from, so the path is put in front.
    throw std::runtime_error(path.string() + ": " + error.what());
  }
  // Measured before the check and the two outputs, so that they see these bounds and not what the
  // file may have held. ComputeRequiredLines is not called: the lines stay in the segments the
  // file gives them.
  bake::ComputeBounds(authored);
  bake::CheckOptions options;
  options.earliestSegment = false;
  // The message quotes just the first problem; throwing here ends the run before any file of this
  // level is written.
  if (const auto problems = bake::CheckLevel(authored, options); !problems.empty()) {
    throw std::runtime_error(fmt::format("{}: level {} breaks the rules: {}", path.string(), level.id, problems[0]));
  }
  const std::string puzzle = bake::PuzzleJson(authored).dump();
  const std::string model = bake::ModelJson(bake::BuildModel(authored, bake::HeightField(authored))).dump();
  WriteLevel(o.out, level.id, puzzle, model);
  // The same puzzle goes out a second time under the tutorial name.
  bake::WriteIfChanged(o.out / "puzzles" / (level.id + ".tutorial.json"), puzzle);
}

// Sheets of cells on the night ground and on a light one: FILE.png and FILE-light.png, with FILE.txt
// naming the cells. A cell is the glyph followed by one or more levels made from it.
struct SheetCell {
  // levels are borrowed pointers; the fits or jobs they point into have to stay in place until the
  // sheet is drawn.
  std::uint32_t glyph = 0;
  std::vector<const bake::Level*> levels;
  std::string label;
};

// Lays the cells out in a grid and draws it twice, once per ground. The first cell's number of
// levels sets the cell width for the whole sheet, so the cells have to carry equally many. One
// level makes a cell two squares wide and gives 8 columns; three levels make it four squares wide
// and give 4.
void ContactSheet(const fs::path& path, const std::vector<SheetCell>& cells, const bake::GlyphFont& font) {
  constexpr int kSquare = 112, kWidth = 16 * kSquare;
  const int across = static_cast<int>(cells.empty() ? 1 : cells[0].levels.size() + 1);
  const int columns = std::max(1, kWidth / (across * kSquare));
  // Rounds up, so a part-filled last row gets its space: 10 cells in 8 columns need (10 + 7) / 8 =
  // 2 rows.
  const int rows = (static_cast<int>(cells.size()) + columns - 1) / columns;
  for (int style = 0; style < 2; ++style) {
    // An empty list still gives an image one cell in size, never one of zero height.
    bake::Image image{kSquare * across * columns, kSquare * std::max(1, rows), {}};
    image.rgba.resize(static_cast<std::size_t>(image.width) * image.height * 4);
    const std::uint8_t ground[2][3] = {{24, 26, 56}, {226, 228, 236}};  // the night sky, and a light one
    for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
      for (int k = 0; k < 3; ++k) image.rgba[i + k] = ground[style][k];
      image.rgba[i + 3] = 255;
    }
    std::string index;
    for (std::size_t i = 0; i < cells.size(); ++i) {
      // With 8 columns of 224 pixels, cell 9 lies in column 1 of row 1, at x = 224 and y = 112.
      const int x = static_cast<int>(i % columns) * kSquare * across, y = static_cast<int>(i / columns) * kSquare;
      bake::DrawGlyph(image, x, y, kSquare, font.Load(cells[i].glyph));
      for (std::size_t k = 0; k < cells[i].levels.size(); ++k) {
        // Square 0 of the cell holds the glyph, so level k goes into square k + 1.
        bake::DrawLevel(image, x + static_cast<int>(k + 1) * kSquare, y, kSquare, *cells[i].levels[k]);
      }
      index += fmt::format("{}\t{}\n", i, cells[i].label);
    }
    fs::path file = path;
    // sheet.png becomes sheet-light.png in the same folder.
    if (style == 1) file.replace_filename(path.stem().string() + "-light" + path.extension().string());
    bake::WritePng(file, image);
    // Both sheets share one cell order, so the index is written once, as sheet.txt for sheet.png.
    if (style == 0) bake::WriteIfChanged(fs::path(path).replace_extension(".txt"), index);
  }
}

// Needs a level with a glyph, as Load throws for a code point the font lacks. The seed comes from
// the id alone, so a level's request does not depend on its place in the manifest, on --only or on
// the thread that bakes it.
bake::BakeRequest Request(const bake::ManifestLevel& level, const bake::GlyphFont& font) {
  bake::BakeRequest request;
  request.id = level.id;
  request.glyph = font.Load(level.glyph);
  request.target = level.triangles;
  request.sweeps = TargetSweeps(request.target);
  request.realistic = level.realistic;
  request.mechanics = level.mechanics;
  request.seed = bake::Hash(request.id.data(), request.id.size());
  return request;
}

// Every level of the manifests in play order: the collection, the daily pool and tutorial, the scenes.
std::vector<const bake::ManifestLevel*> AllLevels(const bake::Manifest& manifest) {
  // The pointers lead into the manifest's own lists, so the manifest must outlive them and must
  // not be changed meanwhile.
  std::vector<const bake::ManifestLevel*> all;
  for (const auto& block : manifest.blocks) {
    for (const auto& level : block.levels) all.push_back(&level);
  }
  for (const auto& level : manifest.daily) all.push_back(&level);
  all.push_back(&manifest.dailyTutorial);
  for (const auto& scene : manifest.scenes) {
    for (const auto& level : scene.levels) all.push_back(&level);
  }
  return all;
}

// Runs work(i) for i in [0, count) on the given number of threads (0: all cores).
template <class F>
void Parallel(int count, int jobs, F&& work) {
  // The threads draw indices from one shared counter, so a thread that got quick work simply takes
  // more. An index goes to exactly one thread, which lets work write to its own slot of a presized
  // vector without a lock.
  std::atomic<int> next{0};
  const int threads = jobs > 0 ? jobs : static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
  std::vector<std::thread> pool;
  pool.reserve(threads);
  for (int t = 0; t < threads; ++t) {
    pool.emplace_back([&]() {
      for (int i = next++; i < count; i = next++) work(i);
    });
  }
  // The threads hold references to next, count and work, so they have to finish before this
  // function returns.
  for (auto& t : pool) t.join();
}

// CPU time of the calling thread alone, so that time spent waiting for a core does not count and
// figures stay comparable across different --jobs.
double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The same pictures fitted at the three sizes, to compare methods by.
int Tiers(const Options& o) {
  constexpr int kTiers[3] = {30, 80, 160};
  const bake::GlyphFont font(o.font.empty() ? bake::DefaultFontPath() : o.font);
  const bake::Manifest manifest = bake::ReadManifest(o.content, [&font](std::uint32_t cp) { return font.Has(cp); });
  std::vector<const bake::ManifestLevel*> subjects;
  int n = 0;
  for (const auto* level : AllLevels(manifest)) {
    // n advances just for levels that have a glyph, since the glyph test comes first. With --tiers
    // 10 the pictures numbered 0, 10, 20 and so on among those are taken.
    if (level->glyph != 0 && n++ % o.tiers == 0) subjects.push_back(level);
  }
  struct Fit {
    bake::BakeResult result;
    double seconds = 0;
  };
  // Three slots per subject, sized before the threads start so that nothing moves. Slot 7 is
  // subject 7 / 3 = 2 at tier 7 % 3 = 1, which is 80 triangles.
  std::vector<Fit> fits(subjects.size() * 3);
  std::atomic<int> done{0};
  std::mutex progress;
  const bool tty = isatty(STDERR_FILENO) != 0;
  const auto start = std::chrono::steady_clock::now();
  Parallel(static_cast<int>(fits.size()), o.jobs, [&](int i) {
    bake::BakeRequest request = Request(*subjects[i / 3], font);
    request.target = kTiers[i % 3];
    // Request chose the sweeps for the manifest's triangle count, so they are chosen again for
    // this tier's target.
    request.sweeps = TargetSweeps(request.target);
    const double before = ThreadCpuSeconds();
    fits[i].result = bake::BakeLevel(request);
    fits[i].seconds = ThreadCpuSeconds() - before;
    // Taken after the fit, so the lock holds up nothing but the progress output.
    const std::lock_guard lock(progress);
    Progress(++done, static_cast<int>(fits.size()), tty);
  });
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::string report = "id\ttier\ttriangles\tsegments\tiou\tcolour_error\tattempts\tcpu_seconds\n";
  double cpu = 0;
  int failed = 0;
  for (int tier = 0; tier < 3; ++tier) {
    std::vector<double> iou, error, segments, seconds;
    for (std::size_t s = 0; s < subjects.size(); ++s) {
      const Fit& fit = fits[s * 3 + tier];
      iou.push_back(fit.result.iou);
      error.push_back(fit.result.colourError);
      segments.push_back(static_cast<double>(fit.result.level.segmentsBounds.size()));
      seconds.push_back(fit.seconds);
      cpu += fit.seconds;
      // A picture that breaks the rules is counted but still enters the medians, and the exit code
      // stays 0: this mode measures and does not pass judgement.
      failed += fit.result.problems.empty() ? 0 : 1;
      report += fmt::format("{}\t{}\t{}\t{}\t{:.4f}\t{:.2f}\t{}\t{:.3f}\n", subjects[s]->id, kTiers[tier],
                            fit.result.level.triangles.size(), fit.result.level.segmentsBounds.size(), fit.result.iou,
                            fit.result.colourError, fit.result.attempts, fit.seconds);
    }
    std::cerr << fmt::format("  {:3} triangles: median IoU {:.4f}, colour error {:.2f}, segments {}, {:.2f} s CPU\n",
                             kTiers[tier], Median(iou), Median(error), Median(segments), Median(seconds));
  }
  std::cerr << fmt::format("glintora-bake: {} pictures at three sizes in {:.1f} s ({:.1f} s CPU); {} broke the rules\n",
                           subjects.size(), wall, cpu, failed);
  if (!o.report.empty()) bake::WriteIfChanged(o.report, report);
  if (!o.contactSheet.empty()) {
    std::vector<SheetCell> cells;
    cells.reserve(subjects.size());
    for (std::size_t s = 0; s < subjects.size(); ++s) {
      // One cell shows the glyph and its three fits side by side, from smallest to largest.
      cells.push_back({subjects[s]->glyph,
                       {&fits[s * 3].result.level, &fits[s * 3 + 1].result.level, &fits[s * 3 + 2].result.level},
                       subjects[s]->id});
    }
    ContactSheet(o.contactSheet, cells, font);
  }
  return 0;
}

// Bakes the chosen levels and writes the game's files. Hand-made levels come first, then the glyph
// levels run in parallel, from the cache where possible. After the threads have joined, one thread
// checks for failures, writes the JSON files and prints the summary, so the output order does not
// depend on which fit ended first.
int Run(const Options& o) {
  const auto start = std::chrono::steady_clock::now();
  const bake::GlyphFont font(o.font.empty() ? bake::DefaultFontPath() : o.font);
  const bake::Manifest manifest = bake::ReadManifest(o.content, [&font](std::uint32_t cp) { return font.Has(cp); });

  std::vector<Job> jobs;
  std::vector<const bake::ManifestLevel*> authored;
  for (const auto* level : AllLevels(manifest)) {
    if (!o.only.empty() && !o.only.contains(level->id)) continue;
    // A level without a glyph is hand-made and read from its own file; the rest are fitted.
    if (level->glyph == 0) {
      authored.push_back(level);
    } else {
      jobs.push_back({level, {}, false, {}, {}});
    }
  }
  // Done before the long parallel part, so a broken hand-made level stops the run early.
  for (const auto* level : authored) BakeAuthored(o, *level);

  const bool tty = isatty(STDERR_FILENO) != 0;
  std::atomic<int> done{0};
  std::mutex progress;
  const int total = static_cast<int>(jobs.size());
  // The biggest pictures first, so that no long fit is left running alone at the end.
  std::vector<int> order(jobs.size());
  for (int i = 0; i < total; ++i) order[i] = i;
  // Sorts indices and leaves jobs itself in play order for the report and the sheet. Equal sizes
  // fall back to the index, which makes the order the same on each run.
  std::sort(order.begin(), order.end(), [&jobs](int a, int b) {
    const int ta = jobs[a].level->triangles, tb = jobs[b].level->triangles;
    return ta != tb ? ta > tb : a < b;
  });
  Parallel(total, o.jobs, [&](int n) {
    Job& job = jobs[order[n]];
    const bake::BakeRequest request = Request(*job.level, font);
    // Changed input changes the key and so the file name; the outdated entry is just not found.
    // Without --cache the path stays empty, which turns off both reading and writing.
    const fs::path cached = o.cache.empty() ? fs::path() : o.cache / (request.id + "-" + CacheKey(request) + ".json");
    bool hit = false;
    if (!cached.empty() && fs::exists(cached)) {
      try {
        const json c = json::parse(bake::ReadFile(cached));
        job.puzzle = c.at("puzzle").dump();
        job.model = c.at("model").dump();
        // The level is rebuilt because the report and the contact sheet need its triangles and
        // bounds, not just its text.
        job.result.level = bake::LevelFromJson(c.at("puzzle"));
        job.result.iou = c.at("iou").get<double>();
        job.result.colourError = c.at("colourError").get<double>();
        job.result.attempts = c.at("attempts").get<int>();
        // Set last, after the reads that can throw. A half-read entry therefore leaves cached
        // false, and the bake below overwrites what was already filled in.
        hit = job.cached = true;
      } catch (const std::exception&) {
        hit = false;  // a damaged entry is baked again
      }
    }
    if (!hit) {
      job.result = bake::BakeLevel(request);
      // A result with problems is neither turned into text nor cached, so the next run tries that
      // level again.
      if (job.result.problems.empty()) {
        const json puzzle = bake::PuzzleJson(job.result.level);
        const json model = bake::ModelJson(job.result.model);
        job.puzzle = puzzle.dump();
        job.model = model.dump();
        if (!cached.empty()) {
          const json entry = {{"puzzle", puzzle},
                              {"model", model},
                              {"iou", job.result.iou},
                              {"colourError", job.result.colourError},
                              {"attempts", job.result.attempts}};
          bake::WriteIfChanged(cached, entry.dump());
        }
      }
    }
    // Outside the branch above because a cache entry does not hold the texture: a hit has to write
    // it too.
    if (request.realistic) bake::WritePng(o.out / "textures" / (request.id + ".png"), request.glyph);
    const std::lock_guard lock(progress);
    Progress(++done, total, tty);
  });
  const int threads = o.jobs > 0 ? o.jobs : static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));

  // Lists all failures, so that one run shows each level that needs attention, with its first
  // problem.
  std::vector<std::string> failed;
  for (const Job& job : jobs) {
    if (!job.result.problems.empty()) {
      failed.push_back(job.level->id);
      std::cerr << fmt::format("glintora-bake: {}: level {} still breaks the rules after {} seeds: {}\n",
                               job.level->where, job.level->id, job.result.attempts, job.result.problems[0]);
    }
  }
  // One failure holds back the JSON of all fitted levels and the stamp. Hand-made levels and
  // textures have been written by this point, and good results are already in the cache if there
  // is one.
  if (!failed.empty()) return 1;
  for (const Job& job : jobs) WriteLevel(o.out, job.level->id, job.puzzle, job.model);

  // These lists cover the whole manifest, so a run limited by --only leaves them as they are.
  if (o.only.empty()) {
    bake::WriteIfChanged(o.out / "content/levels/levels_progression.json", bake::Progression(manifest).dump(1));
    bake::WriteIfChanged(o.out / "content/levels/daily_challenges.json", bake::Months(manifest).dump());
    bake::WriteIfChanged(o.out / "content/levels/levels.json", bake::LevelAssets(manifest).dump(1));
  }

  // What came out, per size of picture.
  std::map<int, std::vector<double>> iou, error, segments;
  int baked = 0;
  std::string report = "id\ttriangles_wanted\ttriangles\tvertices\tsegments\tiou\tcolour_error\tattempts\n";
  for (const Job& job : jobs) {
    const int t = job.level->triangles;
    // Grouped by the size the manifest asked for, not by the triangles that came out: 45 counts as
    // tier 30, 46 as tier 80 and 111 as tier 160.
    const int tier = t <= 45 ? 30 : (t <= 110 ? 80 : 160);
    iou[tier].push_back(job.result.iou);
    error[tier].push_back(job.result.colourError);
    segments[tier].push_back(static_cast<double>(job.result.level.segmentsBounds.size()));
    baked += job.cached ? 0 : 1;
    report +=
        fmt::format("{}\t{}\t{}\t{}\t{}\t{:.4f}\t{:.2f}\t{}\n", job.level->id, t, job.result.level.triangles.size(),
                    job.result.level.vertices.size(), job.result.level.segmentsBounds.size(), job.result.iou,
                    job.result.colourError, job.result.attempts);
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::cerr << fmt::format("glintora-bake: {} levels ({} baked, {} from the cache) in {:.1f} s on {} threads\n", total,
                           baked, total - baked, seconds, threads);
  // The three maps are filled together above, so a tier found in iou has its entries in error and
  // segments as well.
  for (const auto& [tier, values] : iou) {
    std::cerr << fmt::format("  tier {:3}: {:3} levels, median IoU {:.4f}, colour error {:.2f}, segments {}\n", tier,
                             values.size(), Median(values), Median(error[tier]), Median(segments[tier]));
  }
  if (!o.report.empty()) bake::WriteIfChanged(o.report, report);
  if (!o.contactSheet.empty()) {
    std::vector<SheetCell> cells;
    cells.reserve(jobs.size());
    for (const Job& job : jobs) {
      cells.push_back({job.level->glyph,
                       {&job.result.level},
                       fmt::format("{}\t{}\t{:.3f}", job.level->id, job.level->triangles, job.result.iou)});
    }
    // Hand-made levels are not in jobs, so each cell here has a glyph to load.
    ContactSheet(o.contactSheet, cells, font);
  }
  // Last, so that the stamp vouches for a run whose files have all been written.
  Touch(o.stamp);
  return 0;
}

}  // namespace

// Parse stays outside the try because it reports a bad command line by exiting through Usage.
// --tiers is looked at first and so wins over --reuse, which in turn wins over a normal bake.
int main(int argc, char** argv) {
  const Options options = Parse(argc, argv);
  try {
    if (options.tiers > 0) return Tiers(options);
    return options.reuse.empty() ? Run(options) : Reuse(options);
  } catch (const bake::ManifestError& error) {
    std::cerr << "glintora-bake: " << error.what() << "\n";
    return 1;
  } catch (const std::exception& error) {
    std::cerr << "glintora-bake: " << error.what() << "\n";
    return 1;
  }
}
