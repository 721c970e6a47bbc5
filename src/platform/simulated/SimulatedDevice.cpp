/*
 * Stands in for a whole device: one object plays clock, input, audio, network, notifications and
 * display, driven by calls instead of hardware. Injected input waits for Poll, network answers
 * wait for Take, and sounds, links, haptics and notifications are recorded until TakeCalls
 * collects them. Drawing only remembers the list; real rendering happens when Capture asks for
 * pixels.
 */
#include "platform/simulated/SimulatedDevice.h"

#include "engine/render/Png.h"
#include "platform/simulated/OffscreenRenderer.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <utility>

namespace platform {
namespace {

// "2026-12-27T12:00:00": a local wall time as the driver's requests write it.
std::string LocalIso(std::chrono::local_seconds at) {
  // Rounding down, not towards zero, keeps the time of day from going negative for dates before
  // 1970.
  const auto day = std::chrono::floor<std::chrono::days>(at);
  const std::chrono::year_month_day date{day};
  const std::chrono::hh_mm_ss time{at - day};
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                static_cast<int>(time.seconds().count()));
  return text;
}

}  // namespace

SimulatedDevice::SimulatedDevice(glm::ivec2 screen, std::filesystem::path shaderRoot)
    : screen_(screen), shaderRoot_(std::move(shaderRoot)) {}

SimulatedDevice::~SimulatedDevice() = default;

// Each service points at this object, so the bundle must not outlive it. No file service is
// offered here: `files` is null.
engine::Device SimulatedDevice::Bundle() {
  return {.clock = this,
          .input = this,
          .display = this,
          .audio = this,
          .http = this,
          .reachability = this,
          .urls = this,
          .haptics = this,
          .notifications = this,
          .files = nullptr,
          .render = this};
}

// Wall time is the last set time plus the whole simulated seconds since then. Set to 12:00:00 at
// second 10, it reads 12:00:02 at second 12.7.
engine::WallTime SimulatedDevice::Now() const {
  const auto elapsed = std::chrono::seconds(static_cast<std::int64_t>(std::floor(seconds_ - wallBase_)));
  return {wall_.utc + elapsed, wall_.utcOffset};
}

void SimulatedDevice::SetNow(engine::WallTime now) {
  wall_ = now;
  // Remembers when the time was set, so that Now counts from this moment and not from the start of
  // the simulation.
  wallBase_ = seconds_;
}

void SimulatedDevice::InjectTouch(int id, engine::TouchPhase phase, glm::vec2 topLeftPixels) {
  // Touches arrive measured from the top and are stored measured from the bottom: on a screen 1080
  // high, y = 100 becomes 980.
  const glm::vec2 position{topLeftPixels.x, static_cast<float>(screen_.y) - topLeftPixels.y};
  switch (phase) {
    case engine::TouchPhase::Began:
      touches_.Down(id, position);
      break;
    case engine::TouchPhase::Moved:
    case engine::TouchPhase::Stationary:
      touches_.Move(id, position);
      break;
    case engine::TouchPhase::Ended:
      touches_.Up(id, position);
      break;
    case engine::TouchPhase::Cancelled:
      touches_.Cancel(id);
      break;
  }
}

// Keys are handed over once and then cleared, while quit_ is left as it is, so a quit request
// shows in later frames too.
engine::InputFrame SimulatedDevice::Poll() {
  engine::InputFrame frame;
  frame.touches = touches_.Frame();
  frame.keys = std::move(keys_);
  keys_.clear();
  frame.quitRequested = quit_;
  return frame;
}

engine::AudioClip SimulatedDevice::Load(const std::string& name, const std::filesystem::path& /*file*/) {
  clips_.push_back(name);
  // Ids are the count after adding, so they start at 1, and loading the same name twice gives two
  // ids. The file itself is not read.
  return {static_cast<std::uint32_t>(clips_.size()), name};
}

void SimulatedDevice::PlayMusic(const engine::AudioClip& clip, float volume, bool /*loop*/) {
  // An empty clip changes nothing: the current music and its volume stay.
  if (!clip) return;
  music_ = clip.name;
  musicVolume_ = volume;
}

void SimulatedDevice::PlaySound(const engine::AudioClip& clip, float volume) {
  if (clip) Record("sound", clip.name, {{"volume", volume}});
}

// The answer is settled here, not in Take, so going offline later does not affect a request
// already started. The checks run in order: a wrong scheme fails even when offline, and offline
// hides scripted answers. An address without a script gets status 404.
engine::HttpRequestId SimulatedDevice::Start(engine::HttpRequest request) {
  const auto id = nextRequest_++;
  requested_.push_back(request.url);
  engine::HttpResponse response;
  if (!request.url.starts_with("http://") && !request.url.starts_with("https://")) {
    response.error = "only http and https addresses are fetched: " + request.url;
  } else if (!online_) {
    response.error = "offline";
  } else if (const auto found = scripted_.find(request.url); found != scripted_.end()) {
    // Copied, not moved, so the same address can be requested again.
    response = found->second;
  } else {
    response.status = 404;
  }
  pending_[id] = std::move(response);
  return id;
}

// Hands each response out once; a second call with the same id, or an unknown id, gives nullopt.
std::optional<engine::HttpResponse> SimulatedDevice::Take(engine::HttpRequestId id) {
  const auto found = pending_.find(id);
  if (found == pending_.end()) return std::nullopt;
  auto response = std::move(found->second);
  pending_.erase(found);
  return response;
}

bool SimulatedDevice::Open(const std::string& url) {
  Record("url", url);
  return true;
}

void SimulatedDevice::Play(engine::HapticKind kind) { Record("haptic", std::string(engine::HapticKindName(kind))); }

void SimulatedDevice::RegisterChannel(const engine::NotificationChannel& channel) {
  // Registering an id again replaces the earlier channel, so each id appears once.
  std::erase_if(channels_, [&](const auto& c) { return c.id == channel.id; });
  channels_.push_back(channel);
}

void SimulatedDevice::Schedule(const engine::Notification& notification) {
  scheduled_.push_back(notification);
  Record("notification", notification.text,
         {{"title", notification.title}, {"channel", notification.channelId}, {"time", LocalIso(notification.fireAt)}});
}

std::vector<RecordedCall> SimulatedDevice::TakeCalls() { return std::exchange(calls_, {}); }

// Keeps a copy, so Capture can render it after the caller's list is gone. The count comes from the
// list itself, without GL.
std::uint32_t SimulatedDevice::Draw(const engine::DrawList& list) {
  drawn_ = list;
  return list.DrawCallCount();
}

engine::Image SimulatedDevice::Capture() {
  if (!drawn_) throw std::runtime_error("nothing has been drawn yet");
  // Made on the first capture, so a run that never asks for pixels needs no GL context.
  if (!renderer_) renderer_ = std::make_unique<OffscreenRenderer>(shaderRoot_);
  return renderer_->Render(*drawn_);
}

void SimulatedDevice::Shot(const std::filesystem::path& file) { engine::WritePng(Capture(), file); }

}  // namespace platform
