#pragma once
// State that belongs to one run of the engine: made on first use within the run, dropped with it (in
// the reverse order of making), so that a run can end and another start in the same process.
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class RunState {
 public:
  RunState();
  ~RunState();
  RunState(const RunState&) = delete;
  RunState& operator=(const RunState&) = delete;

  // The state of the running engine; throws InvalidOperationError when none runs.
  static RunState& Current();
  static RunState* TryCurrent();

  template <class T>
  T& Get() {
    const void* key = &KeyOf<T>::id;
    for (auto& entry : entries_) {
      if (entry.key == key) return *static_cast<T*>(entry.value.get());
    }
    auto value = std::make_unique<T>();
    T& result = *value;
    entries_.push_back({key, std::unique_ptr<void, void (*)(void*)>(value.release(), &Delete<T>)});
    return result;
  }

  // Drops every value now, last made first.
  void Clear();

 private:
  template <class T>
  struct KeyOf {
    static inline const char id = 0;
  };
  template <class T>
  static void Delete(void* value) {
    delete static_cast<T*>(value);
  }
  struct Entry {
    const void* key;
    std::unique_ptr<void, void (*)(void*)> value;
  };
  std::vector<Entry> entries_;
  RunState* previous_ = nullptr;
};

// A value of T shared by everything in the current run: `RunStatic<ScrollMemory>::Get()`.
template <class T>
struct RunStatic {
  static T& Get() { return RunState::Current().Get<T>(); }
};

}  // namespace engine
