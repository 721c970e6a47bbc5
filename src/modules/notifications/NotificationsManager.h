#pragma once
// The three reminders of the game: each start with notifications enabled clears what is pending or shown,
// registers the channel and schedules reminders 1, 2 and 5 days from today at 10:00 local time.
#include "engine/device/Clock.h"
#include "engine/device/Notifications.h"

#include <string>

namespace Quarnel::Modules {

class NotificationsManager {
 public:
  static constexpr const char* ChannelId = "main_channel";

  // Runs InitializeAndroid at once. `notifications` and `clock` belong to the device and outlive it.
  NotificationsManager(engine::Notifications& notifications, const engine::Clock& clock);

  void InitializeAndroid();
  void SendNotification(engine::Notification notification, const std::string& channelId);

 private:
  engine::Notifications* notifications_;
  const engine::Clock* clock_;
};

}  // namespace Quarnel::Modules
