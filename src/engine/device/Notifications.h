#pragma once
// Local reminders: channels, reminders scheduled at a local date and time, and cancelling them.
// The desktop only records them.
#include <chrono>
#include <cstdint>
#include <string>

namespace engine {

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  int importance = 3;  // None 0, Low 2, Default 3, High 4
  bool operator==(const NotificationChannel&) const = default;
};

struct Notification {
  std::string title;
  std::string text;
  std::string channelId;
  std::chrono::local_seconds fireAt{};  // local wall time
  bool operator==(const Notification&) const = default;
};

class Notifications {
 public:
  virtual ~Notifications() = default;
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  virtual void Schedule(const Notification& notification) = 0;
  virtual void CancelAllDisplayed() = 0;
  virtual void CancelAllScheduled() = 0;
};

}  // namespace engine
