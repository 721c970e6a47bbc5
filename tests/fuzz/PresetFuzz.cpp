// The preset loader on any text. A text is either refused with PuzzlePresetError or gives a preset that
// passed every check, and the rules can play such a preset without failing: open it, draw what each
// vertex needs and what the hint offers, take lines back and follow the segments to the end.
#include "data/puzzle/PuzzlePresetLoader.h"
#include "gameplay/model/Puzzle.h"
#include "save/PuzzleSaveData.h"

#include "FuzzSupport.h"

#include <memory>
#include <string>
#include <string_view>

namespace {

using namespace Quarnel::Pellion;

void FollowSegments(Puzzle& puzzle) {
  while (puzzle.LastCompleteSegmentIndex() == puzzle.CurrentSegment() && puzzle.TrianglesLeftToComplete() > 0 &&
         puzzle.CurrentSegment() < puzzle.SegmentsCount() - 1) {
    puzzle.TryOpenNextSegment();
  }
}

void Hint(Puzzle& puzzle) {
  for (const auto& line : puzzle.GetHintConnectionsToRemove()) puzzle.RemoveActiveConnection(line);
  for (const auto& line : puzzle.GetHintConnectionsToAdd()) {
    puzzle.TryAddConnection(line.IndexA(), line.IndexB(), false, false);
  }
  puzzle.CheckTrianglesCompleteness();
  puzzle.CheckSegmentCompleteness();
}

void Play(const std::shared_ptr<const PuzzlePreset>& preset) {
  Puzzle puzzle(preset, "fuzz");
  puzzle.AttachSave(std::make_shared<PuzzleSaveData>("fuzz"));
  puzzle.Initialize();
  FollowSegments(puzzle);
  const int count = static_cast<int>(preset->vertices.size());
  for (int round = 0; round < 64 && !puzzle.IsComplete(); ++round) {
    // A wrong line, its undo, then the needed lines as a player who knows the picture draws them.
    if (count > 1) puzzle.TryAddConnection(round % count, (round * 7 + 1) % count, true, true);
    for (const auto& line : puzzle.GetUndoConnections()) puzzle.RemoveActiveConnection(line);
    bool drew = false;
    for (auto& vertex : puzzle.Vertices()) {
      if (!vertex.IsAvailable()) continue;
      for (const auto& entry : vertex.RequiredConnections()) {
        for (int partner : entry) {
          if (vertex.ContainsRequiredAvailableConnection(partner) && !vertex.ContainsActiveConnection(partner)) {
            drew = puzzle.TryAddConnection(vertex.Index(), partner, true, true) || drew;
          }
        }
      }
    }
    if (!drew) Hint(puzzle);
    puzzle.IsDeadLocked();
    FollowSegments(puzzle);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  fuzz::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::InputScope scope;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::shared_ptr<const PuzzlePreset> preset;
  try {
    preset = std::make_shared<const PuzzlePreset>(ParsePuzzlePreset(text, "fuzz.json"));
  } catch (const PuzzlePresetError& error) {
    fuzz::Check(std::string_view(error.what()).starts_with("fuzz.json: "), "a refusal does not name the file");
    return 0;
  }
  Play(preset);
  return 0;
}
