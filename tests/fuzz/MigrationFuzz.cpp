// The legacy migration on any "data" file: the bytes as they are, or a JSON text encoded as the legacy
// format (UTF-16LE, Base64), with or without a current progress file already there. A start always
// succeeds and deletes the legacy file; a migration without a complaint keeps every completed level; an
// unreadable legacy file leaves the existing current files untouched; and the next start loads the same
// records without a complaint.
#include "engine/io/Base64.h"
#include "engine/io/Gzip.h"
#include "engine/io/MemoryFileSystem.h"
#include "engine/io/Utf16.h"
#include "save/InventoryManager.h"
#include "save/SaverJsonCompressed.h"
#include "save/legacy/LegacyInventory.h"

#include "FuzzSupport.h"

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

namespace {

using namespace Quarnel::Pellion;

constexpr const char* kProgressPath = "Saves/progressData";

std::shared_ptr<InventoryManager> Start(const std::shared_ptr<engine::FileSystem>& files) {
  auto task = InventoryManager::LoadInventory(std::make_shared<SaverJsonCompressed>(files),
                                              std::make_shared<LoaderJsonCompressed>(files), files);
  fuzz::Check(task.IsSucceeded(), "a start failed");
  return task.Result();
}

std::string Snapshot(const InventoryManager& inventory) {
  std::string text;
  for (const ISaveable* record :
       std::initializer_list<const ISaveable*>{&inventory.Progress(), &inventory.Challenge(), &inventory.Tutorial(),
                                               &inventory.Scenes(), &inventory.General()}) {
    text += SaveFormat::Serialize(*record) + "\n";
  }
  return text;
}

// The legacy file's encoding of a UTF-8 text; nullopt for text that is not UTF-8.
std::optional<std::string> Encoded(const std::string& text) {
  try {
    return engine::Base64Encode(engine::Utf8ToUtf16Le(text));
  } catch (const engine::TextEncodingError&) {
    return std::nullopt;
  }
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
  const std::string content = input.Rest();
  std::string legacy = content;
  if ((selector & 1) != 0) {
    const auto encoded = Encoded(content);
    if (!encoded) return 0;
    legacy = *encoded;
  }

  auto disk = std::make_shared<engine::MemoryFileSystem>();
  disk->Write(V1::kDataPath, legacy);
  const bool existing = (selector & 2) != 0;
  const std::string existingProgress = engine::GzipCompress(R"({"_completedLevels":["Existing"]})");
  if (existing) {
    disk->CreateDirectories("Saves");
    disk->Write(kProgressPath, existingProgress);
  }

  fuzz::ResetErrors();
  const auto first = Start(disk);
  fuzz::Check(!disk->Exists(V1::kDataPath), "the legacy file is still there");
  const bool unreadable = fuzz::ErrorContains("cannot be read and is moved aside");
  if (unreadable && existing) {
    fuzz::Check(disk->Read(kProgressPath) == existingProgress, "an unreadable legacy file replaced a current file");
  }
  if (fuzz::LoggedErrors() == 0) {
    // Nothing was refused, so every completed level of the legacy file is complete now.
    const auto json = V1::Decode(legacy);
    if (const auto levels = json.find("completedLevels"); levels != json.end() && levels->is_array()) {
      for (const auto& level : *levels) {
        fuzz::Check(first->Progress().IsLevelComplete(level.get<std::string>()), "a completed level was lost");
      }
    }
  }
  const std::string records = Snapshot(*first);
  const auto files = disk->Files().size();

  fuzz::ResetErrors();
  const auto second = Start(disk);
  fuzz::Check(fuzz::LoggedErrors() == 0, "the start after the migration logged an error");
  fuzz::Check(disk->Files().size() == files, "the start after the migration changed the files");
  fuzz::Check(Snapshot(*second) == records, "the start after the migration loaded other records");
  return 0;
}
