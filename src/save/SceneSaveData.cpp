/*
 * Converts the nested scene records to and from JSON, each handling its own fields and passing its
 * children on. Reading merges into the record as it stands: absent or null nested records change
 * nothing, and elements the file does not name stay.
 */
#include "save/SceneSaveData.h"

namespace Quarnel::Pellion {
namespace {

// A nested record given as null keeps its defaults.
const nlohmann::ordered_json* Nested(const nlohmann::ordered_json& object, const char* key) {
  const auto* value = JsonFields::Member(object, key);
  // Absent and null look the same to callers; a value of another type goes on to RequireObject.
  if (!value || value->is_null()) return nullptr;
  JsonFields::RequireObject(*value, key);
  return value;
}

}  // namespace

nlohmann::ordered_json SceneDioramaElementSaveData::ToJson() const {
  nlohmann::ordered_json json;
  // Saved as the number, so a complete element is written as 32768.
  json["_state"] = static_cast<int>(_state);
  return json;
}

void SceneDioramaElementSaveData::Populate(const nlohmann::ordered_json& object) {
  JsonFields::ReadEnum(object, "_state", _state, kElementStateNames);
}

nlohmann::ordered_json SceneDioramaSaveData::ToJson() const {
  nlohmann::ordered_json json;
  // Made an object explicitly, since a default JSON value is null and a diorama without elements
  // would be written as null instead of {}.
  auto elements = nlohmann::ordered_json::object();
  for (const auto& [id, element] : _elements) elements[id] = element.ToJson();
  json["_elements"] = std::move(elements);
  json["_state"] = static_cast<int>(_state);
  return json;
}

void SceneDioramaSaveData::Populate(const nlohmann::ordered_json& object) {
  if (const auto* elements = Nested(object, "_elements")) {
    for (const auto& [id, element] : elements->items()) {
      // Skipped before the map is touched, so a null element does not add its id.
      if (element.is_null()) continue;
      JsonFields::RequireObject(element, "_elements");
      _elements[id].Populate(element);
    }
  }
  JsonFields::ReadEnum(object, "_state", _state, kDioramaStateNames);
}

nlohmann::ordered_json SceneSelectionSaveData::ToJson() const {
  nlohmann::ordered_json json;
  json["_selectionButtonState"] = static_cast<int>(_selectionButtonState);
  return json;
}

void SceneSelectionSaveData::Populate(const nlohmann::ordered_json& object) {
  // Flags: a number that is not a single member is kept as it is.
  JsonFields::ReadEnum(object, "_selectionButtonState", _selectionButtonState, kSelectionStateNames);
}

nlohmann::ordered_json SceneSaveData::ToJson() const {
  nlohmann::ordered_json json;
  json["_diorama"] = _diorama.ToJson();
  json["_selection"] = _selection.ToJson();
  return json;
}

void SceneSaveData::Populate(const nlohmann::ordered_json& object) {
  // The two parts are independent: a file without "_selection" still fills the diorama, and a
  // fresh record's button stays Locked.
  if (const auto* diorama = Nested(object, "_diorama")) _diorama.Populate(*diorama);
  if (const auto* selection = Nested(object, "_selection")) _selection.Populate(*selection);
}

}  // namespace Quarnel::Pellion
