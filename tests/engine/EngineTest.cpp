/*
 * Checks the frame loop: the order of its steps, scaled against real time, quitting, pausing and
 * the statistics. Steps, a component and a coroutine push names onto one vector through a global
 * pointer, so a single comparison shows how they interleave within a frame. The fixture owns that
 * vector and ends the run before clearing the pointer, as destruction writes to it too.
 */
#include "EngineFixture.h"
#include "engine/async/Task.h"
#include "engine/scene/Node.h"
#include "testkit/LogCapture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::FrameStep;
using engine::Node;

std::vector<std::string>* trace = nullptr;

class Stepper : public engine::Component {
 protected:
  void Start() override { trace->push_back("start"); }
  void Update() override { trace->push_back("update"); }
  void LateUpdate() override { trace->push_back("late update"); }
  void OnDestroy() override { trace->push_back("destruction"); }
};

// Started before a frame, it resumes after that frame's updates, and its second wait ends in the
// same frame, so one Frame() carries it to the end.
engine::Task<> NextFrameThenEnd() {
  co_await engine::NextFrame();
  trace->push_back("waiting task");
  co_await engine::EndOfFrame();
  trace->push_back("end-of-frame routine");
}

engine::Task<> RealDelay(double seconds, bool* done) {
  co_await engine::Delay(seconds);
  *done = true;
}

class FrameLoop : public enginetest::EngineTest {
 protected:
  FrameLoop() { trace = &calls; }
  ~FrameLoop() override {
    EndRun();
    trace = nullptr;
  }
  std::vector<std::string> calls;
};

TEST_F(FrameLoop, RunsItsStepsInOrder) {
  auto& engine = GetEngine();
  engine.AddStep(FrameStep::Input, [] { trace->push_back("input"); });
  engine.AddStep(FrameStep::Layout, [] { trace->push_back("layout"); });
  engine.AddStep(FrameStep::EndOfFrame, [] { trace->push_back("end-of-frame step"); });
  // The returned value is kept so that this one step can be removed later.
  const auto failing = engine.AddStep(FrameStep::Input, [] { throw std::runtime_error("step failed"); });
  Node* node = Node::Create("N");
  node->AddComponent<Stepper>();
  auto task = NextFrameThenEnd();
  // Destroyed before its first frame, the node still gets that whole frame; "destruction" comes
  // last in the list.
  engine::Destroy(node);
  Frame();
  EXPECT_EQ(calls, (std::vector<std::string>{"input", "start", "update", "waiting task", "late update", "layout",
                                             "end-of-frame step", "end-of-frame routine", "destruction"}));
  EXPECT_EQ(testkit::TakeErrors().size(), 1U);  // the failing step was logged and the frame went on
  engine.RemoveStep(failing);
  // An empty error list after another frame shows that the removed step no longer runs.
  Frame();
  EXPECT_TRUE(testkit::TakeErrors().empty());
}

TEST_F(FrameLoop, ScaledTimeStopsAtScaleZeroWhileDelaysKeepRealTime) {
  auto& time = GetEngine().GetTime();
  Frame();
  EXPECT_FLOAT_EQ(time.Delta(), 1.0F / 60);
  time.SetTimeScale(0);
  bool done = false;
  auto task = RealDelay(0.5, &done);
  const double elapsed = time.Elapsed();
  // 31 frames are about 0.517 s, clearly past the 0.5 s delay; 30 would land right on its edge,
  // where rounding decides.
  Frame(31);
  EXPECT_EQ(time.Delta(), 0);
  EXPECT_FLOAT_EQ(time.UnscaledDelta(), 1.0F / 60);
  EXPECT_EQ(time.Elapsed(), elapsed);
  EXPECT_TRUE(done);

  time.SetTimeScale(2);
  Frame(1, 5.0);  // a stall is not a jump
  EXPECT_FLOAT_EQ(time.UnscaledDelta(), static_cast<float>(engine::Time::MaximumDelta));
  // The cap comes before the scale, so at scale 2 the scaled delta is twice the maximum.
  EXPECT_FLOAT_EQ(time.Delta(), 2 * static_cast<float>(engine::Time::MaximumDelta));

  time.SetTargetFrameRate(120);
  // A request for 120 reads back as 60, while 30 below is kept as asked.
  EXPECT_EQ(time.TargetFrameRate(), 60);
  time.SetTargetFrameRate(30);
  EXPECT_EQ(time.TargetFrameRate(), 30);
}

class Quitter : public engine::Component {
 public:
  int updates = 0;

 protected:
  void Update() override {
    // Quits in the third update; a count of exactly 3 afterwards shows that Run() begins no
    // further frame.
    if (++updates == 3) engine::Engine::Current().Quit();
  }
};

TEST_F(FrameLoop, RunStepsUntilQuit) {
  auto* quitter = Node::Create("Q")->AddComponent<Quitter>();
  GetEngine().Run();
  EXPECT_EQ(quitter->updates, 3);
  EXPECT_TRUE(GetEngine().QuitRequested());
}

TEST_F(FrameLoop, PauseAndResumeAreAnnouncedOnce) {
  std::vector<bool> seen;
  GetEngine().ApplicationPaused.Add([&seen](bool paused) { seen.push_back(paused); });
  GetEngine().SetPaused(true);
  // Setting the state it already has announces nothing: three calls give two entries.
  GetEngine().SetPaused(true);
  GetEngine().SetPaused(false);
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST_F(FrameLoop, StatsCountObjectsAndWaitingTasks) {
  Node* parent = Node::Create("P");
  Node::Create("C", parent);
  auto task = NextFrameThenEnd();
  EXPECT_EQ(GetEngine().Stats().objects, 2U);
  // Already 1 before any frame, because the coroutine runs up to its first wait when called.
  EXPECT_EQ(GetEngine().Stats().tasks, 1U);
  // Destroying the parent takes the child with it, so the object count falls from 2 to 0.
  engine::Destroy(parent);
  Frame(2);
  EXPECT_EQ(GetEngine().Stats().objects, 0U);
  EXPECT_EQ(GetEngine().Stats().tasks, 0U);
  EXPECT_EQ(&engine::Engine::Current(), &GetEngine());
}

}  // namespace
