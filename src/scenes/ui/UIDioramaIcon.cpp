/*
 * Draws a 3D mesh as a flat icon inside a UI rectangle. Sources are registered by name and built
 * on the first Find, and SetIcon keeps the mesh that PopulateMesh projects, shades, sorts and
 * fits.
 */
#include "scenes/ui/UIDioramaIcon.h"

#include "engine/scene/RunStatic.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

namespace Quarnel::Pellion::Scenes::UI {

void DioramaIcons::Register(const std::string& icon, Source source) {
  auto& icons = engine::RunStatic<DioramaIcons>::Get();
  icons.sources[icon] = std::move(source);
  // Drops the mesh built from the former source, so the next Find builds anew; an icon already set
  // keeps its old mesh until SetIcon runs again.
  icons.built.erase(icon);
}

std::shared_ptr<const engine::Mesh> DioramaIcons::Find(const std::string& icon) {
  auto& icons = engine::RunStatic<DioramaIcons>::Get();
  if (const auto built = icons.built.find(icon); built != icons.built.end()) return built->second;
  const auto source = icons.sources.find(icon);
  if (source == icons.sources.end() || !source->second) return nullptr;
  auto mesh = source->second();
  // A null result is stored as well and is returned until the name is registered again.
  icons.built.emplace(icon, mesh);
  return mesh;
}

void UIDioramaIcon::SetIcon(const std::string& icon) {
  icon_ = icon;
  mesh_ = DioramaIcons::Find(icon);
  SetVerticesDirty();
}

void UIDioramaIcon::PopulateMesh(engine::ui::UiMesh& mesh, const engine::ui::Rect& rect) {
  if (!mesh_ || mesh_->VertexCount() < 3) return;
  // Seen from the front right, a little above: the diorama camera's usual view.
  const glm::mat4 view = glm::rotate(glm::mat4(1), glm::radians(28.0F), {1, 0, 0}) *
                         glm::rotate(glm::mat4(1), glm::radians(-20.0F), {0, 1, 0});
  const glm::vec3 light = glm::normalize(glm::vec3(-0.5F, 1, 0.6F));
  const auto& positions = mesh_->Positions();
  const auto& colors = mesh_->Colors();

  struct Face {
    std::array<glm::vec3, 3> p;
    glm::vec4 color;
    float depth;
  };
  std::vector<Face> faces;
  faces.reserve(positions.size() / 3);
  glm::vec2 lo(std::numeric_limits<float>::max());
  glm::vec2 hi(std::numeric_limits<float>::lowest());
  // Every three positions in a row form one triangle; one or two left over are ignored.
  for (std::size_t i = 0; i + 2 < positions.size(); i += 3) {
    Face face{};
    for (std::size_t k = 0; k < 3; ++k) face.p[k] = glm::vec3(view * glm::vec4(positions[i + k], 1));
    const glm::vec3 normal = glm::cross(face.p[1] - face.p[0], face.p[2] - face.p[0]);
    for (const auto& p : face.p) {
      // Faces turned away count towards the bounds too, so the fit covers the whole model.
      lo = glm::min(lo, glm::vec2(p));
      hi = glm::max(hi, glm::vec2(p));
    }
    // Also drops triangles without area, whose zero normal could not be normalised below.
    if (normal.z <= 0) continue;  // facing away
    const glm::vec3 worldNormal =
        glm::normalize(glm::cross(positions[i + 1] - positions[i], positions[i + 2] - positions[i]));
    // A face turned from the light gets 0.5 of its colour, one straight towards it 1.12, which is
    // capped at 1 per channel.
    const float lit = 0.5F + 0.62F * std::max(glm::dot(worldNormal, light), 0.0F);
    const glm::vec4 base = i < colors.size() ? colors[i] : glm::vec4(1);
    face.color = glm::vec4(glm::min(glm::vec3(base) * lit, glm::vec3(1)), base.a * Color().a);
    face.depth = (face.p[0].z + face.p[1].z + face.p[2].z) / 3.0F;
    faces.push_back(face);
  }
  // Larger z is nearer to the viewer, so ascending order puts near faces last, over the far ones.
  std::ranges::sort(faces, {}, &Face::depth);
  // The lower limit avoids a division by zero for a mesh without width or height.
  const glm::vec2 size = glm::max(hi - lo, glm::vec2(1e-4F));
  // The smaller ratio keeps the proportions: bounds of 2 by 1 in a 100 by 100 rectangle give scale
  // 50 and a centred drawing of 100 by 50.
  const float scale = std::min(rect.size.x / size.x, rect.size.y / size.y);
  const glm::vec2 offset = rect.Center() - (lo + hi) * 0.5F * scale;
  for (const Face& face : faces) {
    const auto a = mesh.Add({glm::vec2(face.p[0]) * scale + offset, face.color, {0.5F, 0.5F}});
    const auto b = mesh.Add({glm::vec2(face.p[1]) * scale + offset, face.color, {0.5F, 0.5F}});
    const auto c = mesh.Add({glm::vec2(face.p[2]) * scale + offset, face.color, {0.5F, 0.5F}});
    mesh.AddTriangle(a, b, c);
    // Checked after a whole triangle, so none is left half added.
    if (mesh.vertices.size() > 65000) break;
  }
}

}  // namespace Quarnel::Pellion::Scenes::UI
