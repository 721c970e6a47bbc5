#pragma once
// The four dioramas' catalogue entries and the player's saves in memory, as a run has them: scenes farm,
// ocean, forest and sky unlocked at 0, 10, 20 and 30 completed levels, six levels each.
#include "core/Director.h"
#include "data/ContentManager.h"
#include "save/InventoryManager.h"

#include "../data/ContentFixture.h"
#include "../save/SaveFixture.h"

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace scenestest {

inline const std::vector<std::pair<std::string, std::vector<std::string>>>& SceneLevels() {
  static const std::vector<std::pair<std::string, std::vector<std::string>>> scenes = {
      {"farm", {"cow", "pig", "sheep", "goat", "chicken", "ox"}},
      {"ocean", {"whale", "blowfish", "spiral-shell", "seal", "squid", "lobster"}},
      {"forest", {"deer", "hedgehog", "chipmunk", "raccoon", "beaver", "evergreen-tree"}},
      {"sky", {"satellite", "telescope", "globe-europe-africa", "full-moon-with", "glowing-star", "sun-with"}},
  };
  return scenes;
}

struct ScenesWorld {
  savetest::SaveFixture saves;
  std::shared_ptr<Quarnel::Pellion::InventoryManager> inventory;
  std::vector<std::shared_ptr<Quarnel::Pellion::SceneDioramaDescriptor>> descriptors;
  // Levels of the collection, so that completed counts can reach the scenes' requirements.
  int collectionLevels = 40;
  nlohmann::json requirements = {{"farm", 0}, {"ocean", 10}, {"forest", 20}, {"sky", 30}};
  // Names the authored tutorial hand in the content settings.
  bool tutorialHand = false;

  ScenesWorld() {
    for (const auto& [id, levels] : SceneLevels()) {
      auto descriptor = std::make_shared<Quarnel::Pellion::SceneDioramaDescriptor>();
      descriptor->id = id;
      descriptor->sceneRef = id;
      descriptor->icon = id;
      for (const auto& level : levels) descriptor->sequence.push_back(contenttest::Preset(level));
      descriptors.push_back(descriptor);
    }
  }

  // (Re)reads every save from the disk and makes the catalogue, as a new run would.
  void Load() {
    auto load = Quarnel::Pellion::InventoryManager::LoadInventory(saves.saver, saves.loader, saves.files);
    inventory = load.Result();
    Quarnel::Pellion::Director::SetInventory(inventory);
    auto settings = std::make_shared<Quarnel::Pellion::GlobalSettings>();
    auto& content = settings->contentSettings;
    if (tutorialHand) content.tutorialHandTemplate = "Tutorial/Hand";
    nlohmann::json levels = nlohmann::json::array();
    for (int i = 0; i < collectionLevels; ++i) {
      const std::string id = "level-" + std::to_string(i + 1);
      content.availableLevels.push_back(contenttest::Preset(id));
      levels.push_back({{"id", id}});
    }
    for (const auto& descriptor : descriptors) {
      content.sceneDioramaDescriptors.push_back(descriptor);
      for (const auto& level : descriptor->sequence) content.availableLevels.push_back(level);
    }
    content.defaultLevelsProgression = {{"name", "main"}, {"blocks", {{{"name", "A"}, {"levels", levels}}}}};
    contenttest::FakeRemote remote({{"scenes_requirements", requirements}});
    Quarnel::Pellion::Director::SetContent(
        std::make_shared<Quarnel::Pellion::ContentManager>(settings, &remote, inventory->ProgressRecord()));
  }

  std::shared_ptr<Quarnel::Pellion::SceneDioramaDescriptor> Scene(const std::string& id) const {
    for (const auto& descriptor : descriptors) {
      if (descriptor->ID() == id) return descriptor;
    }
    return nullptr;
  }
  void Complete(const std::vector<std::string>& ids) {
    for (const auto& id : ids) inventory->Progress().CompleteLevel(id);
  }
  // The first `count` levels of a scene.
  void CompleteInScene(const std::string& scene, int count) {
    for (const auto& [id, levels] : SceneLevels()) {
      if (id != scene) continue;
      for (int i = 0; i < count && i < static_cast<int>(levels.size()); ++i)
        inventory->Progress().CompleteLevel(levels[i]);
    }
  }
  void CompleteCollection(int count) {
    for (int i = 0; i < count; ++i) inventory->Progress().CompleteLevel("level-" + std::to_string(i + 1));
  }
};

}  // namespace scenestest
