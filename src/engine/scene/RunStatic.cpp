#include "engine/scene/RunStatic.h"

#include "engine/Errors.h"

namespace engine {
namespace {
RunState* current = nullptr;
}

RunState::RunState() : previous_(current) { current = this; }

RunState::~RunState() {
  Clear();
  current = previous_;
}

RunState& RunState::Current() {
  if (current == nullptr) throw InvalidOperationError("No engine is running");
  return *current;
}

RunState* RunState::TryCurrent() { return current; }

void RunState::Clear() {
  // A value's destructor may reach for other run state: take them out one by one.
  while (!entries_.empty()) {
    auto entry = std::move(entries_.back());
    entries_.pop_back();
    entry.value.reset();
  }
}

}  // namespace engine
