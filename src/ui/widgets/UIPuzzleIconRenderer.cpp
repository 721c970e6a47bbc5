/*
 * Draws a puzzle preset as coloured or textured triangles. SetPuzzlePreset stores the preset,
 * picks its texture and marks the mesh dirty; PopulateMesh then builds the vertices from the
 * stored preset and flags. The setters draw nothing themselves. The texture resolver is shared by
 * all renderers of a run.
 */
#include "ui/widgets/UIPuzzleIconRenderer.h"

#include "data/puzzle/PuzzleTextures.h"
#include "engine/scene/RunStatic.h"

#include <algorithm>
#include <array>

namespace Quarnel::Pellion {
namespace {

struct Resolver {
  UIPuzzleIconRenderer::TextureResolver resolve;
};

}  // namespace

void UIPuzzleIconRenderer::SetTextureResolver(TextureResolver resolver) {
  engine::RunStatic<Resolver>::Get().resolve = std::move(resolver);
}

void UIPuzzleIconRenderer::SetPuzzlePreset(std::shared_ptr<const PuzzlePreset> preset) {
  if (!IsAlive()) return;
  preset_ = std::move(preset);
  // Stays null for a preset that is not realistic, so the texture of an earlier realistic preset
  // is dropped.
  std::shared_ptr<engine::Texture> texture;
  if (preset_ && preset_->isRealistic) {
    const auto& resolve = engine::RunStatic<Resolver>::Get().resolve;
    texture = resolve ? resolve(preset_->texture) : PuzzleTextures::Find(preset_->texture);
  }
  SetTexture(std::move(texture));
  SetVerticesDirty();
}

void UIPuzzleIconRenderer::SetTexture(std::shared_ptr<engine::Texture> texture) {
  texture_ = std::move(texture);
  SetMaterialDirty();
}

void UIPuzzleIconRenderer::SetUseOnlyCustomColor(bool value) {
  useOnlyCustomColor = value;
  SetVerticesDirty();
}

void UIPuzzleIconRenderer::SetPassColorAsShaderProperty(bool value) {
  passColorAsShaderProperty = value;
  SetVerticesDirty();
}

void UIPuzzleIconRenderer::PopulateMesh(engine::ui::UiMesh& mesh, const engine::ui::Rect& rect) {
  mesh.Clear();
  if (!preset_) return;
  // Half the shorter side scales preset coordinates around the centre: in a 200 by 100 rectangle s
  // is 50, and a vertex at (1, -1) lands at centre + (50, -50).
  const float s = std::min(rect.size.x, rect.size.y) * 0.5F;
  const glm::vec2 centre = rect.Center();
  const bool realistic = preset_->isRealistic;
  const glm::vec4 graphic = Color() * Tint();
  const auto& vertices = preset_->GetVertices();
  for (const auto& triangle : preset_->GetTriangles()) {
    glm::vec4 color;
    // With the flag set, the vertices leave out the graphic's own colour, which goes to the
    // material's "_Color" below; applying it here as well would tint twice.
    if (passColorAsShaderProperty) {
      color = realistic ? glm::vec4(1) : triangle.color;
    } else {
      color = realistic || useOnlyCustomColor ? graphic : graphic * triangle.color;
    }
    // The mesh takes 8-bit colours.
    color = glm::round(glm::clamp(color, 0.0F, 1.0F) * 255.0F) / 255.0F;
    const std::array corners{triangle.A.index, triangle.B.index, triangle.C.index};
    const std::array uvs{triangle.uvA, triangle.uvB, triangle.uvC};
    for (int i = 0; i < 3; ++i) {
      const glm::vec2 p = vertices.at(static_cast<std::size_t>(corners[i])).position;
      // Flat presets derive the UV from the position, so -1 becomes 0, 0 becomes 0.5 and 1 becomes
      // 1.
      const glm::vec2 uv = realistic ? uvs[i] : (p + 1.0F) * 0.5F;
      mesh.Add({centre + s * p, color, uv});
    }
    // Corners are not shared between triangles, since colour and UV belong to the triangle. After
    // the third one the mesh has 9 vertices, so first is 6.
    const auto first = static_cast<std::uint16_t>(mesh.vertices.size() - 3);
    mesh.AddTriangle(first, first + 1, first + 2);
  }
  if (passColorAsShaderProperty) {
    auto material = GetMaterial();
    material.parameters.Set("_Color", graphic);
    // Comparing first avoids setting an unchanged material on each rebuild.
    if (!(material == GetMaterial())) SetMaterial(std::move(material));
  }
}

}  // namespace Quarnel::Pellion
