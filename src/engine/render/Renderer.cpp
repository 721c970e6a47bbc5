/*
 * Enabling a renderer appends it to the current registry and disabling takes it out, so All()
 * returns the live list itself and not a copy. Collect passes a mesh to Add, which turns it into
 * at most one batch.
 */
#include "engine/render/Renderer.h"

#include "engine/render/RenderRegistry.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

const std::vector<Renderer*>& Renderer::All() { return RenderRegistry::Current().renderers; }

void Renderer::OnEnable() { RenderRegistry::Current().renderers.push_back(this); }

void Renderer::OnDisable() { std::erase(RenderRegistry::Current().renderers, this); }

void Renderer::Add(const std::shared_ptr<const Mesh>& mesh, std::vector<Batch>& out) const {
  // A missing mesh or material, or a mesh without indices, adds no batch.
  if (!mesh || !material_ || mesh->Indices().empty()) return;
  Batch batch = Batch::Of(mesh, *material_, GetNode().WorldMatrix());
  batch.block = block_;
  batch.sortOrder = sortOrder_;
  out.push_back(std::move(batch));
}

void MeshRenderer::Collect(const CameraView& /*view*/, std::vector<Batch>& out) { Add(mesh_, out); }

}  // namespace engine
