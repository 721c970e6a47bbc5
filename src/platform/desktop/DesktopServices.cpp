/*
 * Hands addresses to SDL and keeps channels and reminders in lists that live as long as the
 * object.
 */
#include "platform/desktop/DesktopServices.h"

#include "engine/log/Log.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>

namespace platform {

bool DesktopServices::Open(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) == 0) return true;
  engine::log::Warning("Cannot open {}: {}", url, SDL_GetError());
  return false;
}

void DesktopServices::RegisterChannel(const engine::NotificationChannel& channel) {
  // A repeated id replaces the earlier channel, so each id is held once, with the latest
  // registration last.
  std::erase_if(channels_, [&](const auto& c) { return c.id == channel.id; });
  channels_.push_back(channel);
}

void DesktopServices::Schedule(const engine::Notification& notification) {
  scheduled_.push_back(notification);
  const auto when = notification.fireAt.time_since_epoch().count();
  engine::log::Debug("Reminder recorded for local time {} s: {}", when, notification.text);
}

}  // namespace platform
