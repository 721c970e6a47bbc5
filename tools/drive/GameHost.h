#pragma once
// The driver's host: the whole game on the simulated device, with a clock that moves 1/60 s a frame.
// The driver binary speaks to it through DriveSession; journeys in the tests call it directly.
#include "DriveProtocol.h"
#include "app/GameApp.h"
#include "platform/simulated/SimulatedDevice.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace drive {

// What the game answers about its level, once it is loaded. Until a bridge is attached, "board" answers
// {"level":null} and "enter" fails with "no game loaded".
class GameBridge {
 public:
  virtual ~GameBridge() = default;
  virtual Json Board() = 0;
  virtual void Enter(const std::string& level) = 0;
  // The advertisements' outcomes from now on: "none" or "shown"; "none", "earned" or "skipped".
  virtual void SetAdvertising(const std::string& interstitial, const std::string& rewarded) = 0;
  // The calls the game recorded beyond the device's (ads, analytics), since last asked.
  virtual std::vector<platform::RecordedCall> TakeCalls() = 0;
};

struct HostSetup {
  app::AppSetup app;
  std::optional<engine::WallTime> now;  // the wall clock at the start; else 2026-12-26T12:00:00 UTC
  // Whether the host takes the engine's log (errors for "step", every line to standard error). Tests
  // that capture the log themselves say no.
  bool captureLog = true;
};

class GameHost final : public DriveHost {
 public:
  static constexpr double FrameSeconds = 1.0 / 60.0;

  explicit GameHost(HostSetup setup);
  ~GameHost() override;
  GameHost(const GameHost&) = delete;
  GameHost& operator=(const GameHost&) = delete;

  Json Step(int frames) override;
  void Touch(const TouchRequest& touch) override;
  Json Tree() override;
  Json Board() override;
  void Enter(const std::string& level) override;
  void Set(const Json& settings) override;
  Json Calls() override;
  Json Stats() override;
  void Shot(const std::string& file) override;
  Json Background(double seconds) override;
  void Suspend(double seconds) override;

  // The game attaches its bridge once its level machinery exists (null detaches it).
  void AttachGame(GameBridge* bridge);
  app::GameApp& App() { return *app_; }
  platform::SimulatedDevice& Device() { return *device_; }
  std::uint64_t Frame() const { return frame_; }

 private:
  void ApplyAdvertising();

  HostSetup setup_;
  std::unique_ptr<platform::SimulatedDevice> device_;
  std::unique_ptr<app::GameApp> app_;
  std::shared_ptr<std::vector<std::string>> errors_;
  std::unique_ptr<GameBridge> ownBridge_;  // the game's own, attached at the start
  GameBridge* bridge_ = nullptr;
  std::string interstitial_ = "none";
  std::string rewarded_ = "earned";
  std::uint64_t frame_ = 0;
};

// "2026-12-26T12:00:00" as a local time at UTC offset zero; nullopt when malformed.
std::optional<engine::WallTime> ParseLocalTime(const std::string& text);

// "engine::ui::Button" -> "Button": the demangled name of a type without its namespaces.
std::string ShortTypeName(const std::type_info& type);

}  // namespace drive
