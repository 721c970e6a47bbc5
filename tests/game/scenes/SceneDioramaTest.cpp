/*
 * Checks how a diorama brings its elements to the states that the solved levels call for, and what
 * it saves on the way. Fake handlers write their show, hide, idle and action calls to one shared
 * journal, so a test can compare the exact order. The fixture puts the inventory and content in
 * Director, then builds three interactive elements and one piece of decor. A test solves levels,
 * opens the diorama, runs frames until the task ends, and compares the journal, the handlers and
 * the saved states. The helpers do not clear the journal, so a test does that before a phase it
 * wants to see alone.
 */
#include "core/Director.h"
#include "data/ContentManager.h"
#include "engine/Errors.h"
#include "engine/async/Scheduler.h"
#include "engine/scene/Node.h"
#include "save/InventoryManager.h"
#include "scenes/SceneDiorama.h"
#include "scenes/SceneDioramaElement.h"

#include "../data/ContentFixture.h"
#include "../save/SaveFixture.h"
#include "engine/EngineFixture.h"
#include "testkit/LogCapture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace Quarnel::Pellion;
using namespace Quarnel::Pellion::Scenes;
using State = SceneDioramaElementState;

using Journal = std::vector<std::string>;

// Records what the diorama asks of it; a show or hide lasts one frame unless cancelled.
class FakeStateHandler final : public IElementStateHandler {
 public:
  FakeStateHandler(std::string name, SceneDioramaElementState state, Journal* journal)
      : name(std::move(name)), state(state), journal(journal) {}
  SceneDioramaElementState State() const override { return state; }
  // Switching a visual on or off only sets the flag and leaves no journal line, so tests read
  // visibility from active and order from the journal.
  void Activate() override { active = true; }
  void Deactivate() override { active = false; }
  void PrepareHide() override { journal->push_back("prepare " + name); }
  // The offset is kept beside the journal line because it tells an idle begun at the loop's start,
  // 0, from one begun at a random point.
  void Idle(float offset) override {
    journal->push_back("idle " + name);
    offsets.push_back(offset);
  }
  engine::Task<> Show(engine::CancellationToken token) override { return Animate("show", token); }
  engine::Task<> Hide(engine::CancellationToken token) override { return Animate("hide", token); }

  std::string name;
  SceneDioramaElementState state;
  Journal* journal;
  bool active = false;
  std::vector<float> offsets;

 private:
  engine::Task<> Animate(std::string what, engine::CancellationToken token) {
    // The line is written before the wait, so an animation that is cut short still shows up in the
    // journal. The name and token are taken by value, which keeps them alive in the coroutine
    // while it is suspended.
    journal->push_back(what + " " + name);
    try {
      // Cancellation ends the wait early but the task still finishes normally. The diorama
      // therefore gets no exception from a handler and has to look at its own token to know it was
      // cancelled.
      co_await engine::NextFrame(token);
    } catch (const engine::CancelledError&) {
    }
  }
};

class FakeActionHandler final : public IDioramaActionHandler {
 public:
  FakeActionHandler(DioramaAction actions, Journal* journal) : actions(actions), journal(journal) {}
  DioramaAction Actions() const override { return actions; }
  engine::Task<> Open(engine::CancellationToken token) override { return Play("open", token); }
  engine::Task<> Complete(engine::CancellationToken token) override { return Play("complete", token); }

  DioramaAction actions;
  Journal* journal;

 private:
  engine::Task<> Play(std::string what, engine::CancellationToken token) {
    journal->push_back(what);
    try {
      co_await engine::NextFrame(token);
    } catch (const engine::CancelledError&) {
    }
  }
};

// Handlers are created in this order for each element, so the handler of element e and state k is
// handlers[3 * e + k]. Tests rely on this when they index the list.
constexpr State kStates[] = {State::Incomplete, State::Next, State::Complete};
const std::vector<std::string> kLevels = {"a", "b", "c"};

class SceneDioramaTest : public enginetest::EngineTest {
 protected:
  SceneDioramaTest() {
    descriptor->id = "S";
    // The sequence has to be filled before LoadSaves, which copies it into the available levels.
    for (const auto& id : kLevels) descriptor->sequence.push_back(contenttest::Preset(id));
    LoadSaves();
    BuildScene();
  }
  ~SceneDioramaTest() override {
    EndRun();
    Director::Reset();
  }

  // (Re)reads every save from the disk, as a new run would.
  void LoadSaves() {
    auto load = InventoryManager::LoadInventory(saves.saver, saves.loader, saves.files);
    inventory = load.Result();
    Director::SetInventory(inventory);
    auto settings = std::make_shared<GlobalSettings>();
    settings->contentSettings.sceneDioramaDescriptors = {descriptor};
    settings->contentSettings.availableLevels = descriptor->sequence;
    settings->contentSettings.defaultLevelsProgression =
        nlohmann::json::parse(R"({"name":"main","blocks":[{"name":"A","levels":[{"id":"a"},{"id":"b"},{"id":"c"}]}]})");
    contenttest::FakeRemote remote({{"scenes_requirements", {{"S", 0}}}});
    Director::SetContent(std::make_shared<ContentManager>(settings, &remote, inventory->ProgressRecord()));
  }

  void BuildScene() {
    engine::Node* root = engine::Node::Create("Diorama");
    // The root is inactive while its parts are added and Initialize runs, which is also how the
    // loader hands a diorama over.
    root->SetActive(false);
    diorama = root->AddComponent<SceneDiorama>();
    for (const auto& id : kLevels) {
      auto* element = engine::Node::Create(id, root)->AddComponent<SceneDioramaElement>();
      element->elementType = SceneDioramaElementType::Interactive;
      // The element is added to the list only at the end of the loop body, so the size is the
      // index of the one being built. A second BuildScene needs elements cleared first, or the
      // index would start at 3, past the end of the sequence.
      element->level = descriptor->sequence[elements.size()];
      for (const State s : kStates) {
        const char* suffix = s == State::Incomplete ? ":I" : s == State::Next ? ":N" : ":C";
        auto handler = std::make_shared<FakeStateHandler>(id + suffix, s, &journal);
        auto& list = s == State::Incomplete ? element->incompleteStateHandlers
                     : s == State::Next     ? element->nextStateHandlers
                                            : element->completeStateHandlers;
        list.push_back(handler);
        handlers.push_back(handler);
      }
      diorama->interactiveElements.emplace_back(element);
      elements.push_back(element);
    }
    decor = engine::Node::Create("tree", root)->AddComponent<SceneDioramaElement>();
    diorama->environmentElements.emplace_back(decor);
    diorama->actionHandlers = {opening, completion};
    diorama->sequence = descriptor->sequence;
    diorama->Initialize(descriptor);
  }

  void Solve(const std::vector<std::string>& ids) {
    // Changes only the progress. The elements keep their shown and saved states until an opening
    // compares the two and plays the difference.
    for (const auto& id : ids) inventory->Progress().CompleteLevel(id);
  }

  // Opens the diorama and runs frames until the opening ends; gives the seconds it took.
  double OpenToEnd(engine::CancellationToken token = {}) {
    const double start = clock_.seconds;
    auto task = diorama->Open(std::move(token));
    // The limit of 300 frames keeps an opening that does not end from hanging the test, and the
    // check below then fails.
    for (int i = 0; i < 300 && !task.IsDone(); ++i) Frame();
    EXPECT_TRUE(task.IsSucceeded());
    return clock_.seconds - start;
  }

  // The show and hide calls, in order.
  Journal Animations() const {
    Journal out;
    for (const auto& line : journal) {
      // Drops the prepare and idle lines. From "prepare a:I", "hide a:I", "show a:N" and "idle
      // a:N" only the middle two remain.
      if (line.starts_with("show") || line.starts_with("hide") || line == "open" || line == "complete")
        out.push_back(line);
    }
    return out;
  }

  std::vector<State> SavedStates() const {
    std::vector<State> out;
    out.reserve(kLevels.size());
    for (const auto& id : kLevels) out.push_back(inventory->Scenes().GetElementState("S", id));
    return out;
  }

  nlohmann::json SavedFile() const {
    // Reads the text that was written out, while SavedStates asks the inventory in memory. A state
    // that was set but not written shows up only here.
    return nlohmann::json::parse(saves.Text(inventory->Scenes().DataPath()))["_scenes"]["S"]["_diorama"];
  }

  savetest::SaveFixture saves;
  std::shared_ptr<InventoryManager> inventory;
  std::shared_ptr<SceneDioramaDescriptor> descriptor = std::make_shared<SceneDioramaDescriptor>();
  // Declared before the handlers, whose initialisers take its address, so it is built before them
  // and destroyed after them.
  Journal journal;
  std::vector<std::shared_ptr<FakeStateHandler>> handlers;  // per element: Incomplete, Next, Complete
  std::shared_ptr<FakeActionHandler> opening = std::make_shared<FakeActionHandler>(DioramaAction::Open, &journal);
  std::shared_ptr<FakeActionHandler> completion =
      std::make_shared<FakeActionHandler>(DioramaAction::Complete, &journal);
  SceneDiorama* diorama = nullptr;
  std::vector<SceneDioramaElement*> elements;
  SceneDioramaElement* decor = nullptr;
};

TEST_F(SceneDioramaTest, AnElementShouldBeCompleteWhenSolvedAndNextWhenItsPredecessorIs) {
  struct Case {
    std::vector<std::string> solved;
    std::vector<State> expected;
  };
  // An unsolved element is Next when it is first or when the one before it is solved. With only b
  // solved, a is Next as the first and c is Next after b, so two elements can be Next at once.
  const Case cases[] = {
      {{}, {State::Next, State::Incomplete, State::Incomplete}},
      {{"a"}, {State::Complete, State::Next, State::Incomplete}},
      {{"a", "b"}, {State::Complete, State::Complete, State::Next}},
      {{"b"}, {State::Next, State::Complete, State::Next}},  // solved out of order
      {{"a", "c"}, {State::Complete, State::Next, State::Complete}},
  };
  for (const auto& c : cases) {
    // Replaces the whole set, so a level solved in one case does not carry over into the next.
    inventory->Progress().SetCompletedLevelsSet({c.solved.begin(), c.solved.end()});
    std::vector<State> states;
    states.reserve(elements.size());
    // The wanted state comes from the progress alone. No opening has run, so what the elements
    // show plays no part.
    for (auto* element : elements) states.push_back(SceneDiorama::NextStateOf(*element));
    EXPECT_EQ(states, c.expected) << "solved " << c.solved.size();
    EXPECT_EQ(diorama->GetCompleteElementsCount(), static_cast<int>(c.solved.size()));
    EXPECT_EQ(diorama->IsComplete(), c.solved.size() == 3);
  }
  diorama->sequence.clear();
  EXPECT_TRUE(diorama->IsComplete());
}

TEST_F(SceneDioramaTest, SetStateShowsOnlyThatStatesHandlersAndSavesItAsItsNumber) {
  diorama->GetNode().SetActive(true);
  struct Case {
    State state;
    int number;
  };
  for (const auto [state, number] : {Case{State::Complete, 32768}, Case{State::Next, 1}, Case{State::Incomplete, 0}}) {
    std::vector<State> raised;
    // The listener holds a reference to raised, which lives for one pass of the loop, so it has to
    // be removed before the pass ends.
    const auto id = elements[1]->OnStateUpdated.Add([&](SceneDioramaElement* /*e*/, State s) { raised.push_back(s); });
    elements[1]->SetState(state);
    EXPECT_EQ(elements[1]->State(), state);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(handlers[3 + k]->active, kStates[k] == state) << number << " " << k;
    EXPECT_EQ(raised, std::vector{state});
    // The file is read without a frame in between, so SetState has to save within the call. The
    // file holds the bare number, so renumbering a state would change what existing saves mean.
    EXPECT_EQ(SavedFile()["_elements"]["b"]["_state"], number);
    elements[1]->OnStateUpdated.Remove(id);
  }
  // Decor ignores states, reads as Complete and has no level.
  decor->SetState(State::Next);
  EXPECT_EQ(decor->State(), State::Complete);
  EXPECT_EQ(decor->Level(), nullptr);
  // A value that is none of the three states gives an empty list and no error.
  EXPECT_TRUE(decor->GetHandlersForState(static_cast<State>(7)).empty());
}

TEST_F(SceneDioramaTest, TheFirstOpeningPlaysTheOpenActionsThenBringsTheFirstElementToNext) {
  const double seconds = OpenToEnd();
  EXPECT_EQ(Animations(), (Journal{"open", "hide a:I", "show a:N"}));
  EXPECT_LT(seconds, 0.3);  // no settling pause on the first opening
  EXPECT_EQ(inventory->Scenes().GetDioramaState("S"), SceneDioramaState::Opened);
  EXPECT_EQ(SavedStates(), (std::vector{State::Next, State::Incomplete, State::Incomplete}));
  EXPECT_EQ(SavedFile()["_state"], 1);
  EXPECT_EQ(handlers[1]->offsets, std::vector<float>{0.0F});  // idles from the loop's start after the change
  EXPECT_TRUE(handlers[1]->active);
  EXPECT_FALSE(handlers[0]->active);
}

TEST_F(SceneDioramaTest, AReopeningAfterARestartAnimatesOnlyWhatChangedInOrderAfterAPause) {
  OpenToEnd();
  // A new run: the saves are read back from disk and the scene is loaded again.
  Solve({"a"});
  LoadSaves();
  elements.clear();
  handlers.clear();
  BuildScene();
  journal.clear();

  const double seconds = OpenToEnd();
  EXPECT_GE(seconds, 0.5);
  // The saved states were Next, Incomplete, Incomplete, and solving a calls for Complete, Next,
  // Incomplete. So a and b animate and c does not. Each old state is hidden before the new one
  // shows, and a is finished before b begins.
  EXPECT_EQ(Animations(), (Journal{"hide a:N", "show a:C", "hide b:I", "show b:N"}));
  EXPECT_EQ(SavedStates(), (std::vector{State::Complete, State::Next, State::Incomplete}));
  // The unchanged element idled from a random point of its loop.
  ASSERT_EQ(handlers[6]->offsets.size(), 1U);
  EXPECT_GE(handlers[6]->offsets[0], 0.0F);
  EXPECT_LE(handlers[6]->offsets[0], 1.0F);

  journal.clear();
  OpenToEnd();  // nothing solved since
  EXPECT_TRUE(Animations().empty());
  EXPECT_EQ(SavedStates(), (std::vector{State::Complete, State::Next, State::Incomplete}));
}

TEST_F(SceneDioramaTest, SolvingTheLastLevelPlaysTheCompletionOnce) {
  OpenToEnd();
  Solve({"a", "b", "c"});
  journal.clear();
  OpenToEnd();
  // The saved states are Next, Incomplete, Incomplete, so b and c go straight to Complete without
  // passing through Next. The completion action comes after the last element.
  EXPECT_EQ(Animations(),
            (Journal{"hide a:N", "show a:C", "hide b:I", "show b:C", "hide c:I", "show c:C", "complete"}));
  EXPECT_EQ(inventory->Scenes().GetDioramaState("S"), SceneDioramaState::Complete);
  EXPECT_EQ(SavedFile()["_state"], 2);
  journal.clear();
  // The saved diorama state is already Complete, so the completion does not play again.
  OpenToEnd();
  EXPECT_TRUE(Animations().empty());
}

TEST_F(SceneDioramaTest, ACancelledOpeningKeepsTheCutShortStateAndLeavesTheRestForNextTime) {
  OpenToEnd();
  Solve({"a", "b"});
  journal.clear();
  engine::CancellationTokenSource tab;
  auto task = diorama->Open(tab.Token());
  // Stops at the first animation line, so the cancel below lands while a:N is being hidden, a wait
  // of one frame. The pause before the first change is why this takes a number of frames.
  for (int i = 0; i < 300 && Animations().empty(); ++i) Frame();
  ASSERT_EQ(Animations(), Journal{"hide a:N"}) << testing::PrintToString(journal);
  tab.Cancel();
  Frame(5);
  EXPECT_TRUE(task.IsDone());
  // The cut-short element is still brought to its new state; the others are not touched.
  EXPECT_EQ(Animations(), (Journal{"hide a:N", "show a:C"}));
  EXPECT_TRUE(handlers[2]->active);
  EXPECT_EQ(SavedStates(), (std::vector{State::Complete, State::Incomplete, State::Incomplete}));

  journal.clear();
  OpenToEnd();
  // The cancelled opening left b and c saved as Incomplete, so this one picks up from there and
  // leaves a alone.
  EXPECT_EQ(Animations(), (Journal{"hide b:I", "show b:C", "hide c:I", "show c:N"}));
}

TEST_F(SceneDioramaTest, ANewOpeningCancelsTheRunningOne) {
  auto first = diorama->Open({});
  auto second = diorama->Open({});
  for (int i = 0; i < 300 && !second.IsDone(); ++i) Frame();
  EXPECT_TRUE(first.IsDone());
  // Both openings are started before a frame runs. The first gets as far as its open action and is
  // then cancelled, so the open action plays again and the element changes once, from the second
  // opening.
  EXPECT_EQ(Animations(), (Journal{"open", "open", "hide a:I", "show a:N"}));
}

TEST_F(SceneDioramaTest, OnlyTheNextElementAnswersATap) {
  OpenToEnd();
  engine::Node* part = engine::Node::Create("roof", &elements[0]->GetNode());
  std::shared_ptr<const LevelPreset> level;
  // The tap lands on a child of the element, so the search has to climb from the hit node to its
  // parents.
  EXPECT_TRUE(diorama->IsNextLevelElement(part, level));
  EXPECT_EQ(level, descriptor->sequence[0]);
  for (const engine::Node* node : {&elements[1]->GetNode(), &decor->GetNode(), &diorama->GetNode()}) {
    EXPECT_FALSE(diorama->IsNextLevelElement(node, level)) << node->Name();
    // A refusal has to clear the level, which still holds the preset found by the accepted tap
    // above.
    EXPECT_EQ(level, nullptr);
  }
  Solve({"a"});  // solved but not yet shown as Complete
  // The element still shows Next, but its level is solved, so both the shown state and the
  // progress have to agree before a tap counts.
  EXPECT_FALSE(diorama->IsNextLevelElement(part, level));
}

TEST_F(SceneDioramaTest, DecorListedAsInteractiveIsReportedAndSkipped) {
  engine::Node* root = engine::Node::Create("Broken");
  root->SetActive(false);
  auto* broken = root->AddComponent<SceneDiorama>();
  broken->interactiveElements = {decor};
  broken->Initialize(descriptor);
  root->SetActive(true);
  const auto errors = testkit::TakeErrors();
  ASSERT_EQ(errors.size(), 1U);
  EXPECT_NE(errors[0].find("'tree' is listed as interactive"), std::string::npos);
  // The bad entry is left out and the opening still runs to its end.
  auto task = broken->Open({});
  for (int i = 0; i < 300 && !task.IsDone(); ++i) Frame();
  EXPECT_TRUE(task.IsSucceeded());
}

TEST_F(SceneDioramaTest, OpeningWithoutADescriptorIsRefused) {
  diorama->Initialize(nullptr);
  auto task = diorama->Open({});
  // The refusal comes back in the task, with no frame needed, and Open itself does not throw. The
  // error is raised when the result is read.
  ASSERT_TRUE(task.IsFaulted());
  EXPECT_THROW(task.Result(), engine::InvalidOperationError);
}

}  // namespace
