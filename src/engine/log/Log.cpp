/*
 * Routes log lines to one replaceable sink, which writes to standard error through spdlog by
 * default. The sink and the threshold live in a single shared state, created on first use. Write
 * does not test the threshold itself; the formatting helpers do so before they call it.
 */
#include "engine/log/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <exception>
#include <memory>
#include <mutex>

namespace engine::log {
namespace {

// Standard error: standard output may be a program's answers (the driver's JSON lines).
spdlog::logger& StandardLogger() {
  // Created once, because spdlog refuses to register a second logger under the same name.
  static const std::shared_ptr<spdlog::logger> logger = spdlog::stderr_color_mt("glintora");
  return *logger;
}

void StandardSink(Level level, std::string_view text) {
  auto& logger = StandardLogger();
  switch (level) {
    case Level::Debug:
      // The text is passed as an argument, so braces in it are not read as a format.
      logger.debug("{}", text);
      break;
    case Level::Info:
      logger.info("{}", text);
      break;
    case Level::Warning:
      logger.warn("{}", text);
      break;
    case Level::Error:
      logger.error("{}", text);
      break;
  }
}

struct State {
  std::mutex mutex;
  Sink sink = StandardSink;
  Level threshold = Level::Info;
};

State& Shared() {
  static State state;
  return state;
}

}  // namespace

void SetSink(Sink sink) {
  const std::scoped_lock lock{Shared().mutex};
  Shared().sink = std::move(sink);
}

void ResetSink() { SetSink(StandardSink); }

void SetThreshold(Level level) {
  const std::scoped_lock lock{Shared().mutex};
  Shared().threshold = level;
  // spdlog filters by its own level, so Debug lines need it lowered too.
  spdlog::set_level(level == Level::Debug ? spdlog::level::debug : spdlog::level::info);
}

bool Enabled(Level level) { return level >= Shared().threshold; }

void Write(Level level, std::string_view text) {
  Sink sink;
  {
    const std::scoped_lock lock{Shared().mutex};
    // Copied under the lock and called outside it, so a sink may log or replace the sink without
    // deadlock. It may therefore run on several threads at once.
    sink = Shared().sink;
  }
  if (sink) sink(level, text);
}

void CurrentException(std::string_view context) {
  try {
    // Rethrows the current exception to learn its type; outside a catch block this would end the
    // program.
    throw;
  } catch (const std::exception& e) {
    Error("{}: {}", context, e.what());
  } catch (...) {
    Error("{}: unknown error", context);
  }
}

}  // namespace engine::log
