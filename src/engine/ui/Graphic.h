#pragma once
// Something the UI draws: a colour, a material, and the triangles it makes for its rectangle. A custom
// graphic overrides PopulateMesh, which writes final vertex colours (its Color() included); it is asked
// again only after SetVerticesDirty or a change of its rectangle. A raycast target catches pointers over its rectangle,
// blocking what lies below.
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/ui/LayoutMath.h"
#include "engine/ui/UiMesh.h"

#include <glm/vec4.hpp>

#include <cstdint>
#include <memory>

namespace engine::ui {

class RectTransform;

class Graphic : public Component {
 public:
  Graphic();
  ~Graphic() override;

  glm::vec4 Color() const { return color_; }
  void SetColor(glm::vec4 color);
  // A second factor that buttons use for their pressed and disabled looks, so that a colour set by
  // the game is never overwritten.
  glm::vec4 Tint() const { return tint_; }
  void SetTint(glm::vec4 tint);

  bool RaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool value) { raycastTarget_ = value; }

  // The shader and its parameters; the main texture comes from MainTexture().
  const Material& GetMaterial() const { return material_; }
  void SetMaterial(Material material);
  virtual std::shared_ptr<Texture> MainTexture() const { return material_.mainTexture; }

  void SetVerticesDirty();
  void SetMaterialDirty();
  // Preferred size for layout groups; -1 where it has none.
  virtual AxisSizes LayoutSizes(Axis axis) const;

  // Its node's rectangle; also before it wakes, as when a template or a scene is being built.
  RectTransform& GetRectTransform() const;
  // The triangles for the current rectangle (rebuilt only when marked dirty or resized).
  const UiMesh& Mesh();
  std::uint64_t Version() const { return version_; }

 protected:
  virtual void PopulateMesh(UiMesh& mesh, const ui::Rect& rect) = 0;
  // True when the triangles no longer hold for reasons the graphic checks itself (a text's glyph atlas
  // started again, say).
  virtual bool MeshOutdated() const { return false; }
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  // The parent's layout depends on this graphic's preferred size.
  void SetLayoutDirty();

 private:
  RectTransform* rect_ = nullptr;
  Material material_;
  glm::vec4 color_{1};
  glm::vec4 tint_{1};
  UiMesh mesh_;
  ui::Rect meshRect_;
  std::uint64_t version_ = 1;
  bool meshDirty_ = true;
  bool raycastTarget_ = true;
};

}  // namespace engine::ui
