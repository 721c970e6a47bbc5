/*
 * Defines plain data without any saving of its own: a scene holds a diorama and a selection
 * button, and a diorama holds its elements by id. The member defaults describe a scene with no
 * saved state, and reading a file changes them only where it has values.
 */
#pragma once
// The nested records of the scenes save and their enumerations (saved as numbers).
#include "save/JsonFields.h"
#include "save/OrderedMap.h"

#include <string>

namespace Quarnel::Pellion {

// The numbers are what the files hold, so changing one would change the meaning of existing saves.
enum class SceneDioramaState { Locked = 0, Opened = 1, Complete = 2 };
// The values are not consecutive (1 is followed by 32768), so they cannot serve as an array index.
enum class SceneDioramaElementState { Incomplete = 0, Next = 1, Complete = 32768 };
// Flags.
enum class SceneSelectionButtonState { None = 0, Locked = 1, Unlocked = 2, Complete = 4 };

// Given to ReadEnum when a diorama's "_state" is read; a new member needs its row here too.
inline constexpr JsonFields::EnumName<SceneDioramaState> kDioramaStateNames[] = {
    {SceneDioramaState::Locked, "Locked"},
    {SceneDioramaState::Opened, "Opened"},
    {SceneDioramaState::Complete, "Complete"},
};
inline constexpr JsonFields::EnumName<SceneDioramaElementState> kElementStateNames[] = {
    {SceneDioramaElementState::Incomplete, "Incomplete"},
    {SceneDioramaElementState::Next, "Next"},
    {SceneDioramaElementState::Complete, "Complete"},
};
inline constexpr JsonFields::EnumName<SceneSelectionButtonState> kSelectionStateNames[] = {
    {SceneSelectionButtonState::None, "None"},
    {SceneSelectionButtonState::Locked, "Locked"},
    {SceneSelectionButtonState::Unlocked, "Unlocked"},
    {SceneSelectionButtonState::Complete, "Complete"},
};

struct SceneDioramaElementSaveData {
  SceneDioramaElementState _state = SceneDioramaElementState::Incomplete;

  nlohmann::ordered_json ToJson() const;
  void Populate(const nlohmann::ordered_json& object);
};

struct SceneDioramaSaveData {
  OrderedMap<std::string, SceneDioramaElementSaveData> _elements;
  // A diorama is locked until a state is stored or read for it.
  SceneDioramaState _state = SceneDioramaState::Locked;

  // The element's record, made when missing.
  SceneDioramaElementSaveData& GetElementSave(const std::string& elementID) { return _elements[elementID]; }
  nlohmann::ordered_json ToJson() const;
  void Populate(const nlohmann::ordered_json& object);
};

struct SceneSelectionSaveData {
  // Starts as Locked (1), not None (0), so a scene without a saved selection shows a locked button
  // state.
  SceneSelectionButtonState _selectionButtonState = SceneSelectionButtonState::Locked;

  nlohmann::ordered_json ToJson() const;
  void Populate(const nlohmann::ordered_json& object);
};

struct SceneSaveData {
  SceneDioramaSaveData _diorama;
  SceneSelectionSaveData _selection;

  nlohmann::ordered_json ToJson() const;
  void Populate(const nlohmann::ordered_json& object);
};

}  // namespace Quarnel::Pellion
