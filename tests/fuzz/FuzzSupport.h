#pragma once
// What the fuzz targets share: a quiet log that counts errors, a reader that takes choices from the
// front of the input, and a check that stops the run with a message (a crash to the fuzzer, a failure
// to the replay).
#include "engine/log/Log.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

// The errors logged since the last ResetErrors.
inline std::vector<std::string>& Errors() {
  static std::vector<std::string> errors;
  return errors;
}
inline int LoggedErrors() { return static_cast<int>(Errors().size()); }
inline void ResetErrors() { Errors().clear(); }
inline bool ErrorContains(std::string_view fragment) {
  for (const auto& error : Errors()) {
    if (error.find(fragment) != std::string::npos) return true;
  }
  return false;
}
// Forgets the errors once an input is done, so that nothing an input allocated outlives it: the fuzzer
// takes an input whose allocations and frees differ for a leak, and looks for one, which is slow.
struct InputScope {
  InputScope() = default;
  InputScope(const InputScope&) = delete;
  InputScope& operator=(const InputScope&) = delete;
  ~InputScope() {
    ResetErrors();
    Errors().shrink_to_fit();
  }
};
// Bad input is expected to be logged: the log is dropped, and only its errors are kept.
inline void QuietLog() {
  engine::log::SetSink([](engine::log::Level level, std::string_view text) {
    if (level == engine::log::Level::Error) Errors().emplace_back(text);
  });
}

[[noreturn]] inline void Fail(std::string_view what) {
  std::fprintf(stderr, "fuzz check failed: %.*s\n", static_cast<int>(what.size()), what.data());
  std::abort();
}
inline void Check(bool ok, std::string_view what) {
  if (!ok) Fail(what);
}

// The input as a few leading choice bytes and the rest.
class Input {
 public:
  Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  // The next byte, or 0 once the input is used up.
  std::uint8_t Byte() { return used_ < size_ ? data_[used_++] : 0; }
  // Everything not taken yet.
  std::string Rest() {
    std::string rest(reinterpret_cast<const char*>(data_) + used_, size_ - used_);
    used_ = size_;
    return rest;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t used_ = 0;
};

}  // namespace fuzz
