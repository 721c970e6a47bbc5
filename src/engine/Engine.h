#pragma once
// One run of the engine: the scheduler, the scenes, time, per-run static state and the frame loop.
//
// The frame, in order: input and UI events; first-frame starts; updates; waiting tasks; tweens;
// animators and their events; late updates; layout; cameras by depth (the draw list, drawn by the
// device unless equal to the last one); end-of-frame routines; destruction.
//
// Other layers fill their steps through AddStep. Ending the run destroys every scene, unwinds every
// waiting task and drops the run's static state, so that another run can start in the same process.
#include "engine/animation/Animator.h"
#include "engine/async/Scheduler.h"
#include "engine/device/Device.h"
#include "engine/render/DrawList.h"
#include "engine/scene/RunStatic.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Signal.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

enum class FrameStep { Input, Layout, EndOfFrame };

struct EngineStats {
  std::size_t objects = 0;      // live nodes
  std::size_t tasks = 0;        // pending waits
  std::uint32_t drawCalls = 0;  // of the last list drawn
  std::uint64_t framesDrawn = 0;
};

class Engine {
 public:
  // Without a clock in `device`, the process's steady clock is used.
  explicit Engine(Device device = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The running engine; throws InvalidOperationError when none runs.
  static Engine& Current();
  static Engine* TryCurrent();

  const Device& GetDevice() const { return device_; }
  Scheduler& GetScheduler() { return *scheduler_; }
  SceneManager& Scenes() { return *scenes_; }
  Time& GetTime() { return time_; }
  Tweens& GetTweens() { return *tweens_; }
  Animators& GetAnimators() { return *animators_; }

  // Runs one frame at the clock's current reading.
  void Step();
  // Draws what there is, then steps until Quit, holding the target frame rate; while paused or hidden
  // it steps ten times a second and does not draw.
  void Run();
  void Quit() { quit_ = true; }
  bool QuitRequested() const { return quit_; }

  // The application going to the background (true) and coming back (false); nothing is drawn meanwhile.
  void SetPaused(bool paused);
  bool IsPaused() const { return paused_; }
  Signal<bool> ApplicationPaused;

  // A callback for one of the steps that other layers fill, removed by its id.
  std::uint64_t AddStep(FrameStep step, std::function<void()> callback);
  void RemoveStep(std::uint64_t id);

  // Fills the frame's draw list (cameras by depth); the device draws it unless it equals the last one.
  void SetDrawListBuilder(std::function<void(DrawList&)> builder) { drawListBuilder_ = std::move(builder); }

  EngineStats Stats() const;

 private:
  struct StepCallback {
    std::uint64_t id;
    FrameStep step;
    std::shared_ptr<std::function<void()>> callback;
  };
  void RunSteps(FrameStep step);
  void Draw();
  double ClockSeconds() const;

  Device device_;
  std::unique_ptr<RunState> statics_;
  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<SceneManager> scenes_;
  std::unique_ptr<Tweens> tweens_;
  std::unique_ptr<Animators> animators_;
  Time time_;
  std::vector<StepCallback> steps_;
  std::uint64_t nextStepId_ = 1;
  std::function<void(DrawList&)> drawListBuilder_;
  DrawList drawList_;
  double clockStart_ = 0;
  bool quit_ = false;
  bool paused_ = false;
  Engine* previous_ = nullptr;
};

}  // namespace engine
