#pragma once
// Things that draw: a renderer hands its batches to each camera whose culling mask has its node's
// layer. The material is shared (changing it changes every renderer that holds it); the parameter
// block belongs to this renderer and overrides the material's parameters for its draws alone.
#include "engine/render/CameraView.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace engine {

class Renderer : public Component {
 public:
  const std::shared_ptr<Material>& GetMaterial() const { return material_; }
  void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }
  // Per-renderer parameters.
  ShaderParameters& Block() { return block_; }
  const ShaderParameters& Block() const { return block_; }
  void SetBlock(ShaderParameters block) { block_ = std::move(block); }
  // Lower orders draw first.
  int SortOrder() const { return sortOrder_; }
  void SetSortOrder(int order) { sortOrder_ = order; }

  // Adds this renderer's batches for one camera.
  virtual void Collect(const CameraView& view, std::vector<Batch>& out) = 0;

  // Enabled renderers, in the order they were enabled.
  static const std::vector<Renderer*>& All();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // One batch of `mesh` with this renderer's material, block, order and world transform.
  void Add(const std::shared_ptr<const Mesh>& mesh, std::vector<Batch>& out) const;

 private:
  std::shared_ptr<Material> material_;
  ShaderParameters block_;
  int sortOrder_ = 0;
};

class MeshRenderer : public Renderer {
 public:
  const std::shared_ptr<Mesh>& GetMesh() const { return mesh_; }
  void SetMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }
  void Collect(const CameraView& view, std::vector<Batch>& out) override;

 private:
  std::shared_ptr<Mesh> mesh_;
};

}  // namespace engine
