// The save loader on any file content: a record's file is read as gzip bytes, as gzip of the given text,
// or as plain JSON text. Reading either fills the record or raises SaveFormatError; a filled record
// writes and reads back to the same JSON, and a start with the file in place always succeeds and leaves
// a data folder that the next start loads without a complaint.
#include "engine/io/Gzip.h"
#include "engine/io/MemoryFileSystem.h"
#include "save/ChallengeSaveData.h"
#include "save/GeneralSaveData.h"
#include "save/InventoryManager.h"
#include "save/ProgressSaveData.h"
#include "save/PuzzleSaveData.h"
#include "save/SaveErrors.h"
#include "save/SaverJson.h"
#include "save/SaverJsonCompressed.h"
#include "save/ScenesSaveData.h"
#include "save/TutorialSaveData.h"

#include "FuzzSupport.h"

#include <memory>
#include <string>

namespace {

using namespace Quarnel::Pellion;

constexpr int kRecordKinds = 6;
constexpr const char* kLevel = "L1";

std::unique_ptr<ISaveable> MakeRecord(int kind) {
  switch (kind) {
    case 0:
      return std::make_unique<GeneralSaveData>(nullptr);
    case 1:
      return std::make_unique<ProgressSaveData>(nullptr);
    case 2:
      return std::make_unique<TutorialSaveData>(nullptr);
    case 3:
      return std::make_unique<ChallengeSaveData>(nullptr);
    case 4:
      return std::make_unique<ScenesSaveData>(nullptr);
    default:
      return std::make_unique<PuzzleSaveData>(kLevel);
  }
}

enum class Format { GzipBytes, GzipOfText, PlainText };

std::shared_ptr<InventoryManager> Start(const std::shared_ptr<engine::FileSystem>& files) {
  auto task = InventoryManager::LoadInventory(std::make_shared<SaverJsonCompressed>(files),
                                              std::make_shared<LoaderJsonCompressed>(files), files);
  fuzz::Check(task.IsSucceeded(), "a start failed");
  return task.Result();
}

// A start with the file in place (the puzzle file is read when its level is opened), then a second one
// that must find nothing to complain about.
void CheckStarts(const std::shared_ptr<engine::MemoryFileSystem>& disk, bool puzzle) {
  if (puzzle) {
    disk->Write("Saves/progressData", engine::GzipCompress(R"({"_levelsInProgress":["L1"]})"));
  }
  auto first = Start(disk);
  if (puzzle) {
    auto open = first->GetPuzzleSaveDataAsync(kLevel);
    fuzz::Check(open.IsSucceeded(), "opening the level failed");
    open.Result()->IncreaseLevelCompletedSegments();
  }
  first.reset();
  fuzz::ResetErrors();
  auto second = Start(disk);
  if (puzzle) {
    auto open = second->GetPuzzleSaveDataAsync(kLevel);
    fuzz::Check(open.IsSucceeded(), "opening the level again failed");
  }
  fuzz::Check(fuzz::LoggedErrors() == 0, "the second start logged an error");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  fuzz::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::InputScope scope;
  fuzz::Input input(data, size);
  const int selector = input.Byte();
  const int kind = selector % kRecordKinds;
  const auto format = static_cast<Format>((selector / kRecordKinds) % 3);
  const std::string content = input.Rest();

  auto disk = std::make_shared<engine::MemoryFileSystem>();
  auto record = MakeRecord(kind);
  const std::string path = record->DataPath();
  disk->CreateDirectories(engine::ParentOf(path));
  disk->Write(path, format == Format::GzipOfText ? engine::GzipCompress(content) : content);

  std::unique_ptr<ILoader> loader;
  if (format == Format::PlainText) {
    loader = std::make_unique<LoaderJson>(disk);
  } else {
    loader = std::make_unique<LoaderJsonCompressed>(disk);
  }
  bool filled = true;
  try {
    loader->Populate(*record, path);
  } catch (const SaveFormatError&) {
    filled = false;
  }

  if (filled) {
    fuzz::Check(record->DataPath() == path, "a loaded record would save to another file");
    // What was read writes and reads back unchanged, in both formats.
    const std::string text = SaveFormat::Serialize(*record);
    auto again = MakeRecord(kind);
    SaveFormat::Fill(*again, text, path);
    fuzz::Check(SaveFormat::Serialize(*again) == text, "a record did not read back its own JSON");

    SaverJsonCompressed(disk).Save(*record, SavePriority::High);
    auto reread = MakeRecord(kind);
    LoaderJsonCompressed(disk).Populate(*reread, path);
    fuzz::Check(SaveFormat::Serialize(*reread) == text, "a saved record did not load back the same");
  } else if (format == Format::PlainText) {
    return 0;  // the game reads only the gzip format at a start
  } else {
    disk->Write(path, format == Format::GzipOfText ? engine::GzipCompress(content) : content);
  }
  CheckStarts(disk, kind == kRecordKinds - 1);
  return 0;
}
