/*
 * Keeps the state of the scenes by id and answers questions about it. Each Track method changes
 * memory first and then rewrites the whole record through Save, whose result is ignored, so the
 * new state counts for this run even when the write fails. The last opened scene and scene
 * completion also draw on the Director's content and inventory, either of which may be absent.
 */
#include "save/ScenesSaveData.h"

#include "core/Director.h"
#include "data/ContentManager.h"
#include "save/InventoryManager.h"

namespace Quarnel::Pellion {

nlohmann::ordered_json ScenesSaveData::ToJson() const {
  nlohmann::ordered_json json;
  auto scenes = nlohmann::ordered_json::object();
  for (const auto& [id, scene] : _scenes) scenes[id] = scene.ToJson();
  json["_scenes"] = std::move(scenes);
  json["_isIntroComplete"] = _isIntroComplete;
  // The key is written even when no scene was opened, with null as its value.
  json["_lastOpenedScene"] = _lastOpenedScene ? nlohmann::ordered_json(*_lastOpenedScene) : nullptr;
  return json;
}

void ScenesSaveData::Populate(const nlohmann::ordered_json& object) {
  if (const auto* scenes = JsonFields::Member(object, "_scenes"); scenes && !scenes->is_null()) {
    JsonFields::RequireObject(*scenes, "_scenes");
    for (const auto& [id, scene] : scenes->items()) {
      if (scene.is_null()) continue;
      JsonFields::RequireObject(scene, "_scenes");
      // Merges into the scene's record, making it when missing; scenes the file does not name are
      // kept.
      _scenes[id].Populate(scene);
    }
  }
  JsonFields::Read(object, "_isIntroComplete", _isIntroComplete);
  JsonFields::Read(object, "_lastOpenedScene", _lastOpenedScene);
}

void ScenesSaveData::TrackDioramaState(const std::string& sceneID, SceneDioramaState state) {
  // The first call for an id makes the scene's record, with its other fields at their defaults.
  GetSceneSave(sceneID)._diorama._state = state;
  Save();
}

SceneDioramaElementState ScenesSaveData::GetElementState(const std::string& sceneID, const std::string& elementID) {
  // An unknown pair of ids adds both the scene and the element, and gives Incomplete.
  return GetSceneSave(sceneID)._diorama.GetElementSave(elementID)._state;
}

void ScenesSaveData::TrackElementState(const std::string& sceneID, const std::string& elementID,
                                       SceneDioramaElementState state) {
  GetSceneSave(sceneID)._diorama.GetElementSave(elementID)._state = state;
  Save();
}

SceneSelectionButtonState ScenesSaveData::GetSelectionButtonState(const std::string& sceneID) {
  return GetSceneSave(sceneID)._selection._selectionButtonState;
}

void ScenesSaveData::TrackSelectionButtonState(const std::string& sceneID, SceneSelectionButtonState state) {
  GetSceneSave(sceneID)._selection._selectionButtonState = state;
  Save();
}

std::optional<std::string> ScenesSaveData::LastOpenedScene() const {
  if (_lastOpenedScene) return _lastOpenedScene;
  const auto content = Director::Content();
  // The emptiness check must come before front() below. The fallback id is returned without being
  // stored, so StoredLastOpenedScene stays null.
  if (!content || content->DioramaDescriptors().empty()) return std::nullopt;
  return content->DioramaDescriptors().front()->ID();
}

bool ScenesSaveData::IsSceneComplete(const SceneDioramaDescriptor* descriptor) const {
  if (!descriptor) return false;
  const auto inventory = Director::Inventory();
  for (const auto& level : descriptor->Sequence()) {
    // A null level or a missing inventory counts as incomplete: with three levels of which two are
    // complete, the answer is false. An empty sequence never gets here, so it is complete even
    // without an inventory.
    if (!level || !inventory || !inventory->Progress().IsLevelComplete(level->ID())) return false;
  }
  return true;
}

void ScenesSaveData::TrackLastOpenedScene(const std::string& sceneID) {
  _lastOpenedScene = sceneID;
  Save();
}

void ScenesSaveData::TrackIntroComplete() {
  _isIntroComplete = true;
  Save();
}

}  // namespace Quarnel::Pellion
