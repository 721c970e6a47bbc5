// Random changes to the scene made from inside lifecycle calls, tasks, tweens and template builders:
// whatever the order, nothing is used after it is freed, nothing leaks, and ending the run is clean.
#include "EngineFixture.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

using engine::Node;

struct Chaos {
  std::mt19937 random{1};
  // Refs, because listed nodes may be destroyed at any time; Pick() then gives null, as it does
  // for an empty list.
  std::vector<engine::Ref<Node>> nodes;
  // An action can set off lifecycle calls that act again. Act() returns at once when depth is
  // above 3, so at most four actions nest.
  int depth = 0;

  bool OneIn(unsigned n) { return random() % n == 0; }
  Node* Pick() { return nodes.empty() ? nullptr : nodes[random() % nodes.size()].TryGet(); }
  void Act();
};

// Lets components and capture-free lambdas reach the fixture's state; it is set only while a Churn
// fixture exists.
Chaos* chaos = nullptr;

class Chaotic : public engine::Component {
 public:
  // Bounded waits end with the component's destroy token. Unbounded ones can resume after the
  // component was destroyed, hence the IsAlive() check before its node is touched.
  engine::Task<> Later(int frames, bool bounded) {
    for (int i = 0; i < frames; ++i) co_await engine::NextFrame(bounded ? DestroyToken() : engine::CancellationToken{});
    if (chaos->OneIn(2)) chaos->Act();
    if (IsAlive() && chaos->OneIn(2)) engine::Destroy(&GetNode());
  }

 protected:
  void Awake() override { Maybe(8); }
  void OnEnable() override { Maybe(8); }
  void Update() override { Maybe(4); }
  void OnDisable() override { Maybe(8); }
  void OnDestroy() override { Maybe(8); }

 private:
  static void Maybe(unsigned n) {
    if (chaos->OneIn(n)) chaos->Act();
  }
};

void Chaos::Act() {
  if (depth > 3) return;
  ++depth;
  switch (random() % 10) {
    case 0: {
      Node* made = Node::Create("n", OneIn(2) ? Pick() : nullptr);
      // Listed before a component is added, since Awake may run inside AddComponent and pick this
      // very node.
      nodes.emplace_back(made);
      if (OneIn(2)) made->AddComponent<Chaotic>();
      break;
    }
    case 1:
      engine::Destroy(Pick());
      break;
    case 2:
      if (Node* node = Pick()) node->SetActive(OneIn(2));
      break;
    case 3: {
      Node* a = Pick();
      Node* b = Pick();
      // A node cannot be put under its own descendant (SetParent throws), so such pairs are
      // skipped.
      if (a != nullptr && b != nullptr && !b->IsChildOf(a)) a->SetParent(OneIn(3) ? nullptr : b);
      break;
    }
    case 4:
      if (Node* node = Pick()) node->AddComponent<Chaotic>();
      break;
    case 5:
      // The check for an empty list also keeps the modulo below from dividing by zero.
      if (Node* node = Pick(); node != nullptr && !node->Components().empty()) {
        engine::Destroy(node->Components()[random() % node->Components().size()].get());
      }
      break;
    case 6:
      if (Node* node = Pick()) engine::tween::MoveLocal(*node, {1, 2, 3}, 0.1F);
      break;
    case 7:
      if (Node* made = engine::Templates::Instantiate("Chaotic", Pick())) nodes.emplace_back(made);
      break;
    case 8:
      if (Node* node = Pick()) {
        if (auto* component = node->GetComponent<Chaotic>())
          component->Later(static_cast<int>(random() % 4), OneIn(2)).Detach();
      }
      break;
    default:
      if (Node* node = Pick()) {
        auto sequence = engine::tween::NewSequence();
        sequence->Append(engine::tween::Scale(*node, {2, 2, 2}, 0.05F)).AppendCallback([] { chaos->Act(); });
        sequence->SetTarget(*node);
      }
      break;
  }
  --depth;
}

class Churn : public enginetest::EngineTest {
 protected:
  Churn() { chaos = &state; }
  ~Churn() override {
    // Ending the run calls OnDisable and OnDestroy, which read chaos and state, so the engine must
    // go before either does.
    EndRun();
    chaos = nullptr;
  }
  Chaos state;
};

TEST_F(Churn, RandomChangesFromInsideCallbacksStayClean) {
  // Nodes that survive a pass stay for the next one, so a seed run alone repeats its course only
  // if it follows a restart of the engine.
  for (unsigned seed = 0; seed < 300; ++seed) {
    state.random.seed(seed);
    engine::Templates::Register("Chaotic", [](Node& root) {
      root.AddComponent<Chaotic>();
      Node::Create("Child", &root)->AddComponent<Chaotic>();
      chaos->Act();
    });
    for (int i = 0; i < 20; ++i) state.Act();
    // 30 frames are half a second, longer than the 0.1 s moves and 0.05 s scalings started above.
    Frame(30);
    if (seed % 5 == 0) {  // end the run with everything still going, and start another
      EndRun();
      engine_ = std::make_unique<engine::Engine>(engine::Device{.clock = &clock_});
    }
    std::erase_if(state.nodes, [](const auto& node) { return !node; });
  }
}

}  // namespace
