#pragma once
// Wraps a file system and fails its Nth operation (Exists is not counted: it never fails), so that a test
// can sweep N over every operation of a piece of work and check that the files stay whole.
//
// Fail: only operation N raises IoError; the ones after it work, as after a full disk that frees up.
// Stop: operation N and every later one raise, as if the process had died there; a later run uses the
// inner file system directly. In both modes a failing Write first leaves half of its bytes in the file,
// as a torn write would.
#include "engine/device/FileSystem.h"

#include <memory>

namespace engine {

class FaultyFileSystem final : public FileSystem {
 public:
  enum class Mode { Fail, Stop };

  explicit FaultyFileSystem(std::shared_ptr<FileSystem> inner) : inner_(std::move(inner)) {}

  // Operation `n` (1-based) and, in Stop mode, the ones after it fail. 0 disarms.
  void Arm(int n, Mode mode) {
    failAt_ = n;
    mode_ = mode;
  }
  // Operations counted so far.
  int Operations() const { return count_; }
  // True once the armed operation was reached.
  bool Tripped() const { return failAt_ > 0 && count_ >= failAt_; }

  bool Exists(const std::string& path) override;
  std::string Read(const std::string& path) override;
  void Write(const std::string& path, const std::string& bytes) override;
  void Rename(const std::string& from, const std::string& to) override;
  void Remove(const std::string& path) override;
  void CreateDirectories(const std::string& path) override;
  std::vector<std::string> List(const std::string& folder) override;

 private:
  // Counts one operation; true when it must fail.
  bool Count();
  [[noreturn]] void Raise(const std::string& path) const;

  std::shared_ptr<FileSystem> inner_;
  int count_ = 0;
  int failAt_ = 0;
  Mode mode_ = Mode::Fail;
};

}  // namespace engine
