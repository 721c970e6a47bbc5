/*
 * Caches a graphic's triangles and reports changes through a counter. Setters raise version_, and
 * Mesh fills the triangles again only when they are dirty, resized or outdated. Canvas compares
 * the version to decide whether to rebuild.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

Graphic::Graphic() { material_.shader = std::string(shaders::UI); }
Graphic::~Graphic() = default;

void Graphic::Awake() {
  rect_ = &RectTransform::Of(GetNode());
  rect_->SetGraphic(this);
}

void Graphic::OnEnable() { SetLayoutDirty(); }
void Graphic::OnDisable() { SetLayoutDirty(); }
void Graphic::OnDestroy() {
  if (rect_ != nullptr && rect_->GetGraphic() == this) rect_->SetGraphic(nullptr);
}

void Graphic::SetColor(glm::vec4 color) {
  if (color == color_) return;
  color_ = color;
  SetVerticesDirty();
}

// Raises only the version: the canvas multiplies the tint in as it batches, so the triangles stay
// valid.
void Graphic::SetTint(glm::vec4 tint) {
  if (tint == tint_) return;
  tint_ = tint;
  ++version_;
}

void Graphic::SetMaterial(Material material) {
  material_ = std::move(material);
  SetMaterialDirty();
}

void Graphic::SetVerticesDirty() {
  meshDirty_ = true;
  ++version_;
}

void Graphic::SetMaterialDirty() { ++version_; }

AxisSizes Graphic::LayoutSizes(Axis /*axis*/) const { return {-1, -1, -1}; }

void Graphic::SetLayoutDirty() {
  // Before Awake there is no rectangle to mark.
  if (rect_ == nullptr) return;
  if (auto* system = UiSystem::TryCurrent()) {
    system->MarkLayoutDirty(*rect_);
    if (RectTransform* parent = rect_->ParentRect()) system->MarkLayoutDirty(*parent);
  }
}

const UiMesh& Graphic::Mesh() {
  ui::Rect rect = rect_ != nullptr ? rect_->GetRect() : ui::Rect{};
  if (meshDirty_ || rect != meshRect_ || MeshOutdated()) {
    mesh_.Clear();
    meshRect_ = rect;
    PopulateMesh(mesh_, rect);
    meshDirty_ = false;
    // A resize or an outdated mesh arrives without a setter call, so the version has to rise here
    // for the canvas to notice.
    ++version_;
  }
  return mesh_;
}

RectTransform& Graphic::GetRectTransform() const { return rect_ != nullptr ? *rect_ : RectTransform::Of(GetNode()); }

}  // namespace engine::ui
