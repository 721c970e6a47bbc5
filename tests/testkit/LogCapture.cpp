/*
 * Keeps the log lines of the running test in one static list, filled by a sink that is set when a
 * test starts and reset when it ends. An error still in the list at the end becomes a failure, so
 * a test that expects errors must call TakeErrors before it returns.
 */
#include "testkit/LogCapture.h"

#include <algorithm>
#include <iostream>

namespace testkit {

std::vector<LoggedLine>& Logged() {
  static std::vector<LoggedLine> lines;
  return lines;
}

std::vector<std::string> TakeErrors() {
  std::vector<std::string> errors;
  auto& lines = Logged();
  for (auto& line : lines) {
    if (line.level == engine::log::Level::Error) errors.push_back(line.text);
  }
  std::erase_if(lines, [](const LoggedLine& l) { return l.level == engine::log::Level::Error; });
  return errors;
}

bool LoggedContains(const std::string& fragment) {
  return std::ranges::any_of(Logged(), [&](const LoggedLine& l) { return l.text.find(fragment) != std::string::npos; });
}

void FailOnLoggedErrors::OnTestStart(const testing::TestInfo& /*info*/) {
  Logged().clear();
  engine::log::SetThreshold(engine::log::Level::Debug);
  engine::log::SetSink(
      [](engine::log::Level level, std::string_view text) { Logged().push_back({level, std::string(text)}); });
}

void FailOnLoggedErrors::OnTestEnd(const testing::TestInfo& /*info*/) {
  for (const auto& line : Logged()) {
    if (line.level == engine::log::Level::Error) {
      // GoogleTest calls end events in reverse order of listeners, so this failure is recorded
      // before the default printer reports the test.
      ADD_FAILURE() << "unexpected logged error: " << line.text;
    }
  }
  Logged().clear();
  engine::log::ResetSink();
}

}  // namespace testkit
