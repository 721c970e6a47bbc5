/*
 * Selects the dioramas that remote configuration lists, orders them by required level and indexes
 * them by scene id and by level id. All of this happens once, in the constructor, and the lookups
 * afterwards only read the finished maps.
 */
#include "data/SceneDioramasLookup.h"

#include "foundation/remoteconfig/IRemoteConfig.h"
#include "foundation/remoteconfig/RemoteConfigKeys.h"

#include <algorithm>
#include <optional>

namespace Quarnel::Pellion {

SceneDioramasLookup::SceneDioramasLookup(
    const std::vector<std::shared_ptr<SceneDioramaDescriptor>>& availableDescriptors,
    Foundation::IRemoteConfig* remote) {
  // Has to come first: the three index builders walk the list it fills and depend on its order.
  BuildSceneDioramas(availableDescriptors, remote);
  BuildDescriptorsBySceneIDLookup();
  BuildDescriptorsByLevelIDLookup();
  BuildIndexInSceneByLevelIDLookup();
}

void SceneDioramasLookup::BuildSceneDioramas(
    const std::vector<std::shared_ptr<SceneDioramaDescriptor>>& availableDescriptors,
    Foundation::IRemoteConfig* remote) {
  // A null answer counts as none.
  std::optional<std::map<std::string, std::int32_t>> requirements;
  if (remote) remote->TryGetValue(Foundation::RemoteConfigKeys::ScenesRequirements, requirements);
  // Without requirements no diorama is listed, so every later lookup misses.
  if (!requirements) return;
  for (const auto& descriptor : availableDescriptors) {
    if (!descriptor) continue;
    const auto it = requirements->find(descriptor->ID());
    // A descriptor the configuration does not name is left out, and its required level stays as it
    // was.
    if (it == requirements->end()) continue;
    // Writes to the shared descriptor itself, so its other holders see the new level too.
    descriptor->SetRequiredLevel(it->second);
    sceneDioramas_.push_back(descriptor);
  }
  // The order decides which diorama wins a duplicate id below. Equal required levels may end up in
  // either order, as this sort is not stable.
  std::sort(sceneDioramas_.begin(), sceneDioramas_.end(),
            [](const auto& a, const auto& b) { return a->RequiredLevel() < b->RequiredLevel(); });
}

void SceneDioramasLookup::BuildDescriptorsBySceneIDLookup() {
  for (const auto& descriptor : sceneDioramas_) descriptorsBySceneID_.try_emplace(descriptor->ID(), descriptor);
}

void SceneDioramasLookup::BuildDescriptorsByLevelIDLookup() {
  for (const auto& descriptor : sceneDioramas_) {
    for (const auto& level : descriptor->Sequence()) {
      // try_emplace keeps the first entry, so a level used by dioramas requiring 5 and 20 belongs
      // to the one requiring 5.
      if (level) descriptorsByLevelID_.try_emplace(level->ID(), descriptor);
    }
  }
}

void SceneDioramasLookup::BuildIndexInSceneByLevelIDLookup() {
  for (const auto& descriptor : sceneDioramas_) {
    const auto& sequence = descriptor->Sequence();
    for (std::size_t i = 0; i < sequence.size(); ++i) {
      // Walks in the same order and keeps the first entry as above, so the index fits the sequence
      // of the descriptor stored for that level. Null entries still take a position: in [null,
      // L5], L5 has index 1.
      if (sequence[i]) indexInSceneByLevelID_.try_emplace(sequence[i]->ID(), static_cast<int>(i));
    }
  }
}

bool SceneDioramasLookup::TryGetSceneDioramaDescriptorBySceneID(
    const std::string& sceneID, std::shared_ptr<SceneDioramaDescriptor>& descriptor) const {
  const auto it = descriptorsBySceneID_.find(sceneID);
  // A miss sets the output to null instead of leaving the caller's old value.
  descriptor = it == descriptorsBySceneID_.end() ? nullptr : it->second;
  return descriptor != nullptr;
}

bool SceneDioramasLookup::TryGetSceneDioramaDescriptorByLevelID(
    const std::string& levelID, std::shared_ptr<SceneDioramaDescriptor>& descriptor) const {
  const auto it = descriptorsByLevelID_.find(levelID);
  descriptor = it == descriptorsByLevelID_.end() ? nullptr : it->second;
  return descriptor != nullptr;
}

bool SceneDioramasLookup::TryGetLevelIndexInSceneDiorama(const std::string& levelID,
                                                         std::shared_ptr<SceneDioramaDescriptor>& descriptor,
                                                         int& index) const {
  const auto it = indexInSceneByLevelID_.find(levelID);
  // Both maps must know the level; otherwise both outputs are reset together, so a descriptor
  // never comes back without its index.
  if (it == indexInSceneByLevelID_.end() || !TryGetSceneDioramaDescriptorByLevelID(levelID, descriptor)) {
    descriptor = nullptr;
    index = -1;
    return false;
  }
  index = it->second;
  return true;
}

}  // namespace Quarnel::Pellion
