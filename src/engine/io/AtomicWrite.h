#pragma once
// Replacing a file so that a failure or a crash at any point leaves either the old file or the new one.
#include "engine/device/FileSystem.h"

#include <string>

namespace engine {

// The one temporary file of the data folder. Writes happen one after another on the main thread, so one
// is enough, and its name can never be a save's name, which always lies in a subfolder or is fixed.
inline constexpr const char* kPendingWritePath = ".pending-write";

// Writes `bytes` to the temporary file, flushes it and renames it over `path`. Raises IoError and leaves
// `path` as it was when any step fails.
void WriteFileAtomically(FileSystem& files, const std::string& path, const std::string& bytes);

}  // namespace engine
