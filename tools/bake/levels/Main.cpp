// glintora-bake: makes every level of the game from the level manifests and the emoji font.
//
//   glintora-bake --content DIR --out SHARE [--cache DIR] [--jobs N] [--font FILE] [--only ID,...]
//                 [--contact-sheet FILE.png] [--report FILE.tsv] [--stamp FILE]
//   glintora-bake --reuse PUZZLES_DIR --out SHARE [--stamp FILE]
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
constexpr const char* kMethodVersion = "glintora-bake-3";

struct Options {
  fs::path content, out, cache, font, contactSheet, report, stamp, reuse;
  int jobs = 0;
  std::set<std::string> only;
};

[[noreturn]] void Usage(const std::string& problem) {
  std::cerr << "glintora-bake: " << problem << "\n"
            << "usage: glintora-bake --content DIR --out SHARE [--cache DIR] [--jobs N] [--font FILE]\n"
            << "                     [--only ID,...] [--contact-sheet FILE.png] [--report FILE] [--stamp FILE]\n"
            << "       glintora-bake --reuse PUZZLES_DIR --out SHARE [--stamp FILE]\n";
  std::exit(2);
}

Options Parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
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
    } else if (arg == "--only") {
      std::string list = value(), id;
      std::istringstream in(list);
      while (std::getline(in, id, ',')) o.only.insert(id);
    } else {
      Usage("unknown option " + arg);
    }
  }
  if (o.out.empty()) Usage("--out is required");
  if (o.reuse.empty() && o.content.empty()) Usage("--content or --reuse is required");
  return o;
}

void Touch(const fs::path& stamp) {
  if (stamp.empty()) return;
  fs::create_directories(stamp.parent_path());
  std::ofstream(stamp, std::ios::trunc) << kMethodVersion << "\n";
}

// The sanitizer build takes the levels of a release build instead of baking them again.
int Reuse(const Options& o) {
  const fs::path from = o.reuse.parent_path();
  for (const char* part : {"puzzles", "models", "textures", "content/levels"}) {
    const fs::path source = from / part;
    if (!fs::exists(source)) {
      std::cerr << "glintora-bake: " << source.string() << ": missing; build the release preset first\n";
      return 1;
    }
    fs::create_directories(o.out / part);
    fs::copy(source, o.out / part, fs::copy_options::recursive | fs::copy_options::update_existing);
  }
  Touch(o.stamp);
  return 0;
}

struct Job {
  const bake::ManifestLevel* level = nullptr;
  bake::BakeResult result;
  bool cached = false;
  std::string puzzle, model;  // the bytes to write
};

// Bigger pictures settle more slowly; small ones need fewer sweeps to reach the same overlap.
int TargetSweeps(int triangles) { return triangles <= 45 ? 400 : (triangles <= 100 ? 500 : 800); }

std::string CacheKey(const bake::BakeRequest& r) {
  std::uint64_t h = bake::Hash(kMethodVersion, std::char_traits<char>::length(kMethodVersion));
  h = bake::Hash(r.glyph.rgba.data(), r.glyph.rgba.size(), h);
  const std::int64_t values[] = {
      r.target,   r.sweeps,      r.realistic,   r.mechanics, static_cast<std::int64_t>(r.seed),
      r.attempts, r.glyph.width, r.glyph.height};
  h = bake::Hash(values, sizeof values, h);
  return fmt::format("{:016x}", h);
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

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
    throw std::runtime_error(path.string() + ": " + error.what());
  }
  bake::ComputeBounds(authored);
  bake::CheckOptions options;
  options.earliestSegment = false;
  if (const auto problems = bake::CheckLevel(authored, options); !problems.empty()) {
    throw std::runtime_error(fmt::format("{}: level {} breaks the rules: {}", path.string(), level.id, problems[0]));
  }
  const std::string puzzle = bake::PuzzleJson(authored).dump();
  const std::string model = bake::ModelJson(bake::BuildModel(authored, bake::HeightField(authored))).dump();
  WriteLevel(o.out, level.id, puzzle, model);
  bake::WriteIfChanged(o.out / "puzzles" / (level.id + ".tutorial.json"), puzzle);
}

void ContactSheet(const fs::path& path, const std::vector<Job>& jobs, const bake::GlyphFont& font) {
  constexpr int kCell = 112, kColumns = 8;
  const int rows = (static_cast<int>(jobs.size()) + kColumns - 1) / kColumns;
  for (int style = 0; style < 2; ++style) {
    bake::Image image{kCell * 2 * kColumns, kCell * std::max(1, rows), {}};
    image.rgba.resize(static_cast<std::size_t>(image.width) * image.height * 4);
    const std::uint8_t ground[2][3] = {{24, 26, 56}, {226, 228, 236}};  // the night sky, and a light one
    for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
      for (int k = 0; k < 3; ++k) image.rgba[i + k] = ground[style][k];
      image.rgba[i + 3] = 255;
    }
    std::string index;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
      const int x = static_cast<int>(i % kColumns) * kCell * 2, y = static_cast<int>(i / kColumns) * kCell;
      bake::DrawGlyph(image, x, y, kCell, font.Load(jobs[i].level->glyph));
      bake::DrawLevel(image, x + kCell, y, kCell, jobs[i].result.level);
      index += fmt::format("{}\t{}\t{}\t{:.3f}\n", i, jobs[i].level->id, jobs[i].level->triangles, jobs[i].result.iou);
    }
    fs::path file = path;
    if (style == 1) file.replace_filename(path.stem().string() + "-light" + path.extension().string());
    bake::WritePng(file, image);
    if (style == 0) bake::WriteIfChanged(fs::path(path).replace_extension(".txt"), index);
  }
}

int Run(const Options& o) {
  const auto start = std::chrono::steady_clock::now();
  const bake::GlyphFont font(o.font.empty() ? bake::DefaultFontPath() : o.font);
  const bake::Manifest manifest = bake::ReadManifest(o.content, [&font](std::uint32_t cp) { return font.Has(cp); });

  std::vector<Job> jobs;
  std::vector<const bake::ManifestLevel*> authored;
  auto add = [&](const bake::ManifestLevel& level) {
    if (!o.only.empty() && !o.only.contains(level.id)) return;
    if (level.glyph == 0) {
      authored.push_back(&level);
    } else {
      jobs.push_back({&level, {}, false, {}, {}});
    }
  };
  for (const auto& block : manifest.blocks) {
    for (const auto& level : block.levels) add(level);
  }
  for (const auto& level : manifest.daily) add(level);
  add(manifest.dailyTutorial);
  for (const auto& scene : manifest.scenes) {
    for (const auto& level : scene.levels) add(level);
  }
  for (const auto* level : authored) BakeAuthored(o, *level);

  const bool tty = isatty(STDERR_FILENO) != 0;
  std::atomic<int> next{0}, done{0};
  std::mutex progress;
  const int total = static_cast<int>(jobs.size());
  auto work = [&]() {
    for (int i = next++; i < total; i = next++) {
      Job& job = jobs[i];
      bake::BakeRequest request;
      request.id = job.level->id;
      request.glyph = font.Load(job.level->glyph);
      request.target = job.level->triangles;
      request.sweeps = TargetSweeps(request.target);
      request.realistic = job.level->realistic;
      request.mechanics = job.level->mechanics;
      request.seed = bake::Hash(request.id.data(), request.id.size());
      const fs::path cached = o.cache.empty() ? fs::path() : o.cache / (request.id + "-" + CacheKey(request) + ".json");
      bool hit = false;
      if (!cached.empty() && fs::exists(cached)) {
        try {
          const json c = json::parse(bake::ReadFile(cached));
          job.puzzle = c.at("puzzle").dump();
          job.model = c.at("model").dump();
          job.result.level = bake::LevelFromJson(c.at("puzzle"));
          job.result.iou = c.at("iou").get<double>();
          job.result.colourError = c.at("colourError").get<double>();
          job.result.attempts = c.at("attempts").get<int>();
          hit = job.cached = true;
        } catch (const std::exception&) {
          hit = false;  // a damaged entry is baked again
        }
      }
      if (!hit) {
        job.result = bake::BakeLevel(request);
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
      if (request.realistic) bake::WritePng(o.out / "textures" / (request.id + ".png"), request.glyph);
      const std::lock_guard lock(progress);
      Progress(++done, total, tty);
    }
  };
  const int threads = o.jobs > 0 ? o.jobs : static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
  std::vector<std::thread> pool;
  pool.reserve(threads);
  for (int t = 0; t < threads; ++t) pool.emplace_back(work);
  for (auto& t : pool) t.join();

  std::vector<std::string> failed;
  for (const Job& job : jobs) {
    if (!job.result.problems.empty()) {
      failed.push_back(job.level->id);
      std::cerr << fmt::format("glintora-bake: {}: level {} still breaks the rules after {} seeds: {}\n",
                               job.level->where, job.level->id, job.result.attempts, job.result.problems[0]);
    }
  }
  if (!failed.empty()) return 1;
  for (const Job& job : jobs) WriteLevel(o.out, job.level->id, job.puzzle, job.model);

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
  for (const auto& [tier, values] : iou) {
    std::cerr << fmt::format("  tier {:3}: {:3} levels, median IoU {:.4f}, colour error {:.2f}, segments {}\n", tier,
                             values.size(), Median(values), Median(error[tier]), Median(segments[tier]));
  }
  if (!o.report.empty()) bake::WriteIfChanged(o.report, report);
  if (!o.contactSheet.empty()) ContactSheet(o.contactSheet, jobs, font);
  Touch(o.stamp);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = Parse(argc, argv);
  try {
    return options.reuse.empty() ? Run(options) : Reuse(options);
  } catch (const bake::ManifestError& error) {
    std::cerr << "glintora-bake: " << error.what() << "\n";
    return 1;
  } catch (const std::exception& error) {
    std::cerr << "glintora-bake: " << error.what() << "\n";
    return 1;
  }
}
