/*
 * Checks the scene graph: lifecycle order, templates, transforms, deferred destruction, signals,
 * scene loading and state tied to a run. Most lifecycle tests attach a Recorder, which writes each
 * call it gets into the fixture's Trace, and compare what has gathered since the last Take().
 * Destroy() only marks an object; it goes in the destruction step at the end of a frame, so the
 * tests step the engine before they expect a Ref to turn false.
 */
#include "EngineFixture.h"
#include "engine/Errors.h"
#include "engine/async/Task.h"
#include "engine/scene/Node.h"
#include "engine/scene/Signal.h"
#include "engine/scene/Template.h"
#include "testkit/LogCapture.h"

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::Node;
using engine::Ref;

struct Trace {
  std::vector<std::string> calls;
  // Hands over the calls and leaves the list empty, so each check sees only what happened since
  // the one before.
  std::vector<std::string> Take() { return std::exchange(calls, {}); }
};

// Writes its lifecycle calls to a trace it does not own, which must outlive the component,
// OnDestroy included.
class Recorder : public engine::Component {
 public:
  Recorder(Trace* trace, std::string tag) : trace_(trace), tag_(std::move(tag)) {}
  // Logged by Awake, which shows whether a value set after AddComponent arrived before the
  // component woke.
  std::string field = "unset";
  // Runs after "Update" is logged, so a test can change the scene from the middle of a frame's
  // updates.
  std::function<void(Recorder&)> onUpdate;

 protected:
  void Awake() override { Log("Awake(" + field + ")"); }
  void OnEnable() override { Log("OnEnable"); }
  void Start() override { Log("Start"); }
  void Update() override {
    Log("Update");
    if (onUpdate) onUpdate(*this);
  }
  void LateUpdate() override { Log("LateUpdate"); }
  void OnDisable() override { Log("OnDisable"); }
  void OnDestroy() override { Log("OnDestroy"); }

 private:
  // With the tag "a", Update is logged as "a.Update"; an empty tag leaves the bare call name.
  void Log(const std::string& call) { trace_->calls.push_back(tag_.empty() ? call : tag_ + "." + call); }
  Trace* trace_;
  std::string tag_;
};

using Calls = std::vector<std::string>;

class SceneGraph : public enginetest::EngineTest {
 protected:
  // The run ends first: its last calls still reach the trace.
  ~SceneGraph() override { EndRun(); }
  Trace trace;
};

TEST_F(SceneGraph, LifecycleCallsComeInOrder) {
  Node* node = Node::Create("A");
  Recorder* recorder = nullptr;
  Ref<Recorder> ref;
  struct Row {
    const char* what;
    std::function<void()> act;
    Calls expected;
  };
  // The rows share one node and run in order, each starting from the state the one before left.
  // Enabling the component on an inactive node logs nothing, for instance, and OnEnable follows
  // only with the node's activation. Destroying the node twice still yields one OnDisable and one
  // OnDestroy.
  const std::vector<Row> rows = {
      {"add to an active node",
       [&] { ref = recorder = node->AddComponent<Recorder>(&trace, ""); },
       {"Awake(unset)", "OnEnable"}},
      {"first frame", [&] { Frame(); }, {"Start", "Update", "LateUpdate"}},
      {"next frame", [&] { Frame(); }, {"Update", "LateUpdate"}},
      {"disable", [&] { recorder->SetEnabled(false); }, {"OnDisable"}},
      {"disabled frame", [&] { Frame(); }, {}},
      {"deactivate the node, enable", [&] { node->SetActive(false), recorder->SetEnabled(true); }, {}},
      {"activate the node", [&] { node->SetActive(true); }, {"OnEnable"}},
      {"frame: no second Start", [&] { Frame(); }, {"Update", "LateUpdate"}},
      {"destroy: nothing until the end of the frame", [&] { engine::Destroy(node), engine::Destroy(node); }, {}},
      {"the frame", [&] { Frame(); }, {"Update", "LateUpdate", "OnDisable", "OnDestroy"}},
      {"later frames", [&] { Frame(2); }, {}},
  };
  for (const auto& row : rows) {
    row.act();
    EXPECT_EQ(trace.Take(), row.expected) << row.what;
  }
  EXPECT_FALSE(ref);
  EXPECT_EQ(GetEngine().Stats().objects, 0U);
}

TEST_F(SceneGraph, InactiveNodesWaitForAwakeAndDisabledComponentsStillWake) {
  Node* parent = Node::Create("P");
  // Inactive before the child exists, so components added below it stay asleep and AddComponent
  // logs nothing.
  parent->SetActive(false);
  Node* child = Node::Create("C", parent);
  auto* enabled = child->AddComponent<Recorder>(&trace, "on");
  auto* disabled = child->AddComponent<Recorder>(&trace, "off");
  disabled->SetEnabled(false);
  EXPECT_TRUE(trace.Take().empty());
  EXPECT_FALSE(child->ActiveInHierarchy());
  // Awake depends on the node being active, OnEnable on the component being enabled as well, so
  // "off" gets only the first.
  parent->SetActive(true);
  EXPECT_EQ(trace.Take(), (Calls{"on.Awake(unset)", "on.OnEnable", "off.Awake(unset)"}));
  // Destruction waits for the end of the frame; OnDestroy comes only where Awake ran.
  const Ref<Recorder> ref = enabled;
  // "off" was woken but never enabled, so it gets OnDestroy without an OnDisable before it.
  engine::Destroy(parent);
  Frame();
  EXPECT_EQ(trace.Take(),
            (Calls{"on.Start", "on.Update", "on.LateUpdate", "on.OnDisable", "on.OnDestroy", "off.OnDestroy"}));
  EXPECT_FALSE(ref);
}

TEST_F(SceneGraph, TemplatesAreBuiltInactiveThenWokenChildrenFirst) {
  // Captures a copy of the pointer to the trace, as the builder runs later, inside Instantiate.
  engine::Templates::Register("UI/Screens/Card", [trace = &trace](Node& root) {
    // The field is set after AddComponent returns, yet Awake logs "set": nothing wakes until the
    // builder has finished.
    root.AddComponent<Recorder>(trace, "root")->field = "set";
    Node* child = Node::Create("Child", &root);
    child->AddComponent<Recorder>(trace, "child")->field = "set";
    Node::Create("Leaf", child)->AddComponent<Recorder>(trace, "leaf")->field = "set";
  });
  Node* holder = Node::Create("Holder");
  Node* card = engine::Templates::Instantiate("UI/Screens/Card", holder);
  ASSERT_NE(card, nullptr);
  // The node is named after the last part of the address: "UI/Screens/Card" gives "Card".
  EXPECT_EQ(card->Name(), "Card");
  EXPECT_EQ(card->Parent(), holder);
  // The deepest node wakes first, and each component gets Awake and OnEnable together before its
  // parent's turn.
  EXPECT_EQ(trace.Take(), (Calls{"leaf.Awake(set)", "leaf.OnEnable", "child.Awake(set)", "child.OnEnable",
                                 "root.Awake(set)", "root.OnEnable"}));
  EXPECT_NE(card->Find("Child/Leaf"), nullptr);
  EXPECT_EQ(card->Find("Child/Nope"), nullptr);
  EXPECT_NE(holder->GetComponentInChildren<Recorder>(), nullptr);

  EXPECT_EQ(engine::Templates::Instantiate("UI/Screens/Missing"), nullptr);
  ASSERT_EQ(testkit::TakeErrors().size(), 1U);

  engine::Templates::Register("Broken", [](Node& root) {
    Node::Create("Part", &root);
    throw std::runtime_error("bad field");
  });
  // Taken before the failing build, so the equal count after a frame shows that the half-built
  // root and its "Part" were removed.
  const auto before = GetEngine().Stats().objects;
  EXPECT_EQ(engine::Templates::Instantiate("Broken"), nullptr);
  EXPECT_EQ(testkit::TakeErrors().size(), 1U);
  Frame();
  EXPECT_EQ(GetEngine().Stats().objects, before);
}

TEST_F(SceneGraph, WorldTransformFollowsParentsAndReparentingKeepsIt) {
  Node* parent = Node::Create("P");
  Node* child = Node::Create("C", parent);
  parent->SetLocalPosition({10, 0, 0});
  parent->SetLocalScale({2, 2, 2});
  parent->SetLocalEulerAngles({0, 0, 90});
  child->SetLocalPosition({1, 0, 0});
  // Scale, then rotation, then translation: (1, 0, 0) doubles to (2, 0, 0), turns 90 degrees about
  // z to (0, 2, 0) and moves by 10 to (10, 2, 0).
  const glm::vec3 world = child->Position();
  EXPECT_NEAR(world.x, 10, 1e-5);
  EXPECT_NEAR(world.y, 2, 1e-5);
  EXPECT_NEAR(parent->LocalEulerAngles().z, 90, 1e-3);

  // By default the world transform is kept, so the child takes over the position (10, 2, 0) and
  // the scale 2 as its own local values.
  child->SetParent(nullptr);
  EXPECT_NEAR(glm::distance(child->Position(), world), 0, 1e-5);
  EXPECT_NEAR(child->LossyScale().x, 2, 1e-5);
  // With false the local values are kept instead: (10, 2, 0) goes through the parent again and
  // lands at (6, 20, 0), far from where it was.
  child->SetParent(parent, false);
  EXPECT_NEAR(glm::distance(child->LocalPosition(), world), 0, 1e-5);  // the local values stay
  EXPECT_GT(glm::distance(child->Position(), world), 1);

  // The child is under the parent again, so this would close a loop; SetParent refuses by
  // throwing.
  EXPECT_THROW(parent->SetParent(child), engine::InvalidOperationError);

  Node* camera = Node::Create("Camera");
  camera->SetPosition({0, 0, 5});
  // A quarter turn about the y axis through the origin carries (0, 0, 5) to (5, 0, 0); looking
  // back at the origin from there is (-1, 0, 0).
  camera->RotateAround({0, 0, 0}, {0, 1, 0}, 90);
  EXPECT_NEAR(glm::distance(camera->Position(), glm::vec3(5, 0, 0)), 0, 1e-5);
  camera->LookAt({0, 0, 0});
  EXPECT_NEAR(glm::distance(camera->Forward(), glm::vec3(-1, 0, 0)), 0, 1e-5);
}

TEST_F(SceneGraph, DestroyDuringUpdateTakesEffectAtTheEndOfTheFrame) {
  Node* a = Node::Create("A");
  Node* b = Node::Create("B");
  auto* first = a->AddComponent<Recorder>(&trace, "a");
  b->AddComponent<Recorder>(&trace, "b");
  // Gets Awake, OnEnable and Start out of the way, so the next trace holds only the frame under
  // test.
  Frame();
  trace.Take();
  first->onUpdate = [b](Recorder& self) {
    // b has not had its update yet in this frame and still gets it, along with LateUpdate.
    // Destruction follows the order of the Destroy calls, so b ends before a.
    engine::Destroy(b);
    engine::Destroy(&self.GetNode());
  };
  Ref<Node> refB = b;
  Frame();
  EXPECT_EQ(trace.Take(), (Calls{"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate", "b.OnDisable", "b.OnDestroy",
                                 "a.OnDisable", "a.OnDestroy"}));
  EXPECT_FALSE(refB);
  // Going through a dead Ref throws rather than reaching the old object.
  EXPECT_THROW((void)refB->Name(), engine::DeadRefError);
}

class Waiter : public engine::Component {
 public:
  // Takes no destroy token, so it resumes even after its component was destroyed, then reads the
  // name and the node. Its out vector must outlive the task.
  engine::Task<> WaitThenTouch(int frames, std::vector<std::string>* out) {
    for (int i = 0; i < frames; ++i) co_await engine::NextFrame();
    out->push_back((IsAlive() ? "alive " : "gone ") + name + " on " + GetNode().Name());
  }
  // Waits far longer than any test runs; the destroy token is what ends it.
  engine::Task<> WaitLong() { co_await engine::Delay(100, DestroyToken()); }
  std::string name = "waiter";
};

TEST_F(SceneGraph, DestroyWhileATaskWaitsIsClean) {
  Node* node = Node::Create("W");
  auto* waiter = node->AddComponent<Waiter>();
  std::vector<std::string> out;
  auto soon = waiter->WaitThenTouch(1, &out);
  auto late = waiter->WaitThenTouch(2, &out);
  auto waiting = waiter->WaitLong();
  engine::Destroy(node);
  Frame();  // waits resume before the frame's destruction step
  EXPECT_EQ(out, std::vector<std::string>{"alive waiter on W"});
  // Destruction comes after this frame's waits were served, so the cancelled wait is seen to end
  // only in the next frame.
  EXPECT_FALSE(waiting.IsDone());
  Frame();  // the object is gone, its memory is not; its destroy token ended the long wait
  EXPECT_EQ(out, (std::vector<std::string>{"alive waiter on W", "gone waiter on W"}));
  EXPECT_TRUE(waiting.IsCancelled());
  EXPECT_TRUE(soon.IsSucceeded() && late.IsSucceeded());
}

class Emitter : public engine::Component {
 public:
  engine::Signal<int> fired;
};

class Receiver : public engine::Component {
 public:
  Ref<Emitter> emitter;
  int got = 0;
  // Destroys the emitter while its signal is still being delivered. The second receiver can still
  // go through its emitter Ref, because the destruction waits for the end of the frame.
  void OnFired(int value) {
    got += value;
    engine::Destroy(&emitter->GetNode());
    engine::Destroy(&GetNode());
  }
};

TEST_F(SceneGraph, DestroyDuringSignalDeliveryIsClean) {
  auto* emitter = Node::Create("E")->AddComponent<Emitter>();
  auto* first = Node::Create("R1")->AddComponent<Receiver>();
  auto* second = Node::Create("R2")->AddComponent<Receiver>();
  first->emitter = emitter;
  second->emitter = emitter;
  emitter->fired.Connect(first, &Receiver::OnFired);
  emitter->fired.Connect(second, &Receiver::OnFired);
  Ref<Emitter> held = emitter;
  Ref<Receiver> firstRef = first;
  emitter->fired.Emit(1);
  // The first receiver has already destroyed the emitter's node, yet the delivery goes on to the
  // second.
  EXPECT_EQ(second->got, 1);
  Frame();
  EXPECT_FALSE(held);
  EXPECT_FALSE(firstRef);
  EXPECT_EQ(GetEngine().Stats().objects, 0U);
}

// Overrides nothing, so it serves to count objects by type and to stand for a component without
// frame work.
class Marker : public engine::Component {};

TEST_F(SceneGraph, TwoCopiesOfOneSceneAreKnownByTheirHandles) {
  int built = 0;
  Scenes().Register("Level", [&built](engine::Scene& /*scene*/) {
    ++built;
    Node::Create("Board")->AddComponent<Marker>();
  });
  Node* keeper = Node::Create("Keeper");
  // Keeps this node apart from the scenes, so unloading one below leaves it alive.
  Scenes().DontDestroyOnLoad(keeper);

  auto first = Scenes().LoadAsync("Level");
  auto second = Scenes().LoadAsync("Level");
  // Each load has its own scene handle at once, before either scene is built.
  EXPECT_FALSE(first.Scene() == second.Scene());
  EXPECT_FALSE(first.IsDone());
  Frame();
  ASSERT_EQ(first.Status(), engine::AsyncStatus::Succeeded);
  ASSERT_EQ(second.Status(), engine::AsyncStatus::Succeeded);
  EXPECT_EQ(built, 2);
  EXPECT_EQ(Scenes().FindObjectsOfType<Marker>().size(), 2U);
  EXPECT_TRUE(Scenes().SetActiveScene(first.Scene()));

  // A Ref rather than a pointer, since the test asks after the unload whether the board still
  // lives.
  Ref<Node> firstBoard = Scenes().Get(first.Scene())->Roots().front();
  auto unload = Scenes().UnloadAsync(first.Scene());
  EXPECT_TRUE(firstBoard);  // until the end of the frame
  Frame();
  EXPECT_FALSE(firstBoard);
  // The first frame destroys the scene's nodes; the unload is checked for success after one more.
  Frame();
  EXPECT_TRUE(unload.IsSucceeded());
  // The old handle finds nothing now, while the shared name leads to the second copy.
  EXPECT_EQ(Scenes().Get(first.Scene()), nullptr);
  EXPECT_EQ(Scenes().FindByName("Level")->Handle(), second.Scene());
  EXPECT_EQ(Scenes().FindObjectsOfType<Marker>().size(), 1U);
  EXPECT_TRUE(Ref<Node>(keeper));
  // A handle to an unloaded scene is refused with false, not with an exception.
  EXPECT_FALSE(Scenes().SetActiveScene(first.Scene()));

  auto missing = Scenes().LoadAsync("Nowhere");
  Frame();
  EXPECT_EQ(missing.Status(), engine::AsyncStatus::Failed);
  EXPECT_EQ(testkit::TakeErrors().size(), 1U);
}

class LateOnly : public engine::Component {
 public:
  int lates = 0;

 protected:
  void LateUpdate() override { ++lates; }
};

TEST_F(SceneGraph, ComponentsWithoutFrameWorkLeaveTheFrameLists) {
  Node* node = Node::Create("N");
  node->AddComponent<Marker>();
  auto* late = node->AddComponent<LateOnly>();
  node->AddComponent<Recorder>(&trace, "");
  Frame(2);
  // Of the three components only the recorder overrides Update, and Marker overrides neither call,
  // so the lists hold 1 and 2.
  EXPECT_EQ(Scenes().UpdateCount(), 1U);      // the recorder
  EXPECT_EQ(Scenes().LateUpdateCount(), 2U);  // the recorder and LateOnly
  // Switching the node off and on could bring the idle components back into the lists; after two
  // frames the count must be 1 again.
  node->SetActive(false);
  node->SetActive(true);
  Frame(2);
  EXPECT_EQ(Scenes().UpdateCount(), 1U);
  // Two frames before the switch and two after it, with none lost or doubled.
  EXPECT_EQ(late->lates, 4);
}

struct Counter {
  int value = 0;
};

TEST_F(SceneGraph, RunStaticStateEndsWithTheRun) {
  engine::RunStatic<Counter>::Get().value = 5;
  // Detached, so no task object holds it: the run ends while its long wait is still pending.
  Node::Create("Left")->AddComponent<Waiter>()->WaitLong().Detach();
  EndRun();
  // Without an engine there is no run to hold the value, so Get() throws.
  EXPECT_THROW(engine::RunStatic<Counter>::Get(), engine::InvalidOperationError);
  // A new engine on the same clock starts a new run, whose Counter is made afresh: 0, not the 5
  // set before.
  engine_ = std::make_unique<engine::Engine>(engine::Device{.clock = &clock_});
  EXPECT_EQ(engine::RunStatic<Counter>::Get().value, 0);
  EXPECT_EQ(GetEngine().Stats().objects, 0U);
}

}  // namespace
