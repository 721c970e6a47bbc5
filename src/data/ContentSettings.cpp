/*
 * Finds playgrounds by name and sounds by key with a plain scan, giving null on a miss.
 */
#include "data/ContentSettings.h"

namespace Quarnel::Pellion {

std::shared_ptr<const PlaygroundSettings> PlaygroundsSettings::GetSettings(const std::string& name) const {
  for (const auto& entry : availablePlaygrounds) {
    if (entry && entry->Name() == name) return entry;
  }
  return nullptr;
}

// The result points into availableSounds, so it must not be kept across a change to that vector.
const SoundSettings* SoundsSettings::GetSound(const std::string& key) const {
  for (auto it = availableSounds.rbegin(); it != availableSounds.rend(); ++it) {
    if (it->key == key) return &*it;
  }
  return nullptr;
}

}  // namespace Quarnel::Pellion
