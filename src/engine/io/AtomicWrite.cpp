/*
 * Checks the target path first, so a bad one fails before the temporary file is written, then
 * renames that file over the target.
 */
#include "engine/io/AtomicWrite.h"

namespace engine {

void WriteFileAtomically(FileSystem& files, const std::string& path, const std::string& bytes) {
  CheckRelativePath(path);
  files.Write(kPendingWritePath, bytes);
  files.Rename(kPendingWritePath, path);
}

}  // namespace engine
