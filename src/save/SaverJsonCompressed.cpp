/*
 * Turns a record into JSON text, gzips it and replaces its file, and takes the reverse path on
 * load. The SaveFormat functions hold the steps shared with the plain-text saver and report JSON
 * errors as SaveFormatError with the path. The saver compares each new text with the one it last
 * wrote to that path, held in memory; it does not look at the disk.
 */
#include "save/SaverJsonCompressed.h"

#include "engine/io/AtomicWrite.h"
#include "engine/io/Gzip.h"
#include "save/JsonFields.h"
#include "save/SaveErrors.h"
#include "save/SavePaths.h"
#include "utils/timing/DeltaTimeMarker.h"

#include <fmt/format.h>

namespace Quarnel::Pellion {

namespace SaveFormat {

std::string Serialize(const ISaveable& saveData) {
  try {
    return saveData.ToJson().dump();
  } catch (const nlohmann::json::exception& error) {
    // Only text that is not UTF-8 gets here.
    throw SaveFormatError(fmt::format("Cannot write '{}': {}", saveData.DataPath(), error.what()));
  }
}

void Fill(ISaveable& saveData, const std::string& text, const std::string& path) {
  try {
    const auto json = nlohmann::ordered_json::parse(text);
    JsonFields::RequireObject(json, "the file");
    // The record is filled in place, so an error partway leaves the fields already read changed.
    saveData.Populate(json);
  } catch (const nlohmann::json::exception& error) {
    throw SaveFormatError(fmt::format("Cannot read '{}': {}", path, error.what()));
  } catch (const SaveFormatError& error) {
    // Raised again only to put the path in front of the message.
    throw SaveFormatError(fmt::format("Cannot read '{}': {}", path, error.what()));
  }
}

void Write(engine::FileSystem& files, const std::string& path, const std::string& bytes) {
  if (const auto folder = engine::ParentOf(path); !folder.empty()) files.CreateDirectories(folder);
  engine::WriteFileAtomically(files, path, bytes);
}

}  // namespace SaveFormat

void SaverJsonCompressed::Save(const ISaveable& saveData, SavePriority /*priority*/) {
  const std::string path = saveData.DataPath();
  Foundation::Utils::DeltaTimeMarker marker("save_save_" + SavePaths::WithoutExtension(path));
  marker.Begin();
  std::string text = SaveFormat::Serialize(saveData);
  // The uncompressed texts are compared, so an unchanged record costs neither gzip nor a write.
  if (const auto known = written_.find(path); known == written_.end() || known->second != text) {
    // Forgotten first: after a failed write the file may hold either text.
    written_.erase(path);
    SaveFormat::Write(*files_, path, engine::GzipCompress(text));
    // Reached only when the write succeeded; after an exception the path stays unknown and the
    // next save writes again.
    written_[path] = std::move(text);
  }
  marker.End();
}

void SaverJsonCompressed::Remove(const std::string& path) {
  // Otherwise saving the same text after a removal would count as unchanged and the file would not
  // come back.
  written_.erase(path);
  files_->Remove(path);
}

void LoaderJsonCompressed::Populate(ISaveable& saveData, const std::string& path) {
  if (!files_->Exists(path)) return;
  Foundation::Utils::DeltaTimeMarker marker("save_populate_" + SavePaths::WithoutExtension(path));
  marker.Begin();
  std::string text;
  try {
    text = engine::GzipDecompress(files_->Read(path), kMaxTextBytes);
  } catch (const engine::GzipError& error) {
    throw SaveFormatError(fmt::format("Cannot read '{}': {}", path, error.what()));
  }
  SaveFormat::Fill(saveData, text, path);
  marker.End();
}

}  // namespace Quarnel::Pellion
