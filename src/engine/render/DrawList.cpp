/*
 * Stamps batches with the versions of their mesh and texture, and counts the draw calls a list
 * takes. The stamps make two batches unequal once a shared mesh or texture has changed, although
 * the pointers still match. Counting compares neighbours only, so the order of batches within a
 * pass decides the result.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace engine {

Batch Batch::Of(std::shared_ptr<const Mesh> mesh, Material material, const glm::mat4& transform) {
  Batch batch;
  // Read before the move below, which leaves the parameter null. A missing mesh counts as version
  // 0.
  batch.meshVersion = mesh ? mesh->Version() : 0;
  batch.mesh = std::move(mesh);
  batch.textureVersion = material.mainTexture ? material.mainTexture->Version() : 0;
  batch.material = std::move(material);
  batch.transform = transform;
  return batch;
}

namespace {
// The blocks agree on every parameter that does not travel with the vertices.
bool SameUniforms(const ShaderParameters& a, const ShaderParameters& b, const std::vector<std::string>& perVertex) {
  // This comparison also needs the entries in the same order; the one below goes by name.
  if (perVertex.empty()) return a == b;
  const auto uniform = [&](const ShaderParameters::Entry& e) {
    return std::ranges::find(perVertex, e.name) == perVertex.end();
  };
  const auto covered = [&](const ShaderParameters& from, const ShaderParameters& in) {
    return std::ranges::all_of(from.Entries(),
                               [&](const auto& e) { return !uniform(e) || in.Find(e.name) == e.value; });
  };
  // Both directions are needed, since an entry found only in b would go unnoticed from a's side.
  return covered(a, b) && covered(b, a);
}
}  // namespace

bool Batch::SharesDrawWith(const Batch& other) const {
  return material.shader == other.material.shader && material.mainTexture == other.material.mainTexture &&
         material.state == other.material.state && material.parameters == other.material.parameters &&
         material.perVertexParameters == other.material.perVertexParameters &&
         SameUniforms(block, other.block, material.perVertexParameters) && clip == other.clip;
}

std::uint32_t DrawList::DrawCallCount() const {
  std::uint32_t calls = 0;
  for (const auto& pass : passes) {
    for (std::size_t i = 0; i < pass.batches.size(); ++i) {
      // Batches alike as A A B A take three calls, because the last A does not follow another A.
      // The first batch of a pass starts a new call.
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
