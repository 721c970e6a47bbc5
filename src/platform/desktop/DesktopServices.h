#pragma once
// The desktop's small services: addresses open in the browser, there are no haptics, and reminders
// are only recorded (and logged), since a desktop game does not post system notifications.
#include "engine/device/Haptics.h"
#include "engine/device/Notifications.h"
#include "engine/device/UrlOpener.h"

#include <vector>

namespace platform {

class DesktopServices final : public engine::UrlOpener, public engine::Haptics, public engine::Notifications {
 public:
  bool Open(const std::string& url) override;

  bool Supported() const override { return false; }
  void Play(engine::HapticKind /*kind*/) override {}

  void RegisterChannel(const engine::NotificationChannel& channel) override;
  void Schedule(const engine::Notification& notification) override;
  void CancelAllDisplayed() override {}
  void CancelAllScheduled() override { scheduled_.clear(); }
  const std::vector<engine::Notification>& Scheduled() const { return scheduled_; }

 private:
  std::vector<engine::NotificationChannel> channels_;
  std::vector<engine::Notification> scheduled_;
};

}  // namespace platform
