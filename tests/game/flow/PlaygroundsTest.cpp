// The playground switch: the new scene loads while the old one is still there, the old one unloads only
// after the new one is current, and a switch that fails or is cancelled leaves the old one in place.
#include "core/Director.h"
#include "data/ContentSettings.h"
#include "flow/CollectionPlayground.h"
#include "flow/PlaygroundsManager.h"
#include "foundation/services/ServiceContainer.h"
#include "ui/menu/UIMainMenu.h"

#include "engine/EngineFixture.h"
#include "engine/scene/Node.h"
#include "testkit/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

using namespace Quarnel::Pellion;
using Status = PlaygroundsManager::AsyncOperationStatus;

// A playground whose wiring raises.
class Faulty final : public Playground {
 public:
  // The tests pass the settings of "Collection", whose scene does exist, so the scene loads and
  // the failure comes only from the step below.
  explicit Faulty(std::shared_ptr<const PlaygroundSettings> settings) { SetSettings(std::move(settings)); }

 protected:
  engine::Task<bool> LoadAdditionalObjects(engine::CancellationToken /*token*/) override {
    throw std::runtime_error("no level asset");
    // Never reached, but it makes the function a coroutine. Without it the exception would leave
    // the call itself instead of being raised inside the task that the manager awaits.
    co_return true;
  }
};

// Offers two playgrounds: "Collection" on the scene "Menu", which is registered, and "Broken" on
// "Nowhere", which is not, so entering it fails at the scene.
class Playgrounds : public enginetest::EngineTest {
 protected:
  Playgrounds() {
    auto settings = std::make_shared<GlobalSettings>();
    settings->playgroundsSettings.availablePlaygrounds = {std::make_shared<PlaygroundSettings>("Collection", "Menu"),
                                                          std::make_shared<PlaygroundSettings>("Broken", "Nowhere")};
    Director::SetGlobalSettings(settings);
    Director::SetContainer(container);
    // The manager is given no settings of its own here, so the Director has them first.
    Director::SetPlaygrounds(std::make_shared<PlaygroundsManager>());
    Scenes().Register("Menu",
                      [](engine::Scene& /*scene*/) { engine::Node::Create("Menu")->AddComponent<UIMainMenu>(); });
  }
  ~Playgrounds() override {
    // The scenes end while the Director and its container are still in place. The reset then keeps
    // this test's objects out of the next one.
    EndRun();
    Director::Reset();
  }

  Status Run(engine::Task<Status> task) {
    // A failed or cancelled switch must end within these 30 frames too, with a status rather than
    // a task left hanging.
    for (int i = 0; i < 30 && !task.IsDone(); ++i) Frame();
    EXPECT_TRUE(task.IsDone());
    return task.Result();
  }
  // During a switch two scenes of the same name exist side by side, so they are counted, not
  // looked up. One that is still loading, or already unloaded, doesn't count.
  int LoadedScenes(const std::string& name) {
    int count = 0;
    for (const auto* scene : Scenes().Scenes()) count += scene->Name() == name && scene->IsLoaded() ? 1 : 0;
    return count;
  }

  std::shared_ptr<Quarnel::Foundation::ServiceContainer> container =
      std::make_shared<Quarnel::Foundation::ServiceContainer>();
};

TEST_F(Playgrounds, TheNewPlaygroundIsCurrentBeforeTheOldOneHasGone) {
  auto& manager = *Director::Playgrounds();
  ASSERT_EQ(Run(manager.EnterCollectionAsync({})), Status::Succeeded);
  const auto first = manager.GetCurrentPlayground<CollectionPlayground>();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->IsLoaded());
  EXPECT_EQ(Scenes().ActiveScene(), first->SceneHandle());
  EXPECT_EQ(container->GetService<UIMainMenu>().get(), first->MainMenu());

  // Entering the collection again makes a new playground with its own copy of "Menu". As the names
  // are equal, only the scene handles tell the copies apart.
  ASSERT_EQ(Run(manager.EnterCollectionAsync({})), Status::Succeeded);
  const auto second = manager.GetCurrentPlayground<CollectionPlayground>();
  ASSERT_NE(second, first);
  // The second copy of the scene is the one the new playground holds; the first is on its way out.
  EXPECT_EQ(Scenes().ActiveScene(), second->SceneHandle());
  EXPECT_NE(first->SceneHandle(), second->SceneHandle());
  // Five frames let the old scene finish unloading. The menu service must then still be the second
  // playground's: the first one's departure may not take the newer registration with it.
  Frame(5);
  EXPECT_FALSE(first->IsLoaded());
  EXPECT_EQ(LoadedScenes("Menu"), 1);
  EXPECT_EQ(container->GetService<UIMainMenu>().get(), second->MainMenu());
}

TEST_F(Playgrounds, AFailedOrCancelledSwitchLeavesTheOldPlaygroundCurrent) {
  auto& manager = *Director::Playgrounds();
  ASSERT_EQ(Run(manager.EnterCollectionAsync({})), Status::Succeeded);
  const auto current = manager.CurrentPlayground();

  auto broken = std::make_shared<SimplePlayground>(manager.Settings().GetSettings("Broken"));
  EXPECT_EQ(Run(manager.EnterPlaygroundAsync(broken, {})), Status::Failed);
  EXPECT_EQ(testkit::TakeErrors().size(), 1U);  // the scene that no one registered
  EXPECT_EQ(manager.CurrentPlayground(), current);

  engine::CancellationTokenSource cancel;
  // The token is cancelled before the switch starts. A cancelled switch reports Failed as well,
  // and the current playground stays loaded.
  cancel.Cancel();
  EXPECT_EQ(Run(manager.EnterCollectionAsync(cancel.Token())), Status::Failed);
  EXPECT_EQ(manager.CurrentPlayground(), current);
  EXPECT_TRUE(current->IsLoaded());
}

TEST_F(Playgrounds, AnErrorWhileTheNewOneLoadsUnloadsItsSceneAndFails) {
  auto& manager = *Director::Playgrounds();
  ASSERT_EQ(Run(manager.EnterCollectionAsync({})), Status::Succeeded);
  const auto current = manager.CurrentPlayground();
  auto faulty = std::make_shared<Faulty>(manager.Settings().GetSettings("Collection"));
  EXPECT_EQ(Run(manager.EnterPlaygroundAsync(faulty, {})), Status::Failed);
  const auto errors = testkit::TakeErrors();
  ASSERT_EQ(errors.size(), 1U);
  EXPECT_NE(errors.front().find("no level asset"), std::string::npos);
  // The failed switch had brought in a second "Menu". These frames give it time to unload, which
  // takes the count from 2 back to 1.
  Frame(5);
  EXPECT_EQ(manager.CurrentPlayground(), current);
  EXPECT_EQ(LoadedScenes("Menu"), 1);  // the old one only
}

}  // namespace
