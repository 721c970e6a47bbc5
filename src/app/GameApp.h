#pragma once
// One run of the game on a given device: the engine, the data folder, input polled once a frame, the
// frame's drawing (the cameras' passes, then the UI's by depth) and the first scene. The desktop
// binary, the driver and the journeys all run the game through this class.
#include "app/Options.h"
#include "engine/Engine.h"
#include "engine/device/Device.h"
#include "engine/device/FileSystem.h"
#include "engine/device/Input.h"

#include <glm/vec4.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace engine {
class FontLibrary;
}

namespace app {

// The night sky behind everything.
inline constexpr glm::vec4 BackgroundColor{0.063F, 0.067F, 0.180F, 1};

struct AppSetup {
  Options options;                 // an empty data folder keeps saves in memory
  std::filesystem::path shareDir;  // the content folder
  std::string firstScene;          // a registered first scene; empty: FirstScenes::Default()
  std::uint32_t seed = 0;          // for whatever the run draws at random
};

class GameApp {
 public:
  // Makes the data folder and its parents when they do not exist yet. Throws std::runtime_error naming
  // the scene when the first scene is not registered, one naming the data folder when it cannot be made,
  // and one naming the font file when a face is missing from the content.
  GameApp(engine::Device device, AppSetup setup);
  ~GameApp();
  GameApp(const GameApp&) = delete;
  GameApp& operator=(const GameApp&) = delete;

  engine::Engine& GetEngine() { return *engine_; }
  const AppSetup& Setup() const { return setup_; }
  engine::FileSystem& Files() { return *files_; }
  // The input of the current frame, polled at its start; the UI reads the same frame.
  const engine::InputFrame& FrameInput() const { return input_; }

  // One frame at the clock's current reading.
  void Step() { engine_->Step(); }
  // Frames until the window is closed.
  void Run() { engine_->Run(); }

 private:
  void SetUpServices();
  void PollInput();
  void BuildDrawList(engine::DrawList& list);

  AppSetup setup_;
  std::unique_ptr<engine::FileSystem> files_;
  std::unique_ptr<engine::FontLibrary> fonts_;  // outlives the run, whose labels reach it to the end
  std::unique_ptr<engine::Engine> engine_;
  engine::InputFrame input_;
  bool firstFrameTold_ = false;
};

}  // namespace app
