#pragma once
// The static host of the platform-facing services: one bus, one container, the initialization pipeline
// and the six facades. Made on first use; it belongs to one run of the engine (Reset drops it).
//
// Every getter but State raises "Cannot use AppHost. AppHost is not configured" until Configure has run;
// every setter raises "Cannot change AppHost. AppHost already configured" after it.
#include "engine/async/Task.h"

#include <memory>

namespace Quarnel::Foundation {

class IEventBus;
class IServiceContainer;
class IInitializer;
class IAnalytics;
class IAdvertising;
class IRemoteConfig;
class IIdentification;
class ILogging;
class ILocalizationService;

enum class AppHostState { NotConfigured = 0, Configured = 1, Initialized = 2 };

class AppHost {
 public:
  static AppHostState State();

  static std::shared_ptr<IEventBus> EventBus();
  static std::shared_ptr<IServiceContainer> ServiceContainer();
  static std::shared_ptr<IInitializer> Initializer();
  static std::shared_ptr<IAnalytics> Analytics();
  static std::shared_ptr<IAdvertising> Advertising();
  static std::shared_ptr<IRemoteConfig> RemoteConfig();
  static std::shared_ptr<IIdentification> Identification();
  static std::shared_ptr<ILogging> Logging();
  static std::shared_ptr<ILocalizationService> Localization();

  static AppHost& SetEventBus(std::shared_ptr<IEventBus> value);
  static AppHost& SetServiceContainer(std::shared_ptr<IServiceContainer> value);
  static AppHost& SetInitializer(std::shared_ptr<IInitializer> value);
  static AppHost& SetAnalytics(std::shared_ptr<IAnalytics> value);
  static AppHost& SetAdvertising(std::shared_ptr<IAdvertising> value);
  static AppHost& SetRemoteConfig(std::shared_ptr<IRemoteConfig> value);
  static AppHost& SetIdentification(std::shared_ptr<IIdentification> value);
  static AppHost& SetLogging(std::shared_ptr<ILogging> value);
  static void SetLocalization(std::shared_ptr<ILocalizationService> value);

  // Checks the required parts and logs the missing facades; once only.
  static void Configure();
  // Configures when needed and runs the pipeline (which refuses a second run).
  static engine::Task<> Initialize();

  // Ends this run's host; the next use makes a new one from the settings asset.
  static void Reset();

  AppHost(const AppHost&) = delete;
  AppHost& operator=(const AppHost&) = delete;
  ~AppHost();

 private:
  AppHost();
  static AppHost& Instance();
  static AppHost& Configured();
  static AppHost& Changeable();

  std::shared_ptr<IEventBus> eventBus;
  std::shared_ptr<IServiceContainer> serviceContainer;
  std::shared_ptr<IInitializer> initializer;
  std::shared_ptr<IAnalytics> analytics;
  std::shared_ptr<IAdvertising> advertising;
  std::shared_ptr<IRemoteConfig> remoteConfig;
  std::shared_ptr<IIdentification> identification;
  std::shared_ptr<ILogging> logging;
  std::shared_ptr<ILocalizationService> localization;
  AppHostState state = AppHostState::NotConfigured;
};

}  // namespace Quarnel::Foundation
