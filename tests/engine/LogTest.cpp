#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace {

// Standard output belongs to a program's answers (the driver's JSON lines): the log, at any level and
// before anyone has set a sink, goes to standard error. Run in a child, whose standard error the test reads.
[[noreturn]] void LogThroughTheStandardSink() {
  engine::log::ResetSink();
  engine::log::Warning("the data folder cannot be written to");
  engine::log::Info("an info line");
  std::fflush(nullptr);
  std::_Exit(0);
}

TEST(Log, TheStandardSinkWritesToStandardError) {
  EXPECT_EXIT(LogThroughTheStandardSink(), testing::ExitedWithCode(0),
              "the data folder cannot be written to(.|\n)*an info line");
}

}  // namespace
