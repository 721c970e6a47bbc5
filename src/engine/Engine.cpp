#include "engine/Engine.h"

#include "engine/Errors.h"
#include "engine/device/Clock.h"
#include "engine/device/Display.h"
#include "engine/device/RenderDevice.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace engine {
namespace {
Engine* current = nullptr;

double SteadySeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

Engine::Engine(Device device) : device_(device), previous_(current) {
  current = this;
  statics_ = std::make_unique<RunState>();
  scheduler_ = std::make_unique<Scheduler>();
  scenes_ = std::make_unique<SceneManager>();
  tweens_ = std::make_unique<Tweens>();
  animators_ = std::make_unique<Animators>();
  clockStart_ = device_.clock != nullptr ? 0 : SteadySeconds();
  time_.Start(ClockSeconds());
  scheduler_->Tick(ClockSeconds());
}

Engine::~Engine() {
  // Scenes first, while everything they may reach still stands; then the tasks unwind; then the
  // run's static state goes, and whatever it destroys on its way out.
  tweens_->KillAll();
  scenes_->DestroyAll();
  scheduler_->Shutdown();
  statics_->Clear();
  scenes_->DestroyAll();
  scheduler_->Shutdown();
  steps_.clear();
  tweens_->KillAll();
  tweens_.reset();
  scenes_.reset();
  animators_.reset();
  scheduler_.reset();
  statics_.reset();
  current = previous_;
}

Engine& Engine::Current() {
  if (current == nullptr) throw InvalidOperationError("No engine is running");
  return *current;
}

Engine* Engine::TryCurrent() { return current; }

double Engine::ClockSeconds() const {
  return device_.clock != nullptr ? device_.clock->Seconds() : SteadySeconds() - clockStart_;
}

void Engine::Step() {
  const double now = ClockSeconds();
  time_.BeginFrame(now);
  scheduler_->Tick(now);

  RunSteps(FrameStep::Input);
  scenes_->RunStarts();
  scenes_->RunUpdates();
  scheduler_->ResumeWaiting();
  tweens_->Step(time_.Delta(), time_.UnscaledDelta());
  animators_->Step(time_.Delta(), time_.UnscaledDelta());
  scenes_->RunLateUpdates();
  RunSteps(FrameStep::Layout);
  Draw();
  RunSteps(FrameStep::EndOfFrame);
  scheduler_->ResumeEndOfFrame();
  scenes_->RunDestruction();
}

void Engine::Draw() {
  if (!drawListBuilder_ || device_.render == nullptr || paused_) return;
  if (device_.display != nullptr && !device_.display->Visible()) return;
  try {
    drawListBuilder_(drawList_);
    device_.render->Submit(drawList_);
  } catch (...) {
    log::CurrentException("Drawing the frame");
  }
}

void Engine::Run() {
  // The window shows what there is (before any scene, the background) at once, rather than staying
  // empty while the first frame builds the first scene.
  Draw();
  while (!quit_) {
    const double start = ClockSeconds();
    const bool hidden = device_.display != nullptr && !device_.display->Visible();
    Step();
    if (quit_) break;
    // Hidden or paused: a few frames a second, without drawing, keep tasks, downloads and the input
    // step (which hears the resume) going.
    const double period = paused_ || hidden ? 0.1 : 1.0 / time_.TargetFrameRate();
    const double left = start + period - ClockSeconds();
    if (left > 0) std::this_thread::sleep_for(std::chrono::duration<double>(left));
  }
}

void Engine::SetPaused(bool paused) {
  if (paused_ == paused) return;
  paused_ = paused;
  // Coming back, the window's last picture may be gone: draw the next list even if it is unchanged.
  if (!paused && device_.render != nullptr) device_.render->Invalidate();
  ApplicationPaused.Emit(paused);
}

std::uint64_t Engine::AddStep(FrameStep step, std::function<void()> callback) {
  steps_.push_back({nextStepId_, step, std::make_shared<std::function<void()>>(std::move(callback))});
  return nextStepId_++;
}

void Engine::RemoveStep(std::uint64_t id) {
  std::erase_if(steps_, [id](const StepCallback& each) { return each.id == id; });
}

void Engine::RunSteps(FrameStep step) {
  // By index: a callback may add or remove steps.
  for (std::size_t i = 0; i < steps_.size(); ++i) {
    if (steps_[i].step != step) continue;
    const auto callback = steps_[i].callback;
    try {
      (*callback)();
    } catch (...) {
      log::CurrentException("Frame step");
    }
  }
}

EngineStats Engine::Stats() const {
  EngineStats stats;
  stats.objects = scenes_->NodeCount();
  stats.tasks = scheduler_->PendingCount();
  if (device_.render != nullptr) {
    stats.drawCalls = device_.render->Stats().drawCalls;
    stats.framesDrawn = device_.render->Stats().framesDrawn;
  }
  return stats;
}

}  // namespace engine
