#pragma once
// Captures the engine's log for a test. Errors fail the test unless it expected them
// (ExpectErrors / TakeErrors).
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace testkit {

struct LoggedLine {
  engine::log::Level level;
  std::string text;
};

// The lines logged during the current test.
std::vector<LoggedLine>& Logged();
// Removes and returns the error lines logged so far; taken errors no longer fail the test.
std::vector<std::string> TakeErrors();
// True when some line logged so far contains `fragment`.
bool LoggedContains(const std::string& fragment);

class FailOnLoggedErrors : public testing::EmptyTestEventListener {
 public:
  void OnTestStart(const testing::TestInfo& info) override;
  void OnTestEnd(const testing::TestInfo& info) override;
};

}  // namespace testkit
