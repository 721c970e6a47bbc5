/*
 * Builds a working menu from a short list of blocks and levels. Start turns that list into two
 * matching views, the JSON progression held by the fake remote and the level presets held by the
 * settings, then hands the Director its disk, settings, content, UI and device info in that order.
 * A test fills dioramas before Start, because Start reads it once, while broken is consulted
 * whenever a puzzle is loaded. After Start, Frames moves time forward and ScreenText reads what a
 * screen shows.
 */
#pragma once
// A configured game root for the menu's pieces: a progression given as remote configuration, level
// assets whose puzzles load from memory, the screen stack with its templates, a canvas on a screen of
// the test's size, and the menu's layouts.
#include "authored/MainMenuLayout.h"
#include "authored/screens/ScreenTemplates.h"
#include "core/Director.h"
#include "data/ContentManager.h"
#include "data/puzzle/PuzzlePreset.h"
#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/device/Reachability.h"
#include "engine/io/MemoryFileSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSystem.h"
#include "foundation/host/AppHost.h"
#include "save/InventoryManager.h"
#include "utils/helpers/Helpers.h"
#include "utils/ui/UIScreensBase.h"

#include "engine/EngineFixture.h"
#include "framework/HostFixture.h"
#include "game/data/ContentFixture.h"
#include "testkit/LogCapture.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace menutest {

using namespace Quarnel::Pellion;

// Starts online; a test sets online to false and the next Online() call reports it.
struct FakeNetwork final : engine::Reachability {
  bool Online() const override { return online; }
  bool online = true;
};

// One triangle, enough for an icon.
inline std::shared_ptr<PuzzlePreset> OneTriangle() {
  auto preset = std::make_shared<PuzzlePreset>();
  // The second argument of a vertex is its place in this list, and the triangle below names its
  // corners by those same indices.
  preset->vertices = {PuzzlePresetVertex({1, -1}, 0), PuzzlePresetVertex({-1, 1}, 1), PuzzlePresetVertex({0, 0}, 2)};
  preset->triangles.emplace_back(PuzzleTriangleVertex(0), PuzzleTriangleVertex(1), PuzzleTriangleVertex(2),
                                 glm::vec4(1, 0.5F, 0, 1), 0);
  return preset;
}

// A level of a block: its id, type name and first category.
struct Level {
  std::string id;
  std::string type = "Default";
  std::string category = "Food";
};
struct Block {
  std::string name;
  // Goes into the progression as completeLevelsRequired; with the default 0 the block asks for no
  // completed levels.
  int required = 0;
  std::vector<Level> levels;
};

class MenuTest : public testkit::HostFixture {
 protected:
  // Builds everything for `blocks` on a screen of `screen` pixels.
  void Start(const std::vector<Block>& blocks, glm::ivec2 screen = {1080, 2160}) {
    nlohmann::json progression = {{"name", "test"}, {"blocks", nlohmann::json::array()}};
    std::vector<std::shared_ptr<const LevelPreset>> presets;
    for (const Block& block : blocks) {
      // Made an array explicitly so that a block without levels is written as [] and not as null.
      nlohmann::json levels = nlohmann::json::array();
      for (const Level& level : block.levels) {
        // The inner braces around the category give a JSON array of one string, such as ["Food"].
        levels.push_back({{"id", level.id}, {"type", level.type}, {"categories", {level.category}}});
        presets.push_back(contenttest::Preset(level.id));
      }
      progression["blocks"].push_back(
          {{"name", block.name}, {"completeLevelsRequired", block.required}, {"levels", levels}});
    }
    remote->values["levels_progression"] = progression;
    Quarnel::Foundation::AppHost::SetRemoteConfig(remote);
    Configure();
    engine::ui::UiSystem::Current().SetScreen(screen, 200);
    Director::SetDataFolder(disk);
    settings_ = std::make_shared<GlobalSettings>();
    settings_->contentSettings.availableLevels = presets;
    for (const auto& [id, required] : dioramas) {
      auto descriptor = std::make_shared<SceneDioramaDescriptor>();
      descriptor->id = id;
      settings_->contentSettings.sceneDioramaDescriptors.push_back(descriptor);
      // Written to the same remote object the host already holds, and before the ContentManager is
      // built from it. With no dioramas the loop leaves the scenes_requirements key out
      // altogether.
      remote->values["scenes_requirements"][id] = required;
    }
    Director::ConfigureAsync(settings_).Result();
    // The content takes its progress record from the Director's inventory, so this follows
    // ConfigureAsync. The remote goes in as a raw pointer, and the fixture's own member keeps it
    // alive.
    Director::SetContent(
        std::make_shared<ContentManager>(settings_, remote.get(), Director::Inventory()->ProgressRecord()));
    Director::SetUI(Quarnel::Foundation::UI::UIManager::MakeAddressable());
    Director::SetDeviceInfo(std::make_shared<Quarnel::Foundation::Utils::DeviceInfo>(screen.x, screen.y));
    for (const auto& preset : presets) {
      const std::string id = preset->ID();
      engine::Assets::Current().Register<PuzzlePreset>(preset->PuzzleReference(),
                                                       [this, id]() -> std::shared_ptr<PuzzlePreset> {
                                                         // Checked at load time, so a test can add an id to
                                                         // broken even after Start. Null stands for a puzzle
                                                         // that failed to load.
                                                         if (broken.contains(id)) return nullptr;
                                                         return OneTriangle();
                                                       });
    }
    Authored::RegisterScreenTemplates();
    Authored::RegisterMainMenuTemplates();
    canvasNode = engine::Node::Create("Canvas");
    canvasNode->AddComponent<engine::ui::Canvas>();
    // Drops what setup logged, so a test sees just the messages its own actions cause.
    testkit::Logged().clear();
  }
  void TearDown() override {
    // The Director lets go of its pieces while the engine still exists; then the engine goes, and
    // the base fixture last.
    Director::Reset();
    run.reset();
    HostFixture::TearDown();
  }
  void Frames(int count = 1) {
    for (int i = 0; i < count; ++i) {
      // Time moves before the step, so the step already sees the new time; Frames(60) plays one
      // second.
      clock.seconds += 1.0 / 60;
      run->Step();
    }
  }
  ProgressSaveData& Progress() { return Director::Inventory()->Progress(); }
  Quarnel::Foundation::UI::UIManager& Stacks() { return *Director::UI(); }
  engine::Node& Canvas() { return *canvasNode; }
  // The texts of the screens shown now, by the labels under them.
  std::string ScreenText(std::size_t index);

  std::shared_ptr<contenttest::FakeRemote> remote = std::make_shared<contenttest::FakeRemote>();
  std::shared_ptr<engine::MemoryFileSystem> disk = std::make_shared<engine::MemoryFileSystem>();
  std::shared_ptr<GlobalSettings> settings_;
  std::set<std::string> broken;
  // Diorama ids and the completed count that opens each.
  std::map<std::string, int> dioramas;
  enginetest::FakeClock clock;
  FakeNetwork network;
  // The engine keeps the addresses of clock and network. Both are declared above it, so they are
  // built before it and destroyed after it.
  std::unique_ptr<engine::Engine> run =
      std::make_unique<engine::Engine>(engine::Device{.clock = &clock, .reachability = &network});
  engine::Node* canvasNode = nullptr;
};

// Returns an empty string when there is no screen at index. Otherwise a bar follows each text, so
// labels "Play" and "3" give "Play|3|".
inline std::string MenuTest::ScreenText(std::size_t index) {
  auto* screen = Stacks().Screens.At(index);
  std::string all;
  if (screen == nullptr) return all;
  for (auto* label : screen->GetNode().GetComponentsInChildren<engine::ui::Label>()) all += label->Text() + "|";
  return all;
}

// `count` levels "<prefix>1".."<prefix>count".
inline std::vector<Level> Levels(const std::string& prefix, int count, const std::string& category = "Food") {
  std::vector<Level> levels;
  for (int i = 1; i <= count; ++i) levels.push_back({prefix + std::to_string(i), "Default", category});
  return levels;
}

}  // namespace menutest
