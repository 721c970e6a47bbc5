#pragma once
// The dioramas' state: Saves/scenesData.
#include "save/SaveRecord.h"
#include "save/SceneSaveData.h"

#include <optional>
#include <string>

namespace Quarnel::Pellion {

class SceneDioramaDescriptor;

class ScenesSaveData final : public SaveRecord {
 public:
  explicit ScenesSaveData(std::shared_ptr<ISaver> saver) : SaveRecord(std::move(saver)) {}

  std::string FileName() const override { return "scenesData"; }
  nlohmann::ordered_json ToJson() const override;
  void Populate(const nlohmann::ordered_json& object) override;

  // The getters add missing records without saving; the next save of this record writes them.
  SceneSaveData& GetSceneSave(const std::string& sceneID) { return _scenes[sceneID]; }
  SceneDioramaState GetDioramaState(const std::string& sceneID) { return GetSceneSave(sceneID)._diorama._state; }
  void TrackDioramaState(const std::string& sceneID, SceneDioramaState state);
  SceneDioramaElementState GetElementState(const std::string& sceneID, const std::string& elementID);
  void TrackElementState(const std::string& sceneID, const std::string& elementID, SceneDioramaElementState state);
  SceneSelectionButtonState GetSelectionButtonState(const std::string& sceneID);
  void TrackSelectionButtonState(const std::string& sceneID, SceneSelectionButtonState state);

  // The stored id; when none is stored, the first diorama of the catalogue; null when there is none.
  std::optional<std::string> LastOpenedScene() const;
  // Every level of the descriptor's sequence is complete (true for an empty one); false without one.
  bool IsSceneComplete(const SceneDioramaDescriptor* descriptor) const;
  // The stored id, null when none was stored.
  const std::optional<std::string>& StoredLastOpenedScene() const { return _lastOpenedScene; }
  void TrackLastOpenedScene(const std::string& sceneID);
  bool IsIntroComplete() const { return _isIntroComplete; }
  void TrackIntroComplete();

 private:
  OrderedMap<std::string, SceneSaveData> _scenes;
  bool _isIntroComplete = false;
  std::optional<std::string> _lastOpenedScene;
};

}  // namespace Quarnel::Pellion
