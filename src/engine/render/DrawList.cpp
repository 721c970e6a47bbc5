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

bool Batch::SharesDrawWith(const Batch& other) const {
  return material.shader == other.material.shader && material.mainTexture == other.material.mainTexture &&
         material.state == other.material.state && material.parameters == other.material.parameters &&
         block == other.block && clip == other.clip;
}

std::uint32_t DrawList::DrawCallCount() const {
  std::uint32_t calls = 0;
  for (const auto& pass : passes) {
    for (std::size_t i = 0; i < pass.batches.size(); ++i) {
      if (i == 0 || !pass.batches[i].SharesDrawWith(pass.batches[i - 1])) ++calls;
    }
  }
  return calls;
}

std::size_t DrawList::BatchCount() const {
  std::size_t count = 0;
  for (const auto& pass : passes) count += pass.batches.size();
  return count;
}

}  // namespace engine
