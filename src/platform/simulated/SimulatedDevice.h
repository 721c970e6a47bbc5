#pragma once
// The machine made up: a clock that moves only when told, touches that are injected, calls that are
// recorded instead of heard or felt, scripted HTTP answers and a switch for being online, and pixels
// only when asked for.
#include "engine/device/AudioDevice.h"
#include "engine/device/Clock.h"
#include "engine/device/Device.h"
#include "engine/device/Display.h"
#include "engine/device/Haptics.h"
#include "engine/device/HttpClient.h"
#include "engine/device/Input.h"
#include "engine/device/Notifications.h"
#include "engine/device/Reachability.h"
#include "engine/device/RenderDevice.h"
#include "engine/device/TouchTracker.h"
#include "engine/device/UrlOpener.h"
#include "engine/render/Image.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class OffscreenRenderer;

// One thing the game asked of the machine, with what it asked: a sound's volume, a reminder's title,
// channel and local time.
struct RecordedCall {
  std::string kind;  // "sound", "haptic", "notification", "url", and whatever else a caller records
  std::string name;
  nlohmann::json fields = nlohmann::json::object();
  bool operator==(const RecordedCall&) const = default;
};

class SimulatedDevice final : public engine::Clock,
                              public engine::Input,
                              public engine::Display,
                              public engine::AudioDevice,
                              public engine::HttpClient,
                              public engine::Reachability,
                              public engine::UrlOpener,
                              public engine::Haptics,
                              public engine::Notifications,
                              public engine::RenderDevice {
 public:
  // `shaderRoot` is where the renderer finds its shaders when a picture is asked for.
  SimulatedDevice(glm::ivec2 screen, std::filesystem::path shaderRoot);
  ~SimulatedDevice() override;
  SimulatedDevice(const SimulatedDevice&) = delete;
  SimulatedDevice& operator=(const SimulatedDevice&) = delete;

  // Every interface but the file system, which the caller adds.
  engine::Device Bundle();

  // Clock.
  double Seconds() const override { return seconds_; }
  engine::WallTime Now() const override;
  void Advance(double seconds) { seconds_ += seconds; }
  // Sets the wall clock; it then runs on with Advance.
  void SetNow(engine::WallTime now);

  // Input: positions in pixels from the top left, as in a screenshot.
  void InjectTouch(int id, engine::TouchPhase phase, glm::vec2 topLeftPixels);
  void InjectKey(engine::KeyEvent key) { keys_.push_back(key); }
  void RequestQuit() { quit_ = true; }
  engine::InputFrame Poll() override;

  // Display.
  glm::ivec2 Size() const override { return screen_; }
  float Dpi() const override { return dpi_; }
  void SetDpi(float dpi) { dpi_ = dpi; }
  engine::PixelRect SafeArea() const override { return {{0, 0}, screen_}; }
  bool Visible() const override { return visible_; }
  // Hidden is the application sent to the background; the game hears it at the next frame's input.
  void SetVisible(bool visible) { visible_ = visible; }

  // Audio: nothing is heard; plays are recorded.
  engine::AudioClip Load(const std::string& name, const std::filesystem::path& file) override;
  void PlayMusic(const engine::AudioClip& clip, float volume, bool loop) override;
  void SetMusicVolume(float volume) override { musicVolume_ = volume; }
  void StopMusic() override { music_.reset(); }
  void PlaySound(const engine::AudioClip& clip, float volume) override;
  void SetSoundsVolume(float volume) override { soundsVolume_ = volume; }
  bool Audible() const override { return true; }
  std::optional<std::string> Music() const { return music_; }
  float MusicVolume() const { return musicVolume_; }
  float SoundsVolume() const { return soundsVolume_; }

  // HTTP: answers are scripted by address and delivered at once.
  void SetResponse(const std::string& url, engine::HttpResponse response) { scripted_[url] = std::move(response); }
  engine::HttpRequestId Start(engine::HttpRequest request) override;
  void Pump() override {}
  std::optional<engine::HttpResponse> Take(engine::HttpRequestId id) override;
  void Cancel(engine::HttpRequestId id) override { pending_.erase(id); }
  std::vector<std::string> Requested() const { return requested_; }

  bool Online() const override { return online_; }
  void SetOnline(bool online) { online_ = online; }

  bool Open(const std::string& url) override;

  bool Supported() const override { return true; }
  void Play(engine::HapticKind kind) override;

  void RegisterChannel(const engine::NotificationChannel& channel) override;
  void Schedule(const engine::Notification& notification) override;
  void CancelAllDisplayed() override {}
  void CancelAllScheduled() override { scheduled_.clear(); }
  const std::vector<engine::Notification>& Scheduled() const { return scheduled_; }
  const std::vector<engine::NotificationChannel>& Channels() const { return channels_; }

  // Calls since the last TakeCalls.
  void Record(std::string kind, std::string name, nlohmann::json fields = nlohmann::json::object()) {
    calls_.push_back({std::move(kind), std::move(name), std::move(fields)});
  }
  std::vector<RecordedCall> TakeCalls();

  // The last list submitted, drawn through the real renderer offscreen. Throws std::runtime_error
  // when nothing was drawn yet or there is no GL.
  engine::Image Capture();
  void Shot(const std::filesystem::path& file);

 protected:
  std::uint32_t Draw(const engine::DrawList& list) override;

 private:
  glm::ivec2 screen_;
  std::filesystem::path shaderRoot_;
  float dpi_ = 0;
  bool visible_ = true;
  double seconds_ = 0;
  double wallBase_ = 0;  // seconds_ when the wall clock was set
  engine::WallTime wall_{};
  engine::TouchTracker touches_;
  std::vector<engine::KeyEvent> keys_;
  bool quit_ = false;
  std::vector<std::string> clips_;
  std::optional<std::string> music_;
  float musicVolume_ = 1;
  float soundsVolume_ = 1;
  std::map<std::string, engine::HttpResponse> scripted_;
  std::map<engine::HttpRequestId, engine::HttpResponse> pending_;
  std::vector<std::string> requested_;
  engine::HttpRequestId nextRequest_ = 1;
  bool online_ = true;
  std::vector<engine::NotificationChannel> channels_;
  std::vector<engine::Notification> scheduled_;
  std::vector<RecordedCall> calls_;
  std::optional<engine::DrawList> drawn_;
  std::unique_ptr<OffscreenRenderer> renderer_;
};

}  // namespace platform
