/*
 * Implements frame-driven helpers: a routine runner, a timer and access to the update broadcaster.
 * The runner and the broadcaster are shared through PersistentInstance, while each CreateTimer
 * call makes a separate node.
 */
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "utils/timing/CoroutineRunner.h"
#include "utils/timing/PersistentComponent.h"
#include "utils/timing/Timer.h"
#include "utils/timing/UpdateManager.h"

#include <utility>

namespace Quarnel::Foundation::Utils {

UpdateManager& UpdateManager::Instance() { return PersistentInstance<UpdateManager>("UpdateManager"); }

}  // namespace Quarnel::Foundation::Utils

namespace Ferrand::Helpers {

CoroutineRunner& CoroutineRunner::Instance() {
  return Quarnel::Foundation::Utils::PersistentInstance<CoroutineRunner>("CoroutineRunner");
}

void CoroutineRunner::RunTask(Routine routine, std::function<void()> onComplete) {
  Instance().RunTaskInstance(std::move(routine), std::move(onComplete));
}

void CoroutineRunner::RunTaskInstance(Routine routine, std::function<void()> onComplete) {
  if (routine) running_.push_back({std::move(routine), std::move(onComplete)});
}

void CoroutineRunner::Update() {
  // Routines started by a step wait for the next frame.
  auto stepping = std::move(running_);
  // A moved-from vector has unspecified contents, so it is emptied before the steps below can add
  // to it.
  running_.clear();
  std::vector<Entry> still;
  for (auto& entry : stepping) {
    bool goesOn = false;
    try {
      goesOn = entry.routine();
    } catch (...) {
      engine::log::CurrentException("Routine");
      // A routine that throws is dropped and its onComplete is not called.
      continue;
    }
    if (goesOn) {
      still.push_back(std::move(entry));
    } else if (entry.onComplete) {
      entry.onComplete();
    }
  }
  // Survivors stay ahead of newcomers: with A and B running, if A starts C and B ends, the next
  // frame steps A, then C.
  still.insert(still.end(), std::make_move_iterator(running_.begin()), std::make_move_iterator(running_.end()));
  running_ = std::move(still);
}

}  // namespace Ferrand::Helpers

namespace Quarnel::Foundation::Utils {

Timer* Timer::CreateTimer(const std::string& name) {
  auto* node = engine::Node::Create(name);
  engine::SceneManager::Current().DontDestroyOnLoad(node);
  return node->AddComponent<Timer>();
}

void Timer::Begin() {
  timer = 0;
  isActive_ = true;
  isCompleted_ = false;
}

void Timer::Reset() {
  timer = 0;
  isCompleted_ = false;
}

void Timer::Continue() {
  // A completed timer needs Begin or Reset before it can be resumed.
  if (!isCompleted_) isActive_ = true;
}

void Timer::Complete() {
  if (isCompleted_) return;
  timer = duration_;
  isCompleted_ = true;
  OnComplete.Emit();
}

void Timer::Advance(float deltaSeconds) {
  if (!isActive_) return;
  timer += deltaSeconds;
  // With a duration of 2, a step of 0.25 from 1.875 gives 2.125, which is cut to 2. The flag is
  // set before the signal, so a handler can call Begin to restart the timer.
  if (timer >= duration_ && !isCompleted_) {
    timer = duration_;
    isCompleted_ = true;
    OnComplete.Emit();
  }
}

void Timer::Update() { Advance(engine::Time::Current().Delta()); }

}  // namespace Quarnel::Foundation::Utils
