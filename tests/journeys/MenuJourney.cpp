/*
 * Puts a player at a chosen point of the game and then works the menu by touch. Saved progress is
 * written through a short-lived engine, which must be gone before the game itself starts on that
 * data folder. From then on objects are looked up by path suffix in a freshly fetched tree, and
 * scrolling repeats that look-up after each drag.
 */
#include "MenuJourney.h"

#include "core/Director.h"
#include "data/ContentSettings.h"
#include "engine/Engine.h"
#include "engine/device/Clock.h"
#include "engine/io/PosixFileSystem.h"
#include "save/InventoryManager.h"

#include <fstream>

namespace journey {

namespace {

class StillClock final : public engine::Clock {
 public:
  double Seconds() const override { return 0; }
  engine::WallTime Now() const override { return {}; }
};

}  // namespace

void MenuJourney::Prepare(const Progress& progress) {
  using namespace Quarnel::Pellion;
  // Declared outside the inner block because the engine keeps its address and must be destroyed
  // first.
  StillClock clock;
  {
    engine::Engine run(engine::Device{.clock = &clock});
    Director::SetDataFolder(std::make_shared<engine::PosixFileSystem>(data.Path()));
    Director::ConfigureAsync(std::make_shared<GlobalSettings>()).Result();
    auto& inventory = *Director::Inventory();
    inventory.Tutorial().Complete(TutorialType::Onboarding);
    if (progress.collectionTutorialDone) inventory.Tutorial().Complete(TutorialType::Collection);
    for (const auto& id : progress.completed) inventory.Progress().CompleteLevel(id);
    for (const auto& id : progress.inProgress) inventory.Progress().SetLevelInProgress(id);
    if (progress.announcementsFollowed) {
      inventory.Challenge().SetIsChallengeUnlocked(true);
      inventory.Scenes().TrackIntroComplete();
    }
    // Runs while the engine is still alive; the closing brace then destroys it.
    Director::Reset();
  }
}

void MenuJourney::Configure(const std::string& json) {
  configFile = data.Path() / "config.json";
  // The temporary stream closes at the end of the statement, so the file is complete on return; a
  // second call replaces it.
  std::ofstream(configFile) << json;
}

void MenuJourney::OpenMenu(const std::string& size) {
  Start(size);
  ASSERT_TRUE(StepUntil([&] { return Shows("BottomBar/Buttons/Collection") && Object("Loading").is_null(); }, 600))
      << "the menu does not open";
  Step(10);
}

Json MenuJourney::Find(const std::string& suffix) {
  const Json tree = host->Tree();
  for (const auto& object : tree["objects"]) {
    const auto p = object["path"].get<std::string>();
    // The size test comes first because the subtraction is unsigned and would wrap for a path
    // shorter than the suffix.
    if (p.size() >= suffix.size() && p.compare(p.size() - suffix.size(), suffix.size(), suffix) == 0) return object;
  }
  return nullptr;
}

bool MenuJourney::ScrollTo(const std::string& suffix) {
  // The band between the header and the bar, in screen pixels.
  const double top = height * 0.12;
  const double bottom = height * 0.85;
  for (int attempt = 0; attempt < 60; ++attempt) {
    const Json found = Find(suffix);
    // Also the choice when the object is not in the tree at all.
    double direction = 1;  // drag up: the list goes on below
    if (found.is_object()) {
      const auto& r = found["rect"];
      const double y = r[1].get<double>();
      const double h = r[3].get<double>();
      // Both edges must lie inside, so an object taller than the band uses up all 60 drags.
      if (y >= top && y + h <= bottom) return true;
      if (y < top) direction = -1;
    }
    const double x = width * 0.5;
    // At height 1080 this drags from 756 up to 486, or from 324 down to 594: 270 pixels against a
    // band of about 788, so a row hardly slips past between look-ups.
    const double from = height * (direction > 0 ? 0.7 : 0.3);
    const double to = height * (direction > 0 ? 0.45 : 0.55);
    host->Touch({0, drive::TouchPhase::Down, x, from});
    host->Step(1);
    for (int s = 1; s <= 6; ++s) {
      host->Touch({0, drive::TouchPhase::Move, x, from + ((to - from) * s / 6.0)});
      host->Step(1);
    }
    // Held still before lifting: the list glides on only a little, and a tap stops it where it is.
    host->Step(6);
    host->Touch({0, drive::TouchPhase::Up, x, to});
    host->Step(4);
  }
  return false;
}

void MenuJourney::ReturnToMenu() {
  ASSERT_TRUE(StepUntil([&] { return Pressable("/Return"); }, 600)) << "no way back";
  Tap("/Return");
  ASSERT_TRUE(StepUntil([&] { return Board()["level"].is_null() && Shows("BottomBar/Buttons/Collection"); }, 600));
  Step(10);
}

}  // namespace journey
