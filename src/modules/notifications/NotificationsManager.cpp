/*
 * Drops the old reminders and plans new ones as soon as the manager is built, each passing through
 * SendNotification, which stamps the channel on it.
 */
#include "modules/notifications/NotificationsManager.h"

#include <chrono>

namespace Quarnel::Modules {

NotificationsManager::NotificationsManager(engine::Notifications& notifications, const engine::Clock& clock)
    : notifications_(&notifications), clock_(&clock) {
  InitializeAndroid();
}

void NotificationsManager::InitializeAndroid() {
  // Cancelling comes first, so a repeated call doesn't pile up reminders.
  notifications_->CancelAllDisplayed();
  notifications_->CancelAllScheduled();
  notifications_->RegisterChannel({ChannelId, "Main", "Main notification channel", 3});
  // Local midnight: a start on the 3rd at 15:00 gives reminders on the 4th, 5th and 8th at 10:00.
  const auto today = std::chrono::floor<std::chrono::days>(clock_->Now().Local());
  for (const int days : {1, 2, 5}) {
    engine::Notification reminder;
    reminder.title = "Glintora";
    reminder.text = "New daily art is waiting for you! ⭐";
    reminder.fireAt = today + std::chrono::days(days) + std::chrono::hours(10);
    SendNotification(std::move(reminder), ChannelId);
  }
}

void NotificationsManager::SendNotification(engine::Notification notification, const std::string& channelId) {
  notification.channelId = channelId;
  notifications_->Schedule(notification);
}

}  // namespace Quarnel::Modules
