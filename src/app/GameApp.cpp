#include "app/GameApp.h"

#include "app/FirstScene.h"
#include "engine/device/Display.h"
#include "engine/io/MemoryFileSystem.h"
#include "engine/io/PosixFileSystem.h"
#include "engine/log/Log.h"
#include "engine/render/SceneRenderer.h"
#include "engine/text/Font.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/UiSystem.h"
#include "modules/movasi/OfflineMovasiSdk.h"
#include "modules/setup/HostSetup.h"
#include "ui/ads/RatingPromptPanel.h"
#include "ui/ads/RewardedVideoPanel.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace app {

GameApp::GameApp(engine::Device device, AppSetup setup) : setup_(std::move(setup)) {
  if (setup_.firstScene.empty()) setup_.firstScene = FirstScenes::Default();
  const FirstSceneBuilder* first = FirstScenes::Find(setup_.firstScene);
  if (first == nullptr) throw std::runtime_error("no scene called \"" + setup_.firstScene + "\"");

  if (setup_.options.dataDir.empty()) {
    files_ = std::make_unique<engine::MemoryFileSystem>();
  } else {
    // A folder that does not exist yet is a first launch on this machine.
    std::error_code error;
    std::filesystem::create_directories(setup_.options.dataDir, error);
    if (error) {
      throw std::runtime_error("cannot create the data folder " + setup_.options.dataDir.string() + ": " +
                               error.message());
    }
    files_ = std::make_unique<engine::PosixFileSystem>(setup_.options.dataDir);
  }
  device.files = files_.get();
  fonts_ = std::make_unique<engine::FontLibrary>(setup_.shareDir / "fonts");
  engine_ = std::make_unique<engine::Engine>(device);
  engine::SetFonts(fonts_.get());
  SetUpServices();

  // Registered first, so that everything else in the input step sees this frame's input.
  engine_->AddStep(engine::FrameStep::Input, [this] { PollInput(); });
  engine_->SetDrawListBuilder([this](engine::DrawList& list) { BuildDrawList(list); });
  engine::ui::UiSystem::Current().SetInputSource([this] { return input_; });
  engine::ui::UiSystem::Current().SetFonts(fonts_.get());

  // For whoever times the start (scripts/measure): said once, when the first frame has been drawn.
  engine_->AddStep(engine::FrameStep::Input, [this] {
    if (firstFrameTold_ || engine_->Stats().framesDrawn == 0) return;
    firstFrameTold_ = true;
    engine::log::Info("The first frame is on the screen");
  });
  engine_->Scenes().Register(setup_.firstScene,
                             [builder = *first, this](engine::Scene& scene) { builder(scene, setup_); });
  engine_->Scenes().LoadAsync(setup_.firstScene);
}

GameApp::~GameApp() = default;

// Inside the run, whose state the host's services belong to. A bad --config or --remote-url raises
// HostSetupError naming it.
void GameApp::SetUpServices() {
  Quarnel::Modules::SetUpHostServices({.contentDir = setup_.shareDir,
                                       .configFile = setup_.options.configFile.string(),
                                       .remoteUrl = setup_.options.remoteUrl,
                                       .lang = setup_.options.lang,
                                       .debugLoggingMask = setup_.options.logModules});
  using Quarnel::Modules::MovasiSDK::MovasiSdk;
  using Quarnel::Modules::MovasiSDK::OfflineMovasiSdk;
  if (auto* offline = dynamic_cast<OfflineMovasiSdk*>(MovasiSdk::Instance())) {
    Quarnel::Pellion::RewardedVideoPanel::Install(*offline);
    Quarnel::Pellion::RatingPromptPanel::Install(*offline);
  }
}

void GameApp::PollInput() {
  const engine::Device& device = engine_->GetDevice();
  input_ = device.input != nullptr ? device.input->Poll() : engine::InputFrame{};
  if (input_.quitRequested) engine_->Quit();
  // A hidden or minimised window is the application going to the background.
  const bool hidden = device.display != nullptr && !device.display->Visible();
  if (hidden != engine_->IsPaused()) engine_->SetPaused(hidden);
}

void GameApp::BuildDrawList(engine::DrawList& list) {
  const engine::Display* display = engine_->GetDevice().display;
  // The cameras' passes with the canvases placed among them.
  engine::SceneRenderer::Build(list);
  if (display != nullptr) list.size = display->Size();
  // The sky below everything, so that a scene with no camera (the UI alone) still has a background.
  engine::CameraPass sky;
  sky.clearColor = BackgroundColor;
  list.passes.insert(list.passes.begin(), sky);
}

}  // namespace app
