/*
 * Drives the engine's asset store through sharing, release, a memory budget, failing loads and
 * node instances. The fixture registers one loader under "Puzzles/cat" that counts its runs and
 * leaves a weak pointer to what it made, so a test can tell a shared load from a new one and a
 * kept object from a freed one. A loader runs in a later Frame(), not inside LoadAsync, so handles
 * are checked before and after stepping.
 */
#include "EngineFixture.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "testkit/LogCapture.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

using engine::AsyncStatus;

struct Preset {
  std::string name;
};

class AssetCatalogue : public enginetest::EngineTest {
 protected:
  AssetCatalogue() {
    assets.Register<Preset>("Puzzles/cat", [this] {
      ++loads;
      auto made = std::make_shared<Preset>(Preset{"cat"});
      loaded = made;
      return made;
    });
  }
  // Bound before the constructor body registers through it; the base class has made the engine by
  // then.
  engine::Assets& assets = engine::Assets::Current();
  int loads = 0;
  // Weak, so the fixture itself never keeps the object alive: it expires once the store and every
  // shared result have let go.
  std::weak_ptr<Preset> loaded;
};

// The handle is taken by value, so the suspended coroutine has its own copy; the string behind
// name must outlive the task.
engine::Task<> AwaitName(engine::AssetHandle<Preset> handle, std::string* name) {
  co_await handle.Wait();
  *name = handle.Result() ? handle.Result()->name : "none";
}

TEST_F(AssetCatalogue, HandlesShareOneLoadAndTheLastReleaseUnloads) {
  auto first = assets.LoadAsync<Preset>("Puzzles/cat");
  auto second = assets.LoadAsync<Preset>("Puzzles/cat");
  std::string awaited;
  auto waiting = AwaitName(second, &awaited);
  EXPECT_FALSE(first.IsDone());  // never within the call
  EXPECT_EQ(first.Result(), nullptr);
  Frame();
  ASSERT_EQ(first.Status(), AsyncStatus::Succeeded);
  EXPECT_EQ(first.Result(), second.Result());
  EXPECT_EQ(loads, 1);
  // The count follows LoadAsync calls, not handle objects: the copy inside AwaitName adds nothing,
  // so two loads give 2.
  EXPECT_EQ(assets.ReferenceCount("Puzzles/cat"), 2U);
  // The waiting coroutine gets one more frame to resume before its result is read.
  Frame();
  EXPECT_EQ(awaited, "cat");

  assets.Release(first);
  assets.Release(first);  // an empty handle: nothing
  EXPECT_FALSE(first.IsValid());
  EXPECT_EQ(assets.ReferenceCount("Puzzles/cat"), 1U);
  // Dropping a shared result is not a release: the count stays 1 and the store keeps the object.
  auto kept = second.Result();
  kept.reset();
  EXPECT_FALSE(loaded.expired());
  assets.Release(second);
  EXPECT_EQ(assets.ReferenceCount("Puzzles/cat"), 0U);
  EXPECT_TRUE(loaded.expired());

  auto again = assets.LoadAsync<Preset>("Puzzles/cat");
  Frame();
  EXPECT_EQ(again.Status(), AsyncStatus::Succeeded);
  EXPECT_EQ(loads, 2);
}

// Four pictures of 100 KB under a budget of 300 KB: released ones stay until the budget is passed, then
// the least recently used that no handle holds go first, and a held one never goes.
TEST_F(AssetCatalogue, ReleasedAssetsStayWithinTheBudgetAndTheLeastRecentlyUsedUnheldGoFirst) {
  std::map<std::string, int> runs;
  for (const std::string name : {"a", "b", "c", "d"}) {
    // The loader copies name, because the loop variable ends with each pass, but shares runs,
    // which outlives the loads below.
    assets.Register<Preset>(
        name,
        [&runs, name] {
          ++runs[name];
          return std::make_shared<Preset>(Preset{name});
        },
        [](const Preset&) -> std::size_t { return std::size_t{100} * 1024; });
  }
  // Exactly three pictures fit, so the first three evict nothing and the fourth must.
  assets.SetMemoryBudget(std::size_t{300} * 1024);
  auto load = [this](const std::string& name) { return assets.LoadAsync<Preset>(name); };
  auto a = load("a");
  auto b = load("b");
  auto c = load("c");
  Frame();
  EXPECT_EQ(assets.LoadedBytes(), 300U * 1024);
  assets.Release(a);
  assets.Release(b);
  assets.Release(c);
  for (const char* name : {"a", "b", "c"}) EXPECT_TRUE(assets.IsLoaded(name)) << name;

  auto again = load("a");  // found at once, and now the most recently used
  EXPECT_EQ(again.Status(), AsyncStatus::Succeeded);
  EXPECT_EQ(again.Result()->name, "a");
  EXPECT_EQ(runs["a"], 1);
  // Unheld again, but used last: from the oldest the order is now b, c, a.
  assets.Release(again);

  // 300 KB plus 100 KB is 400 KB; dropping b alone brings it back to 300 KB, so c and a remain.
  auto d = load("d");
  Frame();
  EXPECT_FALSE(assets.IsLoaded("b"));
  EXPECT_TRUE(assets.IsLoaded("a"));
  EXPECT_TRUE(assets.IsLoaded("c"));
  EXPECT_EQ(assets.LoadedBytes(), 300U * 1024);
  EXPECT_TRUE(
      testkit::LoggedContains("released 'b' (100 KB), the least recently used, to keep loaded assets within "
                              "300 KB"));

  assets.SetMemoryBudget(std::size_t{50} * 1024);  // below what is held: every unheld one goes, the held one stays
  EXPECT_FALSE(assets.IsLoaded("a"));
  EXPECT_FALSE(assets.IsLoaded("c"));
  EXPECT_TRUE(assets.IsLoaded("d"));
  EXPECT_EQ(d.Result()->name, "d");
  // Only d is left, still over the 50 KB budget because its handle holds it.
  EXPECT_EQ(assets.LoadedBytes(), 100U * 1024);

  auto back = load("b");  // let go: loaded anew
  Frame();
  EXPECT_EQ(back.Result()->name, "b");
  EXPECT_EQ(runs["b"], 2);
  EXPECT_TRUE(assets.IsLoaded("d"));  // held beyond the budget
}

TEST_F(AssetCatalogue, UnknownAddressesOtherTypesAndThrowingLoadersFail) {
  assets.Register<Preset>("Puzzles/broken", []() -> std::shared_ptr<Preset> { throw std::runtime_error("bad json"); });
  auto missing = assets.LoadAsync<Preset>("Puzzles/none");
  auto wrongType = assets.LoadAsync<int>("Puzzles/cat");
  auto broken = assets.LoadAsync<Preset>("Puzzles/broken");
  // An unknown address and a wrong type fail within the call; the throwing loader fails only when
  // the frame runs it.
  EXPECT_EQ(missing.Status(), AsyncStatus::Failed);
  EXPECT_EQ(wrongType.Status(), AsyncStatus::Failed);
  Frame();
  EXPECT_EQ(broken.Status(), AsyncStatus::Failed);
  EXPECT_EQ(broken.Result(), nullptr);
  // Errors are in the order they arose, so the loader's message comes last, at index 2.
  const auto errors = testkit::TakeErrors();
  ASSERT_EQ(errors.size(), 3U);
  EXPECT_NE(errors[0].find("Puzzles/none"), std::string::npos);
  EXPECT_NE(errors[2].find("bad json"), std::string::npos);
  EXPECT_EQ(assets.ReferenceCount("Puzzles/cat"), 0U);  // the failed type check counted nothing
}

TEST_F(AssetCatalogue, AnInstanceIsMadeAtOnceAndReleasingItDestroysIt) {
  engine::Templates::Register("UI/Screens/Info", [](engine::Node& root) { engine::Node::Create("Body", &root); });
  auto handle = assets.Instantiate("UI/Screens/Info");
  ASSERT_TRUE(handle.IsValid());
  // Taken out first, since ReleaseInstance empties the handle; this Ref then shows when the node
  // itself is gone.
  engine::Ref<engine::Node> instance = handle.instance;
  EXPECT_NE(instance->Find("Body"), nullptr);
  assets.ReleaseInstance(handle);
  EXPECT_FALSE(handle.IsValid());
  Frame();
  EXPECT_FALSE(instance);
  EXPECT_FALSE(assets.Instantiate("UI/Screens/Missing").IsValid());
  EXPECT_EQ(testkit::TakeErrors().size(), 1U);
}

}  // namespace
