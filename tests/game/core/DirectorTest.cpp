/*
 * Drives Director through configuration, waiting and teardown with an in-memory file system in
 * place of a disk. Director is used through static calls, so its state would outlive a test if the
 * fixture did not reset it after each one. A pending wait looks at the state again when the
 * scheduler resumes it, which the tests do by hand in place of a frame.
 */
#include "core/Director.h"
#include "data/ContentSettings.h"
#include "data/StylesManager.h"
#include "engine/Errors.h"
#include "engine/async/Scheduler.h"
#include "engine/io/MemoryFileSystem.h"
#include "foundation/events/EventBusExtension.h"
#include "save/InventoryManager.h"

#include "testkit/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace Quarnel::Pellion;

class DirectorTest : public testing::Test {
 protected:
  void TearDown() override { Director::Reset(); }
  engine::Scheduler scheduler;
};

struct HintListener : engine::Object {
  std::vector<int> deltas;
  void OnHints(const HintsCountChangedEvent& event) { deltas.push_back(event.DeltaCount()); }
};

TEST_F(DirectorTest, StartsEmptyAndConfiguresTheSavesAndStyle) {
  EXPECT_EQ(Director::State(), DirectorState::NonConfigured);
  EXPECT_EQ(Director::EventBus(), nullptr);
  EXPECT_EQ(Director::Inventory(), nullptr);
  EXPECT_THROW(Director::GetSaver(), engine::InvalidOperationError);

  auto disk = std::make_shared<engine::MemoryFileSystem>();
  Director::SetDataFolder(disk);
  auto waiting = Director::WaitForState(DirectorState::Configured, {});
  EXPECT_FALSE(waiting.IsDone());
  auto configure = Director::ConfigureAsync(std::make_shared<GlobalSettings>());
  ASSERT_TRUE(configure.IsSucceeded());
  EXPECT_EQ(Director::State(), DirectorState::Configured);
  EXPECT_EQ(Director::Styles()->ActiveStyle(), "default");
  EXPECT_FALSE(waiting.IsDone());  // it looks again on the next frame
  scheduler.ResumeWaiting();
  EXPECT_TRUE(waiting.IsSucceeded());
  EXPECT_TRUE(Director::WaitForState(DirectorState::Configured, {}).IsDone());  // already there: at once

  // The general record reaches the game's bus and the style manager through the root.
  auto listener = std::make_shared<HintListener>();
  Quarnel::Foundation::EventBusExtension::SubscribeExact(*Director::EventBus(), listener.get(), &HintListener::OnHints);
  auto& general = Director::Inventory()->General();
  general.SetHintsCount(3);
  general.SetHintsCount(5);
  // The first change reports a delta of 0 although the count becomes 3; the second reports 5 - 3 =
  // 2.
  EXPECT_EQ(listener->deltas, (std::vector<int>{0, 2}));
  general.SetStyle("dark");
  EXPECT_EQ(Director::Styles()->ActiveStyle(), "dark");

  // Destroy drops the inventory but leaves the state at Configured, so the state alone does not
  // prove that the saves are there.
  Director::Destroy();
  EXPECT_EQ(Director::Inventory(), nullptr);
  EXPECT_EQ(Director::State(), DirectorState::Configured);
}

TEST_F(DirectorTest, AWaitEndsWhenItsTokenIsCancelled) {
  engine::CancellationTokenSource source;
  // Nothing configures Director in this test, so Initialized is not reached and the token is what
  // ends the wait.
  auto waiting = Director::WaitForState(DirectorState::Initialized, source.Token());
  scheduler.ResumeWaiting();
  EXPECT_FALSE(waiting.IsDone());
  source.Cancel();
  scheduler.ResumeWaiting();
  // A cancelled wait also ends as succeeded, so a caller has to check the state to know whether it
  // was reached.
  EXPECT_TRUE(waiting.IsSucceeded());
}

TEST_F(DirectorTest, ADamagedSaveNoLongerHoldsTheGameOnTheLoadingScreen) {
  auto disk = std::make_shared<engine::MemoryFileSystem>();
  disk->CreateDirectories("Saves");
  disk->Write("Saves/progressData", "garbage");
  Director::SetDataFolder(disk);
  auto configure = Director::ConfigureAsync(std::make_shared<GlobalSettings>());
  EXPECT_TRUE(configure.IsSucceeded());
  EXPECT_EQ(Director::State(), DirectorState::Configured);
  EXPECT_EQ(testkit::TakeErrors().size(), 1u);
  // The unreadable record is kept under a new name, and configuration goes on after one logged
  // error.
  EXPECT_TRUE(disk->Exists("Saves/progressData.damaged"));
}

}  // namespace
