#include "engine/render/DrawList.h"

#include <utility>

namespace engine {

Batch Batch::Of(std::shared_ptr<const Mesh> mesh, Material material, const glm::mat4& transform) {
  Batch batch;
  batch.meshVersion = mesh ? mesh->Version() : 0;
  batch.mesh = std::move(mesh);
  batch.textureVersion = material.mainTexture ? material.mainTexture->Version() : 0;
  batch.material = std::move(material);
  batch.transform = transform;
  return batch;
}

std::size_t DrawList::BatchCount() const {
  std::size_t count = 0;
  for (const auto& pass : passes) count += pass.batches.size();
  return count;
}

}  // namespace engine
