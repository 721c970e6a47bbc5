/*
 * Runs the game on a simulated device and carries out the driver's requests on it. Time moves only
 * through Step, Background and Suspend, while the other requests act between frames. Errors caught
 * by the log sink gather in a shared list that the next Step empties into its answer. Advertising
 * choices are remembered here and passed on to both the offline SDK and the current bridge, again
 * whenever a bridge is attached.
 */
#include "GameHost.h"

#include "PlayBridge.h"

#include "SceneTree.h"
#include "engine/log/Log.h"
#include "modules/movasi/OfflineMovasiSdk.h"

#include <cxxabi.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace drive {
namespace {

// The size from the options wins; otherwise a portrait screen of 540 by 1080.
glm::ivec2 ScreenOf(const app::AppSetup& setup) {
  if (const auto& size = setup.options.size) return {size->width, size->height};
  return {540, 1080};
}

engine::TouchPhase PhaseOf(TouchPhase phase) {
  switch (phase) {
    case TouchPhase::Down:
      return engine::TouchPhase::Began;
    case TouchPhase::Move:
      return engine::TouchPhase::Moved;
    case TouchPhase::Up:
      return engine::TouchPhase::Ended;
  }
  return engine::TouchPhase::Ended;
}

const char* LevelName(engine::log::Level level) {
  switch (level) {
    case engine::log::Level::Debug:
      return "debug";
    case engine::log::Level::Info:
      return "info";
    case engine::log::Level::Warning:
      return "warning";
    case engine::log::Level::Error:
      return "error";
  }
  return "?";
}

}  // namespace

std::optional<engine::WallTime> ParseLocalTime(const std::string& text) {
  int y = 0;
  unsigned mo = 0;
  unsigned d = 0;
  int h = 0;
  int mi = 0;
  int s = 0;
  char end = 0;
  // Exactly six conversions: the trailing %c would make a seventh if anything followed the
  // seconds. The length check refuses short forms such as 2026-1-2T3:4:5, which sscanf alone would
  // take.
  if (text.size() != 19 ||
      std::sscanf(text.c_str(), "%4d-%2u-%2uT%2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &end) != 6) {
    return std::nullopt;
  }
  const std::chrono::year_month_day date{std::chrono::year{y}, std::chrono::month{mo}, std::chrono::day{d}};
  // Refuses days that do not exist, such as 30 February, and a leap second of 60. The tests for
  // negatives are needed because %2d also reads "-5".
  if (!date.ok() || h > 23 || mi > 59 || s > 59 || h < 0 || mi < 0 || s < 0) return std::nullopt;
  const auto local =
      std::chrono::local_days{date} + std::chrono::hours{h} + std::chrono::minutes{mi} + std::chrono::seconds{s};
  return engine::WallTime::FromLocal(std::chrono::local_seconds{local}, std::chrono::seconds{0});
}

std::string ShortTypeName(const std::type_info& type) {
  int status = 0;
  // The demangler allocates its result with malloc, hence std::free as the deleter.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                   std::free);
  // Falls back to the raw name when demangling fails.
  std::string name = status == 0 && demangled ? demangled.get() : type.name();
  // The last "::" outside template arguments.
  int depth = 0;
  std::size_t start = 0;
  // For "a::Box<b::C>" the start moves to 3 at the first "::", and the one inside the brackets is
  // skipped at depth 1, which leaves "Box<b::C>".
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (name[i] == '<') ++depth;
    if (name[i] == '>') --depth;
    if (depth == 0 && name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') start = i + 2;
  }
  return name.substr(start);
}

// The error list is shared with the log sink, which holds its own reference and so never writes
// into a freed list.
GameHost::GameHost(HostSetup setup) : setup_(std::move(setup)), errors_(std::make_shared<std::vector<std::string>>()) {
  if (setup_.captureLog) {
    engine::log::SetSink([errors = errors_](engine::log::Level level, std::string_view text) {
      // Goes to standard error, because standard output carries the protocol's answers.
      std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
      if (level == engine::log::Level::Error) errors->emplace_back(text);
    });
  }
  // The device comes before the app, which is built on the bundle it provides.
  device_ = std::make_unique<platform::SimulatedDevice>(ScreenOf(setup_.app), setup_.app.shareDir / "shaders");
  // A fixed default rather than the real clock, so that runs without a given time all start at the
  // same moment.
  device_->SetNow(setup_.now.value_or(*ParseLocalTime("2026-12-26T12:00:00")));
  app_ = std::make_unique<app::GameApp>(device_->Bundle(), setup_.app);
  ownBridge_ = std::make_unique<PlayBridge>(device_->Size());
  // A plain pointer to whichever bridge is in use: the host's own one until AttachGame replaces
  // it.
  bridge_ = ownBridge_.get();
  ApplyAdvertising();
}

// The offline SDK of the run plays the advertisements as told; the game hears their outcomes through it.
void GameHost::ApplyAdvertising() {
  using namespace Quarnel::Modules::MovasiSDK;
  // The cast gives null when the current SDK is not the offline one; then only the bridge is told.
  if (auto* sdk = dynamic_cast<OfflineMovasiSdk*>(MovasiSdk::Instance())) {
    sdk->SetInterstitialOffer(interstitial_ == "shown" ? InterstitialOffer::Shown : InterstitialOffer::None);
    sdk->SetRewardedOffer(rewarded_ == "earned"    ? RewardedOffer::Earned
                          : rewarded_ == "skipped" ? RewardedOffer::Skipped
                                                   : RewardedOffer::None);
  }
  if (bridge_ != nullptr) bridge_->SetAdvertising(interstitial_, rewarded_);
}

GameHost::~GameHost() {
  // The app goes before the device it was built on, and the sink is reset last, so that errors
  // logged while both shut down are still captured.
  app_.reset();
  device_.reset();
  if (setup_.captureLog) engine::log::ResetSink();
}

Json GameHost::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    // The device moves on first, so that each step of the app finds the time of its own frame.
    device_->Advance(FrameSeconds);
    app_->Step();
    ++frame_;
  }
  Json errors = Json::array();
  // Each error is reported once. Those logged between steps, for instance during Enter, come out
  // with the next Step.
  for (auto& error : *errors_) errors.push_back(std::move(error));
  errors_->clear();
  return {{"frame", frame_}, {"errors", std::move(errors)}};
}

void GameHost::Touch(const TouchRequest& touch) {
  device_->InjectTouch(touch.id, PhaseOf(touch.phase), {static_cast<float>(touch.x), static_cast<float>(touch.y)});
}

Json GameHost::Tree() { return {{"objects", DescribeScenes(app_->GetEngine(), device_->Size())}}; }

Json GameHost::Board() {
  // Having no game is a normal answer here, with a null level, whereas Enter treats it as an
  // error.
  if (bridge_ == nullptr) return {{"level", nullptr}};
  return bridge_->Board();
}

void GameHost::Enter(const std::string& level) {
  if (bridge_ == nullptr) throw DriveError("no game loaded");
  bridge_->Enter(level);
}

void GameHost::Set(const Json& settings) {
  // The time is handled first because it can still fail: a date that does not exist throws before
  // any other setting has changed.
  if (auto it = settings.find("now"); it != settings.end()) {
    const auto now = ParseLocalTime(it->get<std::string>());
    if (!now) throw DriveError("\"now\" is not a valid date-time");
    device_->SetNow(*now);
  }
  if (auto it = settings.find("online"); it != settings.end()) device_->SetOnline(it->get<bool>());
  if (auto it = settings.find("interstitial"); it != settings.end()) interstitial_ = it->get<std::string>();
  if (auto it = settings.find("rewarded"); it != settings.end()) rewarded_ = it->get<std::string>();
  // Passes on both remembered choices, so setting one keeps the other.
  ApplyAdvertising();
}

Json GameHost::Calls() {
  // The answer lists the device's calls, then the SDK's, then the bridge's: the order is by
  // source, not by time across them.
  auto calls = device_->TakeCalls();
  using Quarnel::Modules::MovasiSDK::MovasiSdk;
  using Quarnel::Modules::MovasiSDK::OfflineMovasiSdk;
  if (auto* sdk = dynamic_cast<OfflineMovasiSdk*>(MovasiSdk::Instance())) {
    for (auto& call : sdk->TakeCalls()) {
      // A detail that is not a JSON object is replaced by an empty one, so `fields` is an object
      // for every SDK call.
      calls.push_back({std::move(call.kind), std::move(call.name),
                       call.detail.is_object() ? std::move(call.detail) : Json::object()});
    }
  }
  if (bridge_ != nullptr) {
    for (auto& call : bridge_->TakeCalls()) calls.push_back(std::move(call));
  }
  Json out = Json::array();
  for (auto& call : calls) {
    out.push_back({{"kind", std::move(call.kind)}, {"name", std::move(call.name)}, {"fields", std::move(call.fields)}});
  }
  return {{"calls", std::move(out)}};
}

Json GameHost::Stats() {
  const auto stats = app_->GetEngine().Stats();
  return {{"objects", stats.objects},
          {"tasks", stats.tasks},
          {"drawCalls", stats.drawCalls},
          {"framesDrawn", stats.framesDrawn}};
}

void GameHost::Shot(const std::string& file) {
  try {
    device_->Shot(file);
  } catch (const std::exception& e) {
    // Rethrown as the protocol's own error type, keeping the message.
    throw DriveError(e.what());
  }
}

Json GameHost::Background(double seconds) {
  device_->SetVisible(false);
  // This frame has to run while the device is hidden, or the game would not hear the pause. The
  // answer is taken here, so errors logged on the return come with the next Step.
  Json answer = Step(1);
  // The whole time passes in one jump, without a step of the app.
  device_->Advance(seconds);
  device_->SetVisible(true);
  return answer;
}

void GameHost::Suspend(double seconds) { device_->Advance(seconds); }

// The bridge is not owned and must outlive its use here; null means that no game is loaded. The
// choices are applied again because a new bridge has not been told of those set earlier.
void GameHost::AttachGame(GameBridge* bridge) {
  bridge_ = bridge;
  ApplyAdvertising();
}

}  // namespace drive
