#pragma once
// The engine's log. Every layer writes here; the sink decides where it goes (standard error for the
// game, a capture for tests and the driver). Errors are counted so that a test or the driver can
// report errors it did not ask for.
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine::log {

enum class Level { Debug, Info, Warning, Error };

// Receives every line at or above the threshold. Replaced by tests and the driver.
using Sink = std::function<void(Level, std::string_view)>;

void SetSink(Sink sink);
void ResetSink();
void SetThreshold(Level level);
bool Enabled(Level level);
void Write(Level level, std::string_view text);

template <class... A>
void Debug(fmt::format_string<A...> f, A&&... a) {
  if (Enabled(Level::Debug)) Write(Level::Debug, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void Info(fmt::format_string<A...> f, A&&... a) {
  if (Enabled(Level::Info)) Write(Level::Info, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void Warning(fmt::format_string<A...> f, A&&... a) {
  if (Enabled(Level::Warning)) Write(Level::Warning, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void Error(fmt::format_string<A...> f, A&&... a) {
  if (Enabled(Level::Error)) Write(Level::Error, fmt::format(f, std::forward<A>(a)...));
}

// Logs the exception in flight (call from a catch block) with its context.
void CurrentException(std::string_view context);

}  // namespace engine::log
