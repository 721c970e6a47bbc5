#pragma once
// The dioramas that exist for the player in this run: those that the remote "scenes_requirements" lists,
// with the completed levels that unlock each, ordered by that number. Built once at start-up.
#include "data/SceneDioramaDescriptor.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Quarnel::Foundation {
class IRemoteConfig;
}

namespace Quarnel::Pellion {

class SceneDioramasLookup {
 public:
  // `remote` may be null: no scene is kept then.
  SceneDioramasLookup(const std::vector<std::shared_ptr<SceneDioramaDescriptor>>& availableDescriptors,
                      Foundation::IRemoteConfig* remote);

  const std::vector<std::shared_ptr<SceneDioramaDescriptor>>& SceneDioramas() const { return sceneDioramas_; }
  bool TryGetSceneDioramaDescriptorBySceneID(const std::string& sceneID,
                                             std::shared_ptr<SceneDioramaDescriptor>& descriptor) const;
  bool TryGetSceneDioramaDescriptorByLevelID(const std::string& levelID,
                                             std::shared_ptr<SceneDioramaDescriptor>& descriptor) const;
  bool TryGetLevelIndexInSceneDiorama(const std::string& levelID, std::shared_ptr<SceneDioramaDescriptor>& descriptor,
                                      int& index) const;

 private:
  void BuildSceneDioramas(const std::vector<std::shared_ptr<SceneDioramaDescriptor>>& availableDescriptors,
                          Foundation::IRemoteConfig* remote);
  void BuildDescriptorsBySceneIDLookup();
  void BuildDescriptorsByLevelIDLookup();
  void BuildIndexInSceneByLevelIDLookup();

  std::map<std::string, std::shared_ptr<SceneDioramaDescriptor>> descriptorsBySceneID_;
  std::map<std::string, std::shared_ptr<SceneDioramaDescriptor>> descriptorsByLevelID_;
  std::map<std::string, int> indexInSceneByLevelID_;
  std::vector<std::shared_ptr<SceneDioramaDescriptor>> sceneDioramas_;
};

}  // namespace Quarnel::Pellion
