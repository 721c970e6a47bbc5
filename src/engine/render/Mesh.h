#pragma once
// Geometry in separate vertex streams with 16-bit indices. Every change bumps the version, which is how
// a draw list tells a changed mesh from an unchanged one and how a device knows to upload it again.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

struct Bounds {
  glm::vec3 min{0};
  glm::vec3 max{0};
  glm::vec3 Center() const { return (min + max) * 0.5F; }
  glm::vec3 Size() const { return max - min; }
  bool operator==(const Bounds&) const = default;
};

class Mesh {
 public:
  // The most corners that 16-bit indices address.
  static constexpr std::size_t MaxVertices = 65536;

  Mesh();

  std::uint64_t Id() const { return id_; }
  std::uint32_t Version() const { return version_; }

  // A stream is either empty (not used) or as long as the positions. Fewer corners than the indices
  // address clears the indices.
  void SetPositions(std::vector<glm::vec3> positions);
  void SetNormals(std::vector<glm::vec3> normals);
  void SetColors(std::vector<glm::vec4> colors);
  void SetUv0(std::vector<glm::vec4> uv0);
  void SetUv1(std::vector<glm::vec2> uv1);
  // Triangles, three indices each. Throws InvalidOperationError for an index past the corners.
  void SetIndices(std::vector<std::uint16_t> indices);
  void Clear();

  const std::vector<glm::vec3>& Positions() const { return positions_; }
  const std::vector<glm::vec3>& Normals() const { return normals_; }
  const std::vector<glm::vec4>& Colors() const { return colors_; }
  const std::vector<glm::vec4>& Uv0() const { return uv0_; }
  const std::vector<glm::vec2>& Uv1() const { return uv1_; }
  const std::vector<std::uint16_t>& Indices() const { return indices_; }
  std::size_t VertexCount() const { return positions_.size(); }

  // Writes in place; call MarkChanged when done so that the change is drawn.
  std::vector<glm::vec4>& EditUv0() { return uv0_; }
  std::vector<glm::vec4>& EditColors() { return colors_; }
  void MarkChanged() { ++version_; }

  // Computed from the positions unless set.
  Bounds MeshBounds() const { return bounds_; }
  void SetBounds(const Bounds& bounds);

  // Gives each triangle its own corners and its face's normal, so that lighting is flat.
  void MakeFlatShaded();

 private:
  void Changed();

  std::uint64_t id_;
  std::uint32_t version_ = 1;
  std::vector<glm::vec3> positions_;
  std::vector<glm::vec3> normals_;
  std::vector<glm::vec4> colors_;
  std::vector<glm::vec4> uv0_;
  std::vector<glm::vec2> uv1_;
  std::vector<std::uint16_t> indices_;
  Bounds bounds_;
  bool boundsSet_ = false;
};

}  // namespace engine
