/*
 * Exercises the host from unconfigured through configured to initialized, together with the
 * initialization pipeline, the module log filter and the delay step. The host, its settings and
 * the global cancellation source are process-wide state, so the fixture provides fresh settings
 * before a test and resets all three afterwards. Steps write their names to a shared journal,
 * which shows what ran and in what order. Nothing waits for real time: a test moves the scheduler
 * by hand and then looks at the task, the journal and the log.
 */
#include "engine/Errors.h"
#include "engine/async/Scheduler.h"
#include "foundation/events/EventBus.h"
#include "foundation/host/AppHost.h"
#include "foundation/host/AppHostSettings.h"
#include "foundation/initialization/DelayInitializer.h"
#include "foundation/initialization/InitializationPipeline.h"
#include "foundation/logging/LoggingExtensions.h"
#include "foundation/utils/EngineCancellationTokenSource.h"
#include "testkit/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {
using namespace Quarnel::Foundation;
using Utils::EngineCancellationTokenSource;

// A step that records its run and then succeeds, fails, or waits a frame.
class Step final : public ScriptableInitializer {
 public:
  // Throw leaves Initialize before there is a task to return, while Fault is raised inside the
  // coroutine and so travels in the task. The pipeline has to treat the two alike.
  enum class Kind { Succeed, Throw, Fault, NextFrame };
  Step(std::string name, std::vector<std::string>* journal, Kind kind = Kind::Succeed)
      : name_(std::move(name)), journal_(journal), kind_(kind) {}
  // The name is recorded before any failure, so a failing step still shows up in the journal.
  engine::Task<> Initialize() override {
    journal_->push_back(name_);
    if (kind_ == Kind::Throw) throw std::runtime_error(name_ + " refused");
    return Run(kind_, name_);
  }

 private:
  // Static, with its parameters taken by value: the coroutine frame holds its own kind and name,
  // so resuming after the frame reads nothing from the Step.
  static engine::Task<> Run(Kind kind, std::string name) {
    if (kind == Kind::NextFrame) co_await engine::NextFrame();
    if (kind == Kind::Fault) throw std::runtime_error(name + " failed");
  }
  std::string name_;
  std::vector<std::string>* journal_;
  Kind kind_;
};

class AppHostTest : public testing::Test {
 protected:
  // Sets the mask to the AppHost module alone, so the host's own messages reach the log that the
  // tests search.
  void SetUp() override {
    settings->debugLoggingMask = static_cast<int>(LoggingModules::AppHost);
    AppHostSettings::Provide(settings);
  }
  void TearDown() override {
    AppHost::Reset();
    AppHostSettings::Provide(nullptr);
    EngineCancellationTokenSource::ResetGlobal();
  }
  // Replaces the list inside the settings object that SetUp already provided, so no second Provide
  // is needed. Call it before AppHost::Initialize.
  void Steps(std::vector<std::shared_ptr<ScriptableInitializer>> steps) { settings->initializers = std::move(steps); }

  engine::Scheduler scheduler;
  std::shared_ptr<AppHostSettings> settings = std::make_shared<AppHostSettings>();
  std::vector<std::string> journal;
};

TEST_F(AppHostTest, GettersThrowUntilConfiguredAndSettersAfter) {
  EXPECT_EQ(AppHost::State(), AppHostState::NotConfigured);
  // The catch is written out because the message matters too. FAIL returns from the test rather
  // than throwing, so the handler below cannot swallow it.
  try {
    (void)AppHost::RemoteConfig();
    FAIL();
  } catch (const engine::InvalidOperationError& error) {
    EXPECT_STREQ(error.what(), "Cannot use AppHost. AppHost is not configured");
  }
  EXPECT_THROW((void)AppHost::EventBus(), engine::InvalidOperationError);

  AppHost::Configure();
  EXPECT_EQ(AppHost::State(), AppHostState::Configured);
  EXPECT_NE(AppHost::EventBus(), nullptr);
  try {
    // Once configured, even a valid bus is refused; parts have to be set before Configure.
    AppHost::SetEventBus(std::make_shared<EventBus>());
    FAIL();
  } catch (const engine::InvalidOperationError& error) {
    EXPECT_STREQ(error.what(), "Cannot change AppHost. AppHost already configured");
  }
}

// Starts with three parts missing and supplies the one just complained about, so the next
// Configure gets one check further: EventBus, then Initializator, then Logging. A refused
// Configure must leave the host unconfigured, otherwise the setters between the rounds would
// throw.
TEST_F(AppHostTest, ConfigureRefusesMissingPartsInOrderAndStaysUnconfigured) {
  AppHost::SetEventBus(nullptr).SetLogging(nullptr).SetInitializer(nullptr);
  const std::vector<std::string> expected = {"Cannot initialize AppHost without EventBus",
                                             "Cannot initialize AppHost without Initializator",
                                             "Cannot initialize AppHost without Logging"};
  for (const auto& message : expected) {
    try {
      AppHost::Configure();
      FAIL() << message;
    } catch (const engine::InvalidOperationError& error) {
      EXPECT_EQ(error.what(), message);
    }
    EXPECT_EQ(AppHost::State(), AppHostState::NotConfigured);
    // The last message matches neither ending, so logging stays null and the loop ends with the
    // host still unconfigured.
    if (message.ends_with("EventBus")) AppHost::SetEventBus(std::make_shared<EventBus>());
    if (message.ends_with("Initializator")) AppHost::SetInitializer(std::make_shared<InitializationPipeline>());
  }
}

// Of three messages one gets through. "host 1" matches the mask, "analytics" belongs to a module
// outside it, and "muted" comes after the mask was set to 0. The last case also shows that a
// changed mask counts from the next call, without providing the settings again.
TEST_F(AppHostTest, ModuleLoggingFollowsTheMask) {
  struct Lines final : ILogging {
    std::vector<std::string> lines;
    void Log(std::string_view info) override { lines.emplace_back(info); }
  } logger;
  LoggingExtensions::Log(logger, LoggingModules::AppHost, "host {}", 1);
  LoggingExtensions::Log(logger, LoggingModules::Analytics, "analytics");
  settings->debugLoggingMask = 0;
  LoggingExtensions::Log(logger, LoggingModules::AppHost, "muted");
  EXPECT_EQ(logger.lines, (std::vector<std::string>{"host 1"}));
}

TEST_F(AppHostTest, InitializeRunsTheSettingsStepsInOrderOnce) {
  Steps({std::make_shared<Step>("a", &journal, Step::Kind::NextFrame), std::make_shared<Step>("b", &journal)});
  // Analytics is optional: a null handler is reported in the log, whereas a null bus, initializer
  // or logger makes Configure throw.
  AppHost::SetAnalytics(nullptr);
  // Configure is not called first; Initialize works without it here. Step "a" then waits for a
  // frame, which keeps this run open for the overlapping call below.
  auto first = AppHost::Initialize();
  EXPECT_TRUE(testkit::LoggedContains("[Foundation.AppHost] Analytics handler not set"));
  EXPECT_FALSE(first.IsDone());
  auto second = AppHost::Initialize();  // refused while the first runs
  // A refused call reports success, so the task's status does not tell a caller whether the steps
  // have run. The log line does.
  EXPECT_TRUE(second.IsSucceeded());
  EXPECT_TRUE(testkit::LoggedContains("[InitializationPipeline] already in progress"));
  // One resume is enough for "a" to finish and for "b", which does not wait, to run after it.
  scheduler.ResumeWaiting();
  EXPECT_TRUE(first.IsSucceeded());
  EXPECT_EQ(journal, (std::vector<std::string>{"a", "b"}));
  (void)AppHost::Initialize();
  EXPECT_TRUE(testkit::LoggedContains("[InitializationPipeline] already ininitialized"));
}

// With steps a, b and c, where b fails, the journal ends at "a", "b": c is not started. The
// exception reaches the caller through the task for both kinds of failure, even when b threw
// before returning a task.
TEST_F(AppHostTest, AFailingStepEndsThePipeline) {
  for (const auto kind : {Step::Kind::Throw, Step::Kind::Fault}) {
    journal.clear();
    // A new pipeline for each round, because a failed one does not run again.
    auto pipeline = std::make_shared<InitializationPipeline>(std::vector<std::shared_ptr<IInitializer>>{
        std::make_shared<Step>("a", &journal), std::make_shared<Step>("b", &journal, kind),
        std::make_shared<Step>("c", &journal)});
    auto run = pipeline->Initialize();
    ASSERT_TRUE(run.IsFaulted());
    EXPECT_THROW(run.Result(), std::runtime_error);
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(pipeline->State(), InitializationState::Failed);
    // The repeated call succeeds without running anything, as in the overlapping case, so check
    // State to learn about the failure.
    EXPECT_TRUE(pipeline->Initialize().IsSucceeded());
    EXPECT_TRUE(testkit::LoggedContains("[InitializationPipeline] already failed initialization"));
  }
  // With no steps there is nothing to wait for, and the pipeline ends in Success at once.
  auto empty = std::make_shared<InitializationPipeline>();
  EXPECT_TRUE(empty->Initialize().IsSucceeded());
  EXPECT_EQ(empty->State(), InitializationState::Success);
}

TEST_F(AppHostTest, TheGlobalTokenCancelsBetweenSteps) {
  auto pipeline = std::make_shared<InitializationPipeline>(std::vector<std::shared_ptr<IInitializer>>{
      std::make_shared<Step>("a", &journal, Step::Kind::NextFrame), std::make_shared<Step>("b", &journal)});
  auto run = pipeline->Initialize();
  // Cancelled while "a" is waiting, so the token is already set when control comes back to the
  // pipeline and "b" is not started. The task reports cancellation, but the pipeline's state is
  // Failed, the same as after an error.
  EngineCancellationTokenSource::CancelGlobal();
  scheduler.ResumeWaiting();
  EXPECT_TRUE(run.IsCancelled());
  EXPECT_EQ(pipeline->State(), InitializationState::Failed);
  EXPECT_EQ(journal, (std::vector<std::string>{"a"}));
}

// Halves go to the even neighbour: 0.0025 s is 2.5 ms and gives 2, 0.0035 s is 3.5 ms and gives 4.
// Rounding half up would give 3 for the first.
TEST_F(AppHostTest, DelayWaitsWholeMillisecondsRoundedToEven) {
  EXPECT_EQ(DelayInitializer{}.DelayMilliseconds(), 1000);
  EXPECT_EQ(DelayInitializer{0.0025F}.DelayMilliseconds(), 2);
  EXPECT_EQ(DelayInitializer{0.0035F}.DelayMilliseconds(), 4);

  auto wait = DelayInitializer{}.Initialize();
  // One millisecond short of the default second, so the resume must leave the wait pending.
  scheduler.Tick(0.999);
  scheduler.ResumeWaiting();
  EXPECT_FALSE(wait.IsDone());
  scheduler.Tick(1.0);
  scheduler.ResumeWaiting();
  EXPECT_TRUE(wait.IsSucceeded());
}

}  // namespace
