/*
 * Builds analytics events and passes them, like user properties, to services looked up in the
 * host's container on each call. An event starts at CreateEvent, collects parameters in the
 * builder and leaves through Send, which goes to IAnalytics and from there to each service in
 * turn. The virtual calls use the default service types; the templates of the same names let a
 * caller choose another. The builder keeps a plain pointer to its analytics object, which must
 * therefore outlive it.
 */
#pragma once
// The generic analytics channel: events and user properties are logged and handed to every service
// registered in the host's container under the chosen service type.
#include "foundation/analytics/AnalyticsEvent.h"
#include "foundation/host/AppHost.h"
#include "foundation/logging/HostLogging.h"
#include "foundation/services/IServiceContainer.h"

#include <memory>
#include <string>
#include <string_view>

namespace Quarnel::Foundation {

class IAnalyticsService {
 public:
  virtual ~IAnalyticsService() = default;
  virtual void SendEvent(const IAnalyticsEvent& event) = 0;
};

class IAnalyticsUserPropertiesService {
 public:
  virtual ~IAnalyticsUserPropertiesService() = default;
  virtual void SetUserProperty(std::string_view key, const AnalyticsValue& value) = 0;
  virtual void AddUserProperty(std::string_view key, const AnalyticsValue& value) = 0;
};

// Declared ahead because CreateEvent returns it, while the builder's own template needs IAnalytics
// to be complete.
class IAnalyticsEventBuilder;

class IAnalytics {
 public:
  virtual ~IAnalytics() = default;
  virtual std::unique_ptr<IAnalyticsEventBuilder> CreateEvent(std::string key) = 0;
  // To the services under IAnalyticsService.
  virtual void SendEvent(const IAnalyticsEvent& event) = 0;
  // To the services under IAnalyticsUserPropertiesService.
  virtual void SetUserProperty(std::string_view key, const AnalyticsValue& value) = 0;
  virtual void AddUserProperty(std::string_view key, const AnalyticsValue& value) = 0;

  template <class TAnalyticsService>
  void SendEvent(const IAnalyticsEvent& event) {
    // Checked first so that the event's text isn't built when logging for the module is off;
    // sending doesn't depend on it.
    if (LoggingExtensions::IsEnabled(LoggingModules::Analytics)) {
      HostLog(LoggingModules::Analytics, "{}", AnalyticsEventLogText("[Foundation.Analytics]", event));
    }
    for (const auto& service : Services<TAnalyticsService>()) service->SendEvent(event);
  }
  template <class TAnalyticsService>
  void SetUserProperty(std::string_view key, const AnalyticsValue& value) {
    HostLog(LoggingModules::Analytics, "[Foundation.Analytics] setting user property '{}' with value: {}", key,
            AnalyticsValueText(value));
    for (const auto& service : Services<TAnalyticsService>()) service->SetUserProperty(key, value);
  }
  // Passes on the same arguments as SetUserProperty; how adding differs from setting is left to
  // each service.
  template <class TAnalyticsService>
  void AddUserProperty(std::string_view key, const AnalyticsValue& value) {
    HostLog(LoggingModules::Analytics, "[Foundation.Analytics] adding user property '{}' with value: {}", key,
            AnalyticsValueText(value));
    for (const auto& service : Services<TAnalyticsService>()) service->AddUserProperty(key, value);
  }

 private:
  // Gives an empty list when the container returns nothing, so a call then only logs. The shared
  // pointers keep the services alive during the loop.
  template <class T>
  static std::vector<std::shared_ptr<T>> Services() {
    auto found = AppHost::ServiceContainer()->GetServices<T>();
    return found ? std::move(*found) : std::vector<std::shared_ptr<T>>{};
  }
};

class IAnalyticsEventBuilder {
 public:
  virtual ~IAnalyticsEventBuilder() = default;
  virtual IAnalyticsEventBuilder& AddParameter(std::string key, AnalyticsValue value) = 0;
  virtual void Send() = 0;
  // Bypasses the virtual SendEvent and its default service type: the event goes only to services
  // registered as TAnalyticsService.
  template <class TAnalyticsService>
  void Send() {
    Analytics().template SendEvent<TAnalyticsService>(Event());
  }
  virtual IAnalytics& Analytics() = 0;
  virtual const IAnalyticsEvent& Event() const = 0;
};

class GenericAnalyticsEventBuilder final : public IAnalyticsEventBuilder {
 public:
  GenericAnalyticsEventBuilder(IAnalytics& analytics, std::string key)
      : analytics_(&analytics), event_(std::move(key)) {}

  // Returns the builder so that calls can be chained. A name already added makes the event throw
  // engine::InvalidOperationError, and the parameters added before it remain.
  IAnalyticsEventBuilder& AddParameter(std::string key, AnalyticsValue value) override {
    event_.AddParameter(std::move(key), std::move(value));
    return *this;
  }
  // The event isn't cleared, so a second Send delivers the same key and parameters again.
  void Send() override { analytics_->SendEvent(event_); }
  IAnalytics& Analytics() override { return *analytics_; }
  const IAnalyticsEvent& Event() const override { return event_; }
  using IAnalyticsEventBuilder::Send;

 private:
  IAnalytics* analytics_;
  GenericAnalyticsEvent event_;
};

// The using declarations at the end make the base templates visible again, which the overrides
// would otherwise hide.
class CommonAnalytics final : public IAnalytics {
 public:
  std::unique_ptr<IAnalyticsEventBuilder> CreateEvent(std::string key) override {
    return std::make_unique<GenericAnalyticsEventBuilder>(*this, std::move(key));
  }
  void SendEvent(const IAnalyticsEvent& event) override { IAnalytics::SendEvent<IAnalyticsService>(event); }
  void SetUserProperty(std::string_view key, const AnalyticsValue& value) override {
    IAnalytics::SetUserProperty<IAnalyticsUserPropertiesService>(key, value);
  }
  void AddUserProperty(std::string_view key, const AnalyticsValue& value) override {
    IAnalytics::AddUserProperty<IAnalyticsUserPropertiesService>(key, value);
  }
  using IAnalytics::AddUserProperty;
  using IAnalytics::SendEvent;
  using IAnalytics::SetUserProperty;
};

}  // namespace Quarnel::Foundation
