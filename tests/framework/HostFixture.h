/*
 * Wires the process-wide host state for a test and takes it down again. SetUp leaves the host
 * unconfigured, so a test can still replace parts before it calls Configure. The settings and the
 * logger are shared with the host, which lets a test change the mask or read the lines while the
 * host is using them.
 */
#pragma once
// A configured host for one test, with the offline SDK installed and a scheduler running. Module logging
// is off unless a test sets the mask.
#include "engine/async/Scheduler.h"
#include "foundation/host/AppHost.h"
#include "foundation/host/AppHostSettings.h"
#include "foundation/logging/ILogging.h"
#include "foundation/services/ServiceContainer.h"
#include "foundation/utils/EngineCancellationTokenSource.h"
#include "modules/movasi/IMovasiSdk.h"
#include "modules/movasi/OfflineMovasiSdk.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace testkit {

struct LinesLogger final : Quarnel::Foundation::ILogging {
  std::vector<std::string> lines;
  void Log(std::string_view info) override { lines.emplace_back(info); }
};

class HostFixture : public testing::Test {
 protected:
  // The logger has to be set here, before Configure, because a configured host refuses its
  // setters.
  void SetUp() override {
    Quarnel::Foundation::AppHostSettings::Provide(settings);
    sdk = std::make_shared<Quarnel::Modules::MovasiSDK::OfflineMovasiSdk>(
        Quarnel::Modules::MovasiSDK::MovasiGameConfig{}, nullptr);
    Quarnel::Modules::MovasiSDK::MovasiSdk::Install(sdk);
    Quarnel::Foundation::AppHost::SetLogging(logger);
  }
  // Undoes the static state in full, since whatever stayed behind would be seen by the next test
  // in the process.
  void TearDown() override {
    Quarnel::Foundation::AppHost::Reset();
    Quarnel::Foundation::AppHostSettings::Provide(nullptr);
    Quarnel::Modules::MovasiSDK::MovasiSdk::Reset();
    Quarnel::Foundation::Utils::EngineCancellationTokenSource::ResetGlobal();
  }
  void Configure() { Quarnel::Foundation::AppHost::Configure(); }
  void LogModules(int mask) { settings->debugLoggingMask = mask; }
  // Call Configure first: the host's getters throw before that.
  Quarnel::Foundation::IServiceContainer& Container() { return *Quarnel::Foundation::AppHost::ServiceContainer(); }

  engine::Scheduler scheduler;
  std::shared_ptr<Quarnel::Foundation::AppHostSettings> settings =
      std::make_shared<Quarnel::Foundation::AppHostSettings>();
  std::shared_ptr<LinesLogger> logger = std::make_shared<LinesLogger>();
  std::shared_ptr<Quarnel::Modules::MovasiSDK::OfflineMovasiSdk> sdk;
};

}  // namespace testkit
