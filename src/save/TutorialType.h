/*
 * Ties each tutorial type to the text that stands for it as a key in the save file.
 */
#pragma once
// The keys of the tutorial counters, saved by name.
#include "save/JsonFields.h"

namespace Quarnel::Pellion {

enum class TutorialType {
  Onboarding = 0,
  Hint = 1,
  Undo = 2,
  Collection = 3,
  Zoom = 4,
  DynamicUndo = 5,
  DynamicDoubleTap = 6,
};

// Changing a string here changes the key in new files, while existing saves still hold the former
// one.
inline constexpr JsonFields::EnumName<TutorialType> kTutorialTypeNames[] = {
    {TutorialType::Onboarding, "Onboarding"},
    {TutorialType::Hint, "Hint"},
    {TutorialType::Undo, "Undo"},
    {TutorialType::Collection, "Collection"},
    {TutorialType::Zoom, "Zoom"},
    {TutorialType::DynamicUndo, "DynamicUndo"},
    {TutorialType::DynamicDoubleTap, "DynamicDoubleTap"},
};

}  // namespace Quarnel::Pellion
